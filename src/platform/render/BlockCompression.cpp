/*
 * Packs pictures into 4 x 4 blocks and unpacks them again. Encode gathers sixteen pixels at a time
 * and has an optional alpha block and then a colour block written at a moving output pointer;
 * Decode walks the blocks in the same order, so the two must agree on layout, bit order and index
 * meaning. Both kinds of block store two end values and small indices into a palette worked out
 * from those ends. The encoder picks indices against the same palette functions the decoder uses,
 * so its error measure includes the loss from rounding the ends. Nothing is kept between calls.
 */
#include "platform/render/BlockCompression.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Platform::BlockCompression {

namespace {

// Plain ints rather than bytes, so that differences, sums over sixteen pixels and weighted ends
// may go negative or above 255 on the way.
struct Rgb {
    int r, g, b;
};

// Rounds up, so a partial block counts as a whole one: 5 pixels need 2 blocks. Zero and negative
// sizes give 0.
int BlocksAcross(int size) { return (std::max(size, 0) + 3) / 4; }

// Rounds to the nearest level instead of cutting bits off: 128 in five bits is (128 * 31 + 127) /
// 255 = 16. Channels must be within 0 to 255, or they would spill into their neighbours' bits.
std::uint16_t To565(Rgb c) {
    const auto q = [](int v, int bits) { return (v * ((1 << bits) - 1) + 127) / 255; };
    return static_cast<std::uint16_t>((q(c.r, 5) << 11) | (q(c.g, 6) << 5) | q(c.b, 5));
}

// Repeats each channel's top bits in its low ones so that the full range is reached: 31 becomes
// 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
Rgb From565(std::uint16_t v) {
    const int r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

/// The four colours of a block in its four-colour mode.
std::array<Rgb, 4> Palette(std::uint16_t c0, std::uint16_t c1) {
    const Rgb a = From565(c0), b = From565(c1);
    return {a, b, Rgb{(2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3},
            Rgb{(a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3}};
}

// Squared, unweighted colour distance; alpha plays no part in it.
int Distance(Rgb a, Color32 p) {
    const int dr = a.r - p.r, dg = a.g - p.g, db = a.b - p.b;
    return dr * dr + dg * dg + db * db;
}

/// Indices of the block's pixels for the ends; returns the summed error.
long ColourIndices(const std::array<Color32, 16>& block, std::uint16_t c0, std::uint16_t c1, std::uint32_t& indices) {
    const auto palette = Palette(c0, c1);
    long error = 0;
    indices = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0, bestDistance = Distance(palette[0], block[i]);
        for (int k = 1; k < 4; ++k) {
            const int d = Distance(palette[k], block[i]);
            // Strictly less, so on a tie the lower index stays.
            if (d < bestDistance) best = k, bestDistance = d;
        }
        error += bestDistance;
        // Two bits a pixel, the first pixel in the lowest bits; Decode shifts them out the same
        // way.
        indices |= static_cast<std::uint32_t>(best) << (2 * i);
    }
    return error;
}

// Writes eight bytes: finds the range of each channel, picks two end colours along it, and keeps
// the attempt whose palette lies closest to the pixels.
void PutColourBlock(const std::array<Color32, 16>& block, bool refine, std::uint8_t* out) {
    Rgb lo{255, 255, 255}, hi{0, 0, 0}, sum{0, 0, 0};
    for (const auto& p : block) {
        lo = {std::min<int>(lo.r, p.r), std::min<int>(lo.g, p.g), std::min<int>(lo.b, p.b)};
        hi = {std::max<int>(hi.r, p.r), std::max<int>(hi.g, p.g), std::max<int>(hi.b, p.b)};
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
    }
    // The ends lie on the box's diagonal that follows the colours: a channel falling while the
    // widest one rises runs the other way.
    int Rgb::*channels[] = {&Rgb::r, &Rgb::g, &Rgb::b};
    int widest = 0;
    for (int c = 1; c < 3; ++c)
        if (hi.*channels[c] - lo.*channels[c] > hi.*channels[widest] - lo.*channels[widest]) widest = c;
    const auto value = [](const Color32& p, int c) { return c == 0 ? p.r : c == 1 ? p.g : p.b; };
    for (int c = 0; c < 3; ++c) {
        if (c == widest) continue;
        // Only the sign matters, so deviations are taken times 16 and the mean needs no division.
        // For half red and half blue pixels, red counts as widest and blue's covariance is
        // negative; swapping blue turns the ends from black and magenta into blue and red.
        long covariance = 0;
        for (const auto& p : block)
            covariance += static_cast<long>(16 * value(p, widest) - sum.*channels[widest]) * (16 * value(p, c) - sum.*channels[c]);
        if (covariance < 0) std::swap(lo.*channels[c], hi.*channels[c]);
    }
    // Ends drawn in by a sixteenth of the range suit most blocks; refining also tries the box's corners.
    const auto inset = [](Rgb a, Rgb b, int num) {
        return Rgb{a.r + (b.r - a.r) * num / 16, a.g + (b.g - a.g) * num / 16, a.b + (b.b - a.b) * num / 16};
    };
    std::uint16_t bestC0 = 0, bestC1 = 0;
    std::uint32_t bestIndices = 0;
    long bestError = -1;
    for (int attempt = 0; attempt < (refine ? 2 : 1); ++attempt) {
        // The first attempt uses the inset, the second the full range: a channel from 0 to 160
        // gives ends 10 and 150, then 0 and 160.
        const int num = attempt == 0 ? 1 : 0;
        std::uint16_t c0 = To565(inset(hi, lo, num)), c1 = To565(inset(lo, hi, num));
        // Four-colour mode needs the first end above the second.
        if (c0 < c1) std::swap(c0, c1);
        std::uint32_t indices = 0;
        // Indices are chosen after the swap because they refer to the ends in their final order.
        // With equal ends they stay 0, which selects the first end in either decoding mode.
        const long error = c0 == c1 ? 0 : ColourIndices(block, c0, c1, indices);
        if (bestError < 0 || error < bestError) bestError = error, bestC0 = c0, bestC1 = c1, bestIndices = indices;
    }
    out[0] = static_cast<std::uint8_t>(bestC0), out[1] = static_cast<std::uint8_t>(bestC0 >> 8);
    out[2] = static_cast<std::uint8_t>(bestC1), out[3] = static_cast<std::uint8_t>(bestC1 >> 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(bestIndices >> (8 * i));
}

// The order of the ends selects the mode. With a0 above a1 six values lie between them: 255 and 0
// give 218, 182, 145, 109, 72 and 36. Otherwise four lie between, and the last two entries are
// fixed at 0 and 255.
std::array<int, 8> AlphaPalette(int a0, int a1) {
    std::array<int, 8> values{a0, a1};
    if (a0 > a1) {
        for (int k = 1; k < 7; ++k) values[k + 1] = ((7 - k) * a0 + k * a1) / 7;
    } else {
        for (int k = 1; k < 5; ++k) values[k + 1] = ((5 - k) * a0 + k * a1) / 5;
        values[6] = 0;
        values[7] = 255;
    }
    return values;
}

void PutAlphaBlock(const std::array<Color32, 16>& block, std::uint8_t* out) {
    int lo = 255, hi = 0;
    for (const auto& p : block) lo = std::min<int>(lo, p.a), hi = std::max<int>(hi, p.a);
    // The higher alpha goes first, which selects the eight-value palette whenever the two differ.
    // When they are equal, the zero indices all pick that one alpha.
    out[0] = static_cast<std::uint8_t>(hi);
    out[1] = static_cast<std::uint8_t>(lo);
    std::uint64_t bits = 0;
    if (hi != lo) {
        const auto palette = AlphaPalette(hi, lo);
        for (int i = 0; i < 16; ++i) {
            int best = 0;
            // With ends 255 and 0, an alpha of 200 is 18 away from both 218 and 182; the strict
            // comparison keeps the earlier entry, index 2.
            for (int k = 1; k < 8; ++k)
                if (std::abs(palette[k] - block[i].a) < std::abs(palette[best] - block[i].a)) best = k;
            bits |= static_cast<std::uint64_t>(best) << (3 * i);
        }
    }
    // Sixteen 3-bit indices fill exactly 48 bits, stored lowest byte first.
    for (int i = 0; i < 6; ++i) out[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::size_t EncodedSize(int width, int height, bool alpha) {
    return static_cast<std::size_t>(BlocksAcross(width)) * static_cast<std::size_t>(BlocksAcross(height)) * BlockBytes(alpha);
}

std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height, bool alpha, bool refine) {
    std::vector<std::uint8_t> out(EncodedSize(width, height, alpha));
    // The size is already 0 here, so the result is empty. Returning also keeps the clamps below
    // from producing an index of -1.
    if (width <= 0 || height <= 0) return out;
    std::uint8_t* at = out.data();
    std::array<Color32, 16> block;
    for (int by = 0; by < BlocksAcross(height); ++by)
        for (int bx = 0; bx < BlocksAcross(width); ++bx) {
            for (int i = 0; i < 16; ++i) {
                // At width 5 the second block's columns 4 to 7 all clamp to column 4. The span
                // must hold width x height pixels; its length is not checked.
                const int x = std::min(bx * 4 + i % 4, width - 1), y = std::min(by * 4 + i / 4, height - 1);
                block[i] = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            }
            if (alpha) {
                PutAlphaBlock(block, at);
                at += 8;
            }
            PutColourBlock(block, refine, at);
            at += 8;
        }
    return out;
}

std::vector<Color32> Decode(std::span<const std::uint8_t> blocks, int width, int height, bool alpha) {
    std::vector<Color32> pixels(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)));
    // A wrong byte count yields default-constructed pixels of the requested size, not an error.
    if (blocks.size() != EncodedSize(width, height, alpha) || pixels.empty()) return pixels;
    const std::uint8_t* at = blocks.data();
    for (int by = 0; by < BlocksAcross(height); ++by)
        for (int bx = 0; bx < BlocksAcross(width); ++bx) {
            std::array<int, 16> alphas;
            alphas.fill(255);
            if (alpha) {
                const auto palette = AlphaPalette(at[0], at[1]);
                std::uint64_t bits = 0;
                for (int i = 0; i < 6; ++i) bits |= static_cast<std::uint64_t>(at[2 + i]) << (8 * i);
                for (int i = 0; i < 16; ++i) alphas[i] = palette[(bits >> (3 * i)) & 7];
                at += 8;
            }
            const std::uint16_t c0 = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
            const std::uint16_t c1 = static_cast<std::uint16_t>(at[2] | (at[3] << 8));
            auto palette = Palette(c0, c1);
            // The three-colour mode of opaque blocks (first end not above the second).
            if (!alpha && c0 <= c1) {
                // Index 2 becomes the midpoint and index 3 black, which stays opaque because
                // alphas still holds 255. Blocks with alpha keep four colours whatever the order
                // of their ends.
                const Rgb a = From565(c0), b = From565(c1);
                palette[2] = {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
                palette[3] = {0, 0, 0};
            }
            const std::uint32_t indices = static_cast<std::uint32_t>(at[4]) | (static_cast<std::uint32_t>(at[5]) << 8) |
                                          (static_cast<std::uint32_t>(at[6]) << 16) | (static_cast<std::uint32_t>(at[7]) << 24);
            at += 8;
            for (int i = 0; i < 16; ++i) {
                const int x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Drops the padding of edge blocks. Indices are found by shifting with i, so
                // skipping a pixel does not disturb those after it.
                if (x >= width || y >= height) continue;
                const Rgb c = palette[(indices >> (2 * i)) & 3];
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    Color32(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
                            static_cast<std::uint8_t>(alphas[i]));
            }
        }
    return pixels;
}

}  // namespace Platform::BlockCompression
