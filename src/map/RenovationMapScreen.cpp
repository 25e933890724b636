#include "map/RenovationMapScreen.h"

#include "game/GameManager.h"
#include "game/input/DragContracts.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Game {

namespace {

RenovationMapScreen*& Shown() {
    static RenovationMapScreen* shown = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { shown = nullptr; });
    return shown;
}

/// No map is shown: the queue stops running the map's actions.
void ForgetShown() {
    Shown() = nullptr;
    if (auto* actions = GameFlowLinks::Actions()) actions->SetLocation(IngameLocationType::None);
}

/// The missions unlocked since the last refresh show on the map; a running story step shows its
/// own unlocks.
void RefreshProgress() {
    auto* actions = GameFlowLinks::Actions();
    if (actions && actions->IsNarrativeActionActive()) return;
    if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
}

const Mission* MissionToPlay() {
    auto* missions = GameFlowLinks::Missions();
    return missions ? missions->GetDefaultMapObjectActiveMission() : nullptr;
}

}  // namespace

RenovationMapScreen* RenovationMapScreen::Current() { return Shown(); }

void RenovationMapScreen::ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown) {
    GridCellSize::RestoreDefault();
    auto* screen = Shown();
    if (!screen) {
        auto& scene = Platform::SceneManager::CreateScene(SceneName);
        screen = &Platform::GameObject::Create("RenovationMapScreen", scene).AddComponent<RenovationMapScreen>();
        Shown() = screen;
        // The queue runs the map's actions while the map is shown.
        if (auto* actions = GameFlowLinks::Actions()) {
            screen->_actionChanged = actions->SubscribeActiveActionChanged(RefreshProgress);
            actions->SetLocation(IngameLocationType::Map);
        }
    }
    // The missions unlocked since the last visit show on the map.
    if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
    screen->_focus = std::move(focus);
    screen->_closed = std::move(closed);
    Platform::Console::LogDebug(screen->_focus ? "Map shown, focused on " + screen->_focus->HouseId : std::string("Map shown"));
    if (shown) shown();
}

bool RenovationMapScreen::CanPlay() const { return MissionToPlay() != nullptr; }

bool RenovationMapScreen::Play() {
    const auto* mission = MissionToPlay();
    auto* game = GameManager::Instance();
    if (!mission || !game) {
        Platform::Console::Log("Map: no mission to play.");
        return false;
    }
    game->StartMission(*mission, PlaySource, &GetGameObject().GetScene());
    return true;
}

void RenovationMapScreen::Close() {
    auto closed = std::exchange(_closed, {});
    if (closed) closed();
    if (Shown() == this) ForgetShown();
    (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
}

void RenovationMapScreen::OnDestroy() {
    if (Shown() == this) ForgetShown();
}

}  // namespace Game
