#include "bootstrap/BootstrapScene.h"

#include "bootstrap/Bootstrap.h"
#include "framework/BootstrapLogger.h"
#include "framework/records/WenGameSettings.h"
#include "sdk/ZentrikApp.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "contests/ProfileAvatarsController.h"
#include "assets/BundlesLibrary.h"
#include "decor/InventoryController.h"
#include "decor/SeenContentLibraries.h"
#include "economy/EconomyLinks.h"
#include "game/AppSplash.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/GameFlowLinks.h"
#include "map/MapObjectsController.h"
#include "map/RenovationMapScreen.h"
#include "narrative/IngameActionsScheduler.h"
#include "narrative/MissionsHandler.h"
#include "narrative/MissionsManager.h"
#include "screens/ResultScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "recycling/RecyclingController.h"
#include "screens/SettingsScreen.h"
#include "services/audio/SoundTovikgerPrefab.h"
#include "services/localization/LocalizationServiceConfigAsset.h"
#include "store/StoreScreens.h"

namespace Game::BootstrapScene {

std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> LoadLocalizationServiceConfig() {
    return std::make_shared<Wendax::Localization::LocalizationServiceConfigAsset>();
}

namespace {

/// The map missions handler, rebuilt with each game layer from the save's missions record.
class GlobalMissionsHandlerFeature final : public IGameFeature {
public:
    std::string Name() const override { return "GlobalMissionsHandler"; }
    Platform::Task<void> InitAsync(const GameFeatureContext& context, Platform::CancellationToken /*token*/) override {
        if (auto* missions = GameFlowLinks::Missions())
            missions->AddGlobalMissionsHandler(context.Save.MissionsData, context.Settings.MissionsSettings());
        co_return;
    }
    void Deinit() override {
        if (auto* missions = GameFlowLinks::Missions()) missions->Deinit();
    }
};

}  // namespace

void AddGameFeatures(GameFeatureRegistry& features) {
    // Each feature controller is added here, in the game's build order.
    features.Add(std::make_shared<GlobalMissionsHandlerFeature>());
}

void InstallEconomyLinks() {
    auto inventory = std::make_shared<InventoryController>();
    auto missions = std::make_shared<MissionsManager>();
    auto narrative = std::make_shared<NarrativeController>();
    GameFlowLinks::Install({.Missions = missions,
                            .Tutorials = std::make_shared<TutorialController>(),
                            .Actions = std::make_shared<IngameActionsScheduler>(),
                            .Map = std::make_shared<RenovationMapScreenFlow>(),
                            .Result = std::make_shared<ResultScreenFlow>(),
                            .Store = std::make_shared<StoreScreen>(),
                            .Narrative = narrative,
                            .Contests = nullptr});
    EconomyLinks::Install({.Inventory = inventory,
                           .Catalogue = inventory,
                           .MapObjects = std::make_shared<MapObjectsController>(),
                           .Missions = std::make_shared<MissionsHandler>(missions),
                           .Narrative = narrative,
                           .Recycling = std::make_shared<RecyclingController>(),
                           .Store = std::make_shared<StoreScreens>(),
                           .Avatars = std::make_shared<ProfileAvatarsController>(),
                           .LiveOps = std::make_shared<LiveOpsManager>()});
}

Platform::Scene& Load() {
    InstallEconomyLinks();
    GameHudManager::SetHandlers({.OpenSettingsScreen = SettingsScreen::Open});
    BundlesLibrary::SetSeenContentLibraries(std::make_shared<SeenContentLibraries>());
    auto& scene = Platform::SceneManager::CreateScene(SceneName);
    Platform::SceneManager::SetActiveScene(scene);
    Tovik::Audio::SoundTovikgerPrefab::Instantiate();
    auto& splash = AppSplash::Build(Platform::GameObject::Create("AppSplash", scene));
    auto& gameManager = Platform::GameObject::Create("GameManager", scene).AddComponent<GameManager>();
    AddGameFeatures(gameManager.Features());
    Platform::GameObject::Create("Bootstrap", scene)
        .AddComponent<Bootstrap>(&splash, &gameManager, LoadLocalizationServiceConfig());
    return scene;
}

Platform::Scene& StartGame() {
    // The hub is made as the game's type on first use, which the start-up logger's settings are.
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    Wendax::WenGameSettings<>::InstallBootstrapLoggerSettingsProvider();
    using Wendax::Loggers::BootstrapLogger;
    using Wendax::Loggers::EngineStartupStage;
    for (auto stage : {EngineStartupStage::SubsystemRegistration, EngineStartupStage::AfterCodeModulesLoaded,
                       EngineStartupStage::BeforeSplashScreen, EngineStartupStage::BeforeSceneLoad})
        BootstrapLogger::OnEngineStartupStage(stage);
    // The SDK starts before the first scene; the first scene's start-up component builds and
    // starts the host.
    ZentrikSdk::ZentrikApp::init();
    return Load();
}

}  // namespace Game::BootstrapScene
