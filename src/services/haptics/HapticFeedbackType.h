#pragma once
// Kinds of haptic feedback the game asks for.
#include <cstdint>

namespace Wendax {

enum class HapticFeedbackType : std::int32_t {
    None = 0,
    SoftLightImpact = 1,
    LightImpact = 2,
    Default = 2,
    MediumImpact = 3,
    HeavyImpact = 4,
    RigidImpact = 5,
    Success = 6,
    Failure = 7,
    Warning = 8,
    Selection = 9,
    SoftNoneImpact = 10,
};

}  // namespace Wendax
