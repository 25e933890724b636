#pragma once
// The logger contract every service writes through.
#include <string>

#include "framework/LogLevel.h"

namespace Wendax::Loggers {

/// A sink for log lines. Implementations may be called from any thread and may throw; callers
/// that must not fail wrap them (LoggerUtils::GetLoggerWrapper).
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogLevel level, const std::string& message) = 0;
};

}  // namespace Wendax::Loggers
