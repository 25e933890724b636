/*
 * Turns finger events into taps, rubbing, double taps, camera pans, pinches and holds. At
 * touch-down a gesture looks for its target or the room camera; Update then follows the fingers,
 * and the end handlers stop what was started. ActivateGesture claims the touch for one gesture,
 * usually just before its target or camera is told. Targets and cameras that outlast one call are
 * kept as references and asked for again with Get() at each use, so a null there has to be
 * expected in the middle of a touch.
 */
#include "game/input/Gestures.h"

#include "game/input/DragStuffGesture.h"
#include "game/input/InputLinks.h"
#include "game/input/PhysicsHelper.h"
#include "game/input/UserInputController.h"
#include "platform/runtime/FrameLoop.h"
#include "state/GameSettings.h"

namespace Game::Gestures {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Shelves and furniture are left out of this mask, so the search goes through them to a target
// behind.
int TappableMask() { return PhysicsHelper::Input_LookForTappableMask(); }

}  // namespace

void Tap::OnFirstFingerTouchStart(Vector2 screenPos) {
    // Ruled out first, so that the early return below leaves this gesture out of the touch.
    SetState(GestureState::Impossible);
    Vector3 hitPoint, hitNormal;
    ITappable* target = FindComponent<ITappable>(screenPos, TappableMask(), hitPoint, hitNormal);
    if (!target || !target->CanBeTapped()) return;
    ActivateGesture();
    target->OnTap(screenPos, hitPoint);
}

void Touching::OnFirstFingerTouchStart(Vector2 screenPos) {
    ITouchable* target = FindComponent<ITouchable>(screenPos, TappableMask(), _hitPoint, _hitNormal);
    if (!target || !target->CanBeTouched()) return;
    ActivateGesture();
    _current = target;
    _lastPos = screenPos;
    target->OnTouchStart(screenPos, _hitPoint, _hitNormal);
}

void Touching::Update(Vector2 screenPos1, Vector2 /*screenPos2*/) {
    // Measured from the last reported position, not from the last frame, so slow movement adds up:
    // at 1 pixel a frame the first frame is dropped and the second, at 2 pixels, goes on.
    if (Distance(screenPos1, _lastPos) < MinTouchableMove) return;
    ITouchable* target = FindComponent<ITouchable>(screenPos1, TappableMask(), _hitPoint, _hitNormal);
    if (!target || !target->CanBeTouched()) return;
    // Keeps the first touchable of the touch, the one that gets OnTouchStop, while moves go to
    // whichever is under the finger now.
    if (!_current) _current = target;
    _lastPos = screenPos1;
    target->OnTouchMove(screenPos1, _hitPoint, _hitNormal);
}

void Touching::OnFirstFingerTouchEnd(Vector2 /*screenPos*/) {
    ITouchable* current = _current.Get();
    // Emptied before the callback, so no target is carried into the next touch.
    _current.Reset();
    if (current) current->OnTouchStop();
}

void DoubleClick::OnFirstFingerTouchStart(Vector2 /*screenPos*/) {
    SetState(GestureState::Impossible);
    const UserInputController* input = UserInput();
    // Needs both click gestures to have handled this touch-down already; before that their states
    // still belong to the previous touch.
    if (input && input->Click.State() == GestureState::Impossible && input->LateClick.State() == GestureState::Impossible)
        SetState(GestureState::Possible);
}

void DoubleClick::OnFirstFingerTouchEnd(Vector2 screenPos) {
    // The start value of -1 means no release yet, so the very first one can't complete a pair.
    const double now = Platform::FrameLoop::Instance().Time();
    const bool doubleTap = _lastReleaseTime >= 0.0 && now - _lastReleaseTime < GameSettings::DoubleTapInterval &&
                           Distance(screenPos, _lastReleasePos) < GameSettings::DoubleTapRadius;
    // Stored even when this release completed a pair, so a third quick one pairs with the second.
    _lastReleaseTime = now;
    _lastReleasePos = screenPos;
    if (!doubleTap) return;
    ActivateGesture();
    UserInputController* input = UserInput();
    Game::RoomCamera* roomCamera = input ? input->RoomCamera() : nullptr;
    if (roomCamera && input->ZoomCamera.Enabled()) roomCamera->ToggleMaxMinScale(Vector3(screenPos));
}

