/*
 * Holds the enabled input kinds as bits in one process-wide state. Changing the UI bit also
 * switches the scene's event systems, and the ones switched off are remembered so that the same
 * ones come back.
 */
#include "narrative/tutorials/InputsHelper.h"

#include <utility>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {

struct State {
    std::int32_t enabled = static_cast<std::int32_t>(InputType::All);
    /// The event systems switched off, switched on again with the UI kind (a disabled system is
    /// no longer the current one).
    std::vector<Platform::ObjectRef<Platform::EventSystem>> disabled;
};

State& Current() {
    static State state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { state = {}; });
    return state;
}

std::int32_t& Enabled() { return Current().enabled; }

void SetEventSystemsEnabled(bool enabled) {
    auto& disabled = Current().disabled;
    if (!enabled) {
        for (auto* events : Platform::SceneManager::FindObjectsByType<Platform::EventSystem>())
            if (events->IsActiveAndEnabled()) {
                // Systems that were already off are not recorded, so enabling leaves them off. A
                // second disable finds the recorded ones inactive and does not add them twice.
                events->SetEnabled(false);
                disabled.emplace_back(events);
            }
        return;
    }
    for (auto& events : std::exchange(disabled, {}))
        if (auto* alive = events.Get()) alive->SetEnabled(true);
}

}  // namespace

void InputsHelper::SetInputsEnabled(InputType type, bool enabled) {
    const auto bits = static_cast<std::int32_t>(type);
    // From All (3), disabling UI (2) leaves 1, the map alone.
    if (enabled) Enabled() |= bits;
    else Enabled() &= ~bits;
    if ((bits & static_cast<std::int32_t>(InputType::UI)) != 0) SetEventSystemsEnabled(enabled);
}

bool InputsHelper::IsInputEnabled(InputType type) {
    const auto bits = static_cast<std::int32_t>(type);
    // All bits asked for must be set: with only the map on, All gives 1 == 3, false.
    return (Enabled() & bits) == bits;
}

}  // namespace Game
