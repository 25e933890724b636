/*
 * Runs the map screen from the request to its teardown. ShowCurrentMap goes on with the open
 * screen or starts ShowAsync, which fetches the world scene, leaves the visit's arguments in
 * Loading and shows the scene. The registered builder assembles world and hub; OnLoaded then takes
 * the arguments, makes the pins and subscribes to the model. Pin taps arrive at the selection
 * methods, which open popups or start levels, while model events add and remove pins. Tutorials
 * store one-shot actions that those same taps release. Close gives up the shared Shown pointer
 * before the scene goes.
 */
#include "map/RenovationMapScreen.h"

#include "app/AppHost.h"
#include "app/TaskExtensions.h"
#include "economy/EconomyLinks.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/RewardsHelper.h"
#include "assets/AddressableHelper.h"
#include "game/GameManager.h"
#include "game/input/DragContracts.h"
#include "map/MapObjectsController.h"
#include "map/HouseOffersController.h"
#include "map/HouseSalePopups.h"
#include "map/scene/MapSceneContent.h"
#include "state/HouseOffersSettings.h"
#include "map/scene/RenovationMap.h"
#include "map/InputsHelper.h"
#include "map/ui/MapButtons.h"
#include "map/MapHubContent.h"
#include "ui/kit/UIElementActivity.h"
#include "ui/screens/UIScreenLayout.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "game/GameHudManager.h"
#include "screens/NoInternetConnectionPopup.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"

namespace Game {

/// One visit's arguments, kept for a retry after a failed download.
struct RenovationMapScreen::ShowRequest {
    std::optional<MapFocus> focus;
    // Taken over by the screen in OnLoaded and called once that screen has closed.
    std::function<void()> closed;
    // Called when the visit shows, and also when there is no world scene to show, so that a caller
    // waiting for it goes on.
    std::function<void()> shown;
};

namespace {

// Stands in for the asset service's download when set. The slot and its reset hook are made
// together on first use, as in the other slots here, so what one map session installs does not
// stay for the next.
RenovationMapScreen::WorldDownload& DownloadSlot() {
    static RenovationMapScreen::WorldDownload download;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { download = {}; });
    return download;
}

RenovationMapScreen::HubExtension& HubExtensionSlot() {
    static RenovationMapScreen::HubExtension extension;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { extension = {}; });
    return extension;
}

RenovationMapScreen::WorldExtension& WorldExtensionSlot() {
    static RenovationMapScreen::WorldExtension extension;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { extension = {}; });
    return extension;
}

RenovationMapScreen::NoticeOpener& NoticeOpenerSlot() {
    static RenovationMapScreen::NoticeOpener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { opener = {}; });
    return opener;
}

/// Runs a fire-and-forget operation: its error is written to the console.
void Detach(const Platform::Task<void>& task) { (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task, false); }

/// The map screen that has opened and is not closing.
RenovationMapScreen*& Shown() {
    static RenovationMapScreen* shown = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { shown = nullptr; });
    return shown;
}

/// No map is shown: the queue stops running the map's actions.
void ForgetShown(RenovationMapScreen& screen) {
    // Close and OnDestroy both come here, and by the time OnDestroy runs another map may hold the
    // slot. Only the screen that is still the shown one clears it and the location.
    if (Shown() != &screen) return;
    Shown() = nullptr;
    if (auto* actions = GameFlowLinks::Actions()) actions->SetLocation(IngameLocationType::None);
}

/// The world scene from the asset service, unless it is on the device.
Platform::Task<void> DownloadWorld(const std::string& key) {
    // A download set from outside goes first, even before the check for a host.
    if (auto& download = DownloadSlot()) return download(key);
    // Without the game's host there is no asset service: scenes come from their builders.
    if (!Vornis::AppHost::Instance()) return Platform::CompletedTask();
    return AddressableHelper::DownloadInBackgroundAsync(key, key, nullptr, AddressableHelper::DefaultPolicy());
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

/// Runs the stored tutorial action once, clearing it first.
void RunOnce(RenovationMapScreen::TutorialAction& action) {
    // The slot is emptied before the action runs, so the action can store a follow-up in it and a
    // second tap finds nothing to repeat.
    if (auto run = std::exchange(action, {})) run();
}

void HideAllHints() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

void Say(const std::string& what) { Platform::Console::Log("Map tutorial: " + what); }

const Mission* MissionToPlay() {
    auto* missions = GameFlowLinks::Missions();
    // Null both without a missions service and without an active mission; CanPlay and Play treat
    // the two alike.
    return missions ? missions->GetDefaultMapObjectActiveMission() : nullptr;
}

}  // namespace


RenovationMapScreen::RenovationMapScreen() = default;
RenovationMapScreen::~RenovationMapScreen() = default;

RenovationMapScreen* RenovationMapScreen::Current() { return Shown(); }

// The one visit still being fetched. ShowAsync compares its own request with this slot after the
// download, so emptying the slot drops the visit.
std::shared_ptr<RenovationMapScreen::ShowRequest>& RenovationMapScreen::Pending() {
    static std::shared_ptr<ShowRequest> pending;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { pending.reset(); });
    return pending;
}

// Carries a visit from ShowAsync to OnLoaded: the closed action is not part of Input, so it needs
// this second way.
std::shared_ptr<RenovationMapScreen::ShowRequest>& RenovationMapScreen::Loading() {
    static std::shared_ptr<ShowRequest> loading;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { loading.reset(); });
    return loading;
}

void RenovationMapScreen::SetNoInternetNoticeOpener(NoticeOpener opener) { NoticeOpenerSlot() = std::move(opener); }

void RenovationMapScreen::SetWorldDownload(WorldDownload download) { DownloadSlot() = std::move(download); }

void RenovationMapScreen::SetHubExtension(HubExtension extension) { HubExtensionSlot() = std::move(extension); }

bool RenovationMapScreen::SetInboxPopupActive(bool active) {
    // False: no switch is installed, so nothing was opened or closed.
    if (!_inboxPopupSwitch) return false;
    _inboxPopupSwitch(active);
    return true;
}

bool RenovationMapScreen::HasHubExtension() { return static_cast<bool>(HubExtensionSlot()); }

void RenovationMapScreen::SetWorldExtension(WorldExtension extension) { WorldExtensionSlot() = std::move(extension); }

bool RenovationMapScreen::HasWorldExtension() { return static_cast<bool>(WorldExtensionSlot()); }

