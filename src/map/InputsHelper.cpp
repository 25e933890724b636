#include "map/InputsHelper.h"

#include "map/scene/RenovationMap.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {

Platform::EventSystem* FindEventSystem() { return Platform::SceneManager::FindFirstObjectByType<Platform::EventSystem>(true); }

}  // namespace

void InputsHelper::SetInputsEnabled(InputType types, bool enabled) {
    if ((types & InputType::UI) != InputType::None)
        if (auto* events = FindEventSystem()) events->SetEnabled(enabled);
    if ((types & InputType::Map) != InputType::None)
        if (auto* map = RenovationMap::Instance()) map->SetEnableUserInput(enabled);
}

bool InputsHelper::IsUIInputEnabled() {
    const auto* events = FindEventSystem();
    return !events || events->Enabled();
}

}  // namespace Game
