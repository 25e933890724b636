/*
 * Exercises gzip compression and decompression in memory: round trips, compression levels, joined
 * members, damaged data and the output limit. Inputs come from a fixed generator or short texts,
 * so each run packs the same bytes, and the damaged cases are made by altering one valid packed
 * buffer.
 */
#include "platform/data/Gzip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"

using Platform::Gzip;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The fixed seed makes the bytes repeatable. Values stay within 0 to 15, about four bits of
// information per byte, so compression has something to gain.
std::vector<std::uint8_t> Sample(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245 + 12345;
        b = static_cast<std::uint8_t>((state >> 16) % 16);  // compressible but not trivial
    }
    return bytes;
}

TEST(Gzip, RoundTripsBuffersOfEverySize) {
    for (std::size_t size : {0u, 1u, 100u, 200'000u}) {
        SCOPED_TRACE(size);
        auto input = Sample(size);
        auto packed = Gzip::Compress(input);
        ASSERT_GE(packed.size(), 18u);  // header and trailer even for nothing
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(Gzip::Decompress(packed), input);
    }
}

TEST(Gzip, LevelsTradeSizeAndAllDecompress) {
    auto input = Sample(50'000);
    auto stored = Gzip::Compress(input, 0);
    auto best = Gzip::Compress(input, 9);
    // Level 0 stores the bytes as they are, so the header, trailer and block framing make the
    // result larger than the input.
    EXPECT_GT(stored.size(), input.size());
    EXPECT_LT(best.size(), input.size());
    EXPECT_EQ(Gzip::Decompress(stored), input);
    EXPECT_EQ(Gzip::Decompress(best), input);
    // 10 and -2 lie outside the accepted levels and are refused before any output is returned.
    EXPECT_THROW(Gzip::Compress(input, 10), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Gzip::Compress(input, -2), Platform::ArgumentOutOfRangeException);
}

TEST(Gzip, ReadsConcatenatedMembers) {
    auto first = Gzip::Compress(Bytes("house "));
    auto second = Gzip::Compress(Bytes("mover"));
    // The gzip format allows members to follow one another; decompression must go on after the
    // first trailer and join the outputs.
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(Gzip::Decompress(first), Bytes("house mover"));
}

TEST(Gzip, EmptyInputIsEmptyOutput) { EXPECT_TRUE(Gzip::Decompress({}).empty()); }

TEST(Gzip, CorruptOrTruncatedDataIsInvalid) {
    auto packed = Gzip::Compress(Sample(10'000));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto flipped = packed;
    flipped[packed.size() / 2] ^= 0xff;
    auto badTrailer = packed;
    // The trailer is a four-byte CRC followed by a four-byte length, so the sixth byte from the
    // end lies in the CRC.
    badTrailer[packed.size() - 6] ^= 0x01;  // the CRC
    auto trailing = packed;
    trailing.resize(packed.size() + 1, 0x42);
    const Case cases[] = {
        {"not gzip", Bytes("plain text, not compressed")},
        {"header only", {packed.begin(), packed.begin() + 10}},
        {"truncated body", {packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)}},
        {"missing trailer", {packed.begin(), packed.end() - 4}},
        {"flipped body", flipped},
        {"bad checksum", badTrailer},
        {"garbage after member", trailing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Gzip::Decompress(c.bytes), Platform::InvalidDataException);
    }
}

TEST(Gzip, OutputLimitStopsOversizedData) {
    std::vector<std::uint8_t> zeros(1 << 20);
    auto packed = Gzip::Compress(zeros);
    // The limit is inclusive: output of exactly that many bytes passes.
    EXPECT_EQ(Gzip::Decompress(packed, zeros.size()).size(), zeros.size());
    EXPECT_THROW(Gzip::Decompress(packed, 4096), Platform::InvalidDataException);
}

}  // namespace
