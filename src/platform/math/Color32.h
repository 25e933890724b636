#pragma once
// RGBA colour of bytes, the form textures and pixel buffers store.
#include <cstdint>

#include "platform/math/Mathf.h"

namespace Platform {

struct Color;

/// Colour of 8-bit channels; converting from Color clamps and rounds each channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color32(const Color& c);  // NOLINT(google-explicit-constructor)

    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        return {Channel(x.r + (y.r - x.r) * t), Channel(x.g + (y.g - x.g) * t), Channel(x.b + (y.b - x.b) * t),
                Channel(x.a + (y.a - x.a) * t)};
    }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    static constexpr std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(value); }
    static constexpr std::uint8_t FromUnit(float value) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(value) * 255.0f + 0.5f);
    }
};

}  // namespace Platform

#include "platform/math/Color.h"

namespace Platform {

constexpr Color32::Color32(const Color& c) : r(FromUnit(c.r)), g(FromUnit(c.g)), b(FromUnit(c.b)), a(FromUnit(c.a)) {}

}  // namespace Platform
