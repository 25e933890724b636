#pragma once
// The game's configuration of the publisher services client, and the log of the signed-in
// account's changes.
#include <optional>
#include <string>

#include "backend/client/IBackendClient.h"
#include "backend/client/StartupConnectionMode.h"
#include "sdk/ZentrikLogger.h"

namespace Galvora {
class GalvoraServicesClientConfig;
}

namespace Game {

class BackendSettings;

/// The client's errors to analytics as "backend_service", but for the offline ones ("Network is
/// unreachable"), which stay on the console.
class ZentrikBackendLogger final : public ZentrikSdk::ZentrikLogger {
public:
    explicit ZentrikBackendLogger(Wendax::Loggers::LogLevel level);
    bool IsMessageAllowed(Wendax::Loggers::LogLevel level, const std::string& message) override;
};

/// Main thread.
class BackendClientHelper {
public:
    /// The client module's configuration action: the server of this build, the server key (the
    /// build's setting), the SDK's application key and device ids, the start-up mode, in
    /// development builds the device's proxy, the game service's then the device id's sign-in,
    /// an engine console and a ZentrikBackendLogger at Error. Subscribes LogAccountChanged to the
    /// client's account changes and UpdateAccountData to the language changes.
    static void Configure(Galvora::GalvoraServicesClientConfig& config);
    /// By the hub's build configuration: Release the production, Staging the staging and
    /// Development the development endpoint; any other value NotImplementedException naming it.
    /// Without a hub, the production endpoint. The game's --server replaces it afterwards.
    static std::string GetServerUrl();
    /// The device-id resolver: none, so the platform's unique device identifier is used.
    static std::optional<std::string> ResolveDeviceId();

    /// Login when cloud saving is to run or contests are on and the block ties them to the
    /// backend; otherwise the block's own mode.
    static Galvora::StartupConnectionMode GetStartupConnectionMode(const BackendSettings& settings, bool cloudSaveToRun,
                                                                   bool contestsOn);
    /// From the hub's backend block, CloudSavesHelper::ShouldEnableService and the contests'
    /// switch; without a hub, the block's defaults.
    static Galvora::StartupConnectionMode GetStartupConnectionMode();
    static bool ShouldEnableService();
    /// Analytics "backend_token" (user id or "none", game-service id or "undefined"), the SDK's
    /// crash parameter and the engine crash reporter's metadata "backend_token".
    static void LogAccountChanged(const Galvora::AccountPtr& account);
    /// The account's locale follows the language (its two-letter name); nothing without one.
    static void UpdateAccountData();
    /// The backend user id of the client's signed-in account; none without a client or an account.
    static std::optional<std::string> UserId();
};

}  // namespace Game