void DragCamera::OnFirstFingerTouchStart(Vector2 screenPos) {
    SetState(GestureState::Impossible);
    _camera = UserInput() ? UserInput()->RoomCamera() : nullptr;
    Game::RoomCamera* camera = _camera.Get();
    if (!camera) return;
    SetState(GestureState::Possible);
    _dragStart = screenPos;
    // The camera is told at touch-down, before the finger has gone the tap distance, so a stop is
    // owed even when no pan follows.
    camera->DragCameraStart(Vector3(screenPos));
}

void DragCamera::Update(Vector2 screenPos1, Vector2 /*screenPos2*/) {
    Game::RoomCamera* camera = _camera.Get();
    if (!camera || Distance(screenPos1, _dragStart) < UserInputController::MaxTapOrClickDistance) return;
    if (!IsActive()) ActivateGesture();
    camera->DragCamera(Vector3(screenPos1));
}

void DragCamera::OnFirstFingerTouchEnd(Vector2 /*screenPos*/) {
    if (Game::RoomCamera* camera = _camera.Get()) camera->DragCameraStop();
    SetState(GestureState::Impossible);
}

void DragCamera::OnSecondFingerTouchStart(Vector2 /*screenPos*/) {
    SetState(GestureState::Impossible);
    if (Game::RoomCamera* camera = _camera.Get()) camera->DragCameraStop();
}

void ZoomCamera::OnFirstFingerTouchStart(Vector2 screenPos) {
    SetState(GestureState::Impossible);
    _camera = UserInput() ? UserInput()->RoomCamera() : nullptr;
    if (!_camera.Get()) return;
    SetState(GestureState::Possible);
    _first = screenPos;
}

void ZoomCamera::OnSecondFingerTouchStart(Vector2 screenPos) {
    Game::RoomCamera* camera = _camera.Get();
    if (!camera) return;
    ActivateGesture();
    _second = screenPos;
    // _first is still the touch-down position here, because Update leaves it alone until the
    // gesture is active.
    camera->ZoomCameraStart(_first, _second);
}

void ZoomCamera::Update(Vector2 screenPos1, Vector2 screenPos2) {
    Game::RoomCamera* camera = _camera.Get();
    // Keeps one-finger frames out, when there is no second position to pinch with.
    if (!IsActive() || !camera) return;
    _first = screenPos1;
    _second = screenPos2;
    camera->ZoomCameraUpdate(_first, _second);
}

void ZoomCamera::OnSecondFingerTouchEnd() {
    if (Game::RoomCamera* camera = _camera.Get()) camera->ZoomCameraStop();
    SetState(GestureState::Impossible);
}

void TapAndHold::OnFirstFingerTouchStart(Vector2 screenPos) {
    SetState(GestureState::Impossible);
    _holdRunning = false;
    ITapAndHold* target = FindComponent<ITapAndHold>(screenPos, TappableMask(), _hitPoint, _hitNormal);
    _target = target;
    if (!target || !target->CanTapAndHold()) return;
    SetState(GestureState::Possible);
    _holdStart = HoldTiming::RealTimeNow();
    _holdRunning = true;
    target->OnStartTapAndHold(screenPos, _hitPoint);
}

void TapAndHold::Update(Vector2 screenPos1, Vector2 /*screenPos2*/) {
    if (!_holdRunning) return;
    const float progress = HoldTiming::Progress(HoldTiming::RealTimeNow() - _holdStart);
    // Negative progress means the hold is still too short to count: other gestures stay free and
    // no ring shows.
    if (progress < 0.0f) return;
    if (UserInput()) UserInput()->OtherGesturesAreImpossibe(this);
    const IInputLevel* level = IInputLevel::Current();
    ITapAndHoldIndicator* indicator = level ? level->TapAndHoldIndicator() : nullptr;
    if (progress >= 1.0f) {
        ActivateGesture();
        // Stops the clock, so later updates of the same touch return at the top and the target is
        // told once.
        _holdRunning = false;
        if (ITapAndHold* target = _target.Get()) target->OnTapAndHold(screenPos1, _hitPoint);
        if (indicator) indicator->Hide();
    } else if (indicator) {
        // Repeated on each update because the ring hides itself soon after its last Show; a
        // release therefore needs no Hide.
        indicator->Show(_hitPoint, progress);
    }
}

void TapAndHold::OnFirstFingerTouchEnd(Vector2 screenPos) {
    _holdRunning = false;
    ITapAndHold* target = _target.Get();
    _target.Reset();
    // An active gesture has already delivered its hold, so only an unfinished one is cancelled.
    if (!IsActive() && target) target->OnCancelTapAndHold(screenPos, _hitPoint);
}

}  // namespace Game::Gestures