void RenovationMapScreen::RegisterWorldScene(const std::string& sceneName, std::string layoutDocument) {
    // The document is captured by value because the builder runs later, whenever the scene is
    // opened.
    Platform::SceneManager::RegisterSceneBuilder(sceneName, [layoutDocument](Platform::Scene& scene) {
        try {
            MapSceneContent::Build(scene, layoutDocument);
        } catch (const std::exception& error) {
            // The hub still opens: the player can go on with the next mission.
            Platform::Console::LogError("The map scene " + scene.Name() + " could not be opened: " + error.what());
        }
        // Runs after the world is built, so it can work on what Build has made, and inside its own
        // try, so an error here costs the extension and not the hub.
        if (const auto& extend = WorldExtensionSlot()) {
            try {
                extend(scene);
            } catch (const std::exception& error) {
                Platform::Console::LogError("The map scene " + scene.Name() + " could not be extended: " + error.what());
            }
        }
        AddHub(scene);
    });
}

RenovationMapScreen& RenovationMapScreen::AddHub(Platform::Scene& scene) {
    auto& screen = MapHubContent::Build(scene, LayoutDocument);
    // The hub is the ground the HUD stands on: it keeps the layout's base order, below the HUD,
    // and every screen opened over it sorts above both.
    screen.SetOrder(Wendax::UIScreenLayout::Order());
    screen.SetLockSortingOrder(true);
    screen.WireHub();
    // After WireHub, so an extension finds the pin templates indexed and the play button
    // connected.
    if (const auto& extend = HubExtensionSlot()) extend(screen);
    return screen;
}

void RenovationMapScreen::ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown) {
    GridCellSize::RestoreDefault();
    Platform::Console::LogDebug(focus ? "Map shown, focused on " + focus->HouseId : std::string("Map shown"));
    if (auto* screen = Current()) {
        // The world scene is open already: this visit goes on with it.
        if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
        screen->_focus = std::move(focus);
        screen->_closed = std::move(closed);
        // Nothing has to load, so the caller hears it at once.
        if (shown) shown();
        return;
    }
    auto request = std::make_shared<ShowRequest>(ShowRequest{std::move(focus), std::move(closed), std::move(shown)});
    if (auto& pending = Pending()) {
        // A visit is on its way: it shows with the latest arguments, and both hear it.
        auto earlier = std::move(pending->shown);
        pending->focus = std::move(request->focus);
        pending->closed = std::move(request->closed);
        // Chained, not replaced: with three visits in a row all three shown actions run, oldest
        // first, while focus and closed come from the last visit.
        pending->shown = [earlier = std::move(earlier), later = std::move(request->shown)] {
            if (earlier) earlier();
            if (later) later();
        };
        return;
    }
    // Filled before ShowAsync begins, which empties the slot when there is no scene and otherwise
    // compares it with its own request.
    Pending() = request;
    Detach(ShowAsync(std::move(request)));
}

// Fetches the world scene and shows it. Until the fetch ends the request stays in Pending(), where
// a later visit can still change its arguments; after that it moves to Loading() for the screen to
// pick up.
Platform::Task<void> RenovationMapScreen::ShowAsync(std::shared_ptr<ShowRequest> request) {
    auto* model = MapObjectsController::Current();
    const std::string key = model ? model->GetActiveWorldSceneName() : std::string();
    if (key.empty()) {
        Pending().reset();
        Platform::Console::LogError("Map: there is no map model, so no world scene to show.");
        if (request->shown) request->shown();
        co_return;
    }
    std::exception_ptr failure;
    try {
        auto downloading = DownloadWorld(key);
        co_await std::move(downloading);
    } catch (...) {
        // Kept for later and not handled here, so that the check of the slot comes first: a visit
        // dropped during the download shows no notice.
        failure = std::current_exception();
    }
    if (Pending() != request) co_return;  // the game layer went meanwhile
    if (failure) {
        Platform::Console::LogError("The map scene " + key + " could not be fetched: " + Platform::ErrorMessage(failure));
        // The request stays in Pending(): visits asked for while the notice is open join it, and
        // the retry finds it again.
        ReportLoadFailure(std::move(request));
        co_return;
    }
    Input input;
    if (request->focus) input.FocusOnMapObject = std::make_pair(MapObjectType::House, request->focus->HouseId);
    // From here on a new visit loads anew; the screen takes this visit's arguments as it loads.
    Pending().reset();
    // Filled before Show, because OnLoaded reads it.
    Loading() = request;
    Show(key, std::move(input), {}, false, {}, [request](RenovationMapScreen&) {
        if (request->shown) request->shown();
    });
}

void RenovationMapScreen::ReportLoadFailure(std::shared_ptr<ShowRequest> request) {
    // The player is not left behind the splash: the notice shows, and once it closes the same
    // visit tries again.
    if (auto* hud = GameHudManager::Instance()) hud->HideTransitionSplash({}, 0);
    auto retry = [request] {
        // A reset of the map layer while the notice was open has emptied the slot, and then there
        // is no visit left to retry.
        if (Pending() != request) return;
        Platform::Console::Log("Map: the no-internet notice closed; opening the map again.");
        Detach(ShowAsync(request));
    };
    if (auto& opener = NoticeOpenerSlot()) opener(std::move(retry));
    else NoInternetConnectionPopup::Open({}, std::move(retry));
}

