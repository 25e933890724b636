/*
 * Checks at construction whether a touchscreen has enough touches, and only then makes an input
 * action whose performed event toggles the bound console. Binding supplies the console and enables
 * the action.
 */
#include "devconsole/host/MultipleTapTrigger.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/input/InputDevices.h"

namespace Vornis::DevConsole {

MultipleTapTrigger::MultipleTapTrigger(int touches) {
    if (touches < 2) throw Platform::ArgumentException("Number of touches should not be less than 2.", "touches");
    const auto& screens = Platform::InputDevices::Touchscreens();
    if (screens.empty()) {
        Platform::Console::LogWarning("Touchscreen is not supported.");
        return;
    }
    bool enough = false;
    // One capable screen is enough: with screens of 2 and 5 touches, a three-finger trigger is
    // still made.
    for (const auto& screen : screens) enough = enough || screen.TouchCount >= touches;
    if (!enough) {
        Platform::Console::LogWarning("Touchscreen doesn't support " + std::to_string(touches) + " fingers.");
        return;
    }
    _action = std::make_unique<Platform::InputAction>("MultipleTapTrigger_" + std::to_string(touches), Platform::InputActionType::Button);
    Platform::InputBinding binding;
    // Touch indices start at zero, so the path names the last finger needed: for touches = 3 it
    // ends in touch2/tap.
    binding.path = "<Touchscreen>/touch" + std::to_string(touches - 1) + "/tap";
    binding.action = _action->Name();
    _action->AddBinding(std::move(binding));
    _performed = _action->Performed().Subscribe([this](const Platform::InputAction::Context&) {
        if (_console) Toggle(*_console);
    });
}

void MultipleTapTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole& console) {
    _console = &console;
    // After a failed check there is no action, so binding keeps the console pointer and enables
    // nothing.
    if (_action) _action->Enable();
}

}  // namespace Vornis::DevConsole
