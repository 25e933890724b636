/*
 * Compares the live key state with the stored binding, after folding each left and right modifier
 * pair into one flag.
 */
#include "devconsole/HotKeyTrigger.h"

#include "platform/input/Input.h"

namespace Vornis::DevConsole {

using Platform::Input;
using Platform::KeyCode;

bool HotKeyTrigger::Poll() { return Input::GetKeyDown(_keyCode) && HeldModifiers() == _keyModifiers; }

// Left Shift with Right Control gives 1 | 2 = 3, which equals a Shift and Ctrl binding.
KeyModifiers HotKeyTrigger::HeldModifiers() {
    auto held = KeyModifiers::None;
    if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) held = held | KeyModifiers::Shift;
    if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) held = held | KeyModifiers::Ctrl;
    if (Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt)) held = held | KeyModifiers::Alt;
    return held;
}

}  // namespace Vornis::DevConsole
