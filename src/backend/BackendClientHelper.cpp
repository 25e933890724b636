/*
 * Prepares the backend client's configuration from the settings hub, the SDK's runtime data and
 * the build kind, and keeps the game in step with the client afterwards. Configure fills the
 * settings and subscribes two handlers: one reports account changes to the log, analytics and
 * crash reports, the other passes language changes on to the account. The start-up mode is worked
 * out from the settings block, cloud saving and contests, and it also decides whether the service
 * is enabled at all. A missing hub, client or account is tolerated, with fallbacks.
 */
#include "backend/BackendClientHelper.h"

#include <memory>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "backend/CloudSavesHelper.h"
#include "backend/GalvoraServicesClientConfig.h"
#include "backend/authenticators/AuthenticatorSupport.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"
#include "backend/client/BackendClient.h"
#include "framework/EngineConsoleLogger.h"
#include "framework/ProxyUtils.h"
#include "platform/core/Console.h"
#include "platform/core/CrashReporter.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppSettings.h"
#include "services/localization/LocalizationService.h"
#include "services/signin/IGameSocialService.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

using Galvora::StartupConnectionMode;
using Wendax::Loggers::LogLevel;

// One name for the analytics event, the SDK's crash parameter and the crash reporter's metadata,
// so the three can be matched.
constexpr const char* BackendTokenName = "backend_token";

struct Subscriptions {
    Platform::Subscription account;
    Platform::Subscription culture;
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
Subscriptions& Subscribed() {
    static Subscriptions subscriptions;
    return subscriptions;
}

// Drops both held subscriptions when the backend layer's process state is reset.
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Backend, [] { Subscribed() = {}; });

// Contests count as off when there is no hub or its live-ops block cannot be read, so a bad block
// does not stop the start-up mode from being chosen.
bool ContestsOn() {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return false;
    try {
        return hub->LiveOpsSettings().EnableLiveops;
    } catch (const std::exception&) {
        return false;  // the block is missing; logged when the hub was read
    }
}

std::string GameSocialAccountId() {
    // Without an app host the service lookup is not attempted; a missing service, account or id
    // gives the same placeholder.
    if (!Vornis::AppHost::Instance()) return "undefined";
    auto* service = Vornis::ServiceNullableSingleton<Wendax::IGameSocialService>::Instance();
    const auto account = service ? service->Account() : nullptr;
    return account && !account->Id().empty() ? account->Id() : "undefined";
}

}  // namespace

ZentrikBackendLogger::ZentrikBackendLogger(LogLevel level) : ZentrikLogger("backend_service", level) {}

bool ZentrikBackendLogger::IsMessageAllowed(LogLevel level, const std::string& message) {
    // Matches the text anywhere in the message, case-sensitively, and only at Error; everything
    // else is left to the base logger's rule.
    if (level == LogLevel::Error && message.find("Network is unreachable") != std::string::npos) return false;
    return ZentrikLogger::IsMessageAllowed(level, message);
}

void BackendClientHelper::Configure(Galvora::GalvoraServicesClientConfig& config) {
    config.ServerUrl = GetServerUrl();
    config.AppKey = ZentrikSdk::ZentrikAppSettings::Current().AppKey;
    const auto runtime = ZentrikSdk::Zentrik::runtimeInfo();
    config.DeviceId = runtime.idfv;
    config.Idfa = runtime.idfa;
    config.StartupConnectionMode = GetStartupConnectionMode();
    const auto* hub = GameSettings::NullableInstance();
    if (hub && hub->IsDevelopmentBuild()) {
        // Development traffic goes through the device's proxy; without one (or when asking
        // failed, which is logged) it goes direct.
        const auto proxy = Wendax::DevProxy::ProxyUtils::GetSystemProxy();
        config.Proxy = proxy ? proxy->Address() : std::string();
    }
    config.Authenticators.push_back(std::make_shared<Galvora::GameSocialAuthenticator>());
    config.Authenticators.push_back(std::make_shared<Galvora::DeviceIdAuthenticator>(&BackendClientHelper::ResolveDeviceId));
    config.Loggers.push_back(std::make_shared<Wendax::Loggers::EngineConsoleLogger>(LogLevel::Error));
    config.Loggers.push_back(std::make_shared<ZentrikBackendLogger>(LogLevel::Error));

    // Without a client the account handler is not subscribed, while the language one is. Running
    // Configure again replaces the held subscriptions instead of adding to them.
    if (auto* client = Galvora::BackendClient::Instance())
        Subscribed().account = client->AccountChanged().Subscribe(&BackendClientHelper::LogAccountChanged);
    Subscribed().culture =
        Wendax::Localization::LocalizationService::Instance().ChangedCurrentCulture().Subscribe(&BackendClientHelper::UpdateAccountData);
}

