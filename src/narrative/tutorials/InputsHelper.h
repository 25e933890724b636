#pragma once
// Touch input switched off and on as a whole while tutorials and story steps run: the map's input
// and the UI's event system, each on its own or both.
#include <cstdint>

namespace Game {

enum class InputType : std::int32_t { None = 0, Map = 1, UI = 2, All = 3 };

/// Main thread. Both kinds start enabled (and are enabled again by the process reset).
class InputsHelper {
public:
    /// The UI kind switches the current event system; the map kind is read by the map's input.
    static void SetInputsEnabled(InputType type, bool enabled);
    /// Every kind of `type` is enabled.
    static bool IsInputEnabled(InputType type);
};

}  // namespace Game
