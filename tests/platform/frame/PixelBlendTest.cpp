// Source-over blending onto the frame: every channel rounds as (top * a + under * (255 - a) + 127)
// / 255, whichever way the blend is worked out.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/frame/PixelBlend.h"

namespace {

using Platform::Color32;

std::uint8_t Reference(int under, int top, int a) { return static_cast<std::uint8_t>((top * a + under * (255 - a) + 127) / 255); }

TEST(PixelBlend, EveryChannelOfEveryPairAtEveryAlphaRoundsAsTheFormula) {
    // Red, green and blue carry three different pairs, so that a value leaking into a neighbour
    // shows; the frame stays opaque.
    int wrong = 0;
    for (int a = 0; a < 256; ++a)
        for (int top = 0; top < 256; ++top)
            for (int under = 0; under < 256; ++under) {
                Color32 pixel{static_cast<std::uint8_t>(under), static_cast<std::uint8_t>(255 - under), static_cast<std::uint8_t>(top), 255};
                const Color32 over{static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(under), static_cast<std::uint8_t>(255 - top),
                                   static_cast<std::uint8_t>(a)};
                Platform::PixelBlend::Blend(pixel, over);
                const Color32 expected{Reference(under, top, a), Reference(255 - under, under, a), Reference(top, 255 - top, a), 255};
                if (!(pixel == expected) && ++wrong <= 5)
                    ADD_FAILURE() << "a " << a << ", top " << top << ", under " << under << ": (" << int(pixel.r) << ", " << int(pixel.g) << ", "
                                  << int(pixel.b) << ", " << int(pixel.a) << ")";
            }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