void RenovationMapScreen::OnLoaded(const RenovationMapInput& parameters) {
    // Taken out of the slot, so that a screen loaded later without a request of its own does not
    // inherit this visit's focus and closed action.
    if (auto request = std::exchange(Loading(), nullptr)) {
        _focus = request->focus;
        _closed = request->closed;
    }
    Shown() = this;
    // The queue runs the map's actions while the map is shown.
    if (auto* actions = GameFlowLinks::Actions()) {
        // Subscribed before the location is set, so that a change of action brought about by the
        // new location is already heard.
        _actionChanged = actions->SubscribeActiveActionChanged(RefreshProgress);
        actions->SetLocation(IngameLocationType::Map);
    }
    // The root objects are asked, not their children, so RenovationMap has to sit on a root. If
    // several roots carry one, the last counts.
    for (auto* root : GetGameObject().GetScene().GetRootGameObjects())
        if (auto* world = root->GetComponent<RenovationMap>()) _world = world;
    const std::string sceneName = GetGameObject().GetScene().Name();
    if (auto* world = _world.Get()) {
        world->OnLoaded(parameters);
        Platform::Console::Log("Map scene " + sceneName + " opened: " + std::to_string(world->Objects().size()) + " map objects (" +
                               DescribeObjects(*world) + "), " + std::to_string(world->Houses().size()) + " houses");
    } else {
        // The missions unlocked since the last visit show on the map.
        if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
        Platform::Console::LogError("The map scene " + sceneName + " has no RenovationMap at its root.");
    }
    SubscribeRewardsGiven();
    if (auto* hud = GameHudManager::Instance()) {
        hud->SetAllCurrencyVisibility(true);
        hud->SetRecyclingControlVisible(true, false);
    }
    try {
        CreatePinContainers();
    } catch (const std::exception& error) {
        // The map goes on without the pins it could not make.
        Platform::Console::LogError("Map: the pins could not be made: " + std::string(error.what()));
    }
    // The ads facade's filters decide whether a banner shows.
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr) ads->ShowBanner();
    if (auto* feedbacks = FeedbacksLibrary::Instance()) {
        const auto* save = GameSaveData::Instance();
        feedbacks->PlayHomeMusicList(save ? save->CompletedLevelsCount : 0);
    }
    if (auto* recycling = EconomyLinks::Recycling()) {
        // The handler reaches the story through its link and uses no member of the screen, so it
        // captures nothing. OnDestroy drops it together with the model's subscriptions.
        _modelSubscriptions.push_back(recycling->StateChanged().Subscribe([](const std::string&, RecyclingObjectState state) {
            // Loading and claiming can make a story step due.
            if (state != RecyclingObjectState::Loading && state != RecyclingObjectState::ReadyToClaim) return;
            if (auto* narrative = GameFlowLinks::Narrative()) narrative->AddNarrativeActionsIfNeeded();
        }));
    }
    ApplyPanelsVisibility();
    ScheduleSync();
    // The base class is told last, when the world, the pins and the panels have been set up.
    UIScreen::OnLoaded(parameters);
    Wendax::Analytics::AnalyticsHelper::SetLevelUserActivity("map", sceneName,
                                                             static_cast<float>(Platform::FrameLoop::Instance().RealtimeSinceStartup()));
}

bool RenovationMapScreen::CanPlay() const { return MissionToPlay() != nullptr; }

bool RenovationMapScreen::Play() {
    // Runs before the mission is checked, so a tutorial waiting for this tap ends even when there
    // is nothing to play.
    RunOnce(_playButtonTutorialCallback);
    const auto* mission = MissionToPlay();
    auto* game = GameManager::Instance();
    if (!mission || !game) {
        Platform::Console::Log("Map: no mission to play.");
        return false;
    }
    game->StartMission(*mission, PlaySource, &GetGameObject().GetScene());
    return true;
}

// Ends the visit in two steps. At once the screen stops its tweens, hides the hints and is no
// longer the shown map; then, behind the HUD's shadow, the framework closes the scene.
void RenovationMapScreen::Close(const std::any& result) {
    if (_isClosing) return;
    _isClosing = true;
    // The delayed calls and sequences started in this class carry the screen as their id, so this
    // one call stops them together.
    Platform::Tweening::Tweens::Kill(this);
    _playTutorial.Kill();
    HideAllHints();
    ForgetShown(*this);
    // The opener hears the close once the scene is gone.
    if (auto closed = std::exchange(_closed, {})) ScreenClosed().SubscribeForever([closed](const std::any&) { closed(); });
    const Platform::ObjectRef<RenovationMapScreen> self(this);
    auto covered = [self, result] {
        auto* screen = self.Get();
        // The shadow takes time, and the screen may have been destroyed meanwhile.
        if (!screen) return;
        // ForceClose's callback runs here, with the map covered and its scene still loaded.
        RunOnce(screen->_closingCallback);
        screen->ClosingStarted();
        try {
            screen->UIScreen::Close(result);
        } catch (const Platform::InvalidOperationException& error) {
            // A hub the framework did not load has no handle: its scene goes by itself.
            Platform::Console::LogError("Map: " + std::string(error.what()));
            (void)Platform::SceneManager::UnloadSceneAsync(screen->GetGameObject().GetScene());
        }
    };
    // Without a HUD there is no shadow to wait for, so the second step runs inside this call.
    if (auto* hud = GameHudManager::Instance()) hud->ShowTransitShadow(std::move(covered), 0);
    else covered();
}

void RenovationMapScreen::ForceClose(std::function<void()> callback) {
    // Stored before Close, because without a HUD the step that runs the callback happens inside
    // that call.
    _closingCallback = std::move(callback);
    Close(std::any{});
}

// Also reached when the scene is unloaded without Close, so it stops the play tutorial and gives
// up the shown slot itself. After a normal Close, ForgetShown finds the slot already given up and
// does nothing.
void RenovationMapScreen::OnDestroy() {
    _playTutorial.Kill();
    _modelSubscriptions.clear();
    _rewardsGiven.Reset();
    _playClick.Reset();
    _actionChanged.Reset();
    if (auto* hud = GameHudManager::Instance()) hud->SetRecyclingControlVisible(false, false);
    ForgetShown(*this);
    UIScreen::OnDestroy();
}

// The hub.

namespace {

std::int32_t CompletedMissions() {
    auto* missions = GameFlowLinks::Missions();
    return missions ? missions->CompletedMissionsCount() : 0;
}

void SetShown(const Platform::ObjectRef<Platform::RectTransform>& rect, bool shown) {
    if (auto* r = rect.Get()) r->GetGameObject().SetActive(shown);
}

const char* PinTypeName(const MapPinContainer& container) {
    switch (container.ContainerType()) {
        case MapPinContainerType::MapObjectCell: return "cell";
        case MapPinContainerType::MapObjectSimpleHouse: return "simple house plot";
        case MapPinContainerType::MapObjectHouse: return "house plot";
        case MapPinContainerType::SimpleHouse: return "simple house";
        case MapPinContainerType::House: return "house";
        case MapPinContainerType::Office: return "office";
        default: return "default";
    }
}

}  // namespace

// With no mission completed all three panels are hidden; the first completed mission brings the
// bottom and right panels, the second the left one. A missing missions service counts as none
// completed.
bool RenovationMapScreen::IsButtonsVisible() { return CompletedMissions() > 0; }
bool RenovationMapScreen::IsLeftPanelVisible() { return CompletedMissions() > 1; }

void RenovationMapScreen::WireHub() {
    _pinContainerTemplatesByType.clear();
    for (const auto& entry : _pinContainerTemplates) {
        auto* container = entry.Get();
        if (!container) continue;
        // emplace keeps the first template of a type; a second one is logged and left out.
        if (!_pinContainerTemplatesByType.emplace(container->ContainerType(), entry).second)
            Platform::Console::LogError("Map: two pin container templates of type " +
                                        std::to_string(static_cast<std::int32_t>(container->ContainerType())) + ".");
    }
    if (auto* button = _playButton.Get()) {
        Platform::ObjectRef<RenovationMapScreen> self(this);
        _playClick = button->OnClick().Subscribe([self] {
            if (auto* screen = self.Get()) screen->Play();
        });
    }
    ApplyPanelsVisibility();
}

