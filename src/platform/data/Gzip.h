#pragma once
// Gzip (RFC 1952) compression of whole byte buffers.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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

namespace Platform {

/// Gzip compression fed piece by piece: one member written into `output`, which the compressor
/// grows as it needs and trims to the written bytes at Finish. `initialCapacity` bytes are
/// allocated up front. The output must not be touched before Finish.
class GzipCompressor {
public:
    GzipCompressor(std::vector<std::uint8_t>& output, std::size_t initialCapacity, int level = Gzip::DefaultLevel);
    ~GzipCompressor();
    GzipCompressor(const GzipCompressor&) = delete;
    GzipCompressor& operator=(const GzipCompressor&) = delete;

    void Write(std::span<const std::uint8_t> bytes);
    /// Ends the member (the trailer with its CRC-32 and length); nothing may be written after.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Gzip decompression read piece by piece from a whole input of one or more members. Corrupt or
/// truncated data, or output beyond `maxOutput` bytes, throws InvalidDataException; empty input
/// reads as nothing. The input must outlive the reader.
class GzipDecompressor {
public:
    explicit GzipDecompressor(std::span<const std::uint8_t> input, std::size_t maxOutput = Gzip::Unlimited);
    ~GzipDecompressor();
    GzipDecompressor(const GzipDecompressor&) = delete;
    GzipDecompressor& operator=(const GzipDecompressor&) = delete;

    /// Fills `buffer` as far as the data goes; the number of bytes, 0 once everything was read.
    std::size_t Read(std::span<std::uint8_t> buffer);
    /// The length the last member's trailer states (modulo 2^32): a size hint, not checked yet.
    static std::size_t StatedLength(std::span<const std::uint8_t> input);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Platform
