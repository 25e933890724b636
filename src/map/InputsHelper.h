#pragma once
// The game's input switch: the UI's event system and the open map's touch input.
#include <cstdint>

namespace Game {

enum class InputType : std::int32_t { None = 0, UI = 1, Map = 2, All = 3 };

constexpr InputType operator&(InputType a, InputType b) {
    return static_cast<InputType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// Main thread.
class InputsHelper {
public:
    /// UI: the event system delivers pointer events or not. Map: the open map's touch input
    /// (nothing without a map scene).
    static void SetInputsEnabled(InputType types, bool enabled);
    /// Whether the UI's event system delivers pointer events (true without one).
    static bool IsUIInputEnabled();
};

}  // namespace Game
