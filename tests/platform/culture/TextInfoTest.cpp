/*
 * Checks lower, upper and title casing of UTF-8 text under the rules of a culture. Convert maps a
 * table's Conversion value to the matching TextInfo call, so one loop serves all three operations.
 * A second test uses text that becomes much longer when converted.
 */
#include <gtest/gtest.h>

#include "platform/culture/CultureCatalog.h"

using namespace Platform;

namespace {

enum class Conversion { Lower, Upper, Title };

std::string Convert(const TextInfo& info, Conversion conversion, std::string_view text) {
    switch (conversion) {
        case Conversion::Lower: return info.ToLower(text);
        case Conversion::Upper: return info.ToUpper(text);
        case Conversion::Title: return info.ToTitleCase(text);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Casing is not one character to one character: the German sharp s becomes two letters, the Dutch
// "ij" is capitalized as a pair, and a capital sigma at the end of a word takes its final form.
// The invalid byte 0xFF must come out unchanged. Its literal is split because the hex escape would
// otherwise take in the following "b" as a further digit.
TEST(TextInfo, CaseConversionFollowsTheCulture) {
    const struct {
        const char* name;
        const char* culture;
        Conversion conversion;
        const char* input;
        const char* expected;
    } cases[] = {
        {"Turkish dotted capital I", "tr-TR", Conversion::Upper, "istanbul", "İSTANBUL"},
        {"Turkish dotless i", "tr-TR", Conversion::Upper, "ılık", "ILIK"},
        {"Turkish lower I is dotless", "tr-TR", Conversion::Lower, "IRMAK İZMİR", "ırmak izmir"},
        {"English i", "en-US", Conversion::Upper, "istanbul", "ISTANBUL"},
        {"English I", "en-US", Conversion::Lower, "IRMAK", "irmak"},
        {"invariant has no Turkish rules", "", Conversion::Upper, "istanbul", "ISTANBUL"},
        {"German sharp s lengthens", "de-DE", Conversion::Upper, "Straße", "STRASSE"},
        {"Greek final sigma", "el-GR", Conversion::Lower, "ΟΔΟΣ", "οδος"},
        {"Cyrillic", "ru-RU", Conversion::Upper, "дом", "ДОМ"},
        {"title case lowers the rest", "en-US", Conversion::Title, "hello wORLD", "Hello World"},
        {"Dutch ij title case", "nl-NL", Conversion::Title, "ijssel", "IJssel"},
        {"Turkish title case", "tr-TR", Conversion::Title, "izmir", "İzmir"},
        {"empty text", "en-US", Conversion::Upper, "", ""},
        {"ill-formed bytes pass through", "en-US", Conversion::Upper, "a\xFF" "b", "A\xFF" "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextInfo& info = CultureCatalog::GetCulture(c.culture).TextInfo();
        EXPECT_EQ(Convert(info, c.conversion, c.input), c.expected);
    }
}

TEST(TextInfo, TextThatGrowsThreefoldIsConvertedWhole) {
    // U+0390 (two bytes) upper-cases to iota, diaeresis and acute (six bytes).
    std::string input, expected;
    // The 600 input bytes become 1800, so a result buffer sized from the input would cut the text
    // short.
    for (int i = 0; i < 300; ++i) {
        input += "\u0390";
        expected += "\u0399\u0308\u0301";
    }
    EXPECT_EQ(CultureCatalog::GetCulture("en-US").TextInfo().ToUpper(input), expected);
}

}  // namespace
