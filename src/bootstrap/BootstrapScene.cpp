/*
 * Starts the game and assembles its main scene in code. StartGame() prepares the settings hub,
 * reports the engine's start-up stages, starts the SDK and then calls Load(). Load() registers
 * scene types and screens, fills the link tables through which the game's layers reach one
 * another, and only then creates the scene, the game manager, the HUD and the start-up component.
 * The game layer's controllers are not made here: AddGameFeatures() gives the manager's registry
 * factories that run at named build steps. Because controllers come and go with those builds, most
 * links look their target up at call time and cope with finding none, and the order inside Load()
 * has to be kept.
 */
#include "bootstrap/BootstrapScene.h"

#include <string>

#include "app/storage/IAutosaveMoments.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageService.h"
#include "backend/CloudSaveGameLinks.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/CloudSaveGameLayer.h"
#include "bootstrap/GameWiring.h"
#include "bootstrap/TutorialOverlayContent.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/CatalogueLinks.h"
#include "catalogue/BundleOfferPackFeedbackPopup.h"
#include "catalogue/DecorationCatalogueContent.h"
#include "catalogue/ItemsCatalogContent.h"
#include "store/StoreOffers.h"
#include "framework/BootstrapLogger.h"
#include "framework/records/WenGameSettings.h"
#include "sdk/QorPromo.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ui/UIManager.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "contests/ContestsBadgeTypes.h"
#include "contests/ContestsTutorials.h"
#include "contests/LiveOpsResultScreenLinks.h"
#include "contests/LocalizationServiceElementWrapper.h"
#include "contests/ProfileAvatarsController.h"
#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsLevelTimer.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "contests/liveops/LiveOpsScreensContent.h"
#include "contests/liveops/UILiveopsController.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/profile/ProfileScreen.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/vote/VotePopup.h"
#include "assets/AddressableUtils.h"
#include "assets/BundlesLibrary.h"
#include "decor/InventoryController.h"
#include "decor/OpenInventoryPackPopupContent.h"
#include "decor/SeenContentLibraries.h"
#include "economy/EconomyLinks.h"
#include "economy/FeedbacksLibrary.h"
#include "devconsole/pages/DebugControls.h"
#include "devconsole/pages/NavMeshViewer.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "events/GameEventsController.h"
#include "events/EventsSceneTypes.h"
#include "events/GameEventsHud.h"
#include "events/GameEventsLinks.h"
#include "events/GameEventScreensContent.h"
#include "framework/host/UICamera.h"
#include "game/AppSplash.h"
#include "game/ControllerFeature.h"
#include "events/GameEventsLinks.h"
#include "game/GameHudTemplate.h"
#include "game/PacksStoreOpener.h"
#include "economy/PrefabTemplates.h"
#include "game/input/InputLinks.h"
#include "game/GameHudManager.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/EffectPoolsContent.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "map/MapObjectsLink.h"
#include "map/ProductsUnlockHandler.h"
#include "map/ui/MapButtons.h"
#include "map/RenovationMapScreen.h"
#include "map/UIHouseOffersController.h"
#include "map/office/OfficeLinks.h"
#include "map/ui/MapHudWidgets.h"
#include "narrative/ShadedHint.h"
#include "narrative/TutorialController.h"
#include "narrative/actions/IngameActions.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/missions/MissionsLink.h"
#include "narrative/missions/MissionsManager.h"
#include "narrative/story/MapScreenTutorials.h"
#include "narrative/story/NarrativeController.h"
#include "narrative/story/NarrativeDialogsContent.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "game/ILevelScene.h"
#include "map/houses/HouseEventLinks.h"
#include "platform/core/Console.h"
#include "gameplay/GameplaySceneTypes.h"
#include "map/scene/MapSceneContent.h"
#include "map/scene/MapSceneTypes.h"
#include "gameplay/RenovationUISettings.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/Asset.h"
#include "platform/storage/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "narrative/tutorials/TutorialSceneTypes.h"
#include "recycling/RecyclingBadgeTypes.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "recycling/RecyclingScreenContent.h"
#include "recycling/RecyclingVehiclesContent.h"
#include "recycling/UIRecyclingController.h"
#include "screens/CloudSaveContent.h"
#include "screens/ResultScreen.h"
#include "screens/ResultScreenLinks.h"
#include "game/DecorGameLayer.h"
#include "screens/NoticePopups.h"
#include "screens/ShortagePopups.h"
#include "screens/PopupsContent.h"
#include "map/MapPopupsContent.h"
#include "screens/EnergyPopups.h"
#include "screens/AdsInformationPopup.h"
#include "screens/ScreensContent.h"
#include "platform/ui/Text.h"
#include "screens/SettingsContent.h"
#include "screens/SettingsScreen.h"
#include "services/audio/SoundTovikgerPrefab.h"
#include "services/localization/LocalizationServiceConfigAsset.h"
#include "store/StoreBadgeTypes.h"
#include "store/StoreOffersHandler.h"
#include "state/IAPSettings.h"
#include "store/BundleOfferContentScreen.h"
#include "store/BundleOfferScreen.h"
#include "store/PacksStoreScreen.h"
#include "store/UIStoreBundleOffersController.h"
#include "store/inbox/InboxPopup.h"
#include "store/EnergyStoreContent.h"
#include "store/StoreScreenProductsContainer.h"
#include "store/StoreScreenContent.h"
#include "store/StoreScreens.h"

