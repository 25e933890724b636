#include "framework/MultipleLoggersWrapper.h"

namespace Wendax::Loggers {

void MultipleLoggersWrapper::Log(LogLevel level, const std::string& message) {
    for (const auto& logger : _loggers) {
        if (!logger) continue;
        try {
            logger->Log(level, message);
        } catch (...) {
            // One broken logger must not keep the line from the others.
        }
    }
}

}  // namespace Wendax::Loggers
