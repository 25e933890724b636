#include "game/GameManager.h"

#include <string>

#include "assets/AddressableService.h"
#include "assets/BundlesLibrary.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSavesHelper.h"
#include "decor/InventoryController.h"
#include "decor/RecycleLibrary.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/ConditionsHelper.h"
#include "economy/EconomyLinks.h"
#include "framework/BootstrapLogger.h"
#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "framework/host/UICamera.h"
#include "game/AudioHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/LocalNotificationsHelper.h"
#include "services/review/AppReviewServiceHelper.h"
#include "services/time/DateTimeServiceHelper.h"
#include "services/time/TimeManager.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

/// The millisecond (0 to 999) of the device's local time.
std::uint32_t LocalMillisecond() {
    const auto ticks = Platform::Clock::UtcNowTicks() + Platform::Clock::LocalUtcOffset().Ticks();
    const auto milliseconds = ticks / Platform::TimeSpan::TicksPerMillisecond;
    return static_cast<std::uint32_t>(((milliseconds % 1000) + 1000) % 1000);
}

/// Holds the flag raised for the life of one init or deinit, however it ends.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : _busy(busy) { _busy = true; }
    ~BusyScope() { _busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _busy;
};

/// A launch step's line: through the start-up logger when there is one, else nowhere.
void LogStep(const std::string& line) {
    if (auto logger = Wendax::Loggers::BootstrapLogger::Current()) Vornis::BootstrapLoggerExtensions::Log(*logger, line);
}

}  // namespace

Platform::Task<void> GameManager::LaunchAsync(Platform::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (_launched) throw Platform::InvalidOperationException("The game is already launched.");
    if (!GameSaveData::Instance())
        throw Platform::InvalidOperationException("There is no player save to launch the game with.");
    Platform::Console::LogDebug(LaunchStartedMessage);
    LogStep(" - App launch pre-actions");
    if (auto* camera = UiCamera()) _uiCullingMask = camera->CullingMask();
    if (!_input) _input = std::make_unique<GameInputActions>();
    Tovik::Random::InitState(LocalMillisecond());
    Platform::Tweening::TweenEngine::Instance().SetCapacity(TweensCapacity, SequencesCapacity);
    if (!_bindings) BindServices();
    AudioHelper::Initialize();
    LogStep(" - Init TimeManager");
    Wendax::TimeManager::Initialize();
    try {
        co_await InitAsync(GameReinitSource::Launch, cancellationToken);
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The game could not be started: ") + error.what());
        throw;
    }
    LogStep(" - App launch post-actions");
    _launched = true;
    if (Galvora::CloudSaveService::Instance().IsReady()) CloudSavesHelper::Run();
}