namespace Game::BootstrapScene {

// Load() passes the result straight to the Bootstrap component's constructor; nothing here checks
// it first.
std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> LoadLocalizationServiceConfig() {
    return Wendax::Localization::LocalizationServiceConfigAsset::Load("LocalizationServiceConfig");
}

/// The scene of template objects rewards, hints and outlines clone by name ("PrefabTemplates"),
/// loaded through the asset service with each build of the game layer and unloaded with its
/// other scenes. A load that fails is logged; the game then runs without templates. It is part of
/// the layer's content, not a step of its own in the start-up list.
class PrefabTemplatesFeature final : public IGameFeature {
public:
    std::string Name() const override { return "PrefabTemplates"; }
    bool HasStartupLine() const override { return false; }
    // A failed load ends in a log line, not in an exception thrown here, so the rest of the
    // layer's build goes on.
    Platform::Task<void> InitAsync(const GameFeatureContext&, Platform::CancellationToken) override {
        // Templates that are already present end the step at once, so a second build does not
        // stack another copy of the scene on the first.
        if (PrefabTemplates::Instance()) co_return;
        // Additive loading keeps the scenes that are already open; the templates join the main
        // scene and do not replace it.
        auto loading = Wendax::Assets::AddressableUtils::LoadSceneAsync(std::string("PrefabTemplates"), Platform::LoadSceneMode::Additive);
        const auto handle = co_await std::move(loading);
        // Both tests are needed: the load can succeed and the scene still hold no PrefabTemplates
        // object, and callers depend on the instance, not on the scene.
        if (handle.Status() != Platform::Assets::AsyncOperationStatus::Succeeded || !PrefabTemplates::Instance())
            Platform::Console::LogError("The scene of template objects 'PrefabTemplates' did not load; rewards and hints show without their templates.");
    }
    void Deinit() override {}
};

namespace {

/// The game events as the office's houses pin asks them.
class OfficeEventHouses final : public IOfficeEventHouses {
public:
    // Takes the shared feature but keeps only a weak reference; the feature registry remains the
    // owner.
    explicit OfficeEventHouses(const std::shared_ptr<ControllerFeature<GameEventsController>>& events) : _events(events) {}
    // An empty string is the answer for "no controller", so callers need no separate test for a
    // game layer that is not built.
    std::string GetEventIdForLevelScene(const std::string& levelScene) const override {
        auto* controller = Controller();
        return controller ? controller->GetEventIdForLevelScene(levelScene) : std::string();
    }
    // Without a controller no event counts as active.
    bool IsEventActive(const std::string& eventId) const override {
        auto* controller = Controller();
        return controller && controller->IsEventActive(eventId);
    }

private:
    // Null covers two cases: the feature itself is gone, or it exists but holds no controller at
    // the moment. The pointer is meant for the call at hand; a later build of the layer may bring
    // a different controller.
    GameEventsController* Controller() const {
        auto feature = _events.lock();
        return feature ? feature->Get() : nullptr;
    }

