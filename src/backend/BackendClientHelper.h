#pragma once
// The game's configuration of the publisher services client.
#include <optional>
#include <string>

#include "backend/BackendStartupSettings.h"

namespace Galvora {
class GalvoraServicesClientConfig;
}

namespace Game {

class BackendClientHelper {
public:
    /// The client module's configuration action: the server address, the SDK's application key
    /// (the build's setting), the start-up connection
    /// mode, an engine console logger for the client's information lines, and the sign-in
    /// methods: the game service's, then the device id's with ResolveDeviceId. The server key is
    /// the build's setting the configuration starts with.
    static void Configure(Galvora::GalvoraServicesClientConfig& config);
    /// The publisher's server of this build: the production endpoint (a deployment sets its own).
    static std::string GetServerUrl();
    /// The device-id resolver: none, so the platform's unique device identifier is used.
    static std::optional<std::string> ResolveDeviceId();

    /// Login when a feature enabled at launch lives on the backend (cloud save, or room designs
    /// with live-ops), since it needs a signed-in player; otherwise the settings' own mode.
    static Galvora::StartupConnectionMode GetStartupConnectionMode(const Galvora::BackendStartupSettings& settings);
    /// From the settings hub's backend block and, for cloud save, its block and the save's flags
    /// (enabled, and activated or awaiting its first synchronisation); contests are not switched
    /// on yet. Without a hub, the block's defaults.
    static Galvora::BackendStartupSettings GetBackendSettings();
    /// The mode of GetBackendSettings, as the client and the game-service sign-in both take it.
    static Galvora::StartupConnectionMode GetStartupConnectionMode();
    /// The backend user id of the publisher services client's signed-in account; none without a
    /// client or an account (before the sign-in).
    static std::optional<std::string> UserId();
};

}  // namespace Game