void RenovationMapScreen::ApplyPanelsVisibility() {
    SetShown(_bottomPanel, IsButtonsVisible());
    SetShown(_rightPanel, IsButtonsVisible());
    SetShown(_leftPanel, IsLeftPanelVisible());
}

// Clones the template for the type under the map canvas, gives it the world's camera, initialises
// it for the object and files it under the object's id. Null means there was no template or
// canvas, and then nothing has been registered.
MapPinContainer* RenovationMapScreen::CreateContainer(MapPinContainerType type, Platform::Component& object) {
    const auto found = _pinContainerTemplatesByType.find(type);
    auto* canvas = _mapObjectsCanvas.Get();
    if (found == _pinContainerTemplatesByType.end() || !found->second || !canvas) {
        Platform::Console::LogError("Map: no pin container template of type " + std::to_string(static_cast<std::int32_t>(type)) + ".");
        return nullptr;
    }
    auto& container = Platform::Object::Instantiate(*found->second.Get(), &canvas->GetTransform());
    // The clone is switched on explicitly, so the template itself can stay inactive in the hub.
    container.GetGameObject().SetActive(true);
    if (auto* bind = container.GetGameObject().GetComponent<BindToTransform>()) {
        auto* world = World();
        // Without a world or its camera controller the binding keeps the camera the template came
        // with.
        auto* camera = world ? world->GetMapCameraController() : nullptr;
        if (camera) bind->SetWorldCamera(camera->RealCamera());
    }
    container.Initialize(object, this);
    const auto* identifiable = dynamic_cast<const IIdentifiable*>(&object);
    // An object that has an id is filed under it, any other under its name. Model events look pins
    // up by id, so they find only those filed that way.
    const std::string id = identifiable ? identifiable->Id() : object.Name();
    _mapPinContainers[id] = &container;
    // Hidden at once first, so that Show starts from a hidden container.
    container.HideImmediate();
    container.Show(0.5f);
    return &container;
}

void RenovationMapScreen::CreateObjectPinContainer(MapObject& object) {
    auto* model = MapObjectsController::Current();
    // A completed plot has no pin of its own any more; its building gets one from the methods
    // below.
    if (model && model->IsObjectCompleted(object.Id())) return;
    switch (object.ObjectType()) {
        case MapObjectType::Cell: CreateContainer(MapPinContainerType::MapObjectCell, object); return;
        case MapObjectType::SimpleHouse: CreateContainer(MapPinContainerType::MapObjectSimpleHouse, object); return;
        case MapObjectType::House: CreateContainer(MapPinContainerType::MapObjectHouse, object); return;
        default:
            // A type without a container is an error, not a silent gap. When it comes from the
            // first pass over the map, OnLoaded catches and logs it.
            throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(object.ObjectType())));
    }
}

void RenovationMapScreen::CreateSimpleHousePinContainer(MapSimpleHouse& house) {
    auto* model = MapObjectsController::Current();
    // A building has a pin only between becoming active and being completed, and without the model
    // neither can be known.
    if (!model || !model->IsBuildingActive(house.Id()) || model->IsBuildingCompleted(house.Id())) return;
    CreateContainer(MapPinContainerType::SimpleHouse, house);
}

void RenovationMapScreen::CreateHousePinContainer(MapHouse& house) {
    auto* model = MapObjectsController::Current();
    if (!model || !model->IsBuildingActive(house.Id()) || model->IsBuildingCompleted(house.Id())) return;
    // The house's container replaces the one of its plot.
    if (auto* old = _mapPinContainers.TryGetValue(house.Id())) {
        if (auto* plot = old->Get()) plot->GetGameObject().SetActive(false);
        _mapPinContainers.erase(house.Id());
    }
    CreateContainer(model->IsDefaultBuilding(house.Id()) ? MapPinContainerType::Office : MapPinContainerType::House, house);
}

void RenovationMapScreen::DestroyContainer(const std::string& id) {
    if (auto* entry = _mapPinContainers.TryGetValue(id)) {
        // The whole object goes, not just the component. The entry is erased even if the container
        // is already gone.
        if (auto* container = entry->Get()) Platform::Object::Destroy(&container->GetGameObject());
        _mapPinContainers.erase(id);
    }
}

void RenovationMapScreen::CreatePinContainers() {
    auto* world = World();
    if (!world || _pinContainerTemplatesByType.empty()) return;
    // Plots come before buildings, because a house replaces the container of its plot. In the
    // other order a plot's container would be filed over that of its house.
    for (const auto& [id, object] : world->Objects())
        if (auto* o = object.Get(); o && o->IsInitialized()) CreateObjectPinContainer(*o);
    for (const auto& [id, house] : world->SimpleHouses())
        if (auto* h = house.Get()) CreateSimpleHousePinContainer(*h);
    for (const auto& [id, house] : world->Houses())
        if (auto* h = house.Get()) CreateHousePinContainer(*h);
    if (auto* model = MapObjectsController::Current()) {
        Platform::ObjectRef<RenovationMapScreen> self(this);
        // The handlers hold a reference that turns null with the screen, and OnDestroy clears the
        // subscriptions, so an event after the close reaches no dead screen.
        _modelSubscriptions.push_back(model->ObjectsUpdated().Subscribe([self](MapObjectsController&) {
            if (auto* screen = self.Get()) screen->SyncProgress();
        }));
        _modelSubscriptions.push_back(model->ObjectStateChanged().Subscribe([self](MapObjectsController&, const std::string& id, bool) {
            if (auto* screen = self.Get()) screen->OnObjectStateChanged(id);
        }));
        _modelSubscriptions.push_back(model->BuildingStateChanged().Subscribe([self](MapObjectsController&, const std::string& id) {
            if (auto* screen = self.Get()) screen->OnBuildingStateChanged(id);
        }));
    }
    std::string text;
    for (const auto& [id, entry] : _mapPinContainers) {
        auto* container = entry.Get();
        if (!container) continue;
        if (!text.empty()) text += ", ";
        text += id + " " + PinTypeName(*container) + " pin " + std::to_string(container->ActivePin());
    }
    Platform::Console::Log("Map pins: " + std::to_string(_mapPinContainers.size()) + " (" + text + ")");
}