    // Weak because this object is handed to OfficeLinks, which is not tied to one game layer. A
    // shared pointer here would keep the feature alive after its registry let go of it.
    std::weak_ptr<ControllerFeature<GameEventsController>> _events;
};

/// The event houses' finished rooms as points of their events.
class HouseEventPoints final : public IHouseEventPoints {
public:
    // The controller is looked up afresh on each call, here and in the two methods below, so this
    // object stays usable across rebuilds of the game layer.
    std::string ActiveEventOfHouse(const std::string& levelScene) const override {
        auto* events = GameEventsController::Current();
        return events ? events->GetActiveEventIdForLevelScene(levelScene) : std::string();
    }
    // One finished room is worth one point: three rooms finished in the same event raise its
    // progress by 3. Without a controller the point is dropped silently.
    void AddRoomPoint(const std::string& eventId) override {
        if (auto* events = GameEventsController::Current()) events->ChangeEventProgressValue(eventId, 1, false);
    }
    // Shows the gain without adding it; AddRoomPoint() does the adding. The amount of 1 has to
    // match the one used there, or the player sees a different gain from the one recorded.
    void PlayRoomPointFeedback(const std::string& eventId, Platform::Vector3 position) override {
        if (auto* events = GameEventsController::Current()) events->PlayChangeEventProgressValueFeedback(eventId, 1, position);
    }
};

/// The recycling controller of the game layer's current build; null while it is not built.
RecyclingController* CurrentRecycling() {
    // A missing manager, a missing feature and a feature of another type all end as null in the
    // last line, since dynamic_cast of a null pointer gives null.
    auto* manager = GameManager::Instance();
    // The step name is the key under which AddGameFeatures() registers the recycling feature; both
    // places must use the same constant.
    auto* feature = manager ? manager->Features().Find(GameManager::RecyclingControllerStep) : nullptr;
    auto* recycling = dynamic_cast<ControllerFeature<RecyclingController>*>(feature);
    return recycling ? recycling->Get() : nullptr;
}

/// A HUD column held to the screen edge at `anchor`, its top `position` from there (the reference
/// resolution's units), `size` big.
void PlaceColumn(Platform::GameObject& column, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
    auto* rect = column.GetComponent<Platform::RectTransform>();
    // A column that was built without a RectTransform gets one, so the calls below have something
    // to act on.
    if (!rect) rect = &column.AddComponent<Platform::RectTransform>();
    // With both anchors on the same point the rectangle does not stretch with its parent, so the
    // size delta set below is the column's actual size.
    rect->SetAnchors(anchor, anchor);
    // The pivot is the middle of the top edge, so the position names that point. The house offers,
    // at {100, 100} and {160, 380} from the left edge's middle, span 20 to 180 across and run from
    // 100 above the middle down to 280 below it. The bundle offers, at {-100, -280} and {160, 332}
    // from the right edge, run from 280 to 612 below the middle.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

}  // namespace

// Only registers features; the lambdas run later, when the game layer reaches the step they are
// registered under, and get that build's save and settings as their context. Load() calls this
// after the links are installed and before the Bootstrap component is added.
void AddGameFeatures(GameFeatureRegistry& features) {
    // Each is built at its own step of the game layer's build (GameManager's step names).
    features.Add(std::make_shared<ServiceFeature>(
        GameManager::RenovationUISettingsStep, [](const GameFeatureContext&) { RenovationUISettings::Instance().Initialize(); },
        nullptr));
    // The map missions handler, from the save's missions record; the game controller's tear-down
    // deinits the missions link.
    features.Add(std::make_shared<ServiceFeature>(
        GameManager::GlobalMissionsHandlerStep,
        [](const GameFeatureContext& context) {
            // Reads the missions link that InstallEconomyLinks() puts in place; without it the
            // step does nothing.
            if (auto* missions = GameFlowLinks::Missions())
                missions->AddGlobalMissionsHandler(context.Save.MissionsData, context.Settings.MissionsSettings());
        },
        nullptr));
    // Kept in a local variable because several later registrations need the same feature: the
    // office pins, the HUD's timers, the decoration query and the store offers.
    auto events = std::make_shared<ControllerFeature<GameEventsController>>(
        GameManager::GameEventsControllerStep, [](const GameFeatureContext& context) {
            return std::make_unique<GameEventsController>(context.Save.GameEventsData, context.Settings.GameEventsSettings());
        });
    features.Add(events);
    // The office's houses pin asks the events for the houses they own; its houses and recycling
    // pins carry the badges of the house sales and of recycling.
    OfficeLinks::Install({.EventHouses = std::make_shared<OfficeEventHouses>(events),
                          .NotificationBadgeType = [](OfficeBadgeKind kind) {
                              // Any kind other than Houses gets the recycling badge's name.
                              return std::string(kind == OfficeBadgeKind::Houses ? "HouseOffersNotificationBadge"
                                                                                 : "UIRecyclingNotificationBadge");
                          }});
    HouseEventLinks::Install(std::make_shared<HouseEventPoints>());
    // The content bundles ask the running events which of their bundles are due.
    DownloadCondition::SetGameEventsContent([]() -> const IGameEventsContent* { return GameEventsController::Current(); });
    // The HUD's side buttons count down to their events' ends.
    HudButton::SetEventEndTimes([weak = std::weak_ptr(events)](const std::string& eventId) -> std::optional<Platform::DateTime> {
        auto feature = weak.lock();
        auto* controller = feature ? feature->Get() : nullptr;
        // The event is looked up before its end time is asked for, so an unknown id gives "no end
        // time" and GetEventEndTime() is only asked about events the controller knows.
        if (!controller || !controller->FindEvent(eventId)) return std::nullopt;
        return controller->GetEventEndTime(eventId);
    });
    // The decoration model's items that show only while their event runs.
    DecorGameLayer::SetEventActiveQuery([weak = std::weak_ptr(events)](const std::string& eventId) {
        auto feature = weak.lock();
        auto* controller = feature ? feature->Get() : nullptr;
        // While the controller is not built the answer is false, so event-bound items count as out
        // of their event.
        return controller && controller->IsEventActive(eventId);
    });
    features.Add(std::make_shared<ControllerFeature<RecyclingController>>(
        GameManager::RecyclingControllerStep, [](const GameFeatureContext& context) {
            // A new controller is made for each build of the layer, over that build's save record
            // and settings.
            auto controller = std::make_unique<RecyclingController>(context.Save.RecyclingData, context.Settings.RecyclingSettings());
            // The economy's link relays this build's changes to listeners that outlive it.
            if (auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling())) link->Attach(*controller);
            // Moving the unique_ptr out does not move the controller itself, so the reference
            // given to the link above still points at the right object.
            return controller;
        }));
    // Kept in a local variable for the products step below, which needs the map controller of the
    // same build.
    auto map = std::make_shared<ControllerFeature<MapObjectsController>>(GameManager::MapObjectsControllerStep,
                                                                          &MapObjectsController::Create);
    features.Add(map);
    features.Add(std::make_shared<ControllerFeature<StoreOffersHandler>>(
        GameManager::StoreOffersHandlerStep, [events](const GameFeatureContext& context) {
            // The events controller is fetched when this step runs, not when it is registered, so
            // the events step has to come first in the build. The captured shared pointer keeps
            // the events feature alive for as long as this factory exists.
            return std::make_unique<StoreOffersHandler>(context.Settings.IAPSettings(), context.Save, events->Get());
        }));
    features.Add(std::make_shared<ControllerFeature<HouseOffersController>>(
        GameManager::HouseOffersControllerStep, [](const GameFeatureContext& context) {
            return std::make_unique<HouseOffersController>(context.Save.HouseOffersData,
                                                           context.Settings.HouseOffersSettings());
        }));
    features.Add(std::make_shared<ServiceFeature>(
        GameManager::NarrativeControllerStep,
        [](const GameFeatureContext&) {
            // Goes through the narrative link's interface, since adding the controller is part of
            // what that link offers.
            if (auto* narrative = GameFlowLinks::Narrative()) narrative->AddNarrativeController();
        },
        [] {
            // Tear-down needs the concrete NarrativeController. If the link holds some other
            // implementation, or none, the cast gives null and nothing is torn down here.
            if (auto* narrative = dynamic_cast<NarrativeController*>(GameFlowLinks::Narrative())) narrative->Deinit();
        }));
    // Capturing the feature, not its controller, lets the lambda ask for the controller at the
    // time the step runs. With no map controller the handler is left uninitialized for this build,
    // while the tear-down calls Deinit() either way.
    features.Add(std::make_shared<ServiceFeature>(
        GameManager::ProductsUnlockHandlerStep,
        [map](const GameFeatureContext& context) {
            // The map controller was made over the products block: it is there when the map is.
            if (auto* controller = map->Get())
                ProductsUnlockHandler::Instance().Initialize(context.Settings.ProductsSettings(), *controller);
        },
        [] { ProductsUnlockHandler::Instance().Deinit(); }));
    // The manager is a single instance that also serves as the LiveOps entry of EconomyLinks, so a
    // build initializes and deinits it where the other controllers are created anew.
    features.Add(std::make_shared<ServiceFeature>(
        GameManager::LiveOpsManagerStep,
        [](const GameFeatureContext& context) { LiveOpsManager::Instance()->Initialize(context.Settings.LiveOpsSettings()); },
        [] { LiveOpsManager::Instance()->Deinit(); }));
    features.Add(std::make_shared<PrefabTemplatesFeature>());
}

// The one name serves to find the text, to label the asset made from it and to identify the
// document in the log messages.
constexpr const char* DebugControlsDocument = "main/DebugControls";

/// The developer controls under `parent`, from their content document; a panel without buttons
/// when the document is missing or unreadable (logged).
Wendax::DebugControls& MakeDebugControls(Platform::GameObject& parent) {
    // Each way of failing falls through to the last line, so the caller gets a usable reference in
    // those cases too and the HUD can be built without a null check.
    if (const auto text = Platform::Resources::LoadText(DebugControlsDocument)) {
        try {
            // The asset is made from raw bytes, so the text is copied into a byte vector first;
            // the iterators copy it unchanged, character by character.
            const Platform::Assets::PrefabAsset tree(DebugControlsDocument, std::vector<std::uint8_t>(text->begin(), text->end()));
            auto& root = tree.Create(nullptr, &parent);
            // The component is looked up on the tree's root, so the document has to carry
            // DebugControls there.
            if (auto* controls = root.GetComponent<Wendax::DebugControls>()) return *controls;
            // The useless tree is removed at once, not at the end of the frame, before the empty
            // panel is made under the same parent; otherwise both would hang there for a while.
            Platform::GameObject::DestroyImmediate(&root);
            Platform::Console::LogError(std::string("The content document '") + DebugControlsDocument + "' holds no DebugControls.");
        } catch (const std::exception& error) {
            // An unreadable document costs the developer buttons only: the exception stops here
            // and the start-up goes on.
            Platform::Console::LogError(std::string("The content document '") + DebugControlsDocument + "' cannot be read: " + error.what());
        }
    } else {
        Platform::Console::LogError(std::string("There is no content document '") + DebugControlsDocument + "'.");
    }
    // Reached when the document is missing, cannot be read or holds no controls; the HUD still
    // gets a real component.
    return parent.CreateChild("DebugControls").AddComponent<Wendax::DebugControls>();
}

// Fills the scene from the bottom up: camera and touch input, the manager's light and sponge,
// effects and pools, and the HUD last. The HUD's parts are built before GameHudTemplate, which
// takes pointers to some of them.
void BuildMainSceneParts(Platform::Scene& scene, GameManager& gameManager) {
    auto& cameraObject = Platform::GameObject::Create("UICamera", scene);
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    // The wrapper is told which camera it stands for; both components sit on the same object.
    cameraObject.AddComponent<Wendax::UICamera>().SetCamera(&camera);
    // Touches reach the screens' buttons through it.
    Platform::GameObject::Create("EventSystem", scene).AddComponent<Platform::EventSystem>();
    gameManager.SetDefaultLight(&Platform::GameObject::Create("Directional Light", scene));
    // The sponge comes as a pair of object and effect. When the content yields no object, the
    // block below makes a bare pair, so the manager receives two non-null pointers on that path.
    auto sponge = EffectPoolsContent::MakeSponge(scene);
    if (!sponge.object) {
        sponge.object = &Platform::GameObject::Create("Sponge", scene);
        // Hidden from the start, since a sponge has no business on screen outside a level. The
        // effect is made as its child and so is hidden along with it.
        sponge.object->SetActive(false);
        sponge.fx = &sponge.object->CreateChild("SpongeFx").AddComponent<Platform::ParticleSystem>();
    }
    // GameSponge reads this pair back from the manager whenever the level input asks for it.
    gameManager.SetSponge(sponge.object, sponge.fx);
    EffectPoolsContent::MakeFXManager(scene);
    EffectPoolsContent::MakeEmojiManager(scene);
    // The demonstration hand over everything: it registers itself on its first frame and hides
    // until the developer console shows it.
    if (auto* hand = EffectPoolsContent::MakeTree("main/HandForCreatives", scene)) {
        // The hand gets a canvas of its own, whose overriding order of 32000 puts it above
        // canvases with a lower one, whatever its parent's order is.
        auto& canvas = hand->AddComponent<Platform::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(32000);
        auto& scaler = hand->AddComponent<Platform::CanvasScaler>();
        scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The hand is laid out in units of a portrait screen of 1080 by 1920 and scaled from there
        // to the real one.
        scaler.SetReferenceResolution({1080, 1920});
        // Activated only after the canvas and the scaler are set up, so its first frame already
        // runs with the right order and scale.
        hand->SetActive(true);
    }
    CatalogueContent::MakeContentPool(scene);
    CatalogueContent::MakeItemViews(scene);
    ItemsCatalogContent::MakeIconsPool(scene);

    auto& hudRoot = Platform::GameObject::Create("HUD", scene);
    // Collects what the HUD template must know of the parts beside it. Its three pointers are all
    // set before GameHudTemplate::Build() is called below; a new neighbour has to be built and set
    // ahead of that call too.
    GameHudNeighbours neighbours;
    neighbours.RecyclingControl = &UIRecyclingController::Build(hudRoot);
    neighbours.ShadedHint = &TutorialOverlayContent::BuildShadedHint(hudRoot);
    // The houses on sale down the left edge below the vote button, the bundle offers down the
    // right edge below the profile button, both above the map's bottom row and play button.
    PlaceColumn(UIHouseOffersTemplate::Build(hudRoot).GetGameObject(), {0, 0.5f}, {100, 100}, {160, 380});
    // The offer buttons take their touches on a canvas of their own.
    PlaceColumn(UIStoreBundleOffersTemplate::Build(GameHudTemplate::TouchCanvas(hudRoot, "BundleOffersCanvas")).GetGameObject(), {1, 0.5f},
                {-100, -280}, {160, 332});
    ActiveHouseTemplate::Build(hudRoot);
    // The events' buttons take their touches on the map and in the event's house alike.
    GameEventsHudTemplate::Build(GameHudTemplate::TouchCanvas(hudRoot, "EventsCanvas"));
    // The stage buttons take their touches on a canvas of their own.
    neighbours.DebugControls = &MakeDebugControls(GameHudTemplate::TouchCanvas(hudRoot, "DebugControlsCanvas"));
    // The manager receives the finished template, so this comes after the side columns, the event
    // buttons and the debug controls are in place.
    gameManager.SetHudManagerTemplate(&GameHudTemplate::Build(hudRoot, neighbours));
    // Needs the tutorials link from InstallEconomyLinks(). The overlay is built for the concrete
    // controller, so with another implementation, or none, the scene simply has no tutorial
    // overlay.
    if (auto* tutorials = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials())) TutorialOverlayContent::Build(scene, *tutorials);
}

