/*
 * Routes finger events from the input actions to the gestures. A first finger that is accepted
 * makes the gestures that are not disabled Possible, Update feeds those still in play, and lifting
 * the finger makes them Impossible again until the next touch. A gesture's state is therefore the
 * shared switch: Impossible lasts for one touch, Disabled until somebody changes it. The input
 * actions exist from Start to OnDestroy, and the component's callbacks do nothing without them.
 */
#include "game/input/UserInputController.h"

#include "economy/Utils.h"
#include "game/camera/RoomCamera.h"
#include "game/input/InputLinks.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

using Platform::KeyCode;
using Platform::Vector2;
using Platform::Vector3;

namespace {

/// Minimum pixels the sponge must move between frames to make its cleaning sound.
constexpr float SpongeSoundMove = 2.0f;

// Possible puts the gesture in play at once, even in the middle of a touch.
void SetEnabledState(IUserGesture& gesture, bool enabled) { gesture.SetState(enabled ? GestureState::Possible : GestureState::Disabled); }

}  // namespace

UserInputController::UserInputController()
    : _gestures{&DragInvalidStuff, &Tap, &Touching, &Click, &DragStuff, &LateClick, &DoubleClick, &Drag, &DragCamera, &ZoomCamera, &TapAndHold} {
    for (IUserGesture* gesture : _gestures) gesture->SetUserInput(this);
    // A restore before any save then leaves the gestures idle rather than in an arbitrary state.
    _savedStates.fill(GestureState::Impossible);
}

void UserInputController::Start() {
    // Leaves before the input actions are created, so Update, OnEnable and OnDisable return early
    // from then on.
    if (LoadRoomForScreenshotMode()) return;
    const IInputLevel* level = IInputLevel::Current();
    _roomCamera = level ? level->RoomCamera() : nullptr;
    _camera = camera.Get() ? camera.Get() : (_roomCamera.Get() ? _roomCamera->RealCamera() : nullptr);

    _inputActions = std::make_unique<GameplayInputActions>();
    const TouchActions touch = _inputActions->Touch();
    _subscriptions.push_back(touch.FirstFingerContact().Started().Subscribe([this](const InputContext&) { FirstFingerDown(); }));
    _subscriptions.push_back(touch.FirstFingerContact().Canceled().Subscribe([this](const InputContext&) {
        // Our own disabling cancels the press: the touch stays open until input comes back.
        if (!_disabling) FirstFingerUp(_inputActions->Touch().FirstFingerPos().ReadVector2());
    }));
    _subscriptions.push_back(touch.SecondFingerContact().Started().Subscribe([this](const InputContext&) { SecondFingerDown(); }));
    _subscriptions.push_back(touch.SecondFingerContact().Canceled().Subscribe([this](const InputContext&) {
        if (!_disabling) SecondFingerUp();
    }));
    _subscriptions.push_back(touch.EscapePressed().Performed().Subscribe([](const InputContext&) {}));
    const std::pair<Platform::InputAction*, KeyCode> shortcuts[] = {
        {&touch.SpacePressed(), KeyCode::Space}, {&touch.Pressed1(), KeyCode::Alpha1}, {&touch.Pressed2(), KeyCode::Alpha2},
        {&touch.Pressed3(), KeyCode::Alpha3},    {&touch.Pressed4(), KeyCode::Alpha4}, {&touch.Pressed5(), KeyCode::Alpha5},
    };
    // The key is captured by value because the loop variable is gone when the action fires.
    for (const auto& [action, key] : shortcuts)
        _subscriptions.push_back(action->Performed().Subscribe([this, key = key](const InputContext&) { Shortcut(key); }));
    _inputActions->Enable();

    // Gestures disabled before start stay disabled; the others wait for the first touch.
    for (IUserGesture* gesture : _gestures)
        if (gesture->State() != GestureState::Disabled) gesture->SetState(GestureState::Impossible);
    // Gives RestoreProperties a baseline even when nobody saves explicitly.
    SaveProperties();
    ShowSponge = false;
}

