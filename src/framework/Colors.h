#pragma once
// Colour constants for fades.
#include "platform/math/Color.h"

namespace Wendax {

class Colors {
public:
    static constexpr Platform::Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr Platform::Color TransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Wendax