/// The level input's sponge: the game controller's designer-set sponge and its effect.
class GameSponge final : public ISponge {
public:
    // The manager is asked on each call because Load() creates this object before there is a
    // manager; until then the answer is null.
    Platform::GameObject* Sponge() const override {
        auto* manager = GameManager::Instance();
        return manager ? manager->Sponge() : nullptr;
    }
    Platform::ParticleSystem* SpongeFx() const override {
        auto* manager = GameManager::Instance();
        return manager ? manager->SpongeFx() : nullptr;
    }
    // Called again while the feedback is still running, this does not start it over, so continuous
    // wiping does not make it stutter. A missing library or a missing feedback is skipped.
    void PlayCleanDirt() override {
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* cleanDirt = feedbacks->CleanDirt()) cleanDirt->PlayIfNotPlaying();
    }
};

/// The storage service's autosave moments: each level's start and completion.
class LevelAutosaveMoments final : public Vornis::Storage::IAutosaveMoments {
public:
    // Both subscriptions capture this object's address, so it must stay where it was created;
    // Load() holds it through a shared pointer.
    explicit LevelAutosaveMoments(GameManager& gameManager)
        : _started(gameManager.LevelStarted.Subscribe([this] { _moment.Raise(); })),
          _completed(gameManager.LevelCompleted.Subscribe([this] { _moment.Raise(); })) {}
    // Start and completion are merged into one event, so a subscriber learns that a moment has
    // come but not which of the two it was.
    Platform::Subscription Subscribe(std::function<void()> moment) override { return _moment.Subscribe(std::move(moment)); }

private:
    // Declared before the subscriptions on purpose: members are built in this order and destroyed
    // in reverse, so the event exists before a level signal can raise it and outlives the two
    // subscriptions that do.
    Platform::Event<> _moment;
    Platform::Subscription _started;
    Platform::Subscription _completed;
};

