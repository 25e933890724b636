#pragma once
// Configuration of the publisher services client.
#include "backend/BackendStartupSettings.h"
#include "framework/LoggerUtils.h"

namespace Galvora {

struct GalvoraServicesClientConfig {
    /// The game's backend values; the configuration action derives the mode below from them.
    BackendStartupSettings Settings;
    /// The connection the client makes when it runs; None: it stays closed.
    Galvora::StartupConnectionMode StartupConnectionMode = Galvora::StartupConnectionMode::None;
    /// Where the client writes; none: it writes nothing.
    Wendax::Loggers::LoggerList Loggers;
};

}  // namespace Galvora
