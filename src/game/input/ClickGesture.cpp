/*
 * Pairs a press with a release: the press finds and holds the target, and the release clicks it if
 * the finger stayed close.
 */
#include "game/input/ClickGesture.h"

#include "game/input/UserInputController.h"

namespace Game::Gestures {

void ClickBase::OnFirstFingerTouchStart(Platform::Vector2 screenPos) {
    SetState(GestureState::Impossible);
    _touchStart = screenPos;
    _target = FindTarget(screenPos, PhysicsHelper::Input_LookForTappableMask(), _hitPoint);
    if (_target && _target->CanBeClicked()) {
        SetState(GestureState::Possible);
        _target->OnPointerDown(screenPos);
    }
}

void ClickBase::OnFirstFingerTouchEnd(Platform::Vector2 screenPos) {
    IClickableBase* target = _target.Get();
    // Dropped before the early return and the callbacks, so no target outlives its touch.
    _target.Reset();
    if (!target || !target->CanBeClicked()) return;
    target->OnPointerUp(screenPos);
    if (Distance(screenPos, _touchStart) <= UserInputController::MaxTapOrClickDistance) {
        ActivateGesture();
        // Reports where the press landed, not the release.
        target->OnClick(_touchStart, _hitPoint);
    }
}

}  // namespace Game::Gestures
