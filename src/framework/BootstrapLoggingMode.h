#pragma once
// Where the start-up logger's lines go.
#include <cstdint>

namespace Vornis {

/// Bit flags: Summary collects lines for one message at the stop, InPlace writes each line at once.
enum class BootstrapLoggingMode : std::int32_t { Disabled = 0, Summary = 1, InPlace = 2 };

constexpr BootstrapLoggingMode operator|(BootstrapLoggingMode a, BootstrapLoggingMode b) {
    return static_cast<BootstrapLoggingMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr BootstrapLoggingMode operator&(BootstrapLoggingMode a, BootstrapLoggingMode b) {
    return static_cast<BootstrapLoggingMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(BootstrapLoggingMode mode, BootstrapLoggingMode flag) { return (mode & flag) == flag; }

}  // namespace Vornis