std::string BackendClientHelper::GetServerUrl() {
    using Wendax::BuildConfiguration;
    using Config = Galvora::GalvoraServicesClientConfig;
    const auto* hub = GameSettings::NullableInstance();
    // A missing hub counts as Release, so a build that cannot read its settings talks to
    // production.
    const auto configuration = hub ? hub->BuildConfiguration() : BuildConfiguration::Release;
    switch (configuration) {
        case BuildConfiguration::Release: return Config::DefaultProductionEndpoint();
        case BuildConfiguration::Staging: return Config::DefaultStagingEndpoint();
        case BuildConfiguration::Development: return Config::DefaultDevelopmentEndpoint();
    }
    // Reached only by a number outside the three names; the exception carries that number.
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(configuration)));
}

std::optional<std::string> BackendClientHelper::ResolveDeviceId() { return std::nullopt; }

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode(const BackendSettings& settings, bool cloudSaveToRun,
                                                                    bool contestsOn) {
    // Either feature alone is enough to force Login. With cloud saving tied to the backend but not
    // due to run, and room designs tied to it with contests on, this test fails and the next one
    // returns Login.
    if (settings.DependsOnCloudSave() && cloudSaveToRun) return StartupConnectionMode::Login;
    if (settings.DependsOnRoomDesigns() && contestsOn) return StartupConnectionMode::Login;
    return static_cast<StartupConnectionMode>(settings.StartupConnectionMode());
}

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode() {
    static const BackendSettings defaults;
    const auto* hub = GameSettings::NullableInstance();
    // Evaluated anew on each call, so the answer can change as the hub, cloud saving or contests
    // change.
    return GetStartupConnectionMode(hub ? hub->BackendSettings() : defaults, CloudSavesHelper::ShouldEnableService(), ContestsOn());
}

bool BackendClientHelper::ShouldEnableService() { return GetStartupConnectionMode() != StartupConnectionMode::None; }

void BackendClientHelper::LogAccountChanged(const Galvora::AccountPtr& account) {
    auto userId = account ? account->UserId().value_or("") : std::string();
    // No account, an account without an id and an empty id all end up as "none", so signing out is
    // reported too.
    if (userId.empty()) userId = "none";
    // The placeholder "undefined" is not an id, so it is logged as it stands while a real id is
    // masked.
    const auto socialId = GameSocialAccountId();
    // The log shows the game-service id masked; the analytics peer reads it whole.
    const auto shownSocialId = socialId == "undefined" ? socialId : Galvora::Authenticators::MaskId(socialId);
    Platform::Console::Log("Backend account: " + userId + " (game service: " + shownSocialId + ")");
    ZentrikSdk::Zentrik::trackEvent(BackendTokenName, userId, socialId);
    ZentrikSdk::Zentrik::setCrashlyticsParam(BackendTokenName, userId);
    Platform::CrashReporter::SetUserMetadata(BackendTokenName, userId);
}

void BackendClientHelper::UpdateAccountData() {
    auto* client = Galvora::BackendClient::Instance();
    const auto account = client ? client->Account() : nullptr;
    // Before sign-in there is nothing to update, and a language change is simply dropped here.
    if (!account) return;
    account->SetLocale(Wendax::Localization::LocalizationService::Instance().CurrentCulture().TwoLetterISOLanguageName());
}

std::optional<std::string> BackendClientHelper::UserId() {
    auto* client = Galvora::BackendClient::Instance();
    if (!client) return std::nullopt;
    const auto account = client->Account();
    // None also covers an account that has no user id yet.
    return account ? account->UserId() : std::nullopt;
}

}  // namespace Game
