#include "bootstrap/BootstrapScene.h"

#include "bootstrap/Bootstrap.h"
#include "framework/BootstrapLogger.h"
#include "framework/records/WenGameSettings.h"
#include "sdk/ZentrikApp.h"
#include "state/GameSettings.h"
#include "contests/ProfileAvatarsController.h"
#include "assets/BundlesLibrary.h"
#include "decor/InventoryController.h"
#include "decor/SeenContentLibraries.h"
#include "economy/EconomyLinks.h"
#include "game/AppSplash.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/level/LevelCanvasTemplate.h"
#include "map/MapObjectsController.h"
#include "narrative/MissionsHandler.h"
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

void AddGameFeatures(GameFeatureRegistry& /*features*/) {
    // No feature controller is built yet; each is added here, in the game's build order.
}

void InstallEconomyLinks() {
    auto inventory = std::make_shared<InventoryController>();
    EconomyLinks::Install({.Inventory = inventory,
                           .Catalogue = inventory,
                           .MapObjects = std::make_shared<MapObjectsController>(),
                           .Missions = std::make_shared<MissionsHandler>(),
                           .Narrative = std::make_shared<NarrativeController>(),
                           .Recycling = std::make_shared<RecyclingController>(),
                           .Store = std::make_shared<StoreScreens>(),
                           .Avatars = std::make_shared<ProfileAvatarsController>(),
                           .LiveOps = std::make_shared<LiveOpsManager>()});
}

Platform::Scene& Load() {
    InstallEconomyLinks();
    GameHudManager::SetHandlers({.OpenSettingsScreen = SettingsScreen::Open});
    LevelCanvasTemplate::Register();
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
