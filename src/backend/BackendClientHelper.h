#pragma once
// The game's configuration of the publisher services client.
#include <optional>
#include <string>

#include "backend/BackendStartupSettings.h"

namespace Galvora {
struct GalvoraServicesClientConfig;
}

namespace Game {

class BackendClientHelper {
public:
    /// The client module's configuration action: sets the start-up connection mode from the
    /// configuration's backend settings, adds an engine console logger for the client's
    /// information lines, and appends the sign-in methods: the game service's, then the device
    /// id's with ResolveDeviceId.
    static void Configure(Galvora::GalvoraServicesClientConfig& config);
    /// The device-id resolver: none, so the platform's unique device identifier is used.
    static std::optional<std::string> ResolveDeviceId();

    /// Login when a feature enabled at launch lives on the backend (cloud save, or room designs
    /// with live-ops), since it needs a signed-in player; otherwise the settings' own mode.
    static Galvora::StartupConnectionMode GetStartupConnectionMode(const Galvora::BackendStartupSettings& settings);
    /// The running client's backend settings; before the client is configured, the defaults.
    static Galvora::BackendStartupSettings GetBackendSettings();
    /// The running client's mode; before the client is configured, the mode a default
    /// configuration gets.
    static Galvora::StartupConnectionMode GetStartupConnectionMode();
};

}  // namespace Game
