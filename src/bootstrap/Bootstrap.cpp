/*
 * Composes the application once: it sets process-wide hooks, registers the modules and their
 * configuration callbacks on a host builder, then starts the host and keeps the resulting task.
 * Most callbacks are static functions that look up the settings hub and the save when they are
 * called, because either may be absent. The server address is process-wide state that must be set
 * before the component wakes; when it is not empty it replaces the addresses of the backend,
 * version and asset services. The start-up action registered last launches the game controller and
 * then reports that loading has finished.
 */
#include "bootstrap/Bootstrap.h"

#include <optional>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ServiceSingleton.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageServiceExtensions.h"
#include "assets/AddressableHelper.h"
#include "assets/AddressableServiceModule.h"
#include "backend/BackendClientHelper.h"
#include "backend/CloudSaveServiceModule.h"
#include "backend/CloudSavesHelper.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/GameSocialServiceHelper.h"
#include "backend/connection/BackendServiceUtils.h"
#include "backend/publisher/QVXApiWriteStorageObjectsRequest.h"
#include "bootstrap/WendaxModuleExtensions.h"
#include "contests/LocalizationServiceHandler.h"
#include "devconsole/host/DevConsoleConfig.h"
#include "devconsole/host/DevConsoleModule.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/pages/AppDevConsole.h"
#include "devconsole/pages/CompleteStageTrigger.h"
#include "framework/BootstrapLogger.h"
#include "framework/TargetFrameRateExtensions.h"
#include "framework/host/WenAppSplashExtensions.h"
#include "framework/records/RemoteConfigExtensions.h"
#include "game/AppSplash.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/gamebackend/Client.h"
#include "platform/mobile/GameServicesClient.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikBootstrapLoggerExtension.h"
#include "sdk/ZentrikModule.h"
#include "sdk/ads/AdsManager.h"
#include "services/ads/AdsServiceHelper.h"
#include "services/ads/AdsServiceModule.h"
#include "services/analytics/AnalyticsHelper.h"
#include "screens/VersionScreens.h"
#include "services/forcedupdate/GameVersionServiceModule.h"
#include "services/haptics/WenVibrationsModule.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceModuleExtensions.h"
#include "services/notifications/LocalNotificationsHelper.h"
#include "services/notifications/LocalNotificationsModule.h"
#include "services/review/AppReviewServiceHelper.h"
#include "services/review/AppReviewServiceModuleExtensions.h"
#include "services/sdk/ZentrikServices.h"
#include "services/signin/GameSocialServiceModule.h"
#include "services/time/DateTimeServiceHelper.h"
#include "services/time/DateTimeServiceModuleExtensions.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/IAlertsService.h"

namespace Game {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised. Empty means no server was given, and the configuration callbacks test
// for that.
std::string& ServerUrl() {
    static std::string url;
    return url;
}

// Where the local server serves the remote content.
constexpr const char* LocalServerContentPath = "/cdn/android";

// Empty until the first composition. Holding the task here keeps the host run owned after the
// component that started it is destroyed.
std::optional<Platform::Task<void>>& LastRun() {
    static std::optional<Platform::Task<void>> run;
    return run;
}

// Brings both statics back to their starting state when the Bootstrap layer is reset. A pointer
// obtained from HostRun() earlier must not be used after that.
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Bootstrap, [] {
    LastRun().reset();
    ServerUrl().clear();
});

// "scheme://host:port" as the client library takes it: the address, and the port apart.
void ApplyBackendServer(Galvora::BackendClientConfig& config, const std::string& url) {
    auto [scheme, host] = Galvora::BackendServiceUtils::ParseServerUrl(url);
    // Without both a scheme and a host the configuration stays exactly as it was.
    if (!scheme || !host) return;
    // The last colon separates the port: for "host:8080" it is at index 4, which gives the port
    // "8080". Without a colon the port text is empty and config.Port keeps its value.
    const auto colon = host->rfind(':');
    const std::string port = colon == std::string::npos ? std::string() : host->substr(colon + 1);
    // One to five digits cannot make stoi throw or overflow an int. Other text, such as "80a", is
    // not taken as a port and stays part of the host.
    if (!port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos) {
        config.Port = std::stoi(port);
        // A non-empty port implies that a colon was found, so colon is a real index here;
        // "host:8080" is cut back to "host".
        host->resize(colon);
    }
    config.ServerUrl = *scheme + "://" + *host;
}

