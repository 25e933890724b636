// MD5 digests as lower-case hexadecimal text.
#include "framework/MD5HashUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Wendax::MD5HashUtils;

TEST(MD5HashUtils, TextDigestsAreTheStandardVectorsOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The last text is one character stored as two bytes, and the digest is taken over those
    // bytes.
    const Case cases[] = {
        {"", ""},  // empty text is no hash at all, not the digest of no bytes
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xC3\xBC", "c03410a5204b21cd8229ff754688d743"},  // "ü"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5HashUtils::CalculateHash(std::string(c.text)), c.digest);
    }
    // Absent text gives the same empty result as empty text.
    EXPECT_EQ(MD5HashUtils::CalculateHash(std::optional<std::string_view>()), "");
}

TEST(MD5HashUtils, ByteDigestsHashEvenNoBytesButNotAbsentOnes) {
    // Unlike empty text, an empty byte list is hashed and gives the digest of zero bytes. Only an
    // absent list gives empty text.
    EXPECT_EQ(MD5HashUtils::CalculateHash(std::vector<std::uint8_t>{}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5HashUtils::CalculateHash(std::vector<std::uint8_t>{0, 1, 2, 255}), "0416dab819887333af831f8c765ac2ae");
    EXPECT_EQ(MD5HashUtils::CalculateHash(std::optional<std::span<const std::uint8_t>>()), "");
}

TEST(MD5HashUtils, HexStringWritesTheHighHalfFirstInLowerCase) {
    // Each byte gives two characters, with leading zeros kept: 0x0F becomes "0f", and five bytes
    // make ten characters.
    EXPECT_EQ(MD5HashUtils::GetHexString(std::vector<std::uint8_t>{0x00, 0x0F, 0xA5, 0xF0, 0xFF}), "000fa5f0ff");
    EXPECT_EQ(MD5HashUtils::GetHexString({}), "");
}

TEST(MD5HashUtils, SharedHasherServesSeveralThreads) {
    EXPECT_EQ(&MD5HashUtils::MD5(), &MD5HashUtils::MD5());
    std::vector<std::thread> threads;
    // One counter for each thread, so no two threads write to the same element.
    std::vector<int> mismatches(4, 0);
    for (std::size_t t = 0; t < mismatches.size(); ++t)
        threads.emplace_back([&mismatches, t] {
            // Neighbouring threads hash different texts, so state mixed up between them would show
            // as a wrong digest.
            const std::string text = t % 2 ? "abc" : "a";
            const char* expected = t % 2 ? "900150983cd24fb0d6963f7d28e17f72" : "0cc175b9c0f1b6a831c399e269772661";
            for (int i = 0; i < 200; ++i)
                if (MD5HashUtils::CalculateHash(text) != expected) ++mismatches[t];
        });
    // The counters may only be read after the joins, and destroying a thread that is still
    // joinable would end the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}