// Brings the plot's pin in line with its new state: a completed plot loses its container, one that
// has a container keeps it, and one without gets it, unless CreateObjectPinContainer finds the
// plot completed.
void RenovationMapScreen::OnObjectStateChanged(const std::string& objectId) {
    auto* world = World();
    auto* model = MapObjectsController::Current();
    if (!world || !model) return;
    auto* object = world->Objects().TryGetValue(objectId);
    if (!object || !object->Get()) return;
    auto* registered = _mapPinContainers.TryGetValue(objectId);
    // The entry under this id may already belong to the house on the plot, so its type is checked
    // before anything is destroyed.
    const bool isObjectContainer = registered && dynamic_cast<MapObjectPinContainer*>(registered->Get());
    if (model->IsObjectCompleted(objectId) && isObjectContainer) return DestroyContainer(objectId);
    if (isObjectContainer) return;
    CreateObjectPinContainer(*object->Get());
}

void RenovationMapScreen::OnBuildingStateChanged(const std::string& buildingId) {
    auto* world = World();
    auto* model = MapObjectsController::Current();
    if (!world || !model) return;
    auto* registered = _mapPinContainers.TryGetValue(buildingId);
    auto* container = registered ? registered->Get() : nullptr;
    // A cast of null gives null, so a missing container counts as neither kind.
    const bool isSimple = dynamic_cast<SimpleHousePinContainer*>(container) != nullptr;
    const bool isHouse = dynamic_cast<HousePinContainer*>(container) != nullptr;
    if (model->IsBuildingCompleted(buildingId) && (isSimple || isHouse)) return DestroyContainer(buildingId);
    // An id found on the map without its kind of container gets one here; the create methods still
    // refuse a building that is inactive or completed.
    if (auto* simple = world->SimpleHouses().TryGetValue(buildingId); simple && simple->Get() && !isSimple)
        CreateSimpleHousePinContainer(*simple->Get());
    if (auto* house = world->Houses().TryGetValue(buildingId); house && house->Get() && !isHouse)
        CreateHousePinContainer(*house->Get());
}

// Each call adds a delayed sync of its own. It carries the screen as its id, so Close cancels one
// that has not run yet.
void RenovationMapScreen::ScheduleSync() {
    Platform::ObjectRef<RenovationMapScreen> self(this);
    Platform::Tweening::Tweens::DelayedCall(SyncDelay, [self] {
        if (auto* screen = self.Get()) screen->SyncProgress();
    }).SetId(this);
}

// Brings missions, map objects, buildings and the economy's progress up to date, missions first.
// While a story step runs nothing is done: the end of the step brings just the missions through
// RefreshProgress, and the deferred states wait for the next sync.
void RenovationMapScreen::SyncProgress() {
    auto* actions = GameFlowLinks::Actions();
    if (actions && actions->IsNarrativeActionActive()) return;
    if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
    if (auto* model = MapObjectsController::Current()) {
        model->SyncReconstructedObjects();
        model->SyncDeferredStateChangedObjects();
        model->SyncDeferredStateChangedBuildings();
    }
    if (auto* progress = EconomyLinks::Progress()) progress->SyncProgress();
}

// The pins are only hidden: they stay registered and can be shown again.
void RenovationMapScreen::HideAllHouseUIViews() {
    for (const auto& [id, entry] : _mapPinContainers)
        if (auto* container = entry.Get()) container->HideImmediate();
}

namespace {

// Shared by the renovation and the expansion panel, which are of one type; kind merely names the
// panel in the log. Initialize comes before Show, so the panel is set to this object when it
// appears.
void OpenPanel(const Platform::ObjectRef<ReconstructionPopup>& panel, const std::string& objectId, const char* kind) {
    auto* popup = panel.Get();
    auto* model = MapObjectsController::Current();
    if (!popup || !model) {
        Platform::Console::LogError(std::string("Map: no ") + kind + " for " + objectId + ".");
        return;
    }
    Platform::Console::Log(std::string("Map: ") + kind + " for " + objectId);
    popup->Initialize(objectId, *model);
    popup->Show();
}

}  // namespace

void RenovationMapScreen::SubscribeRewardsGiven() {
    Platform::ObjectRef<RenovationMapScreen> self(this);
    // Rewards given while the map is open lead to a delayed sync, so what they unlock appears
    // without a reload.
    _rewardsGiven = RewardsHelper::RewardsWereGiven().Subscribe([self] {
        if (auto* screen = self.Get()) screen->ScheduleSync();
    });
}

void RenovationMapScreen::OnRuinedObjectSelected(const std::string& objectId) {
    // Runs before the panel opens, so that the tutorial's shade and hand are gone when it appears.
    RunOnce(_renovateMapObjectTutorialCallback);
    OpenPanel(_reconstructionPopup, objectId, "ReconstructionPopup");
}

void RenovationMapScreen::OnUnlockedObjectSelected(const std::string& objectId) {
    RunOnce(_mapExpansionTutorialCallback);
    OpenPanel(_expansionPopup, objectId, "expansion ReconstructionPopup");
}

void RenovationMapScreen::OnUnlockedHouseSelected(const std::string& objectId) {
    // The hints are hidden here and not in the stored action, because that action has to wait
    // until the purchase popup closes.
    if (_houseUnlockTutorialCallback) HideAllHints();
    auto* hud = GameHudManager::Instance();
    auto* rect = hud ? hud->ActiveHouseButtonRect() : nullptr;
    auto* offers = HouseOffersController::Current();
    // The hint needs the HUD's house button to point at. Without that button or the offers
    // controller the purchase popup opens instead.
    if (rect && offers && offers->Settings().IsPurchaseNewBlockedBeforeLastCompleted()) {
        hud->ShowShadedHint(*rect, "house_purchase_blocked");
        // A waiting purchase step goes on without the purchase.
        RunOnce(_houseUnlockTutorialCallback);
        return;
    }
    // The awaited tap has come: the step now waits for the popup, not for the pin.
    _tutorialTarget = nullptr;
    Platform::ObjectRef<RenovationMapScreen> self(this);
    // Whether this is a tutorial purchase is read now, while the action is still stored. The popup
    // returns no result, so the step goes on after a purchase and after a plain close alike.
    OpenPurchaseHousePopup(objectId, static_cast<bool>(_houseUnlockTutorialCallback), [self] {
        if (auto* screen = self.Get()) RunOnce(screen->_houseUnlockTutorialCallback);
    });
}

