#pragma once
// The settings every backend client runs with.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/client/StartupConnectionMode.h"
#include "backend/connection/Connection.h"
#include "framework/LoggerUtils.h"

namespace Galvora {

/// Filled before the client's run, which reads it once; later changes have no effect. The run
/// may add the default sign-in method to Authenticators.
class BackendClientConfig {
public:
    static constexpr std::int32_t DefaultPort = 7350;

    /// ServerKey from the build's setting (BackendClientSettings); every other member as below.
    BackendClientConfig();
    virtual ~BackendClientConfig() = default;
    BackendClientConfig(const BackendClientConfig&) = default;
    BackendClientConfig& operator=(const BackendClientConfig&) = default;

    /// The server's address, "scheme://host" (BackendServiceUtils::ParseServerUrl); without its
    /// trailing '/' characters it also starts the client's base URL. None: the run fails.
    std::optional<std::string> ServerUrl;
    /// What the client library presents when it signs in; never logged.
    std::string ServerKey;
    std::int32_t Port = DefaultPort;
    /// Gzip of request bodies and of answers, both ways together.
    bool UseGZip = true;
    /// The client library logs its HTTP traffic (credentials shown as "***") to the engine log.
    bool EnableHttpLogging = false;
    Galvora::StartupConnectionMode StartupConnectionMode = Galvora::StartupConnectionMode::Open;
    /// "host:port" of an HTTP proxy, "" for a direct connection; none: the device's setting.
    std::optional<std::string> Proxy;
    /// Combined into the client's one logger; none: the client writes nothing.
    Wendax::Loggers::LoggerList Loggers;
    /// The sign-in methods, in the order the connection tries them.
    AuthenticatorList Authenticators;
};

}  // namespace Galvora
