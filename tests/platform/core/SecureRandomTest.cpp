/*
 * Checks the text form of random identifiers and hex strings, and that repeated calls give
 * different values.
 */
#include "platform/core/SecureRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using Platform::Guid;
using Platform::SecureRandom;

TEST(Guid, IsAVersionFourIdentifierInLowerCaseHyphenatedForm) {
    // The 4 that opens the third group is the version; the fourth group opens with 8, 9, a or b
    // because its top two bits are fixed to 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        auto guid = Guid::NewGuid();
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(64u, seen.size()) << "every identifier is new";
}

TEST(SecureRandom, HexTextHasTwoDigitsPerByteAndDiffersEachTime) {
    auto first = SecureRandom::HexText(16);
    auto second = SecureRandom::HexText(16);
    EXPECT_EQ(32u, first.size());
    EXPECT_EQ(std::string::npos, first.find_first_not_of("0123456789abcdef"));
    EXPECT_NE(first, second);
    EXPECT_EQ("", SecureRandom::HexText(0));
}

}  // namespace
