#pragma once
// Where a feature runs: in the built game, in the editor, or nowhere.
#include <cstdint>

namespace Wendax {

/// Bit flags.
enum class OperatingMode : std::int32_t { Disabled = 0, Player = 1, Editor = 2 };

constexpr OperatingMode operator|(OperatingMode a, OperatingMode b) {
    return static_cast<OperatingMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr OperatingMode operator&(OperatingMode a, OperatingMode b) {
    return static_cast<OperatingMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// The operating-mode test; headless, the game always runs as the built player.
class OperatingModeExtensions {
public:
    /// Whether the mode includes Player.
    static constexpr bool IsEnabled(OperatingMode mode) { return (mode & OperatingMode::Player) == OperatingMode::Player; }
};

}  // namespace Wendax
