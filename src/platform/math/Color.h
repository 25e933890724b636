/*
 * Defines a float RGBA colour with per-channel arithmetic, blending and conversion from byte
 * colours. Color and Color32 convert into each other, so each header forward declares the other
 * type, completes its own struct, and only then includes the other header. The converting
 * constructor comes after that include because it reads Color32's members. This order works
 * whichever of the two headers is included first.
 */
#pragma once
// Linear RGBA colour with float channels in [0, 1].
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace Platform {

struct Color32;

/// Colour of floats; arithmetic is per channel and does not clamp.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit, so a Color32 can be passed where a Color is expected; the body has to wait until
    // Color32 is a complete type.
    constexpr Color(Color32 c);  // NOLINT(google-explicit-constructor)
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white stays about 1 and greys keep their level; alpha plays no
    // part.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // A t outside [0, 1] extrapolates, alpha included: a channel going from 0.2 to 0.6 reaches 0.8
    // at t = 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    // Equality is whatever Vector4's == decides for the four channels.
    friend constexpr bool operator==(Color x, Color y) {
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }
};

}  // namespace Platform

#include "platform/math/Color32.h"

namespace Platform {

// Dividing by 255 makes a full byte exactly 1. Byte 128 becomes about 0.502, and Color32's
// rounding conversion turns that back into 128.
constexpr Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure red plus green: the channels are 255, 235 and 4 divided by 255.
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Platform
