#pragma once
// Source-over blending of 8-bit colours onto an opaque frame.
#include <cstdint>

#include "platform/math/Color32.h"

namespace Platform::PixelBlend {

/// x * y / 255, rounded, for channels of 0 to 255.
constexpr int Scale(int x, int y) { return (x * y + 127) / 255; }

/// Source-over blending onto an opaque pixel.
inline void Blend(Color32& pixel, Color32 over) {
    if (over.a == 255) {
        pixel = over;
        return;
    }
    if (over.a == 0) return;
    const int a = over.a, keep = 255 - a;
    const auto mix = [&](std::uint8_t under, std::uint8_t top) { return static_cast<std::uint8_t>((top * a + under * keep + 127) / 255); };
    pixel = {mix(pixel.r, over.r), mix(pixel.g, over.g), mix(pixel.b, over.b), 255};
}

}  // namespace Platform::PixelBlend
