#include "framework/LoggerWrapper.h"

namespace Wendax::Loggers {

void LoggerWrapper::Log(LogLevel level, const std::string& message) {
    if (!_logger) return;
    try {
        _logger->Log(level, message);
    } catch (...) {
        // A broken logger must not disturb the service that logs.
    }
}

}  // namespace Wendax::Loggers