/// What the story's steps and the action kinds reach of the running game.
void InstallNarrativeEnvironment(const std::shared_ptr<IngameActionsScheduler>& actions) {
    // Gathers callables, not objects. Managers, maps and HUDs are replaced while the game runs, so
    // each callable finds the current one when it is called and does nothing, or answers null,
    // when there is none.
    NarrativeEnvironment environment;
    environment.Host = []() -> Platform::Component* { return GameManager::Instance(); };
    environment.Map = [] { return MapScreenTutorials::OfShownMap(); };
    environment.MapObjects = [] { return GameWiring::CurrentMapObjects(); };
    // Null has two causes here: there is no current missions manager, or the manager has no global
    // handler yet, because that is added at a build step.
    environment.Missions = []() -> GlobalMissionsHandler* {
        auto* missions = MissionsManager::Current();
        return missions ? missions->GetGlobalMissionsHandler() : nullptr;
    };
    environment.Save = [] { return GameSaveData::Instance(); };
    // The weak reference keeps the environment from owning the scheduler. The temporary lock ends
    // with this statement, so the raw pointer is good only while another owner, such as
    // GameFlowLinks, holds the scheduler.
    environment.Scheduler = [weak = std::weak_ptr<IngameActionsScheduler>(actions)] { return weak.lock().get(); };
    environment.StartMission = [](const Mission& mission) {
        auto* game = GameManager::Instance();
        auto* map = RenovationMapScreen::Current();
        // The shown map's scene goes along as the mission's source; without a shown map the
        // mission still starts, with a null scene.
        if (game) game->StartMission(mission, "tutorial", map ? &map->GetGameObject().GetScene() : nullptr);
    };
    environment.LevelExists = [] { return ILevelScene::Current() != nullptr; };
    environment.OpenDialogs = [](std::shared_ptr<NarrativeActionDialogsStep> step) { NarrativeDialogsScreen::Open(std::move(step)); };
    environment.PrepareProgressContainerForTutorial = [] {
        if (auto* hud = GameHudManager::Instance()) hud->PrepareProgressContainerForTutorial();
    };
    environment.ShowCounter = [](Currency currency, std::int32_t balance) {
        if (auto* hud = GameHudManager::Instance()) {
            // The counter is made visible before its balance is set, so the change happens on a
            // counter the player can see.
            hud->SetCurrencyVisibility(currency, true);
            hud->SetCurrency(currency, balance, 0.5f);
        }
    };
    environment.SetRecyclingControlVisible = [](bool visible, bool animated) {
        if (auto* hud = GameHudManager::Instance()) hud->SetRecyclingControlVisible(visible, animated);
    };
    // The callback has to be honoured without a HUD as well: the step that waits for it would
    // otherwise never go on.
    environment.ShowProgressContainer = [](std::function<void()> shown) {
        if (auto* hud = GameHudManager::Instance()) hud->ShowProgressContainer(std::move(shown));
        else if (shown) shown();
    };
    environment.OpenEnergyTutorialPopup = [](std::int32_t minutes, std::function<void()> closed) {
        EnergyTutorialPopup::Open(minutes, std::move(closed));
    };
    environment.OpenAdsInformationPopup = [](std::int32_t level, std::function<void()> closed) {
        AdsInformationPopup::Open(level, std::move(closed));
    };
    // The screen number selects the form: 0 is the start screen, 1 the complete screen, and any
    // other number the pass screen, which callers request as 2.
    environment.ShowEventScreen = [](std::int32_t screen, const std::string& eventId, std::function<void()> closed) {
        // All screens need a controller and the event's view settings; only number 2 also needs
        // the event to be known to the controller. An event with view settings that FindEvent()
        // does not return can thus open screens 0 and 1, while 2 is refused and reported as
        // closed.
        auto* events = GameEventsController::Current();
        // A screen that cannot open must not hold the queue: its action completes.
        if (!events || !events->GetEventViewSettings(eventId) || (screen == 2 && !events->FindEvent(eventId))) {
            Platform::Console::LogWarning("Event screen " + std::to_string(screen) + " of " + eventId + " cannot open; it counts as closed.");
            if (closed) closed();
            return;
        }
        if (screen == 0)
            events->ShowStartEventScreen(eventId, std::move(closed));
        else if (screen == 1)
            events->ShowCompleteEventScreen(eventId, std::move(closed));
        else {
            // The pass screen is proposed in the event's house: the running level is its source.
            auto* level = dynamic_cast<Platform::Component*>(ILevelScene::Current());
            // A null scene is passed when no level is running or when the level is not a
            // component; the screen is asked to open all the same.
            events->ShowEventScreen(eventId, level ? &level->GetGameObject().GetScene() : nullptr, std::move(closed));
        }
    };
    environment.OpenBundleOfferScreen = [](const std::string& offerId, std::function<void()> closed) {
        // The source and the initiator mark this as an offer made by the game. The HUD's offer
        // button, set up in Load(), opens the same screen with the user as initiator.
        BundleOfferScreen::Open({.OfferId = offerId, .ActionSource = BundleOfferScreen::ProposalActionSource, .ActionInitiator = ActionInitiator::Game},
                                std::move(closed));
    };
    environment.OpenHouseWaitingOfferScreen = [](const std::string& houseId, std::function<void()> closed) {
        // As with the progress container, a missing controller counts as an offer that was closed
        // right away, so the waiting action completes.
        if (auto* offers = HouseOffersController::Current()) offers->OpenHouseOnSaleWaitingOfferScreen(houseId, std::move(closed));
        else if (closed) closed();
    };
    environment.SubscribeContestsTutorial = [](std::int32_t tutorial, std::function<void()> done) {
        // What the manager returns for the subscription is passed on to the caller, who thereby
        // decides how long the listener lives.
        return LiveOpsManager::Instance()->SubscribeTutorialCompleted(tutorial, std::move(done));
    };
    environment.ContestSlotPanel = [](std::int32_t slot) -> Platform::RectTransform* {
        // The contests strip belongs to the map hub and is built by the hub extension in Load(),
        // so it is searched for at call time. Null is the answer both when there is no strip and
        // when none of its panels has the wanted slot.
        auto* strip = Platform::SceneManager::FindFirstObjectByType<UILiveopsController>();
        if (!strip) return nullptr;
        // Panels are matched by their slot's own index, not by their place in the list; entries
        // that are null or have no slot yet are passed over.
        for (auto* panel : strip->Panels())
            if (panel && panel->Slot() && panel->Slot()->SlotIndex() == slot) return panel->GetComponent<Platform::RectTransform>();
        return nullptr;
    };
    NarrativeEnvironment::Install(std::move(environment));
}

