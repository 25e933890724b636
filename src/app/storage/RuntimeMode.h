#pragma once
// A switch that is on in some run modes of the application (the built game, the editor).
#include <cstdint>

namespace Vornis::Storage {

enum class RuntimeMode : std::int32_t { Disabled = 0, Player = 1, Editor = 2 };

constexpr RuntimeMode operator|(RuntimeMode a, RuntimeMode b) {
    return static_cast<RuntimeMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

namespace RuntimeModeExtensions {
/// The mode of this process: always Player, as there is no authoring editor here.
constexpr RuntimeMode Current() { return RuntimeMode::Player; }
/// The switch contains the flag of the current mode.
constexpr bool IsEnabled(RuntimeMode mode) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(Current())) != 0;
}
}  // namespace RuntimeModeExtensions

}  // namespace Vornis::Storage
