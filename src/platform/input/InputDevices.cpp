/*
 * Keeps one process-wide record of the keyboard flag and touchscreen list, and answers the
 * modifier queries by combining that flag with Input's key state.
 */
#include "platform/input/InputDevices.h"

#include "platform/input/Input.h"

namespace Platform {

namespace {

struct Devices {
    bool keyboard = true;
    std::vector<TouchscreenDevice> screens{TouchscreenDevice{}};
};

// Built on the first call, so code running during static initialization can use it too.
Devices& State() {
    static Devices devices;
    return devices;
}

bool EitherHeld(KeyCode left, KeyCode right) {
    return InputDevices::HasKeyboard() && (Input::GetKey(left) || Input::GetKey(right));
}

}  // namespace

bool InputDevices::HasKeyboard() { return State().keyboard; }
void InputDevices::SetKeyboardPresent(bool present) { State().keyboard = present; }
const std::vector<TouchscreenDevice>& InputDevices::Touchscreens() { return State().screens; }
void InputDevices::SetTouchscreens(std::vector<TouchscreenDevice> screens) { State().screens = std::move(screens); }
// Assigns into the same object, so a reference from Touchscreens() stays valid but then shows the
// default list.
void InputDevices::Reset() { State() = Devices{}; }

bool Keyboard::ShiftPressed() { return EitherHeld(KeyCode::LeftShift, KeyCode::RightShift); }
bool Keyboard::CtrlPressed() { return EitherHeld(KeyCode::LeftControl, KeyCode::RightControl); }
bool Keyboard::AltPressed() { return EitherHeld(KeyCode::LeftAlt, KeyCode::RightAlt); }

}  // namespace Platform