void RenovationMapScreen::OpenPurchaseHousePopup(const std::string& houseId, bool isTutorialPurchase, std::function<void()> closed) {
    Platform::Console::Log("Map: PurchaseHousePopup for " + houseId + (isTutorialPurchase ? " (tutorial purchase)" : ""));
    PurchaseHousePopup::Open({houseId, isTutorialPurchase}, [closed = std::move(closed)](const NoScreenResult&) {
        if (closed) closed();
    });
}

void RenovationMapScreen::OnHouseSelected(const std::string& houseSceneId) {
    // A house with an offer record opens the sale screen for its state and the tap ends there.
    // Without a record, or with an offer already accepted, the tap goes on to start the house's
    // level; the remaining states ignore it.
    if (auto* offers = HouseOffersController::Current()) {
        if (const auto* record = offers->GetHouseOfferData(houseSceneId)) {
            switch (record->State) {
                case HouseOfferState::ReadyToPutOn: offers->OpenHouseOnSaleScreen(houseSceneId); return;
                case HouseOfferState::WaitingOffer: offers->OpenHouseOnSaleWaitingOfferScreen(houseSceneId, {}); return;
                case HouseOfferState::OfferIsReady: offers->OpenHouseOnSaleOfferScreen(houseSceneId, HouseOffersController::MapPinSource); return;
                case HouseOfferState::OfferAccepted: break;
                default: return;
            }
        }
    }
    // Only now, when the tap is known to lead to a level: a tap that opened a sale screen leaves
    // the renovation tutorial waiting.
    RunOnce(_houseRenovationTutorialCallback);
    auto* game = GameManager::Instance();
    if (!game) return;
    Detach(game->StartHouseLevelAsync(houseSceneId, "map_pin", &GetGameObject().GetScene(), true));
}

void RenovationMapScreen::OnMissionSelected(const Mission& mission) {
    // Action and object id, the two halves of the pin tutorial, are used up here, and later taps
    // on a mission pin do nothing.
    RunOnce(_houseTutorialCallback);
    _pinClickTutorialObjectId.clear();
    if (auto* game = GameManager::Instance()) game->StartMission(mission, "map_pin", &GetGameObject().GetScene());
}

void RenovationMapScreen::OnMissionPinSelected(const std::string& objectId) {
    // Outside its tutorial a mission pin has no action.
    if (!_houseTutorialCallback || objectId != _pinClickTutorialObjectId) return;
    auto* missions = GameFlowLinks::Missions();
    const auto* mission = missions ? missions->GetMapObjectActiveMission(objectId) : nullptr;
    if (!mission) {
        Platform::Console::LogWarning("Map: the mission pin of " + objectId + " has no current mission.");
        return;
    }
    // A copy, because OnMissionSelected runs the tutorial action before it starts the mission, and
    // that action may change the data the pointer leads to.
    const Mission copy = *mission;
    OnMissionSelected(copy);
}

bool RenovationMapScreen::SetVotePopupActive(bool active) {
    // Runs before any check, because it hides the hints and gives the inputs back, and neither may
    // depend on the popup opening.
    RunOnce(_mapVoteButtonCallback);
    if (!active) return true;
    auto* contests = GameFlowLinks::Contests();
    if (!contests || !contests->IsVoteEnabled()) return false;
    Platform::ObjectRef<RenovationMapScreen> self(this);
    // The tutorial's continuation is tied to the popup's closing, not to the tap that opened it.
    const bool opened = contests->OpenVotePopup([self] {
        if (auto* map = self.Get()) RunOnce(map->_mapVoteCloseCallback);
    });
    // A tutorial waiting for the popup goes on without it.
    if (!opened) RunOnce(_mapVoteCloseCallback);
    return opened;
}

// The tutorials.

Platform::Transform* RenovationMapScreen::ContainerRoot(const std::string& objectId) const {
    const auto* entry = _mapPinContainers.TryGetValue(objectId);
    auto* container = entry ? entry->Get() : nullptr;
    if (!container) {
        Platform::Console::LogError("Map tutorial: no pin container for " + objectId + ".");
        return nullptr;
    }
    auto* root = container->Root();
    // The container's Root is what the hints point at; its own transform serves when there is
    // none. A missing container is logged above, and the null can be passed on, since
    // ShadeAndHandOn ignores it.
    return root ? &root->GetTransform() : &container->GetTransform();
}

void RenovationMapScreen::ShadeAndHandOn(Platform::Transform* target, float delay) {
    auto* tutorials = GameFlowLinks::Tutorials();
    if (!target) return;
    // Set before the check for the tutorials service, so that TutorialTapTarget can find the
    // button even when no hints can be drawn.
    _tutorialTarget = &target->GetGameObject();
    if (!tutorials) return;
    const Platform::ObjectRef<Platform::GameObject> held(&target->GetGameObject());
    const Platform::ObjectRef<RenovationMapScreen> self(this);
    auto shade = [held, self] {
        auto* object = held.Get();
        auto* flow = GameFlowLinks::Tutorials();
        // A tap quicker than the delay has already ended the tutorial (and opened what it
        // opens): a shade shown now would stay over that screen and take its touches.
        auto* screen = self.Get();
        if (object && flow && screen && screen->TutorialTapTarget()) flow->ShowShadeOver(&object->GetTransform(), {});
    };
    // Without a delay the shade asks at once whether a tap is awaited, so the caller must have
    // stored its action already. With a delay it is enough to store it before the delay ends, as
    // the callers that pass 0.1 do right after this call.
    if (delay > 0) Platform::Tweening::Tweens::DelayedCall(delay, shade, true).SetId(this);
    else shade();
    // The hand gets the same delay as the shade, so the two appear together.
    tutorials->ShowClickHandAtUiObject(target, Platform::Vector3::zero, delay);
}

Platform::RectTransform* RenovationMapScreen::TutorialTapTarget() const {
    // The target counts only while one of these taps is awaited, so one left over from a finished
    // step is not reported. _mapVoteCloseCallback is not among them: it waits for a popup to
    // close, not for a tap.
    const bool waiting = _playButtonTutorialCallback || _houseTutorialCallback || _renovateMapObjectTutorialCallback ||
                         _houseUnlockTutorialCallback || _houseRenovationTutorialCallback || _mapExpansionTutorialCallback ||
                         _mapVoteButtonCallback;
    auto* target = waiting ? _tutorialTarget.Get() : nullptr;
    if (!target || !target->ActiveInHierarchy()) return nullptr;
    // The tap has to land on a button that reacts, which may be a smaller part of the target.
    // Without one there is nothing to tap, and the result is null.
    for (auto* button : target->GetComponentsInChildren<Wendax::UI::WenButton>())
        if (button->IsInteractable()) return button->GetComponent<Platform::RectTransform>();
    return nullptr;
}