void LogToBootstrap(const std::string& message) {
    // With no current logger the message is dropped.
    if (auto logger = Wendax::Loggers::BootstrapLogger::Current()) Vornis::BootstrapLoggerExtensions::Log(*logger, message);
}

constexpr float SavesFailingAlertSeconds = 5.0f;

// The player's progress lives on only while the game runs: the player is told once, when the
// saves start failing.
void ShowSavesFailingAlert() {
    // The host is checked before the service lookup, since saves can start failing while there is
    // no host to ask. In that case a console warning is all that is left.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::LogWarning("No alerts to tell the player that the progress cannot be saved.");
        return;
    }
    Wendax::AlertsServiceExtensions::ShowMessage(*alerts, Bootstrap::SavesFailingMessage, SavesFailingAlertSeconds);
}

}  // namespace

Bootstrap::Bootstrap(AppSplash* splash, GameManager* gameManager,
                     std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> localizationServiceConfig)
    : _splash(splash), _gameManager(gameManager), _localizationServiceConfig(std::move(localizationServiceConfig)) {}

// Points into the static optional: a later composition replaces the task behind the same pointer,
// and a reset ends its life.
const Platform::Task<void>* Bootstrap::HostRun() { return LastRun() ? &*LastRun() : nullptr; }
// Call it before the component wakes: Compose hands the value to the game services client
// directly, while the configuration callbacks read it whenever they run.
void Bootstrap::SetServerUrl(std::string url) { ServerUrl() = std::move(url); }

void Bootstrap::Awake() {
    // Compose reads the component's fields, so it comes before the destruction. Destroy is given
    // the whole game object, not just this component.
    Compose();
    Platform::Object::Destroy(&GetGameObject());
}

