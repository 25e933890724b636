#include "backend/BackendClientHelper.h"

#include <memory>

#include "backend/GalvoraServicesClient.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"
#include "backend/GalvoraServicesClientConfig.h"
#include "framework/EngineConsoleLogger.h"

namespace Game {

using Galvora::StartupConnectionMode;

void BackendClientHelper::Configure(Galvora::GalvoraServicesClientConfig& config) {
    config.StartupConnectionMode = GetStartupConnectionMode(config.Settings);
    config.Loggers.push_back(
        std::make_shared<Wendax::Loggers::EngineConsoleLogger>(Wendax::Loggers::LogLevel::Information));
    config.Authenticators.push_back(std::make_shared<Galvora::GameSocialAuthenticator>());
    config.Authenticators.push_back(std::make_shared<Galvora::DeviceIdAuthenticator>(&BackendClientHelper::ResolveDeviceId));
}

std::optional<std::string> BackendClientHelper::ResolveDeviceId() { return std::nullopt; }

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode(const Galvora::BackendStartupSettings& settings) {
    const bool cloudSave = settings.IsCloudSaveBackend && settings.IsCloudSaveEnabled;
    const bool roomDesigns = settings.IsRoomDesignsBackend && settings.IsLiveOpsEnabled;
    return cloudSave || roomDesigns ? StartupConnectionMode::Login : settings.StartupConnectionMode;
}

Galvora::BackendStartupSettings BackendClientHelper::GetBackendSettings() {
    if (auto* client = Galvora::GalvoraServicesClient::Instance()) return client->Config().Settings;
    return {};
}

StartupConnectionMode BackendClientHelper::GetStartupConnectionMode() {
    if (auto* client = Galvora::GalvoraServicesClient::Instance()) return client->StartupConnectionMode();
    return GetStartupConnectionMode(Galvora::BackendStartupSettings{});
}

}  // namespace Game