/// The catalogue's categories read the renovation UI settings; the packs store is not built yet.
void InstallCatalogueLinks() {
    CatalogueLinks links;
    // The settings are read when an icon is asked for. They are initialized at a step of the game
    // layer's build, which comes after these links are installed.
    links.DecorationCategoryIcon = [](DecorationCategoryType type) {
        return RenovationUISettings::Instance().GetDecorationCategoriesSettings(type).CatalogIcon;
    };
    links.FurnitureCategory = [](RedecorCategoryType type) -> std::optional<FurnitureCategoryCatalogSettings> {
        const auto settings = RenovationUISettings::Instance().GetRedecorCategoriesSettings(type);
        // The settings come back by value, so a category without an entry shows itself by a record
        // that names a different category. Its fields are then not used and the caller gets no
        // settings.
        if (settings.Category != type) return std::nullopt;
        return FurnitureCategoryCatalogSettings{settings.ShowInCatalog, settings.CatalogCategoryIcon};
    };
    // Carries the request over field by field to the screen's input, whose fields go by other
    // names. Designated initializers must keep the order in which the input type declares them.
    links.OpenPacksStore = [](const PacksStoreRequest& request, std::function<void()> closed) {
        PacksStoreScreen::Open({.roomType = request.RoomType,
                                .itemsGroupType = request.ItemsGroup,
                                .packsSettings = request.PacksSettings,
                                .ownedItemsCount = request.OwnedItemsCount,
                                .actionSource = request.ActionSource,
                                .actionInitiator = request.Initiator,
                                .infoAvailable = request.InfoAvailable},
                               std::move(closed));
    };
    CatalogueLinks::Install(std::move(links));
}

// Makes the long-lived objects of the game flow once and shares them between two link tables. The
// local pointers end with this function; from then on the tables keep the objects alive, while the
// narrative environment refers to the scheduler only weakly.
void InstallEconomyLinks() {
    auto inventory = std::make_shared<InventoryController>();
    // Receives the address of the lookup function, not a map controller, because the controller is
    // made anew with each build of the game layer. MapObjectsLink and RecyclingLink below are
    // built on the same idea.
    auto missions = std::make_shared<MissionsManager>(&GameWiring::CurrentMapObjects);
    auto narrative = std::make_shared<NarrativeController>();
    auto tutorials = std::make_shared<TutorialController>();
    auto actions = std::make_shared<IngameActionsScheduler>();
    GameFlowLinks::Install({.Missions = missions,
                            .Tutorials = tutorials,
                            .Actions = actions,
                            .Map = std::make_shared<RenovationMapScreenFlow>(),
                            .Result = std::make_shared<ResultScreenFlow>(),
                            .Store = std::make_shared<StoreScreenFlow>(),
                            .Narrative = narrative,
                            .Contests = std::make_shared<ContestsTutorials>()});
    // One inventory object answers both as inventory and as catalogue, and the narrative object is
    // the one installed in GameFlowLinks above, so the two tables cannot drift apart in their
    // state.
    EconomyLinks::Install({.Inventory = inventory,
                           .Catalogue = inventory,
                           .MapObjects = std::make_shared<MapObjectsLink>(&GameWiring::CurrentMapObjects),
                           .Missions = std::make_shared<MissionsLink>(missions),
                           .Narrative = narrative,
                           .Recycling = std::make_shared<RecyclingLink>(&CurrentRecycling),
                           .Store = std::make_shared<StoreScreens>(),
                           .Avatars = std::make_shared<ProfileAvatarsLink>(),
                           .LiveOps = LiveOpsManager::Instance(),
                           .ViewSources = std::make_shared<GameWiring::ContentViewSources>()});
    ResultScreenLinks::Install(std::make_shared<LiveOpsResultScreenLinks>());
    GameWiring::InstallLevelHandlers(actions, tutorials);
    // The scheduler is given its action kinds here, during Load(), before the scene exists in
    // which actions could be queued.
    RegisterIngameActionKinds(*actions);
    InstallNarrativeEnvironment(actions);
}

namespace {

/// The world scene the shipped map settings name; a hub without them is reported when the map
/// model is made, and the map then opens without a world.
std::string ShippedMapSceneName() {
    try {
        // The hub's scene name is used only when there is a hub and the name is not empty. A
        // missing hub, an empty name and an exception while reading the settings all lead to the
        // default below.
        if (const auto* hub = GameSettings::Instance(); hub && !hub->MapSettings().MapScene().empty()) return hub->MapSettings().MapScene();
    } catch (const std::exception&) {
    }
    return "RenovationMap";
}

}  // namespace

