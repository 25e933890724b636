#pragma once
// Small edits of colours (UI fades).
#include "platform/math/Color.h"

namespace Tovik {

class ColorExtensions {
public:
    static constexpr Platform::Color SetA(Platform::Color color, float alpha) { return color.WithAlpha(alpha); }
};

}  // namespace Tovik
