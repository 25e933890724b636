/*
 * Switches all input off by disabling the enabled actions, and on again from the list remembered
 * meanwhile. That list exists only between the two switches.
 */
#include "ui/screens/InputSystemTouchesController.h"

#include <algorithm>

namespace Wendax {

void InputSystemTouchesController::SetIsEnabled(bool value) {
    _isEnabled = value;
    if (value)
        SwitchOn();
    else
        SwitchOff();
}

void InputSystemTouchesController::SwitchOff() {
    // An existing list is kept, so switching off twice does not lose the first set; the second
    // pass adds only actions enabled since.
    if (!_inputActions) _inputActions.emplace();
    for (Platform::InputAction* action : Platform::InputSystem::ListEnabledActions()) {
        action->Disable();
        if (std::find(_inputActions->begin(), _inputActions->end(), action) == _inputActions->end())
            _inputActions->push_back(action);
    }
}

void InputSystemTouchesController::SwitchOn() {
    if (!_inputActions) return;
    // An action freed while input was off is no longer in the system's list.
    const auto live = Platform::InputSystem::Actions();
    for (Platform::InputAction* action : *_inputActions)
        if (std::find(live.begin(), live.end(), action) != live.end()) action->Enable();
    // Dropping the list makes a second switch-on do nothing.
    _inputActions.reset();
}

}  // namespace Wendax
