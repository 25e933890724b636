#include "backend/BackendClientHelper.h"

#include <memory>

#include "backend/GalvoraServicesClientConfig.h"
#include "backend/client/BackendClient.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"
#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikAppSettings.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

using Galvora::StartupConnectionMode;

void BackendClientHelper::Configure(Galvora::GalvoraServicesClientConfig& config) {
    config.ServerUrl = GetServerUrl();
    config.AppKey = ZentrikSdk::ZentrikAppSettings::Current().AppKey;
    config.StartupConnectionMode = GetStartupConnectionMode();
    config.Loggers.push_back(
        std::make_shared<Wendax::Loggers::EngineConsoleLogger>(Wendax::Loggers::LogLevel::Information));
    config.Authenticators.push_back(std::make_shared<Galvora::GameSocialAuthenticator>());
    config.Authenticators.push_back(std::make_shared<Galvora::DeviceIdAuthenticator>(&BackendClientHelper::ResolveDeviceId));
}

std::string BackendClientHelper::GetServerUrl() { return Galvora::GalvoraServicesClientConfig::DefaultProductionEndpoint(); }

std::optional<std::string> BackendClientHelper::ResolveDeviceId() { return std::nullopt; }

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode(const Galvora::BackendStartupSettings& settings) {
    const bool cloudSave = settings.IsCloudSaveBackend && settings.IsCloudSaveEnabled;
    const bool roomDesigns = settings.IsRoomDesignsBackend && settings.IsLiveOpsEnabled;
    return cloudSave || roomDesigns ? StartupConnectionMode::Login : settings.StartupConnectionMode;
}

Galvora::BackendStartupSettings BackendClientHelper::GetBackendSettings() {
    Galvora::BackendStartupSettings settings;
    auto* hub = GameSettings::NullableInstance();
    if (!hub) return settings;
    const auto& backend = hub->BackendSettings();
    settings.StartupConnectionMode = static_cast<StartupConnectionMode>(backend.StartupConnectionMode());
    settings.IsCloudSaveBackend = backend.DependsOnCloudSave();
    settings.IsRoomDesignsBackend = backend.DependsOnRoomDesigns();
    const auto* save = GameSaveData::Instance();
    settings.IsCloudSaveEnabled = hub->CloudSaveSettings().IsEnabled() && save &&
                                  (save->IsCloudSaveActivated || save->IsCloudSaveFirstSyncRequired);
    return settings;
}

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode() {
    return GetStartupConnectionMode(GetBackendSettings());
}

std::optional<std::string> BackendClientHelper::UserId() {
    auto* client = Galvora::BackendClient::Instance();
    if (!client) return std::nullopt;
    const auto account = client->Account();
    return account ? account->UserId() : std::nullopt;
}

}  // namespace Game