Platform::Task<void> GameManager::InitAsync(GameReinitSource /*source*/, Platform::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (_busy) throw Platform::InvalidOperationException("The game layer is being built or torn down.");
    if (_isInited) throw Platform::InvalidOperationException("The game layer is already built.");
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no player save to launch the game with.");
    if (!settings && !_features.IsEmpty())
        throw Platform::InvalidOperationException("There is no settings hub to build the game features with.");
    const BusyScope busy(_busy);
    // A failed build left some steps done: undo them so that none is doubled.
    if (_layerBuilt) TeardownLayer();
    _layerBuilt = true;

    LogStep(" - Game init pre-actions");
    AppReviewServiceHelper::ValidateReviewStatus();
    SetDefaultLightEnabled(true);
    if (_input) _input->Enable();

    LogStep(" - Setup game save");
    if (!_currencyAnalytics.IsActive())
        _currencyAnalytics = save->CurrencyChanged.Subscribe(
            [](std::int32_t type, std::int32_t total, std::int32_t diff, const std::string& placement) {
                Wendax::Analytics::AnalyticsHelper::OnCurrencyChanged(type, total, diff, std::optional<std::string>(placement));
            });
    if (settings) {
        if (save->GrantStartingCurrencies(*settings)) GameSaveData::SaveSafely(true);
        save->ApplySSAODefault(*settings);
    }
    Platform::Console::LogDebug("Player: level " + std::to_string(save->LevelNumber) + ", gems " +
                           std::to_string(save->GetGems()) + ", bucks " + std::to_string(save->GetBucks()) +
                           (save->IsFirstLaunch() ? " (first launch)" : ""));

    LogStep(" - Create HUD");
    CreateHud(*save);

    LogStep(" - Init ConditionsHelper");
    ConditionsHelper::Instance().Initialize();
    _economyCreated = true;
    EconomyLinks::SetGameFlow(this);
    DecorLinks::SetGameLayer(&_decorGameLayer);
    LogStep(" - Init RedecorLibrary");
    if (auto* furniture = RedecorLibrary::Instance()) furniture->Initialize();
    LogStep(" - Init RecycleLibrary");
    if (auto* trash = RecycleLibrary::Instance()) trash->Initialize();
    LogStep(" - Init StuffLibrary");
    if (auto* items = StuffLibrary::Instance()) items->Initialize();
    co_await InitFeatureStep(RenovationUISettingsStep, *save, settings, cancellationToken);
    LogStep(" - Init RedecorFeedbacks");
    RedecorFeedbacks::Instance().Initialize();
    co_await InitFeatureStep(GlobalMissionsHandlerStep, *save, settings, cancellationToken);
    LogStep(" - Init ProgressController");
    if (settings) CreateProgress(*save, *settings);
    co_await InitFeatureStep(GameEventsControllerStep, *save, settings, cancellationToken);
    co_await InitFeatureStep(RecyclingControllerStep, *save, settings, cancellationToken);
    LogStep(" - Init EnergyController");
    if (settings) CreateEnergy(*save, *settings);
    for (const char* step : {MapObjectsControllerStep, StoreOffersHandlerStep, HouseOffersControllerStep,
                             NarrativeControllerStep, ProductsUnlockHandlerStep})
        co_await InitFeatureStep(step, *save, settings, cancellationToken);
    LogStep(" - Init BundlesLibrary");
    StartBackgroundDownloads(cancellationToken);
    if (settings) InitDecoration(*save, *settings);
    LogStep(" - Register handlers");
    ConditionsHelper::Instance().RegisterHandlers();
    InitInventory(*save);
    co_await InitFeatureStep(LiveOpsManagerStep, *save, settings, cancellationToken);
    // Features without a step of their own come after the named ones.
    if (settings) co_await _features.InitRemainingAsync(GameFeatureContext{*save, *settings}, cancellationToken);
    LogStep(" > Load game scene");
    co_await StartGameRoutine(cancellationToken);
    LogStep(" < Load game scene");

    LogStep(" - Invoke DeferredBehaviour events.");
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    _isInited = true;
}

Platform::Task<void> GameManager::InitFeatureStep(const char* name, GameSaveData& save, const GameSettings* settings,
                                                  Platform::CancellationToken cancellationToken) {
    LogStep(std::string(" - Init ") + name);
    if (!settings) co_return;
    co_await _features.InitOneAsync(name, GameFeatureContext{save, *settings}, cancellationToken);
}

void GameManager::CreateHud(const GameSaveData& save) {
    CreateHudManager();
    auto* hud = _hudManager.Get();
    if (!hud) return;
    hud->Init();
    for (const Currency currency : {Currency::Gems, Currency::Bucks, Currency::Tickets, Currency::Keys})
        hud->SetCurrency(currency, save.GetCurrency(currency), 0.0f);
}

Platform::Task<void> GameManager::DeinitAsync(Platform::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (_busy) throw Platform::InvalidOperationException("The game layer is being built or torn down.");
    if (!_isInited) throw Platform::InvalidOperationException("The game layer is not built.");
    const BusyScope busy(_busy);
    _isInited = false;
    TeardownLevelFlow();
    co_await UnloadOtherScenes(GetGameObject().GetScene().Name(), cancellationToken);
    TeardownLayer();
}

Platform::Task<void> GameManager::UnloadOtherScenes(const std::string& keep, Platform::CancellationToken cancellationToken) {
    for (;;) {
        Platform::Scene* next = nullptr;
        for (auto* scene : Platform::SceneManager::GetLoadedScenes())
            if (scene->Name() != keep && scene->Name() != MainSceneName) {
                next = scene;
                break;
            }
        if (!next) co_return;
        auto unload = Platform::SceneManager::UnloadSceneAsync(*next);
        while (!unload.IsCompleted()) co_await Platform::NextFrame(cancellationToken);
        co_await unload;
    }
}

