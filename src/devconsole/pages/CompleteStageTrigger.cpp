/*
 * Turns a multi-finger tap into a request to complete the current level's stage. The constructor
 * prepares the input action if the hardware allows it, binding enables it, and each tap then looks
 * up the level anew.
 */
#include "devconsole/pages/CompleteStageTrigger.h"

#include <string>

#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/input/InputDevices.h"

namespace Vornis::DevConsole {

CompleteStageTrigger::CompleteStageTrigger() {
    const auto& screens = Platform::InputDevices::Touchscreens();
    if (screens.empty()) {
        Platform::Console::LogWarning("Touchscreen is not supported.");
        return;
    }
    bool enough = false;
    // One screen must offer all the touches by itself; two screens with two touches each do not
    // add up to three.
    for (const auto& screen : screens) enough = enough || screen.TouchCount >= RequiredTouches;
    if (!enough) {
        Platform::Console::LogWarning("Touchscreen doesn't support " + std::to_string(RequiredTouches) + " fingers.");
        return;
    }
    _inputAction = std::make_unique<Platform::InputAction>(ActionName, Platform::InputActionType::Button);
    Platform::InputBinding binding;
    // Touches are numbered from zero, so the third finger is touch2.
    binding.path = "<Touchscreen>/touch" + std::to_string(RequiredTouches - 1) + "/tap";
    binding.action = _inputAction->Name();
    _inputAction->AddBinding(std::move(binding));
    _performed = _inputAction->Performed().Subscribe([this](const Platform::InputAction::Context&) { OnTap(); });
}

void CompleteStageTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole& console) {
    _console = &console;
    // The action is null when the constructor returned early; binding then does nothing more than
    // store the console.
    if (_inputAction) _inputAction->Enable();
}

void CompleteStageTrigger::OnTap() {
    if (!_console) return;
    if (auto* level = Game::Level::Current()) level->ForDebugConsole_TryToAutoComplete(Platform::KeyCode::None, false);
}

}  // namespace Vornis::DevConsole
