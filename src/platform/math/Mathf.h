#pragma once
// Scalar helpers with the engine's float conventions: angles in degrees unless named "Rad",
// interpolation parameters clamped to [0, 1] unless named "Unclamped".
#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// Smallest positive float; Approximately never compares closer than eight of it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

template <class T>
constexpr T Clamp(T value, T min, T max) {
    // Not std::clamp: a reversed range must not be undefined behaviour, it clamps to max last.
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// Where value lies between a and b as a fraction in [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

/// Equality within a tolerance relative to the operands' size.
bool Approximately(float a, float b);
/// Moves current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// Hermite ease between from and to (t clamped).
float SmoothStep(float from, float to, float t);
/// Wraps t into [0, length) (also for negative t).
float Repeat(float t, float length);
/// Moves t back and forth between 0 and length.
float PingPong(float t, float length);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Lerp of angles in degrees along the shorter way round.
float LerpAngle(float a, float b, float t);

/// An integral value as int: NaN gives 0 and values beyond the int range give its nearest end,
/// so every float converts to a defined result (a plain cast of those is undefined).
inline int SaturatingToInt(double integral) {
    if (std::isnan(integral)) return 0;
    if (integral <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (integral >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(integral);
}

inline int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
inline int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }
/// Rounds half to even, as the engine does; NaN gives 0, infinities and out-of-range values the
/// nearest end of the int range.
inline int RoundToInt(float f) { return SaturatingToInt(std::nearbyint(f)); }

}  // namespace Platform::Mathf
