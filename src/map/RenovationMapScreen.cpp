#include "map/RenovationMapScreen.h"

#include "app/TaskExtensions.h"
#include "assets/AddressableHelper.h"
#include "assets/AddressableSceneHandle.h"
#include "game/GameManager.h"
#include "game/input/DragContracts.h"
#include "map/MapObjectsController.h"
#include "map/scene/RenovationMap.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Game {

namespace {

RenovationMapScreen::SceneHandleFactory& HandleFactory() {
    static RenovationMapScreen::SceneHandleFactory factory;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { factory = {}; });
    return factory;
}

/// Runs a fire-and-forget operation: its error is written to the console.
void Detach(const Platform::Task<void>& task) { (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task, false); }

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

const char* StateName(MapObjectStateType state) {
    switch (state) {
        case MapObjectStateType::None: return "None";
        case MapObjectStateType::Locked: return "Locked";
        case MapObjectStateType::Unlocked: return "Unlocked";
        case MapObjectStateType::Reconstructing: return "Reconstructing";
        case MapObjectStateType::Reconstructed: return "Reconstructed";
    }
    return "?";
}

/// "id State, …" of every registered object, in scene order; "(off the map)" for one the map
/// settings do not list.
std::string DescribeObjects(const RenovationMap& world) {
    std::string text;
    for (const auto& [id, object] : world.Objects()) {
        if (!text.empty()) text += ", ";
        const auto* shown = object.Get();
        text += id + " " + (shown && shown->IsInitialized() ? StateName(shown->StateType()) : "(off the map)");
    }
    return text;
}

const Mission* MissionToPlay() {
    auto* missions = GameFlowLinks::Missions();
    return missions ? missions->GetDefaultMapObjectActiveMission() : nullptr;
}

}  // namespace

RenovationMapScreen::RenovationMapScreen() = default;
RenovationMapScreen::~RenovationMapScreen() = default;

RenovationMapScreen* RenovationMapScreen::Current() {
    auto* screen = Shown();
    return screen && screen->_ready ? screen : nullptr;
}

void RenovationMapScreen::SetSceneHandleFactory(SceneHandleFactory factory) { HandleFactory() = std::move(factory); }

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
    if (screen->_ready || screen->_worldHandle) {
        // The world scene is open (or opening) already: this visit goes on with it.
        if (shown) shown();
        return;
    }
    Detach(screen->LoadWorldAsync(std::move(shown)));
}

Platform::Task<void> RenovationMapScreen::LoadWorldAsync(std::function<void()> shown) {
    const Platform::ObjectRef<RenovationMapScreen> self(this);
    auto* model = MapObjectsController::Current();
    const std::string key = model ? model->GetActiveWorldSceneName() : std::string();
    if (key.empty()) {
        _ready = true;
        if (shown) shown();
        co_return;
    }
    auto& factory = HandleFactory();
    // The load's frame holds the handle too: a screen gone meanwhile leaves the unload to it.
    std::shared_ptr<ISceneHandle> handle = factory ? factory(key) : std::make_unique<AddressableSceneHandle>(key, std::string());
    _worldHandle = handle;
    std::exception_ptr failure;
    try {
        auto loading = handle->LoadAsync(nullptr, AddressableHelper::DefaultInfinityPolicy());
        co_await std::move(loading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || _worldHandle != handle) {
        if (!failure) {
            auto unloading = handle->UnloadAsync(nullptr);
            co_await std::move(unloading);
        }
        co_return;
    }
    if (failure) {
        // The hub stays up without its world: the player can still play the next mission.
        Platform::Console::LogError("The map scene " + key + " could not be opened: " + Platform::ErrorMessage(failure));
        _worldHandle.reset();
    } else if (auto* world = handle->GetComponentInRoot<RenovationMap>()) {
        _world = world;
        world->SetMapScreen(this);
        std::optional<RenovationMapInput> input;
        if (_focus) input = RenovationMapInput{std::make_pair(MapObjectType::House, _focus->HouseId)};
        world->OnLoaded(input);
        Platform::Console::Log("Map scene " + key + " opened: " + std::to_string(world->Objects().size()) + " map objects (" +
                               DescribeObjects(*world) + "), " + std::to_string(world->Houses().size()) + " houses");
    } else {
        Platform::Console::LogError("The map scene " + key + " has no RenovationMap at its root.");
    }
    _ready = true;
    if (shown) shown();
}

void RenovationMapScreen::UnloadWorld() {
    _world.Reset();
    auto handle = std::move(_worldHandle);
    // A load still under way unloads when it ends (LoadWorldAsync).
    if (!handle || !_ready) return;
    auto unloading = handle->UnloadAsync(nullptr);
    Detach([](std::shared_ptr<ISceneHandle> held, Platform::Task<void> task) -> Platform::Task<void> {
        co_await std::move(task);
        held.reset();
    }(std::move(handle), std::move(unloading)));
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
    UnloadWorld();
    (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
}

void RenovationMapScreen::OnDestroy() {
    if (Shown() == this) ForgetShown();
    UnloadWorld();
}

}  // namespace Game
