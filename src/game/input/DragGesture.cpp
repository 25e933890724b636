/*
 * Carries a placed box from one snap to another. Touch-down picks the target and records where and
 * when the finger landed. Update turns that candidate into an active drag and casts a ray from
 * each new finger position to look for a snap. Lifting the finger, or an early second finger, ends
 * in StopDrag. The target reference ties these steps together: once it is empty, Update and
 * StopDrag do nothing.
 */
#include "game/input/DragGesture.h"

#include "game/input/PhysicsHelper.h"
#include "game/input/UserInputController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game::Gestures {

using Platform::Vector2;
using Platform::Vector3;

void Drag::OnFirstFingerTouchStart(Vector2 screenPos) {
    SetState(GestureState::Impossible);
    _target.Reset();
    _camera = UserInput() ? UserInput()->Camera() : nullptr;
    if (!_camera.Get()) return;
    Vector3 hitPoint, hitNormal;
    IDragable* target = FindComponent<IDragable>(screenPos, PhysicsHelper::Input_LookForTappableMask(), hitPoint, hitNormal);
    if (!target || !target->CanBeDragged() || !target->Collider()) return;
    SetState(GestureState::Possible);
    _target = target;
    Platform::Collider& collider = *target->Collider();
    _rotation = PossibleRotation(0, ShelfOrientation::Floor, collider.GetTransform().EulerAngles(), collider.Bounds().size(),
                                 ShelfOrientation::None);
    _dragStart = _lastPos = screenPos;
    _dragStartTime = Platform::FrameLoop::Instance().Time();
}

void Drag::Update(Vector2 screenPos1, Vector2 /*screenPos2*/) {
    IDragable* target = _target.Get();
    // The distance is measured from the touch-down point on every call, so a finger brought back
    // near its start leaves the box at its last snap.
    if (!target || Distance(screenPos1, _dragStart) < UserInputController::MaxTapOrClickDistance) return;
    if (!IsActive()) {
        // Frees the old cells before the first LookForSnap, so the search runs with them already
        // given up.
        TryToFreeArea(target->CurrentSnap());
        target->OnStartDrag();
        ActivateGesture();
    }
    if (Distance(screenPos1, _lastPos) < 1.0f) return;
    _lastPos = screenPos1;
    Platform::Collider* collider = target->Collider();
    Platform::Camera* camera = _camera.Get();
    if (!collider || !camera) return;
    // The box's own collider would stop the ray before the floor beneath it.
    collider->SetEnabled(false);
    Platform::RaycastHit hit;
    const Platform::Ray ray = camera->ScreenPointToRay(Vector3(screenPos1));
    if (Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, PhysicsHelper::OnlyShelfsMask(), Platform::QueryTriggerInteraction::Collide)) {
        IGridShelf* shelf = hit.collider->GetComponent<IGridShelf>();
        if (shelf && !shelf->IsWallShelf()) {
            const SnapSettings* settings = target->LookForSnapSettings();
            if (auto snap = shelf->LookForSnap(hit.point, _rotation, settings ? *settings : SnapSettings{})) {
                MoveToSnap(*target, *snap);
                target->OnUpdateDrag();
            }
        }
    }
    // MoveToSnap has already switched the collider on; this covers a ray that missed, a wall shelf
    // or no snap found.
    collider->SetEnabled(true);
    MoveCameraIfNeeded(screenPos1);
}

void Drag::MoveToSnap(IDragable& target, const SnapResult& snap) {
    target.SetCurrentSnap(snap);
    Platform::Collider* collider = target.Collider();
    collider->SetEnabled(true);
    Platform::Transform& transform = collider->GetTransform();
    // Shifts by the gap between bounds centre and snap, because the transform's origin need not be
    // the centre: origin x 2, centre 2.5 and snap 4 give a shift of 1.5, so the origin lands at
    // 3.5.
    transform.SetPosition(transform.Position() + (snap.snapPosition - collider->Bounds().center));
    transform.SetEulerAngles(snap.snapRotation);
}

void Drag::StopDrag() {
    IDragable* target = _target.Get();
    // Cleared first, so a finger lifted after a second finger has ended the drag finds no target
    // and doesn't stop it twice.
    _target.Reset();
    if (!target) return;
    TryToOccupyArea(target->CurrentSnap());
    target->OnStopDrag();
}

void Drag::OnFirstFingerTouchEnd(Vector2 /*screenPos*/) {
    StopDrag();
    SetState(GestureState::Impossible);
}

void Drag::OnSecondFingerTouchStart(Vector2 /*screenPos*/) {
    if (Platform::FrameLoop::Instance().Time() - _dragStartTime >= ZoomGrace) return;
    SetState(GestureState::Impossible);
    StopDrag();
}

}  // namespace Game::Gestures
