/*
 * Measures one pointer press with a start time, two flags and a per-frame routine. OnPointerDown
 * starts CheckHold, which repeats until the hold is long enough or the press has ended;
 * OnPointerUp and OnDisable clear the state.
 */
#include "sdk/ads/UIZentrikLongPressListener.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace ZentrikSdk {

void UIZentrikLongPressListener::OnPointerDown() {
    if (!IsActiveAndEnabled()) return;
    // A second pointer down without an up restarts the timing instead of leaving two checks
    // running.
    StopRoutine(_routine);
    _isPointerDown = true;
    _isLongPressed = false;
    pressTime = Platform::FrameLoop::Instance().RealtimeSinceStartup();
    _routine = StartRoutine([this] { return CheckHold(); });
}

void UIZentrikLongPressListener::OnPointerUp() {
    _isPointerDown = false;
    _isLongPressed = false;
    StopRoutine(_routine);
    _routine = {};
}

void UIZentrikLongPressListener::OnDisable() { OnPointerUp(); }

bool UIZentrikLongPressListener::CheckHold() {
    if (!_isPointerDown || _isLongPressed) return false;
    const double held = Platform::FrameLoop::Instance().RealtimeSinceStartup() - pressTime;
    if (held < holdDuration) return true;
    // Set before the button is examined, so a press on a non-interactable button is used up:
    // enabling the button during the same hold raises nothing.
    _isLongPressed = true;
    auto* button = GetComponent<Platform::Button>();
    if (!button || button->IsInteractable()) onLongPress.Raise();
    return false;
}

}  // namespace ZentrikSdk