void GameManager::TeardownLayer() {
    if (_economyCreated) ConditionsHelper::Instance().Deinit();
    _features.DeinitOne(NarrativeControllerStep);
    for (const char* step : {HouseOffersControllerStep, StoreOffersHandlerStep, MapObjectsControllerStep})
        _features.DeinitOne(step);
    DisposeEnergy();
    for (const char* step : {RecyclingControllerStep, GameEventsControllerStep}) _features.DeinitOne(step);
    _progressController.reset();
    _features.DeinitOne(ProductsUnlockHandlerStep);
    _features.DeinitOne(LiveOpsManagerStep);
    if (_economyCreated) _decorObjectsController.Deinit();
    _features.DeinitOne(GlobalMissionsHandlerStep);
    if (auto* missions = GameFlowLinks::Missions()) missions->Deinit();
    if (auto* actions = GameFlowLinks::Actions()) actions->Deinit();
    if (auto* hud = _hudManager.Get()) hud->Deinit();
    DestroyHudManager();
    // The rest, the last built first.
    _features.Deinit();
    if (_economyCreated) {
        DecorLinks::SetGameLayer(nullptr);
        EconomyLinks::SetGameFlow(nullptr);
        _economyCreated = false;
    }
    Wendax::DeferredBehaviour::SetDeferredFlag();
    _currencyAnalytics.Reset();
    UiVisibilityChanged.RemoveAllListeners();
    _levelSceneHandle.reset();
    _currentLevel = LevelSettings();
    _isLevelRunning = false;
    _layerBuilt = false;
}

void GameManager::DisposeEnergy() {
    if (_energyController) _energyController->Dispose();
    _energyController.reset();
}

void GameManager::StartBackgroundDownloads(Platform::CancellationToken cancellationToken) {
    // Without an asset service (tests, tools) there is nothing to fetch with.
    if (!Wendax::Assets::AddressableService::Instance()) return;
    auto* bundles = BundlesLibrary::Instance();
    if (!bundles) return;
    bundles->Initialize();
    bundles->StartDownloadingBundlesIfNeeded(cancellationToken);
}

void GameManager::SetHudManagerTemplate(GameHudManager* hudTemplate) {
    _hudManagerTemplate = hudTemplate;
    if (!hudTemplate) return;
    auto& object = hudTemplate->GetGameObject();
    object.SetActive(false);
    object.SetName("HUD Template");
    _hudManagerSiblingIndex = object.GetSiblingIndex();
}

void GameManager::CreateHudManager() {
    if (_hudManager) return;
    auto* hudTemplate = _hudManagerTemplate.Get();
    if (!hudTemplate) return;
    auto& hud = Platform::Object::Instantiate(*hudTemplate);
    auto& object = hud.GetGameObject();
    object.SetSiblingIndex(_hudManagerSiblingIndex);
    object.SetName("HUD");
    object.SetActive(true);
    _hudManager = &hud;
}

void GameManager::DestroyHudManager() {
    auto* hud = _hudManager.Get();
    _hudManager = nullptr;
    if (!hud) return;
    // Inactive at once, so that the HUD lookup cannot find it again before it is gone.
    hud->GetGameObject().SetActive(false);
    hud->Destroy();
    Platform::Object::Destroy(&hud->GetGameObject());
}

Platform::Camera* GameManager::UiCamera() {
    auto* holder = Wendax::UICamera::Instance();
    return holder ? holder->Camera() : nullptr;
}

bool GameManager::DefaultLightEnabled() const {
    auto* light = _defaultLight.Get();
    return light && light->ActiveSelf();
}

void GameManager::SetDefaultLightEnabled(bool enabled) {
    if (auto* light = _defaultLight.Get()) light->SetActive(enabled);
}

bool GameManager::UiVisible() const {
    auto* camera = UiCamera();
    return camera && camera->CullingMask() != 0;
}

void GameManager::SetUiVisible(bool visible) {
    auto* camera = UiCamera();
    if (!camera || UiVisible() == visible) return;
    camera->SetCullingMask(visible ? _uiCullingMask : 0);
    UiVisibilityChanged.Raise(visible);
}

void GameManager::AttachLocalizationServiceHandler(std::shared_ptr<LocalizationServiceHandler> handler) {
    _localizationServiceHandler = std::move(handler);
}

