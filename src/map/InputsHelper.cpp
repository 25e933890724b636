/*
 * Keeps one process-wide mask of enabled input kinds and passes changes on to the scene's event
 * systems and to a callback the map installs. The mask is updated before the switches run, and
 * calls are not counted: one enable undoes two disables.
 */
#include "map/InputsHelper.h"

#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {

struct State {
    std::int32_t enabled = static_cast<std::int32_t>(InputType::All);
    std::function<void(bool)> switchMapInput;
};

State& Current() {
    static State state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { state = {}; });
    return state;
}

/// The UI input of every event system (the current one among them).
void SetEventSystemsInput(bool enabled) {
    for (auto* events : Platform::SceneManager::FindObjectsByType<Platform::EventSystem>()) events->SetInputEnabled(enabled);
}

}  // namespace

void InputsHelper::SetInputsEnabled(InputType types, bool enabled) {
    const auto bits = static_cast<std::int32_t>(types);
    if (enabled) Current().enabled |= bits;
    else Current().enabled &= ~bits;
    if ((types & InputType::UI) != InputType::None) SetEventSystemsInput(enabled);
    // The callback is copied before the call, so it can replace the installed one while it runs.
    if ((types & InputType::Map) != InputType::None)
        if (const auto switchMapInput = Current().switchMapInput) switchMapInput(enabled);
}

void InputsHelper::SetMapInputSwitch(std::function<void(bool)> switchMapInput) {
    Current().switchMapInput = std::move(switchMapInput);
}

bool InputsHelper::IsInputEnabled(InputType types) {
    const auto bits = static_cast<std::int32_t>(types);
    // With only UI on, All gives 1 & 3 = 1, which is not 3, so false; None gives true.
    return (Current().enabled & bits) == bits;
}

}  // namespace Game
