#pragma once
// Source-over blending of 8-bit colours onto an opaque frame.
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/math/Color32.h"

namespace Platform::PixelBlend {

/// x * y / 255, rounded, for channels of 0 to 255.
constexpr int Scale(int x, int y) { return (x * y + 127) / 255; }

/// Source-over blending onto an opaque pixel: each channel (top * a + under * (255 - a) + 127) /
/// 255. Red and blue are worked out side by side in the two halves of one word, the division by
/// 255 as (t + (t >> 8)) >> 8 with t = v + 128, which equals (v + 127) / 255 for every v up to
/// 255 * 255.
inline void Blend(Color32& pixel, Color32 over) {
    if (over.a == 255) {
        pixel = over;
        return;
    }
    if (over.a == 0) return;
    const std::uint32_t a = over.a, keep = 255u - a;
    if constexpr (std::endian::native == std::endian::little && sizeof(Color32) == sizeof(std::uint32_t)) {
        std::uint32_t top, under;
        std::memcpy(&top, &over, sizeof top);
        std::memcpy(&under, &pixel, sizeof under);
        const std::uint32_t rb = (top & 0x00FF00FFu) * a + (under & 0x00FF00FFu) * keep + 0x00800080u;
        const std::uint32_t g = ((top >> 8) & 0xFFu) * a + ((under >> 8) & 0xFFu) * keep + 0x80u;
        const std::uint32_t out = (((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu) | ((((g + (g >> 8)) >> 8) & 0xFFu) << 8) | 0xFF000000u;
        std::memcpy(&pixel, &out, sizeof out);
    } else {
        const auto mix = [&](std::uint8_t under, std::uint8_t top) { return static_cast<std::uint8_t>((top * a + under * keep + 127) / 255); };
        pixel = {mix(pixel.r, over.r), mix(pixel.g, over.g), mix(pixel.b, over.b), 255};
    }
}

}  // namespace Platform::PixelBlend