void RenovationMapScreen::ShowMapObjectPinClickTutorial(const std::string& objectId, TutorialAction callback) {
    auto* root = ContainerRoot(objectId);
    // The pin may be hidden, and the hints would then point at nothing.
    if (auto* entry = _mapPinContainers.TryGetValue(objectId); entry && entry->Get()) entry->Get()->Show(0);
    ShadeAndHandOn(root, 0.1f);
    // UI input comes back after the same 0.1 as the hints; the action stored below switches it off
    // again on the tap.
    Platform::Tweening::Tweens::DelayedCall(0.1f, [] { InputsHelper::SetInputsEnabled(InputType::UI, true); }, true).SetId(this);
    // OnMissionPinSelected accepts a tap only for this id, and only while the action below is
    // stored.
    _pinClickTutorialObjectId = objectId;
    _houseTutorialCallback = [callback = std::move(callback)] {
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        HideAllHints();
        if (callback) callback();
    };
    Say("pin of " + objectId + " shown");
}

void RenovationMapScreen::PrepareRightPanelForTutorial() { SetShown(_rightPanel, false); }

void RenovationMapScreen::PrepareButtonsPanelForTutorial() {
    auto* panel = _bottomPanel.Get();
    if (!panel) return;
    const auto position = panel->AnchoredPosition();
    // Moved down by its own height: a panel 200 high at y 40 goes to -160. ShowButtonsPanel adds
    // the height again, so the two calls belong together, once each.
    panel->SetAnchoredPosition({position.x, position.y - panel->GetRect().height});
    // The map buttons show their lock and take no taps until the panel is shown.
    for (auto* element : panel->GetGameObject().GetComponentsInChildren<Platform::Component>(true))
        if (auto* available = dynamic_cast<Wendax::UI::IElementAvailable*>(element)) available->SetAvailable(false);
}

void RenovationMapScreen::ShowButtonsPanel(TutorialAction callback) {
    using Platform::Tweening::Ease;
    using Platform::Tweening::Tweens;
    auto* panel = _bottomPanel.Get();
    if (!panel) {
        // Nothing to slide, so the step is over at once and the tutorial does not wait for it.
        if (callback) callback();
        return;
    }
    const Platform::ObjectRef<Platform::RectTransform> rect(panel);
    // The end is fixed before the slide starts: from -160 with a height of 200 it is 40, where the
    // panel stood before it was prepared.
    const float end = panel->AnchoredPosition().y + panel->GetRect().height;
    auto slide = Tweens::To<float>(
        [rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
        [rect](float y) {
            if (auto* r = rect.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, y});
        },
        end, 0.5f);
    slide.SetEase(Ease::OutBack);
    auto sequence = Tweens::CreateSequence();
    // The slide takes 0.5 and the pause 0.2, so the callback comes 0.7 after the start.
    sequence.Append(slide).AppendInterval(0.2f).AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetUpdate(true).SetId(this);
    if (auto* play = _playButton.Get()) {
        const Platform::ObjectRef<Wendax::UI::WenButton> button(play);
        // The button starts at scale zero and waits 0.5, until the panel has arrived, then grows
        // to full size in 0.3. It is done at 0.8, just after the panel's callback at 0.7.
        play->GetTransform().SetLocalScale(Platform::Vector3::zero);
        auto grow = Tweens::To<float>(
            [button] { return button ? button->GetTransform().LocalScale().x : 1.0f; },
            [button](float scale) {
                if (auto* b = button.Get()) b->GetTransform().SetLocalScale({scale, scale, scale});
            },
            1.0f, 0.3f);
        grow.SetEase(Ease::OutBack);
        auto pop = Tweens::CreateSequence();
        pop.AppendInterval(0.5f).Append(grow);
        pop.SetUpdate(true).SetId(this);
    }
}

void RenovationMapScreen::ShowPlayButtonTutorial(TutorialAction callback) {
    auto* button = _playButton.Get();
    // Input is given back and the action below is stored even without a button, so a call to Play
    // can still end the step.
    InputsHelper::SetInputsEnabled(InputType::UI, true);
    if (button) {
        auto& target = button->GetTransform();
        _tutorialTarget = &button->GetGameObject();
        if (auto* tutorials = GameFlowLinks::Tutorials()) {
            tutorials->ShowShadeOver(&target, {});
            tutorials->ShowClickHandAtUiObject(&target, {0, -30, 0}, 0);
        }
    }
    // Play runs this before it looks for the mission, so the hints are gone when the level starts.
    _playButtonTutorialCallback = [callback = std::move(callback)] {
        Say("PlayButtonTutorial: the play button tapped through the shade's hole");
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        HideAllHints();
        if (callback) callback();
    };
    Say("PlayButtonTutorial shown over the play button");
}

void RenovationMapScreen::ShowRenovateMapObjectTutorial(const std::string& objectId, TutorialAction callback) {
    // The map is moved first, so that the hints follow onto a pin that is already in view.
    if (auto* world = World()) world->FocusOn(objectId);
    ShadeAndHandOn(ContainerRoot(objectId), 0.1f);
    _renovateMapObjectTutorialCallback = [callback = std::move(callback)] {
        HideAllHints();
        if (callback) callback();
    };
    Say("renovate " + objectId + " shown");
}

void RenovationMapScreen::ShowRenovatePopupTutorial(TutorialAction callback) {
    // The reconstruction popup keeps the action once it is built; until then it is over at once.
    Say("renovation popup (not built yet: done at once)");
    if (callback) callback();
}

void RenovationMapScreen::ShowExpansionPopupTutorial(TutorialAction callback) {
    Say("expansion popup (not built yet: done at once)");
    if (callback) callback();
}