void UserInputController::OnEnable() {
    // Before Start there is nothing to enable; Start enables the actions itself.
    if (!_inputActions) return;
    _inputActions->Enable();
    // A touch held over from a disabled spell ends now: its finger may have lifted meanwhile,
    // and nothing else would drop what it holds.
    if (_touchInProgress) FirstFingerUp(_lastFirstFingerPos);
}

void UserInputController::OnDisable() {
    if (!_inputActions) return;
    // The flag surrounds the call so that the Canceled handlers can tell this cancel from a finger
    // being lifted.
    _disabling = true;
    _inputActions->Disable();
    _disabling = false;
}

void UserInputController::OnDestroy() {
    // The handlers capture this controller and read the actions, so they are dropped before the
    // actions go.
    _subscriptions.clear();
    if (_inputActions) _inputActions->Dispose();
    _inputActions.reset();
}

bool UserInputController::InPlay(const IUserGesture& gesture) const {
    const GestureState state = gesture.State();
    return state != GestureState::Disabled && state != GestureState::Impossible;
}

void UserInputController::Update() {
    if (!_inputActions) return;
    if (_touchInProgress) {
        const TouchActions touch = _inputActions->Touch();
        const Vector2 first = touch.FirstFingerPos().ReadVector2();
        const Vector2 second = touch.SecondFingerPos().ReadVector2();
        // Kept so that OnEnable has a position at which to end a touch that was held over.
        _lastFirstFingerPos = first;
        // The state is tested just before each call, so a gesture that claims the touch shuts out
        // those after it within the same pass.
        for (IUserGesture* gesture : _gestures)
            if (InPlay(*gesture)) gesture->Update(first, second);
        SpongeStep(first, false);
    } else if (Game::RoomCamera* roomCamera = _roomCamera.Get()) {
        roomCamera->UpdateWhileNoUserInput();
    }
}

void UserInputController::FirstFingerDown() {
    ITouchBlockers* blockers = ITouchBlockers::Current();
    // A refused touch returns before the gestures are made Possible, so they stay idle while that
    // finger is down.
    if (!Wendax::UIScreenLayout::Screens().empty() || (blockers && blockers->ShadeIsActive())) return;
    const Vector2 position = _inputActions->Touch().FirstFingerPos().ReadVector2();
    if (EnableTouchBlockers && blockers && blockers->BlockTouch(position)) return;
    _lastFirstFingerPos = position;

    // Resetting is a pass of its own: in a single loop, a gesture claiming the touch at its start
    // would have the later ones made Possible again behind it.
    for (IUserGesture* gesture : _gestures)
        if (gesture->State() != GestureState::Disabled) gesture->SetState(GestureState::Possible);
    for (IUserGesture* gesture : _gestures)
        if (InPlay(*gesture)) gesture->OnFirstFingerTouchStart(position);
    // Listeners run after the gestures have seen the touch, but before the progress flag is set
    // here.
    OnFirstFingerDown.Raise();
    _touchInProgress = true;
    SpongeStep(position, true);
}

void UserInputController::FirstFingerUp(Vector2 position) {
    for (IUserGesture* gesture : _gestures) {
        // Tested per gesture because the end handler of one may have ruled out another.
        if (!InPlay(*gesture)) continue;
        gesture->OnFirstFingerTouchEnd(position);
        gesture->SetState(GestureState::Impossible);
    }
    HideSponge();
    _touchInProgress = false;
}

void UserInputController::SecondFingerDown() {
    if (!Wendax::UIScreenLayout::Screens().empty()) return;
    const Vector2 position = _inputActions->Touch().SecondFingerPos().ReadVector2();
    // Revives nothing: a gesture ruled out earlier in this touch does not hear of the second
    // finger.
    for (IUserGesture* gesture : _gestures)
        if (InPlay(*gesture)) gesture->OnSecondFingerTouchStart(position);
}

void UserInputController::SecondFingerUp() {
    for (IUserGesture* gesture : _gestures)
        if (InPlay(*gesture)) gesture->OnSecondFingerTouchEnd();
}

void UserInputController::Shortcut(KeyCode key) {
    if (IInputLevel* level = IInputLevel::Current()) level->ForDebugConsole_TryToAutoComplete(key, false);
}

