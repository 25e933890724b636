#pragma once
// Configuration of the publisher services client.
#include <cstdint>
#include <functional>
#include <string>

#include "backend/client/BackendClientConfig.h"

namespace Galvora {

/// The base client's settings with the publisher's port, servers and identity.
class GalvoraServicesClientConfig : public BackendClientConfig {
public:
    static constexpr std::int32_t DefaultPort = 443;

    /// The publisher's servers by build (https), from the build's settings
    /// ("backend/BackendClient.json"); a deployment's own address comes with the game's --server.
    static std::string DefaultProductionEndpoint();
    static std::string DefaultStagingEndpoint();
    static std::string DefaultDevelopmentEndpoint();

    /// The publisher's application key; required.
    std::string AppKey;
    /// Empty: the build's version.
    std::string AppVersion;
    /// Empty: the device's unique identifier.
    std::string DeviceId;
    std::string Idfa;
    /// Read by the identity at each storage write; either may be empty (0 is sent).
    std::function<std::int32_t()> GetLevel;
    std::function<std::int32_t()> GetPlayingTime;

    GalvoraServicesClientConfig() { Port = DefaultPort; }
};

}  // namespace Galvora