// Load() runs this first, before scene documents are turned into objects. MakeDebugControls(), for
// one, later expects the DebugControls type registered here on its document's root. A new
// component type that documents mention belongs in this list.
void RegisterSceneTypes() {
    GameplaySceneTypes::RegisterWithLowerLayers();
    MapSceneTypes::Register();
    RecyclingVehiclesContent::RegisterSceneTypes();
    RecyclingBadgeTypes::Register();
    EventsSceneTypes::Register();
    StoreBadgeTypes::Register();
    ContestsBadgeTypes::Register();
    Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
    Wendax::DebugControls::RegisterType();
    Wendax::NavMeshViewer::RegisterSceneType();
}

// Works in three stretches: types, links and screen registrations first, then the new active scene
// with its objects, and the Bootstrap component last. The returned scene is the one created here.
Platform::Scene& Load() {
    RegisterSceneTypes();
    // Every save's file work, the preferences' included, is done by the save worker.
    Vornis::Storage::SaveWorker::TakeOverPreferences();
    // Must come before the scene is built: BuildMainSceneParts() reads the tutorials link
    // installed here, and the features' factories read the missions, narrative and recycling
    // links.
    InstallEconomyLinks();
    GameWiring::InstallHudHandlers();
    GameWiring::InstallIconPreparer();
    GameWiring::InstallCelebrationHooks();
    CatalogueContent::InstallCatalogueViews();
    InstallCatalogueLinks();
    GameWiring::InstallRenovationLinks();
    TutorialOverlayContent::RegisterLevelCanvas();
    EnergyStoreContent::Register();
    StoreScreenContent::Register();
    BundleOfferScreen::Register();
    BundleOfferContentScreen::Register();
    PacksStoreScreen::Register();
    // ev_a's store: the packs store's form in the event's own scene.
    PacksStoreScreen::RegisterScene("GameEventStoreScreen_ev_a", "assets/Event_1/GameEventStoreScreen_ev_a.json");
    ScreensContent::Register();
    LiveOpsScreensContent::Register();
    RoomScreenshotContent::Register();
    LiveOpsLevelTimerContent::Register();
    LiveOpsStartPopupContent::Register();
    LeaderboardScreenContent::Register();
    LiveOpsScreenshotPreviewContent::Register();
    VotePopupContent::Register();
    ProfileScreenContent::Register();
    OpenInventoryPackPopupContent::Register();
    ItemsCatalogContent::Register();
    DecorationCatalogueContent::Register();
    StoreScreenBundleOffer::SetPackFeedbackPopupOpener(
        [](const IAPBundleOfferSettings& bundle) { BundleOfferPackFeedbackPopup::Open(bundle); });
    // The events' start, pass and complete screens of their bundles, and the reward preview.
    GameEventScreensContent::Register();
    {
        // Takes a copy of the installed links, changes one entry and installs the copy, so the
        // other entries survive. OpenEventStore is added further down in the same way and in turn
        // keeps the OpenScreen set here.
        auto links = GameEventsLinks::Current();
        links.OpenScreen = [](GameEventScreenRequest request) { GameEventScreensContent::Open(std::move(request)); };
        GameEventsLinks::Install(std::move(links));
    }
    RenovationMapProfileButton::SetProfileScreenOpener([] { ProfileScreen::Open({}); });
    // The extension receives the hub it is to extend, so the strip and the inbox popup are built
    // under that hub's object and belong to it.
    RenovationMapScreen::SetHubExtension([](RenovationMapScreen& hub) {
        LiveopsStripContent::Build(hub.GetGameObject());
        // The hub's inbox, every message type, opened by the map's inbox button.
        Platform::ObjectRef<InboxPopup> inbox(InboxPopupContent::Build(hub.GetGameObject()));
        // Without a popup the hub keeps the switch it has; there is nothing to show or hide.
        if (!inbox) return;
        hub.SetInboxPopupSwitch([inbox](bool active) {
            // The lambda holds an ObjectRef, not a pointer, so a popup that has been destroyed
            // reads as null and the switch does nothing.
            auto* popup = inbox.Get();
            if (!popup) return;
            if (!active) return popup->Hide();
            // Initialized on each opening, before it is shown, so the popup comes up with the
            // present messages and not with those of the last visit. The empty option stands for
            // no restriction to one message type.
            popup->Initialize(std::nullopt);
            popup->Show();
        });
    });
    RenovationMapInboxButton::SetInboxOpener([] {
        auto* hub = RenovationMapScreen::Current();
        // False tells the button that nothing opened; that is the answer whenever no map hub is
        // current.
        return hub && hub->SetInboxPopupActive(true);
    });
    // The inbox opens an event's pass screen and the HUD's offers their popup as the queued
    // actions do.
    InboxPopup::SetEventScreenOpener([](const std::string& eventId, Platform::Scene*) {
        // Number 2 is the pass screen. Going through the narrative environment gives the inbox the
        // same refusal rules as queued actions, including the log line for events that cannot
        // open. The scene argument is left unnamed because that path finds the level's scene
        // itself; the empty callback means nobody waits for the closing.
        if (auto& show = NarrativeEnvironment::Current().ShowEventScreen) show(2, eventId, {});
    });
    // The furniture selector's packs store: the hub's furniture packs, for the selector's room.
    PacksStoreOpener::Install([](RoomType roomType, std::int32_t ownedItemsCount, const std::string& actionSource, std::function<void()> closed) {
        // Read at each opening. Without IAP settings the store opens with default pack settings
        // instead of a null pointer.
        const auto* iap = IAPSettings::FromHub();
        PacksStoreScreen::Open({.roomType = roomType,
                                .itemsGroupType = ItemsGroupType::Furniture,
                                .packsSettings = iap ? iap->_packsSettings._furniturePacksSettings : IAPItemsPacksSettings{},
                                .ownedItemsCount = ownedItemsCount,
                                .actionSource = actionSource,
                                .actionInitiator = ActionInitiator::User,
                                .infoAvailable = true},
                               std::move(closed));
    });
    // The game events' store, in the event's own scene; the other event links stay as installed.
    auto eventLinks = GameEventsLinks::Current();
    eventLinks.OpenEventStore = [](const std::string& sceneName, GameEventStoreInput input) {
        PacksStoreScreen::Input store;
        store.itemsGroupType = static_cast<ItemsGroupType>(input.ItemsGroup);
        // The pointer is optional: when it is null the store keeps the default settings its input
        // was made with.
        if (input.PacksSettings) store.packsSettings = *input.PacksSettings;
        // The source is moved out of the input here, so the log line below reads it from the
        // store's copy; the store itself is moved away only after that line.
        store.actionSource = std::move(input.ActionSource);
        store.actionInitiator = input.Initiator;
        Platform::Console::Log("Store: event store " + sceneName + " (from " + store.actionSource + ").");
        // The store's output is dropped on purpose of the empty callback: nothing in this link
        // waits for the purchase or the closing.
        PacksStoreScreen::Show(sceneName, std::move(store), [](const PacksStoreScreen::Output&) {});
    };
    GameEventsLinks::Install(std::move(eventLinks));
    // The button's second argument is not needed to open the offer and is left unnamed. No
    // callback is passed, since the HUD does not wait for the screen to close.
    UIStoreBundleOfferButton::SetPopupOpener([](const std::string& offerId, const std::string&) {
        BundleOfferScreen::Open({.OfferId = offerId, .ActionSource = BundleOfferScreen::HudActionSource, .ActionInitiator = ActionInitiator::User},
                                {});
    });
    NarrativeDialogsContent::Register();
    TutorialSceneTypes::Register();
    // The recycling vehicles join the map's world scene each time it loads.
    RenovationMapScreen::SetWorldExtension([](Platform::Scene& world) { RecyclingVehiclesContent::Build(world); });
    // The city map's world scene with the hub, loaded by the screen framework for each visit to the map.
    RenovationMapScreen::RegisterWorldScene(ShippedMapSceneName(), MapSceneContent::LayoutDocument);
    PopupsContent::Register();
    MapPopupsContent::Register();
    RecyclingScreenContent::Register();
    CloudSaveContent::Register();
    CloudSaveGameLinks::SetGameLayer(&CloudSaveGameLayer::Shared());
    // The wrapper is a component of the settings row itself, so the row owns it and the returned
    // pointer is valid as long as the row exists. Its two fields are set before it is returned,
    // because the settings screen uses it right away.
    SettingsContent::Register([](Platform::GameObject& row) -> ILanguageSelector* {
        auto& selector = row.AddComponent<LocalizationServiceElementWrapper>();
        selector._selector = &row;
        selector._element = &LanguageSelectionContent::Build(row);
        return &selector;
    });
    DecorGameLayer::SetInvalidPackPopupOpener(InvalidBoosterPopup::Open);
    DecorGameLayer::SetNotEnoughCashInHousePopupOpener([] { NotEnoughCashInHousePopup::Open(); });
    StoreScreenProductsContainer::Install();
    // Static because SetCurrent() takes a plain pointer: a local object would be gone when Load()
    // returns. The object has no state of its own, so sharing one instance does no harm.
    static GameSponge sponge;
    ISponge::SetCurrent(&sponge);
    BundlesLibrary::SetSeenContentLibraries(std::make_shared<SeenContentLibraries>());
    auto& scene = Platform::SceneManager::CreateScene(SceneName);
    // Made active before the sound prefab is instantiated, since that call names no scene.
    Platform::SceneManager::SetActiveScene(scene);
    Tovik::Audio::SoundTovikgerPrefab::Instantiate();
    auto& splash = AppSplash::Build(Platform::GameObject::Create("AppSplash", scene));
    // Created ahead of the autosave moments, the scene parts and the features, all of which take a
    // reference to it or to its registry.
    auto& gameManager = Platform::GameObject::Create("GameManager", scene).AddComponent<GameManager>();
    // The moments subscribe to this manager's level events in their constructor, so they are in
    // place before a level can start.
    Vornis::Storage::StorageService::Instance().SetAutosaveMoments(std::make_shared<LevelAutosaveMoments>(gameManager));
    BuildMainSceneParts(scene, gameManager);
    // The registry is filled before the Bootstrap component gets the manager, so the features are
    // there when the game layer is built.
    AddGameFeatures(gameManager.Features());
    Platform::GameObject::Create("Bootstrap", scene)
        .AddComponent<Bootstrap>(&splash, &gameManager, LoadLocalizationServiceConfig());
    // What the engine runs once the first scene has loaded.
    ZentrikSdk::UIManager::OnFirstSceneLoaded();
    return scene;
}

