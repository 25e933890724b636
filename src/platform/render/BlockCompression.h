#pragma once
// 4 x 4 block compression of pixels: BC1 (colour, 8 bytes a block) and BC3 (colour and alpha,
// 16 bytes a block). Blocks run in rows from the bottom of the picture up, as its pixel rows do;
// inside a block the pixels run row by row from its lowest row. Pixels past the picture's edge
// repeat its last column and row.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color32.h"

namespace Platform::BlockCompression {

/// Bytes of one block.
constexpr std::size_t BlockBytes(bool alpha) { return alpha ? 16 : 8; }
/// Bytes of a picture of that size.
std::size_t EncodedSize(int width, int height, bool alpha);
/// `pixels`: width x height, rows from the bottom. `refine` tries more colour ends per block.
std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height, bool alpha, bool refine);
/// `blocks` must hold EncodedSize bytes; the pixels come out width x height, rows from the bottom.
std::vector<Color32> Decode(std::span<const std::uint8_t> blocks, int width, int height, bool alpha);

}  // namespace Platform::BlockCompression
