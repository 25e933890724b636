/*
 * Turns a log level into text by a switch over the named values.
 */
#include "framework/LogLevel.h"

namespace Wendax::Loggers {

std::string ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Exception: return "Exception";
        case LogLevel::Error: return "Error";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Information: return "Information";
        case LogLevel::Debug: return "Debug";
    }
    // Reached by numbers cast to LogLevel that no case names: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(level));
}

}  // namespace Wendax::Loggers