void UserInputController::EnableStuffDrag(bool value) {
    // This is the same gesture that SetEnableInvalidStuffMode switches, so the later of the two
    // calls decides its state.
    SetEnabledState(DragInvalidStuff, value);
    SetEnabledState(DragStuff, value);
}

void UserInputController::EnableDrag(bool value) { SetEnabledState(Drag, value); }

void UserInputController::EnableCameraDragAndZoom(bool value) {
    SetEnabledState(ZoomCamera, value);
    SetEnabledState(DragCamera, value);
}

void UserInputController::SetEnableInvalidStuffMode(bool value) {
    // Unlike the other switches this enables to Impossible, so the gesture joins in with the next
    // touch and not the current one.
    DragInvalidStuff.SetState(value ? GestureState::Impossible : GestureState::Disabled);
}

void UserInputController::SaveProperties() {
    for (std::size_t i = 0; i < _gestures.size(); ++i) _savedStates[i] = _gestures[i]->State();
}

void UserInputController::RestoreProperties() {
    // Both arrays share the order of the gesture list, which is filled once in the constructor, so
    // an index means the same gesture in each.
    for (std::size_t i = 0; i < _gestures.size(); ++i) _gestures[i]->SetState(_savedStates[i]);
}

void UserInputController::OtherGesturesAreImpossibe(const IUserGesture* gesture) {
    for (IUserGesture* other : _gestures)
        if (other != gesture && other->State() != GestureState::Disabled) other->SetState(GestureState::Impossible);
}

void UserInputController::DisableInputForTime(float seconds) {
    SetEnabled(false);
    // The reference is resolved when the delay ends, since the controller may have been destroyed
    // by then.
    Utils::DelayedCall(seconds, [self = Platform::ObjectRef<UserInputController>(this)] {
        if (UserInputController* controller = self.Get()) controller->SetEnabled(true);
    });
}

void UserInputController::SpongeStep(Vector2 position, bool touchStart) {
    // Starting from the touch itself gives a distance of 0, so the jump from the previous touch
    // makes no sound.
    if (touchStart) _lastSpongePos = position;
    ISponge* sponge = ISponge::Current();
    Platform::GameObject* object = sponge ? sponge->Sponge() : nullptr;
    Platform::Camera* cam = Camera();
    if (ShowSponge && cam && object) {
        object->GetTransform().SetPosition(cam->ScreenToWorldPoint(Vector3(position.x, position.y, 0.0f)));
        if (object->ActiveSelf()) {
            // A move from (100, 100) to (103, 100) in one step is 3 pixels and sounds; a move of 1
            // pixel per step stays silent however long it lasts, as distances are not added up.
            if (Vector2::Distance(position, _lastSpongePos) > SpongeSoundMove) sponge->PlayCleanDirt();
        } else {
            object->SetActive(true);
            if (Platform::ParticleSystem* fx = sponge->SpongeFx()) {
                fx->Stop();
                fx->Play();
            }
        }
    }
    // Updated even while the sponge is hidden, so showing it in mid-touch does not count the way
    // covered before.
    _lastSpongePos = position;
}

void UserInputController::HideSponge() {
    ISponge* sponge = ISponge::Current();
    // ShowSponge is not consulted, so a sponge shown before the switch was cleared is still put
    // away.
    if (Platform::GameObject* object = sponge ? sponge->Sponge() : nullptr) object->SetActive(false);
}

void UserInputController::SetSpongeOrientation(StainOrientation orientation) {
    ISponge* sponge = ISponge::Current();
    Platform::GameObject* object = sponge ? sponge->Sponge() : nullptr;
    if (!object) return;
    switch (orientation) {
        case StainOrientation::Floor: object->GetTransform().SetEulerAngles({0, -33, -12}); break;
        case StainOrientation::Wall_XY: object->GetTransform().SetEulerAngles({-45, 90, -90}); break;
        case StainOrientation::Wall_ZY: object->GetTransform().SetEulerAngles({-130, 180, -90}); break;
        // Keeps the rotation the sponge already has.
        case StainOrientation::Unknown: break;
    }
}

}  // namespace Game
