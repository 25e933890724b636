#pragma once
// How the game picks its target frame rate.
#include <cstdint>

namespace Wendax {

/// ClosedTo*: the display rate nearest to the figure; LimitedTo*: the figure itself;
/// MaxSupported: the display's highest rate.
enum class TargetFrameRateMode : std::int32_t {
    ClosedTo60Hz = 0,
    ClosedTo90Hz = 1,
    ClosedTo120Hz = 2,
    LimitedTo60Hz = 3,
    LimitedTo90Hz = 4,
    LimitedTo120Hz = 5,
    MaxSupported = 6,
};

}  // namespace Wendax
