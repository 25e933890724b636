/*
 * Checks Base64 in both directions against known texts, all byte values and malformed input.
 * TryDecode reports bad text with an empty optional, while Decode throws FormatException.
 */
#include "platform/data/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"

using Platform::Base64;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // One leftover byte fills two characters and needs two padding signs, two leftover bytes need
    // one, and a full group of three needs none.
    const Case cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64::EncodeText(c.plain), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), Bytes(c.plain));
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<std::uint8_t> bytes;
    // 256 bytes are 85 groups of three plus one, so this text also ends in padding.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64, IgnoresBlanksBetweenCharacters) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
}

TEST(Base64, RefusesMalformedText) {
    // Covers incomplete groups, padding before data, too much padding, a foreign character, and
    // two padded texts joined together.
    const char* cases[] = {"Zm9", "Zm9vY", "Zm=v", "Z===", "Zm9v====", "Zm9v!A==", "Zg==Zg==", "===="};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::TryDecode(text).has_value());
    }
    EXPECT_THROW(Base64::Decode("@@@@"), Platform::FormatException);
}

}  // namespace