void RenovationMapScreen::FocusOn(const std::string& objectId, TutorialAction callback) {
    auto* world = World();
    // An object that is not on the map still calls back, so a story step does not hang on a wrong
    // id.
    if (!world || !world->Objects().contains(objectId)) {
        Say("focus on " + objectId + ": not on the map");
        if (callback) callback();
        return;
    }
    // The callback comes with the end of the animated focus, and the tutorials below place their
    // hints from it.
    world->FocusOnWithAnimation(objectId, RenovationMap::FocusDuration, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void RenovationMapScreen::PreviewUnlockedHouse(const std::string& objectId, TutorialAction callback) {
    FocusOn(objectId, std::move(callback));
}

void RenovationMapScreen::ShowUnlockHouseTutorial(const std::string& objectId, TutorialAction callback) {
    Platform::ObjectRef<RenovationMapScreen> self(this);
    // While the map is still moving no target is known, so TutorialTapTarget gives null until the
    // hints are placed.
    _tutorialTarget = nullptr;
    // The hints wait for the focus to end, and by then the action below is stored. If the object
    // is not on the map FocusOn calls back at once, before this step's action is stored, so the
    // step brings no hints.
    FocusOn(objectId, [self, objectId] {
        auto* screen = self.Get();
        // The hints only while the tap is still awaited.
        if (!screen || !screen->_houseUnlockTutorialCallback) return;
        InputsHelper::SetInputsEnabled(InputType::UI, true);
        screen->ShadeAndHandOn(screen->ContainerRoot(objectId), 0);
    });
    // Runs when the purchase popup closes or the purchase is blocked, not on the tap, so UI input
    // stays on while the popup is open.
    _houseUnlockTutorialCallback = [callback = std::move(callback)] {
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        if (callback) callback();
    };
    Say("house purchase of " + objectId + " shown");
}

void RenovationMapScreen::ShowRenovationHouseTutorial(const std::string& objectId, TutorialAction callback) {
    Platform::ObjectRef<RenovationMapScreen> self(this);
    _tutorialTarget = nullptr;
    FocusOn(objectId, [self, objectId] {
        auto* screen = self.Get();
        // A tap during the focus has already ended the step, and hints shown now would have no
        // action to remove them.
        if (!screen || !screen->_houseRenovationTutorialCallback) return;
        InputsHelper::SetInputsEnabled(InputType::UI, true);
        screen->ShadeAndHandOn(screen->ContainerRoot(objectId), 0);
    });
    _houseRenovationTutorialCallback = [callback = std::move(callback)] {
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        // Locked before the callback lets the story go on, so that its next action does not start
        // between this tap and the house level, which OnHouseSelected starts right after.
        if (auto* narrative = GameFlowLinks::Narrative()) narrative->SetNextActionLocked(true);
        HideAllHints();
        if (callback) callback();
    };
    Say("house " + objectId + " shown");
}

void RenovationMapScreen::ShowUnlockMapPartTutorial(const std::string& objectId, TutorialAction callback) {
    Platform::ObjectRef<RenovationMapScreen> self(this);
    _tutorialTarget = nullptr;
    FocusOn(objectId, [self, objectId] {
        auto* screen = self.Get();
        if (!screen || !screen->_mapExpansionTutorialCallback) return;
        InputsHelper::SetInputsEnabled(InputType::UI, true);
        // The hints are placed here and not by ShadeAndHandOn, because the shade is given an area
        // of its own, 300 by 190, around the pin. The target therefore has to be set here too.
        auto* root = screen->ContainerRoot(objectId);
        if (!root) return;
        screen->_tutorialTarget = &root->GetGameObject();
        if (auto* tutorials = GameFlowLinks::Tutorials()) {
            tutorials->ShowShadeAround(root, {300, 190}, 0);
            tutorials->ShowClickHandAtUiObject(root, Platform::Vector3::zero, 0);
        }
    });
    // OnUnlockedObjectSelected runs this before it opens the expansion panel, so the hints are
    // gone when the panel appears.
    _mapExpansionTutorialCallback = [callback = std::move(callback)] {
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        HideAllHints();
        if (callback) callback();
    };
    Say("expansion of " + objectId + " shown");
}

void RenovationMapScreen::ShowMapVoteButtonClickTutorial(TutorialAction callback) {
    auto* panel = _leftPanel.Get();
    // The vote button is looked for under the left panel only; without the panel or a button in it
    // the step ends at once.
    const auto buttons = panel ? panel->GetGameObject().GetComponentsInChildren<RenovationMapVoteButton>() : std::vector<RenovationMapVoteButton*>{};
    if (buttons.empty()) {
        Say("vote button: none on the map");
        if (callback) callback();
        return;
    }
    ShadeAndHandOn(&buttons.front()->GetTransform(), 0.1f);
    // The map takes no input while the hand points at the button; the action stored below gives
    // all inputs back.
    InputsHelper::SetInputsEnabled(InputType::Map, false);
    _mapVoteButtonCallback = [] {
        HideAllHints();
        InputsHelper::SetInputsEnabled(InputType::All, true);
    };
    // The step has two actions: the tap on the button removes the hints, and the closing of the
    // popup lets the tutorial go on.
    _mapVoteCloseCallback = std::move(callback);
    Say("vote button shown");
}

void RenovationMapScreen::TryShowSimplePlayButtonTutorial(float delay) {
    if (auto* screen = Current()) screen->ShowSimplePlayButtonTutorial(delay);
}

void RenovationMapScreen::ShowSimplePlayButtonTutorial(float delay) {
    // One run at a time: a request during a running hint changes nothing.
    if (_playTutorial.IsActive()) return;
    Platform::ObjectRef<RenovationMapScreen> self(this);
    _playTutorial = Platform::Tweening::Tweens::CreateSequence();
    // The hand appears after the delay and stays for 2.0. With a delay of 3 it shows at 3 and is
    // gone at 5, unless a tap on the play button ends it earlier.
    _playTutorial.AppendInterval(delay)
        .AppendCallback([self] {
            if (auto* screen = self.Get())
                screen->ShowSimplePlayButtonTutorial(TutorialAction([self] {
                    if (auto* shown = self.Get()) shown->StopSimplePlayButtonTutorial(true);
                }));
        })
        .AppendInterval(2.0f)
        .AppendCallback([self] {
            if (auto* screen = self.Get()) screen->StopSimplePlayButtonTutorial(false);
        });
    _playTutorial.SetId(this);
}

// A lighter hint than ShowPlayButtonTutorial: just the hand, with no shade and no change of
// inputs, so the player may do something else instead.
void RenovationMapScreen::ShowSimplePlayButtonTutorial(TutorialAction callback) {
    auto* button = _playButton.Get();
    if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials && button)
        tutorials->ShowClickHandAtUiObject(&button->GetTransform(), {0, -30, 0}, 0);
    _playButtonTutorialCallback = [callback = std::move(callback)] {
        HideAllHints();
        if (callback) callback();
    };
}

void RenovationMapScreen::StopSimplePlayButtonTutorial(bool interrupted) {
    // After a tap the stored action has already hidden the hints; only a run that timed out hides
    // them here.
    if (!interrupted) HideAllHints();
    _playTutorial.Kill();
    // The empty handle is not active, so the hint can be asked for again.
    _playTutorial = {};
}

}  // namespace Game
