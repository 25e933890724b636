#pragma once
// Configuration of the publisher services client.
#include "backend/client/BackendClientConfig.h"

namespace Galvora {

/// The base client's settings, the publisher's port and server addresses; the publisher's identity
/// (application key, version, device ids) comes with its request layer.
class GalvoraServicesClientConfig : public BackendClientConfig {
public:
    /// The publisher's servers by build: placeholders that resolve nowhere until a deployment
    /// gives its own address (the game's --server).
    static constexpr const char* DefaultProductionEndpoint = "https://production.backend.housemover.invalid";
    static constexpr const char* DefaultStagingEndpoint = "https://staging.backend.housemover.invalid";
    static constexpr const char* DefaultDevelopmentEndpoint = "https://development.backend.housemover.invalid";
    static constexpr std::int32_t DefaultPort = 443;

    GalvoraServicesClientConfig() { Port = DefaultPort; }
};

}  // namespace Galvora
