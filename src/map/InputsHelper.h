#pragma once
// Touch input switched off and on as a whole while tutorials, story steps and map focus moves run:
// the UI's event system and the open map's touch input, each on its own or both.
#include <cstdint>
#include <functional>

namespace Game {

enum class InputType : std::int32_t { None = 0, UI = 1, Map = 2, All = 3 };

constexpr InputType operator&(InputType a, InputType b) {
    return static_cast<InputType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// Main thread. Both kinds start enabled (and are enabled again by the process reset).
class InputsHelper {
public:
    /// UI: the event systems' input reads touches or not. Map: the open map's touch input
    /// (nothing to switch without a map scene; the flag is kept). The last call decides.
    static void SetInputsEnabled(InputType types, bool enabled);
    /// Every kind of `types` is enabled.
    static bool IsInputEnabled(InputType types);
    /// Switches the open map's touch input; the map installs it when it wakes (until then, and
    /// after the process reset, only the flag changes).
    static void SetMapInputSwitch(std::function<void(bool enabled)> switchMapInput);
};

}  // namespace Game