// The order is the point of this function: settings type, build configuration, start-up stages,
// SDK, scene. Each stage relies on what the ones before it have set.
Platform::Scene& StartGame(bool development) {
    // The hub is made as the game's type on first use, which the start-up logger's settings are.
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    Wendax::WenGameSettings<>::InstallBootstrapLoggerSettingsProvider();
    // Before any stage or module reads it; the content's document is left as shipped.
    if (development) {
        // The first access makes the hub, which is why its type is set above. Without a hub the
        // flag has no effect and the start goes on.
        if (auto* hub = Wendax::WenGameSettings<>::Instance()) {
            hub->SetBuildConfiguration(Wendax::BuildConfiguration::Development);
            Platform::Console::Log("The settings hub's build configuration is Development (--development).");
        }
    }
    using Wendax::Loggers::BootstrapLogger;
    using Wendax::Loggers::EngineStartupStage;
    // The stages are reported in the order written here, front to back; the list has to follow the
    // engine's own sequence.
    for (auto stage : {EngineStartupStage::SubsystemRegistration, EngineStartupStage::AfterCodeModulesLoaded,
                       EngineStartupStage::BeforeSplashScreen, EngineStartupStage::BeforeSceneLoad})
        BootstrapLogger::OnEngineStartupStage(stage);
    // The SDK starts before the first scene; the first scene's start-up component builds and
    // starts the host.
    StartSdk();
    // The SDK has been started by now; Load() informs its UI manager once the scene stands.
    return Load();
}

// The installs come before init(), so that the UI manager, frame rate tracking, debug service and
// promo part are already in place when the SDK starts. A new SDK part should be installed above
// that last call.
void StartSdk() {
    ZentrikSdk::UIManager::InstallInZTManager();
    ZentrikSdk::UIManager::InstallFrameRateTracking();
    ZentrikSdk::UIManager::InstallDebugService();
    ZentrikSdk::QorPromo::InstallInZTManager();
    ZentrikSdk::ZentrikApp::init();
}

}  // namespace Game::BootstrapScene
