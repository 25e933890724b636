/*
 * Picks up an item at touch-down, passes finger movement on to it and turns a long still hold into
 * a tap-and-hold event. FindStuffToDrag is the step that differs by kind: the base class takes the
 * item hit or the nearest one around the hit point, while the invalid-item class walks all hits of
 * one ray. Update then either counts the hold or drags, and the first real movement ends the
 * counting for good. The item reference marks the gesture as live, and it is cleared by StopDrag
 * or by a completed hold.
 */
#include "game/input/DragStuffGesture.h"

#include <limits>

#include "economy/Utils.h"
#include "game/input/InputLinks.h"
#include "game/input/PhysicsHelper.h"
#include "game/input/UserInputController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSettings.h"

namespace Game {

// The collider may sit on a child of the item's object, so the lookup climbs the parents; the
// result is null when none of them carries an item.
IStuff* IStuff::TryGetStuffFromTransform(const Platform::Transform& transform) {
    return transform.GetGameObject().GetComponentInParent<IStuff>(true);
}

}  // namespace Game

namespace Game::Gestures {

using Platform::FrameLoop;
using Platform::Vector2;
using Platform::Vector3;

// For example, 0.25 s gives -1, 0.625 s gives 0.5 and 1 s gives 1. The value isn't capped, so
// callers compare with >= 1.
float HoldTiming::Progress(double elapsedSeconds) {
    if (elapsedSeconds <= HoldTimeToActivate) return -1.0f;
    return static_cast<float>((elapsedSeconds - HoldTimeToActivate) / MinHoldTime);
}

double HoldTiming::RealTimeNow() { return FrameLoop::Instance().RealtimeSinceStartup(); }

void DragStuff::OnFirstFingerTouchStart(Vector2 screenPos) {
    SetState(GestureState::Impossible);
    UserInputController* input = UserInput();
    if (!input) return;
    if (RespectClickGesture() && (input->Click.State() == GestureState::Possible || input->Click.IsActive())) return;
    // Must be stored before FindStuffToDrag, since both versions of that search read the camera
    // from this field.
    _camera = input->Camera();
    Platform::Camera* camera = _camera.Get();
    if (!camera) return;
    IStuff* stuff = FindStuffToDrag(screenPos);
    if (!stuff) return;

    ActivateGesture();
    _stuff = stuff;
    stuff->StartDrag(screenPos, GetFingerOffset(), *camera);
    _dragStartPos = screenPos;
    _dragStartTime = FrameLoop::Instance().Time();
    // The hold runs on real time while the second-finger grace runs on game time, so the two start
    // values can't be swapped or merged.
    _holdStart = HoldTiming::RealTimeNow();
    _holdRunning = true;
    _dragInProgress = false;
}

void DragStuff::Update(Vector2 screenPos1, Vector2 /*screenPos2*/) {
    IStuff* stuff = _stuff.Get();
    Platform::Camera* camera = _camera.Get();
    if (!stuff || !camera) return;
    // Once dragging has begun the distance no longer matters: a finger that returns to its start
    // keeps moving the item and can't resume the hold.
    if (!_dragInProgress && Distance(screenPos1, _dragStartPos) < UserInputController::MaxTapOrClickDistance) {
        const IInputLevel* level = IInputLevel::Current();
        if (level && level->AllowRemoveStuffWithTapAndHold()) HoldStep();
        return;
    }
    stuff->DragUpdate(screenPos1, GetFingerOffset(), *camera);
    _dragInProgress = true;
    MoveCameraIfNeeded(screenPos1);
    // Once the grace is over, each dragging update shuts zoom out, so that it doesn't compete with
    // the drag.
    if (!AllowZoomGesture() && UserInput() && UserInput()->ZoomCamera.Enabled())
        UserInput()->ZoomCamera.SetState(GestureState::Impossible);
}

void DragStuff::HoldStep() {
    if (!_holdRunning) return;
    const float progress = HoldTiming::Progress(HoldTiming::RealTimeNow() - _holdStart);
    if (progress < 0.0f) return;
    IStuff* stuff = _stuff.Get();
    const IInputLevel* level = IInputLevel::Current();
    ITapAndHoldIndicator* indicator = level ? level->TapAndHoldIndicator() : nullptr;
    if (progress >= 1.0f) {
        // Let go before the event is raised, so the later finger lift finds no item and sends no
        // StopDrag to one that has just been held to the end.
        _stuff.Reset();
        _holdRunning = false;
        if (stuff) stuff->OnTapAndHolded();
        if (indicator) indicator->Hide();
    } else if (indicator && stuff) {
        indicator->Show(stuff->GetVisibleBounds().center, progress);
    }
}

void DragStuff::StopDrag() {
    IStuff* stuff = _stuff.Get();
    _stuff.Reset();
    Platform::Camera* camera = _camera.Get();
    if (stuff && camera) stuff->StopDrag(*camera, true);
}

void DragStuff::OnFirstFingerTouchEnd(Vector2 /*screenPos*/) { StopDrag(); }

void DragStuff::OnSecondFingerTouchStart(Vector2 /*screenPos*/) {
    if (!AllowZoomGesture()) return;
    SetState(GestureState::Impossible);
    StopDrag();
}

bool DragStuff::AllowZoomGesture() const { return FrameLoop::Instance().Time() - _dragStartTime < ZoomGrace; }

IStuff* DragStuff::FindStuffToDrag(Vector2 screenPos) {
    Platform::RaycastHit hit;
    if (!RaycastFromCamera(screenPos, PhysicsHelper::Input_LookForStuffMask(), hit)) return nullptr;
    IStuff* stuff = IStuff::TryGetStuffFromTransform(hit.collider->GetTransform());
    bool blocked = false;
    if (stuff && !stuff->CanBeDraggedNow()) {
        stuff = nullptr;
        // Remembers that the item hit can't be dragged; the radius search may then also offer
        // items lying lower than the hit point.
        blocked = true;
    }
    if (!stuff) {
        stuff = LookForStuffInRadius(hit.point, blocked);
        if (stuff && !stuff->CanBeDraggedNow()) stuff = nullptr;
    }
    if (stuff && stuff->DraggedWithRootStuff()) {
        // An item that moves with its root is swapped for the item found from its parent upward.
        // If that root is missing or can't be dragged, nothing is picked up; an item without a
        // parent stays the choice itself.
        if (Platform::Transform* parent = stuff->StuffTransform().Parent()) {
            IStuff* root = IStuff::TryGetStuffFromTransform(*parent);
            stuff = root && root->CanBeDraggedNow() ? root : nullptr;
        }
    }
    return stuff;
}

IStuff* DragStuff::LookForStuffInRadius(Vector3 point, bool allowLower) {
    const float radius = GameSettings::LookForStuffRadius * Utils::ScreenToWorldScale(_camera.Get());
    _lastSearchPoint = point;
    _lastSearchRadius = radius;
    const auto buffer = PhysicsHelper::RequestColliders();
    // Fills at most the buffer's length, so colliders beyond that are not considered.
    const int count = Platform::Physics::OverlapSphereNonAlloc(point, radius, buffer, PhysicsHelper::Input_StuffMask());
    IStuff* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        Platform::Collider* collider = buffer[static_cast<std::size_t>(i)];
        if (collider->IsTrigger()) continue;
        const Platform::Transform& transform = collider->GetTransform();
        // With the point at height 1.0, an object at 0.85 is skipped and one at 0.95 stays. The
        // height is that of the collider's object, not of the item found above it.
        if (!allowLower && transform.Position().y < point.y - 0.1f) continue;
        IStuff* stuff = IStuff::TryGetStuffFromTransform(transform);
        if (!stuff || !stuff->CanBeDraggedNow()) continue;
        // A mesh collider's closest point is only its box's; its object's position stands in.
        const Vector3 closest =
            dynamic_cast<const Platform::MeshCollider*>(collider) ? transform.Position() : collider->ClosestPoint(point);
        // Squared distances order the same way as real ones and save the root; on a tie the item
        // found first stays.
        const float distance = (closest - point).SqrMagnitude();
        if (distance < nearestDistance) {
            nearest = stuff;
            nearestDistance = distance;
        }
    }
    return nearest;
}

IStuff* DragInvalidStuff::FindStuffToDrag(Vector2 screenPos) {
    Platform::Camera* camera = GestureCamera();
    if (!camera) return nullptr;
    const Platform::Ray ray = camera->ScreenPointToRay(Vector3(screenPos));
    const int count = Platform::Physics::RaycastNonAlloc(ray, _hits, Platform::Physics::Infinity, PhysicsHelper::Input_StuffMask(),
                                                         Platform::QueryTriggerInteraction::Ignore);
    // Takes the first hit in buffer order that qualifies, without comparing distances. At most
    // five hits fit, and there is no radius search or root swap here.
    for (int i = 0; i < count; ++i) {
        IStuff* stuff = IStuff::TryGetStuffFromTransform(_hits[static_cast<std::size_t>(i)].collider->GetTransform());
        if (stuff && stuff->ShownInvalid() && stuff->CanBeDraggedNow()) return stuff;
    }
    return nullptr;
}

}  // namespace Game::Gestures
