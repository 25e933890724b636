#pragma once
// Severity of a logged line; a lower value is more severe.
#include <cstdint>
#include <string>

namespace Wendax::Loggers {

enum class LogLevel : std::int32_t { Exception = 0, Error = 1, Warning = 2, Information = 3, Debug = 4 };

/// The member's name, or the number for a value outside the enumeration.
std::string ToString(LogLevel level);

}  // namespace Wendax::Loggers
