#pragma once
// Configuration of the publisher services client.
#include <memory>
#include <vector>

#include "backend/BackendStartupSettings.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "framework/LoggerUtils.h"

namespace Galvora {

struct GalvoraServicesClientConfig {
    /// The game's backend values; the configuration action derives the mode below from them.
    BackendStartupSettings Settings;
    /// The connection the client makes when it runs; None: it stays closed.
    Galvora::StartupConnectionMode StartupConnectionMode = Galvora::StartupConnectionMode::None;
    /// Where the client writes; none: it writes nothing.
    Wendax::Loggers::LoggerList Loggers;
    /// The sign-in methods, in the order the connection tries them.
    std::vector<std::shared_ptr<IBackendAuthenticator>> Authenticators;
};

}  // namespace Galvora
