#pragma once
// Turns a held press on an SDK screen's button into one long-press event.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace ZentrikSdk {

/// Pointer down starts a once-a-frame check; when the pointer has been down for holdDuration
/// seconds of the frame loop's real time, onLongPress fires once (only while the button on the
/// same object, if any, is interactable). Pointer up, or disabling the listener, ends the press.
/// A listener that is not active and enabled ignores the pointer. Main thread.
class UIZentrikLongPressListener final : public Platform::Component {
public:
    float holdDuration = 0.5f;
    Platform::Event<> onLongPress;

    void OnPointerDown();
    void OnPointerUp();
    bool IsPointerDown() const { return _isPointerDown; }
    bool IsLongPressed() const { return _isLongPressed; }

protected:
    void OnDisable() override;

private:
    /// One frame's check; false ends the routine.
    bool CheckHold();

    bool _isPointerDown = false;
    bool _isLongPressed = false;
    /// Real time since start-up, in seconds: unlike the device's date it never jumps.
    double pressTime = 0;
    Platform::RoutineHandle _routine;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::UIZentrikLongPressListener, "ZentrikSdk.UIZentrikLongPressListener")
