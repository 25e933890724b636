/*
 * Finger contact callbacks choose one gesture, kept in _detectedType, and Update passes that
 * gesture to the camera once a frame. A press first looks for a tappable, which takes the touch at
 * once, and otherwise starts a drag that may still turn out to be a click on release. A second
 * finger turns the drag into a zoom. The release settles click, pointer-up or double tap and
 * returns the state to None. Nothing reaches the camera until Init has supplied it and created the
 * actions.
 */
#include "map/scene/RenovationMapInputController.h"

#include "game/input/GameplayInputActions.h"
#include "game/input/GestureTargets.h"
#include "game/input/InputLinks.h"
#include "game/input/PhysicsHelper.h"
#include "map/scene/MapCameraController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "state/GameSettings.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

using Platform::Vector2;
using Platform::Vector3;

// Defined here because the header only forward-declares GameplayInputActions, and the unique_ptr
// member needs the complete type to destroy it.
RenovationMapInputController::RenovationMapInputController() = default;
RenovationMapInputController::~RenovationMapInputController() = default;

// The controller is kept as a plain pointer, so it has to outlive this component's use of it.
// RealCamera is read once here, and the raycasts go on using that camera. A repeated call replaces
// the actions and subscriptions.
void RenovationMapInputController::Init(IMapCameraController& mapCamera) {
    _cameraController = &mapCamera;
    _camera = mapCamera.RealCamera();
    // The old subscriptions go first, so that disposing the old actions cannot call back into this
    // object.
    _subscriptions.clear();
    if (_input) _input->Dispose();
    _input = std::make_unique<GameplayInputActions>();
    const TouchActions touch = _input->Touch();
    _subscriptions.push_back(touch.FirstFingerContact().Started().Subscribe([this](const InputContext&) { FirstFingerContactStarted(); }));
    _subscriptions.push_back(touch.FirstFingerContact().Canceled().Subscribe([this](const InputContext&) {
        if (!_disabling) FirstFingerContactEnded();
    }));
    _subscriptions.push_back(touch.SecondFingerContact().Started().Subscribe([this](const InputContext&) { SecondFingerContactStarted(); }));
    _subscriptions.push_back(touch.SecondFingerContact().Canceled().Subscribe([this](const InputContext&) {
        if (!_disabling) SecondFingerContactEnded();
    }));
    // OnEnable does nothing while _input is null, so a component enabled before Init gets its
    // actions switched on here.
    if (IsActiveAndEnabled()) _input->Enable();
}

void RenovationMapInputController::OnEnable() {
    if (_input) _input->Enable();
}

void RenovationMapInputController::OnDisable() {
    if (!_input) return;
    // The flag must enclose Disable: cancel callbacks arriving during the call would otherwise run
    // the release path and could click the pressed object.
    _disabling = true;
    _input->Disable();
    _disabling = false;
    // The touch in progress is dropped: its release comes while the map does not listen.
    _detectedType = UserInputType::None;
    _clickable = nullptr;
    _clickableComponent.Reset();
}

void RenovationMapInputController::OnDestroy() {
    _subscriptions.clear();
    if (_input) _input->Dispose();
    _input.reset();
}

// Both finger readers dereference _input unchecked. They are reached from the actions' own
// callbacks or from Update after its null test, and new callers need the same guarantee.
Vector2 RenovationMapInputController::FirstFinger() const { return _input->Touch().FirstFingerPos().ReadVector2(); }
Vector2 RenovationMapInputController::SecondFinger() const { return _input->Touch().SecondFingerPos().ReadVector2(); }

bool RenovationMapInputController::IgnoresTouchAt(Vector2 position) const {
    // The map hub is one screen; any other screen over it takes the touches.
    if (Wendax::UIScreenLayout::Screens().size() > 1) return true;
    const auto* blockers = ITouchBlockers::Current();
    return EnableTouchBlockers && blockers && blockers->BlockTouch(position);
}

// T is an interface such as ITappable, so each component on the hit object is tested with
// dynamic_cast and the first match in component order wins. Only the one object the ray hit is
// searched, not its parents, and triggers are ignored.
template <class T>
T* RenovationMapInputController::FindComponent(Vector2 screenPos) const {
    const auto* camera = _camera.Get();
    if (!camera) return nullptr;
    Platform::RaycastHit hit;
    const auto ray = camera->ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0));
    if (!Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, PhysicsHelper::Input_LookForTappableMask(),
                                    Platform::QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return nullptr;
    for (auto* component : hit.collider->GetGameObject().Components())
        if (auto* found = dynamic_cast<T*>(component)) return found;
    return nullptr;
}

