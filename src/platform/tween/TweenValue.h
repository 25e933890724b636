#pragma once
// How a value type is interpolated by a tween. Linear types (float, vectors, colours) work out of
// the box; other types provide their own TweenValue<T> with the same two members.
#include <concepts>
#include <cstdint>

#include "platform/math/Quaternion.h"

namespace Platform::Tweening {

/// Types closed under +, - and scaling by a float (int is not: it would tween in whole steps).
template <class T>
concept LinearValue = std::copyable<T> && requires(const T& a, const T& b, float t) {
    { a + b } -> std::same_as<T>;
    { a - b } -> std::same_as<T>;
    { a * t } -> std::same_as<T>;
};

/// Lerp(a, b, t): value at eased progress t, not clamped (back and elastic overshoot).
/// Shift(value, start, end, loops): `value` moved on by `loops` times the change start -> end
/// (incremental loops).
template <class T>
struct TweenValue;

template <LinearValue T>
struct TweenValue<T> {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Shift(const T& value, const T& start, const T& end, std::int64_t loops) {
        return value + (end - start) * static_cast<float>(loops);
    }
};

/// Rotations turn along the shorter arc; incremental loops keep turning by the same rotation.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Shift(const Quaternion& value, const Quaternion& start, const Quaternion& end,
                            std::int64_t loops);
};

/// Integers step to the nearest whole number of the interpolated value.
template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        const double value = a + (static_cast<double>(b) - a) * t;
        return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
    }
    static int Shift(int value, int start, int end, std::int64_t loops) {
        return static_cast<int>(value + (static_cast<std::int64_t>(end) - start) * loops);
    }
};

template <class T>
concept Tweenable = std::copyable<T> && requires(const T& a, float t, std::int64_t n) {
    { TweenValue<T>::Lerp(a, a, t) } -> std::convertible_to<T>;
    { TweenValue<T>::Shift(a, a, a, n) } -> std::convertible_to<T>;
};

}  // namespace Platform::Tweening
