#pragma once
// Gzip (RFC 1952) compression of whole byte buffers.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Platform {

class Gzip {
public:
    static constexpr int DefaultLevel = -1;
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    /// `level` is -1 (zlib's default) or 0..9; other values throw ArgumentOutOfRangeException.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes, int level = DefaultLevel);
    /// Reads one or more concatenated gzip members; empty input gives empty output. Corrupt or
    /// truncated data, or output beyond `maxOutput` bytes, throws InvalidDataException.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput = Unlimited);
};

}  // namespace Platform
