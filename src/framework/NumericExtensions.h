#pragma once
// Clamping, range mapping and saturating sums of numbers.
#include <cstdint>

#include "platform/math/Vector2.h"

namespace Tovik {

class NumericExtensions {
public:
    /// min when value compares below min; otherwise value when it compares at most max; else max.
    /// Works for any type with operator<; min is not checked against max.
    template <class T>
    static T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) return min;
        if (!(max < value)) return value;
        return max;
    }
    template <class T>
    static T Clamp01(const T& value) {
        return Clamp(value, static_cast<T>(0), static_cast<T>(1));
    }

    /// Maps value linearly from [sourceFrom, sourceTo] to [destFrom, destTo]. When both lower
    /// bounds are 0 it scales by destTo / sourceTo (0 stays 0, even for an empty source range).
    static float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);
    static Platform::Vector2 ToVector2(float value) { return {value, value}; }
    /// value + add, saturated at the int range instead of wrapping (currency sums).
    static std::int32_t SafePlus(std::int32_t value, std::int32_t add);
};

}  // namespace Tovik
