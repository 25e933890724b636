#pragma once
// Logger that writes to the engine console.
#include "framework/ILogger.h"

namespace Wendax::Loggers {

/// Passes lines at most as mild as its threshold to the engine console: exceptions and errors as
/// errors, warnings as warnings, the rest as information.
class EngineConsoleLogger : public ILogger {
public:
    explicit EngineConsoleLogger(LogLevel threshold = LogLevel::Error) : _threshold(threshold) {}
    LogLevel Threshold() const { return _threshold; }
    void Log(LogLevel level, const std::string& message) override;

private:
    LogLevel _threshold;
};

}  // namespace Wendax::Loggers