// The order matters: hooks and registrations come first and Run last, so the host starts with the
// complete set. Lambdas that need a field capture a copy of it instead of this, because they can
// run after the component is gone.
void Bootstrap::Compose() {
    using namespace Vornis;
    using Wendax::Loggers::BootstrapLogger;
    if (auto logger = BootstrapLogger::Current()) {
        logger->AddExtension(std::make_shared<ZentrikSdk::ZentrikBootstrapLoggerExtension>(
            ZentrikSdk::ServicesTimeReportFlags::LogToAnalytics));
        BootstrapLoggerExtensions::Log(*logger, "Bootstrap component created.");
    }
    // A fixed rate of 60 applies from here on, before the host exists; the rate mode based on the
    // player's settings is registered further down.
    Platform::FrameLoop::Instance().SetTargetFrameRate(TargetFrameRate);

    auto builder = AppHost::CreateDefault();
    builder->SetBootstrapLogger(BootstrapLogger::Current());
    // The splash reference is copied into the lambda and resolved when the configuration is asked
    // for.
    Wendax::WenAppSplashExtensions::SetWenApplicationSplash(*builder, [splash = _splash](Wendax::WenAppSplashConfig& config) {
        config.ReferenceToSplash = Wendax::WenAppSplashReference(splash.Get());
        config.MinDuration = SplashMinDuration;
    });

    GameSaveData::SetSaveFailedHandler([](const std::string& message, const std::string& fullText) {
        // The event is sent only once the SDK is initialised; a failure before that is not
        // reported through it.
        if (ZentrikSdk::Zentrik::isInitialized()) ZentrikSdk::Zentrik::trackEvent("save_failed", message, fullText);
    });
    // Set before the host is running, which is why the alert function copes with a missing host.
    Storage::SaveWorker::Instance().SetSavesFailingAlert(&ShowSavesFailingAlert);

    // A local copy for the lambdas below; capturing the field itself would capture this.
    auto gameManager = _gameManager;
    Storage::StorageServiceExtensions::AddStorageService(*builder, &Bootstrap::ConfigureStorageService);
    // The facade's ads calls and the native close reports go to the SDK's ads manager; the SDK's
    // module registers the SDK-backed services.
    ZentrikSdk::AdsManager::InstallInZTManager();
    ZentrikSdk::ZentrikModuleExtensions::AddZentrik(*builder, ZentrikSdk::ZentrikServices::Adapters());
    Wendax::WenVibrationsModuleExtensions::AddWenVibrations(*builder);
    Wendax::WendaxModuleExtensions::AddWendax(*builder);
    // The same function is given to the SDK's application object and, in the next statement, to
    // the builder for the Player platform. Either route ends in ApplyRemoteConfig, which reads the
    // SDK's current configuration for itself.
    ZentrikSdk::ZentrikApp::SetRemoteConfigApplier(&Bootstrap::ApplyRemoteConfig);
    Wendax::RemoteConfig::RemoteConfigExtensions::ApplyRemoteConfig(*builder, Wendax::RemoteConfig::Platforms::Player,
                                                                    &Bootstrap::ApplyRemoteConfig);
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices,
                                          [](IAppHost&) { AppSplash::ShowSupportButton(); }, "AppSplash.ShowSupportButton");
    Wendax::TargetFrameRateExtensions::SetTargetFrameRate(*builder, std::function<Wendax::TargetFrameRateMode()>([] {
        // Looked up on each call, so the answer follows the settings of that moment; without a
        // settings hub it is ClosedTo90Hz.
        auto* settings = GameSettings::NullableInstance();
        return settings ? settings->TargetFrameRateMode() : Wendax::TargetFrameRateMode::ClosedTo90Hz;
    }));
    Wendax::Timing::DateTimeServiceModuleExtensions::AddDateTimeService(*builder, &Wendax::DateTimeServiceHelper::Configure);
    // The lambda is there to add the game controller, which the module's callback signature has no
    // room for.
    Wendax::Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
        *builder, _localizationServiceConfig,
        [gameManager](Wendax::Localization::ILocalizationServiceConfig& config) {
            ConfigureLocalizationService(gameManager, config);
        });
    Wendax::LocalNotifications::LocalNotificationsModuleExtensions::AddLocalNotifications(
        *builder, &LocalNotificationsHelper::Configure);
    Wendax::AdsServiceModuleExtensions::AddAdsService(*builder, &Wendax::AdsServiceHelper::Configure);
    Wendax::AppReviewServiceModuleExtensions::AddAppReviewService(*builder, &Bootstrap::ConfigureAppReviewService);
    Wendax::Assets::AddressableServiceModuleExtensions::AddAddressableService(*builder, &Bootstrap::ConfigureAddressableService);
    // The local server plays the platform's game service too: it issues the sign-in codes.
    Platform::Mobile::GameServicesClient::SetServer(ServerUrl());
    Wendax::GameSocialServiceModuleExtensions::AddGameSocialService(*builder, &GameSocialServiceHelper::Configure);
    Galvora::GalvoraServicesClient::InstallHttpRequestLayer();
    // Every storage write of the backend library carries the publisher identity's query.
    Platform::GameBackend::Client::SetStorageWriteQuery(&Galvora::Backend::QVXApiWriteStorageObjectsRequest::CurrentQuery);
    Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(*builder, &Bootstrap::ConfigureBackendClient);
    Galvora::CloudSaveServiceModuleExtensions::AddCloudSaveService(*builder, &CloudSavesHelper::Configure);
    Wendax::GameVersionServiceExtensions::AddGameVersionService(*builder, &Bootstrap::ConfigureGameVersionService);
    DevConsole::DevConsoleModuleExtension::AddDevConsole<Wendax::AppDevConsole>(*builder, &Bootstrap::ConfigureDevConsole,
                                                                               &Bootstrap::IsDevConsoleEnabled);
    AppHostActionAsyncExtensions::AddRunAction(
        *builder, AppHostLayer::CommonServices,
        [gameManager](IAppHost& host, Platform::CancellationToken token) {
            return OnAppInitializeAsync(gameManager, host, token);
        },
        "Bootstrap.OnAppInitializeAsync");

    // Assigning the task makes it available through HostRun(). The component can then be destroyed
    // without ending the run.
    LastRun() = AppHostBuilderExtensions::Run(*builder);
}

void Bootstrap::ConfigureStorageService(Vornis::Storage::StorageServiceConfig& /*config*/) {
    // The config argument is not used: this callback's work is to install the data provider of the
    // player save.
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
}

void Bootstrap::ConfigureAppReviewService(Wendax::AppReviewServiceConfig& config) {
    config.AppleAppId = AppleAppId;
    config.ReviewRequestsFilter = &AppReviewServiceHelper::ReviewRequestsFilter;
}

void Bootstrap::ConfigureGameVersionService(Wendax::GameVersionServiceConfig& config) {
    auto* settings = GameSettings::NullableInstance();
    // Without a settings hub the version check is off.
    config.Enabled = settings && settings->IsGameVersionServiceEnabled();
    // All three build configurations get the same address, so the given server is used whichever
    // of them is active. An empty address leaves the three as they were.
    if (!ServerUrl().empty())
        config.ReleaseServerUrl = config.StagingServerUrl = config.DevelopmentServerUrl = ServerUrl();
    // A callback and not a number, so the level is the one at the time of asking; 1 stands in
    // while there is no save.
    config.PlayerLevelNumber = [] {
        auto* save = GameSaveData::Instance();
        return save ? save->LevelNumber : 1;
    };
    config.LockScreen = std::make_shared<GameVersionLockScreenHook>();
}