// An ignored press changes no state. A tap is finished on press: the state stays None, so the
// later release neither clicks nor counts towards a double tap.
void RenovationMapInputController::FirstFingerContactStarted() {
    const Vector2 position = FirstFinger();
    if (IgnoresTouchAt(position)) return;
    _firstFingerContactStartPosition = position;
    if (auto* tappable = FindComponent<ITappable>(position); tappable && tappable->CanBeTapped()) {
        tappable->OnTap(position, Vector3::zero);
        _detectedType = UserInputType::None;
        return;
    }
    _clickable = FindComponent<IClickable>(position);
    // The interface pointer cannot tell whether its object still lives, so the same object is also
    // held through an ObjectRef, which InvokeClickIfNeeded tests before the call.
    _clickableComponent = dynamic_cast<Platform::Component*>(_clickable);
    // An object that refuses clicks at press time is forgotten, yet the touch still goes on to
    // start a camera drag.
    if (_clickable && !_clickable->CanBeClicked()) {
        _clickable = nullptr;
        _clickableComponent.Reset();
    }
    if (_clickable) _clickable->OnPointerDown(position);
    _detectedType = UserInputType::DragCamera;
    _startDragCameraScreenPos = position;
    if (_cameraController) _cameraController->DragCameraStart(Vector3(position.x, position.y, 0));
}

// Leaving DragCamera also rules out a click or double tap for this touch, since
// FirstFingerContactEnded considers them only in that state.
void RenovationMapInputController::SecondFingerContactStarted() {
    const Vector2 position = SecondFinger();
    if (IgnoresTouchAt(position)) return;
    if (!_cameraController) return;
    if (_detectedType == UserInputType::DragCamera) _cameraController->DragCameraStop();
    _cameraController->ZoomCameraStart(FirstFinger(), position);
    _detectedType = UserInputType::ZoomCamera;
}

void RenovationMapInputController::Update() {
    if (!_input || !_cameraController) return;
    switch (_detectedType) {
        case UserInputType::None: _cameraController->UpdateWhileNoUserInput(Platform::FrameLoop::Instance().DeltaTime()); break;
        case UserInputType::ZoomCamera:
            // The switch holds back just the per-frame zoom and drag updates. Start and stop
            // calls, taps and clicks still go through.
            if (_enableCameraDragAndZoom) _cameraController->ZoomCameraUpdate(FirstFinger(), SecondFinger());
            break;
        case UserInputType::DragCamera: {
            const Vector2 position = FirstFinger();
            // Small finger jitter must not move the map under a click. With the limit of 20, a
            // move from (100, 100) to (112, 116) is exactly 20 away and is held back, while (115,
            // 120) is 25 away and drags.
            if (_enableCameraDragAndZoom && Vector2::Distance(position, _startDragCameraScreenPos) > _maxTapOrClickDistance)
                _cameraController->DragCamera(Vector3(position.x, position.y, 0));
            break;
        }
    }
}

void RenovationMapInputController::FirstFingerContactEnded() {
    const Vector2 position = FirstFinger();
    if (_detectedType == UserInputType::ZoomCamera && _cameraController) {
        _cameraController->ZoomCameraStop();
    } else if (_detectedType == UserInputType::DragCamera) {
        if (_cameraController) _cameraController->DragCameraStop();
        // The short circuit keeps a successful click out of the double-tap record, because
        // IsDoubleTap stores its position and time whenever it runs.
        if (!InvokeClickIfNeeded(position) && IsDoubleTap(position)) _doubleTap.Raise(position);
    }
    _detectedType = UserInputType::None;
    _clickable = nullptr;
    _clickableComponent.Reset();
}

// If the first finger is still down the state stays None and no drag resumes until a new press.
// Fingers lifted one after the other can bring ZoomCameraStop twice, so a camera has to accept the
// repeat.
void RenovationMapInputController::SecondFingerContactEnded() {
    if (_cameraController) _cameraController->ZoomCameraStop();
    _detectedType = UserInputType::None;
}

// The ObjectRef is tested before _clickable is used, so the order of these conditions matters.
// CanBeClicked is asked again because the answer may have changed since the press. A release too
// far away sends OnPointerUp instead of a click.
bool RenovationMapInputController::InvokeClickIfNeeded(Vector2 position) {
    if (!_clickable || !_clickableComponent || !_clickable->CanBeClicked()) return false;
    if (Vector2::Distance(position, _firstFingerContactStartPosition) < _maxTapOrClickDistance) {
        _clickable->OnClick(_firstFingerContactStartPosition, Vector3::zero);
        return true;
    }
    _clickable->OnPointerUp(position);
    return false;
}

// The release is recorded whether or not it matched, so of three quick releases at one spot the
// second and the third both return true.
bool RenovationMapInputController::IsDoubleTap(Vector2 position) {
    const auto now = static_cast<float>(Platform::FrameLoop::Instance().Time());
    const bool doubleTap = now - _lastTapTime < GameSettings::DoubleTapInterval && Vector2::Distance(position, _lastTapPos) < GameSettings::DoubleTapRadius;
    _lastTapPos = position;
    _lastTapTime = now;
    return doubleTap;
}

}  // namespace Game
