/*
 * Builds the default logger list: two sinks, both created at the Error level, with new logger
 * objects on each call.
 */
#include "services/forcedupdate/GameVersionServiceConfig.h"

#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikLogger.h"

namespace Wendax {

Loggers::LoggerList GameVersionServiceConfig::DefaultLoggers() {
    return {std::make_shared<Loggers::EngineConsoleLogger>(Loggers::LogLevel::Error),
            std::make_shared<ZentrikSdk::ZentrikLogger>("game_version_service", Loggers::LogLevel::Error)};
}

}  // namespace Wendax