void GameManager::OnApplicationPause(bool paused) {
    LocalNotificationsHelper::OnStateChanged(paused);
    if (!_isInited) return;
    if (paused)
        Wendax::TimeManager::SaveTime();
    else
        _features.OnApplicationResume({MapObjectsControllerStep, GameEventsControllerStep, RecyclingControllerStep,
                                       StoreOffersHandlerStep, HouseOffersControllerStep});
}

void GameManager::OnDestroy() {
    Wendax::TimeManager::SaveTime();
    // Also what a failed build left behind.
    if (_layerBuilt) TeardownLayer();
    _isInited = false;
    if (_bindings) UnbindServices();
    _bindings.reset();
    Singleton<GameManager>::OnDestroy();
}

void GameManager::CreateProgress(GameSaveData& save, const GameSettings& settings) {
    try {
        _progressController = std::make_unique<Game::ProgressController>(save.ProgressData, settings.ProgressSettings());
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The player's progress cannot be set up: ") + error.what());
    }
}

void GameManager::CreateEnergy(GameSaveData& save, const GameSettings& settings) {
    try {
        const bool newGame = !save.EnergySaveData.IsNewGameEnergyAdded;
        _energyController = std::make_unique<Game::EnergyController>(save.EnergySaveData, settings.EnergySettings());
        if (newGame && save.EnergySaveData.IsNewGameEnergyAdded)
            Platform::Console::LogDebug("New game energy: " + std::to_string(_energyController->EnergyCount()));
        Platform::Console::LogDebug("Energy: " + std::to_string(_energyController->EnergyCount()) + " of " +
                               std::to_string(_energyController->MaxEnergy()));
    } catch (const Platform::InvalidOperationException& error) {
        Platform::Console::LogError(std::string("Energy cannot be set up: ") + error.what());
    }
}

void GameManager::InitDecoration(GameSaveData& save, const GameSettings& settings) {
    LogStep(" - Init RedecorController");
    try {
        _decorObjectsController.Initialize(settings.RedecorSettings(), save.RedecorSaveData);
    } catch (const Platform::InvalidOperationException& error) {
        Platform::Console::LogError(std::string("The decoration economy cannot be set up: ") + error.what());
    }
}

void GameManager::InitInventory(GameSaveData& save) {
    LogStep(" - Init inventory");
    InventoryController(save.Inventory, {RedecorLibrary::Instance(), StuffLibrary::Instance()}).InitOnGameStart(save.RedecorSaveData);
}

bool GameManager::IsEnergyTutorialEnabled(std::int32_t& unlimitedMinutes) {
    unlimitedMinutes = 0;
    auto* settings = GameSettings::NullableInstance();
    auto* save = GameSaveData::Instance();
    if (!settings || !save) return false;
    const EnergyTutorialSettings* row = nullptr;
    try {
        row = settings->EnergySettings().GetEnergySettings(save->EnergySaveData.FreeUnlimitedEnergyCount);
    } catch (const Platform::InvalidOperationException&) {
        return false;  // the block is missing; logged when the hub was read
    }
    if (!row) return false;
    unlimitedMinutes = row->TutorialUnlimitedEnergyMinutes();
    auto* energy = _energyController.get();
    if (!energy || !energy->IsEnergyEnabled()) return false;
    return EconomyLinks::CompletedMissionsCount() >= row->TutorialAfterLevel() ||
           (!energy->IsUnlimited() && energy->IsNotEnoughEnergyForLevelStart());
}

void GameManager::BindServices() {
    _bindings = std::make_shared<GameLayerBindings>(&_features);
    LocalNotificationsHelper::SetGame(_bindings);
    AppReviewServiceHelper::SetGameData(_bindings);
    Wendax::AdsServiceHelper::Initialize(_bindings);
    Wendax::Analytics::AnalyticsHelper::SetGameState(_bindings);
    auto bindings = _bindings;
    Wendax::DateTimeServiceHelper::SetTimedControllers([bindings]() -> Wendax::ITimedControllers* { return bindings.get(); });
}

void GameManager::UnbindServices() {
    LocalNotificationsHelper::SetGame(nullptr);
    AppReviewServiceHelper::SetGameData(nullptr);
    Wendax::Analytics::AnalyticsHelper::SetGameState(nullptr);
    Wendax::DateTimeServiceHelper::SetTimedControllers(nullptr);
}

}  // namespace Game
