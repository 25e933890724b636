/*
 * Maps floats between ranges and adds integers without wrapping.
 */
#include "framework/NumericExtensions.h"

#include <limits>

namespace Tovik {

float NumericExtensions::Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
    // Values outside the source range are extrapolated, not clamped: 15 mapped from [5, 10] to [0,
    // 100] gives 200.
    if (sourceFrom != 0.0f || destFrom != 0.0f)
        return (value - sourceFrom) / (sourceTo - sourceFrom) * (destTo - destFrom) + destFrom;
    // The shortcut keeps 0 at 0 even when sourceTo is 0 too.
    if (value == 0.0f) return 0.0f;
    // With sourceTo 10 and destTo 100, value 5 gives 100 / 10 * 5 = 50.
    return destTo / sourceTo * value;
}

std::int32_t NumericExtensions::SafePlus(std::int32_t value, std::int32_t add) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    // Only a positive add can pass the maximum and only a negative one the minimum, so its sign
    // picks the bound.
    if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
        return add > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace Tovik
