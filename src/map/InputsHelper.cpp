#include "map/InputsHelper.h"

#include <utility>
#include <vector>

#include "map/scene/RenovationMap.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {

struct State {
    std::int32_t enabled = static_cast<std::int32_t>(InputType::All);
    std::vector<Platform::ObjectRef<Platform::EventSystem>> disabled;
};

State& Current() {
    static State state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { state = {}; });
    return state;
}

void SetEventSystemsEnabled(bool enabled) {
    auto& disabled = Current().disabled;
    if (!enabled) {
        for (auto* events : Platform::SceneManager::FindObjectsByType<Platform::EventSystem>())
            if (events->IsActiveAndEnabled()) {
                events->SetEnabled(false);
                disabled.emplace_back(events);
            }
        return;
    }
    for (auto& events : std::exchange(disabled, {}))
        if (auto* alive = events.Get()) alive->SetEnabled(true);
}

}  // namespace

void InputsHelper::SetInputsEnabled(InputType types, bool enabled) {
    const auto bits = static_cast<std::int32_t>(types);
    if (enabled) Current().enabled |= bits;
    else Current().enabled &= ~bits;
    if ((types & InputType::UI) != InputType::None) SetEventSystemsEnabled(enabled);
    if ((types & InputType::Map) != InputType::None)
        if (auto* map = RenovationMap::Instance()) map->SetEnableUserInput(enabled);
}

bool InputsHelper::IsInputEnabled(InputType types) {
    const auto bits = static_cast<std::int32_t>(types);
    return (Current().enabled & bits) == bits;
}

}  // namespace Game
