// UTF-8 text to UTF-16 units and back: pairs for characters beyond the basic plane, and broken
// input replaced rather than passed through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Utf16.h"

namespace {

TEST(Utf16Test, TextGoesToUnitsAndBack) {
    struct Case {
        std::string text;
        std::u16string units;
    };
    // The rows run from no bytes to four. Characters up to U+FFFF take one unit, those beyond take
    // two: U+1F600 becomes D83D DE00. The last row is the highest code point.
    for (const auto& c : std::vector<Case>{{"", u""},
                                           {"a", u"a"},
                                           {"\xC3\xA9", u"\u00E9"},
                                           {"\xE2\x82\xAC", u"\u20AC"},
                                           {"\xF0\x9F\x98\x80", u"\U0001F600"},
                                           {"\xF0\xA0\x80\x80", u"\U00020000"},
                                           {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.units, Platform::Utf16FromUtf8(c.text));
        EXPECT_EQ(c.text, Platform::Utf8FromUtf16(c.units));
    }
}

TEST(Utf16Test, BrokenInputBecomesTheReplacementCharacter) {
    struct Case {
        std::string text;
        std::u16string units;
    };
    // A truncated sequence gives one replacement, and a bad trail byte is kept as a character of
    // its own. C0, ED A0 and F4 90 cannot begin a valid sequence, so each byte is replaced singly:
    // two, three and four times.
    for (const auto& c : std::vector<Case>{{"a\xFF" "b", u"a\uFFFDb"},
                                           {"\xC3", u"\uFFFD"},                    // truncated
                                           {"\xC3(", u"\uFFFD("},                  // a bad trail byte
                                           {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
                                           {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
                                           {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}}) {  // past U+10FFFF
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.units, Platform::Utf16FromUtf8(c.text));
    }
    // The way back: a high surrogate at the end and a low one at the start have no partner, and
    // each becomes U+FFFD, in bytes EF BF BD.
    EXPECT_EQ("a\xEF\xBF\xBD", Platform::Utf8FromUtf16(std::u16string(u"a") + char16_t(0xD83D)));
    EXPECT_EQ("\xEF\xBF\xBD" "b", Platform::Utf8FromUtf16(std::u16string(1, char16_t(0xDE00)) + u"b"));
}

}  // namespace
