#pragma once
// What the backend client does with its connection as soon as it runs.
#include <cstdint>
#include <string>

namespace Galvora {

/// None: the connection stays closed until a caller opens it. Open: a stored session is restored.
/// Login: as Open; then, when the connection is still not open, it signs in.
enum class StartupConnectionMode : std::int32_t { None = 0, Open = 1, Login = 2 };

/// The member's name ("Login"), or the number for a value outside the enumeration.
inline std::string ToString(StartupConnectionMode mode) {
    switch (mode) {
        case StartupConnectionMode::None: return "None";
        case StartupConnectionMode::Open: return "Open";
        case StartupConnectionMode::Login: return "Login";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}

}  // namespace Galvora