void Bootstrap::ConfigureBackendClient(Galvora::GalvoraServicesClientConfig& config) {
    // The game's defaults go first, so that a given server overrides them.
    BackendClientHelper::Configure(config);
    if (!ServerUrl().empty()) ApplyBackendServer(config, ServerUrl());
}

void Bootstrap::ConfigureAddressableService(Wendax::Assets::AddressableServiceConfig& config) {
    AddressableHelper::Configure(config);
    if (!ServerUrl().empty()) AddressableHelper::Endpoint = ServerUrl() + LocalServerContentPath;
}

void Bootstrap::ConfigureDevConsole(Vornis::DevConsole::DevConsoleConfig& config) {
    using namespace Vornis::DevConsole;
    config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::D, KeyModifiers::Ctrl));
    auto overlay = std::make_shared<OverlayButtonTrigger>();
    // The anchor (1, 0) is the bottom right corner, so the negative x moves the button inwards
    // from the right edge.
    overlay->SetDefaultPosition(Platform::Vector2(-100.0f, 300.0f), Platform::Vector2(1.0f, 0.0f));
    config.consoleTriggers.push_back(std::move(overlay));
    config.consoleTriggers.push_back(std::make_shared<CompleteStageTrigger>());
}

bool Bootstrap::IsDevConsoleEnabled() {
    auto* settings = GameSettings::NullableInstance();
    // The null test has to stay first, as the rest goes through the pointer. A build that is not a
    // development build is refused whatever its console setting says.
    return settings && settings->IsDevelopmentBuild() && settings->DevelopmentBuildSettings().IsDevConsoleEnabled();
}

void Bootstrap::ConfigureLocalizationService(Platform::ObjectRef<GameManager> gameManager,
                                             Wendax::Localization::ILocalizationServiceConfig& config) {
    auto* settings = GameSettings::NullableInstance();
    auto* save = GameSaveData::Instance();
    // The handler is built from both objects, so with either missing the function returns early
    // and the configuration stays unmodified.
    if (!settings || !save) {
        Platform::Console::LogError("The language handler needs the settings hub and the player save; the language is chosen as usual.");
        return;
    }
    auto handler = std::make_shared<LocalizationServiceHandler>(
        std::make_shared<LocalizationServiceWrapper>(Wendax::Localization::LocalizationService::SharedInstance()),
        settings->LocalizationServiceSettings(), save->LocalizationServiceData);
    // The controller is given a share of the handler. If the controller is already gone, the
    // handler still adjusts the configuration below.
    if (auto* manager = gameManager.Get()) manager->AttachLocalizationServiceHandler(handler);
    handler->ModifyLocalizationServiceConfigIfNeeded(config);
}

void Bootstrap::ApplyRemoteConfig(Vornis::IAppHost& /*host*/) {
    auto* settings = GameSettings::NullableInstance();
    // Without a hub this call's values are not applied; nothing here stores them for later.
    if (!settings) {
        Platform::Console::LogError("There is no settings hub to apply the remote configuration to.");
        return;
    }
    settings->ApplyRemoteConfig(ZentrikSdk::Zentrik::gameConfig());
}

// The controller reference and the token are taken by value, so the coroutine has its own copies
// across its waits.
Platform::Task<void> Bootstrap::OnAppInitializeAsync(Platform::ObjectRef<GameManager> gameManager,
                                                     Vornis::IAppHost& /*host*/, Platform::CancellationToken token) {
    co_await Platform::NextFrame();
    // Cancellation may have arrived during the frame's wait, so it is checked before the launch
    // begins.
    token.ThrowIfCancellationRequested();
    // Resolved after the wait because the controller may have been destroyed in between. A missing
    // one throws, which fails this start-up step instead of leaving the game silently unlaunched.
    auto* manager = gameManager.Get();
    if (!manager) throw Platform::InvalidOperationException("There is no game controller to launch.");
    LogToBootstrap("GameManager Begin Init.");
    co_await manager->LaunchAsync(token);
    LogToBootstrap("GameManager Init Completed.");
    // Reached when the launch has completed: a failed or cancelled launch throws past both calls,
    // so neither event is sent for it.
    ZentrikSdk::Zentrik::trackApplicationLoaded();
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("finish_loading");
}

}  // namespace Game
