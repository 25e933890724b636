/*
 * Checks the conversion of mixed-direction text to visual order and the Unicode table that
 * conversion relies on. The conversion tests run the same cases through the UTF-16 and UTF-8
 * overloads, using a local encoder for the second. The table tests feed UnicodeTable hand-built
 * byte images through a loader callback, and the record tests take single database lines through
 * parsing, writing and reading back.
 */
#include "services/localization/BidirectionalTextUtils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/localization/UnicodeTable.h"

using namespace Wendax::Localization;

namespace {

// Hebrew alef, bet, gimel (category R), Arabic alef (AL), Phoenician alf and bet (R, outside the
// basic plane), a grinning face (ON: Undefined, outside the basic plane).
const std::u16string Alef = u"\u05D0", Bet = u"\u05D1", Gimel = u"\u05D2", ArabicAlef = u"\u0627";
// Each of these strings is a surrogate pair, so its size() is 2 although it holds one character.
const std::u16string Alf = u"\U00010900", PhBet = u"\U00010901", Face = u"\U0001F600";

// Encodes UTF-16 as UTF-8 without using the code under test. The input must be well formed: a high
// surrogate has to be followed by its low half.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // Joins a pair into one code point and steps over its low half. Alf is stored as D802
        // DD00, which gives 0x10000 + (2 << 10) + 0x100 = 0x10900.
        if (c >= 0xD800 && c <= 0xDBFF) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits, so alef, 0x5D0, becomes D7 90.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Four bytes carry 3, 6, 6 and 6 bits, so the face, 0x1F600, becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Builds a table image: the version, the record count, then the records. The count is passed
// separately so that a test can make it disagree with the records that follow.
std::optional<UnicodeTable::Bytes> TableBytes(std::int32_t version, std::int32_t count,
                                              const std::vector<UnicodeTableRecord>& records) {
    std::ostringstream out;
    UnicodeTableFormat::WriteInt32(out, version);
    UnicodeTableFormat::WriteInt32(out, count);
    for (const auto& record : records) record.Write(out);
    const std::string text = out.str();
    return UnicodeTable::Bytes(text.begin(), text.end());
}

}  // namespace

TEST(BidirectionalTextUtils, ConvertsToVisualOrder) {
    // The order of the runs is reversed, and right-to-left runs are also reversed inside, while
    // left-to-right runs keep their inner order. A surrogate pair moves as one, because swapping
    // its two units would leave ill-formed text.
    const struct {
        const char* name;
        std::u16string input;
        std::u16string expected;
    } cases[] = {
        {"latin then hebrew", u"abc " + Alef + Bet + Gimel, Gimel + Bet + Alef + u"abc "},
        {"no right-to-left character", u"Hello, world 42!", u"Hello, world 42!"},
        {"only right-to-left letters", Alef + Bet + Gimel + ArabicAlef, ArabicAlef + Gimel + Bet + Alef},
        {"digits and spaces join the left-to-right run", Alef + Bet + u" 12", u" 12" + Bet + Alef},
        {"runs reverse their order", u"ab" + Alef + Bet + u"cd", u"cd" + Bet + Alef + u"ab"},
        {"a pair keeps its unit order in a reversed run", Alf + PhBet + Alef, Alef + PhBet + Alf},
        {"a pair opens the text", Alf + u"x", u"x" + Alf},
        {"an emoji is left-to-right and ends the text", Alef + Face, Face + Alef},
        {"an emoji opens the text", Face + Alef + Bet, Bet + Alef + Face},
        {"empty", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto converted = BidirectionalTextUtils::ConvertToLtr(c.input);
        EXPECT_EQ(converted, c.expected);
        // Reordering only moves units, so the length must not change.
        EXPECT_EQ(converted.size(), c.input.size());
        EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(Utf8(c.input)), Utf8(c.expected));
    }
}

TEST(BidirectionalTextUtils, ConvertsTextsLongerThanTheSharedBuffer) {
    // Each repeat adds 4 units, so the texts have 8, 6000 and 12 units. The short text after the
    // long one checks that a large conversion leaves nothing behind for the next.
    for (std::size_t repeats : {std::size_t{2}, std::size_t{1500}, std::size_t{3}}) {
        SCOPED_TRACE(repeats);
        std::u16string input, expected;
        for (std::size_t k = 0; k < repeats; ++k) {
            input += u"ab" + Alef + Bet;
            // Appending works here because the input repeats itself: reversing the runs ab, alef
            // bet, ab, alef bet gives bet alef, ab, bet alef, ab.
            expected += Bet + Alef + u"ab";
        }
        EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(input), expected);
        EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(Utf8(input)), Utf8(expected));
    }
}

TEST(BidirectionalTextUtils, IllFormedUtf8BytesStayAsLeftToRightUnits) {
    // FF never occurs in UTF-8, and C3 opens a sequence that the end of the text cuts off. Each
    // forms a left-to-right run of its own, so the outer bytes trade places and neither is lost or
    // replaced.
    const std::string input = "\xFF" + Utf8(Alef + Bet) + "\xC3";
    const std::string expected = "\xC3" + Utf8(Bet + Alef) + "\xFF";
    EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(input), expected);
}

TEST(UnicodeTable, TheGeneratedResourceGivesTheDirectionClasses) {
    auto& table = BidirectionalTextUtils::Table();
    const struct {
        std::int32_t code;
        BidirectionalCategory category;
    } cases[] = {
        {'A', BidirectionalCategory::LeftToRight},       {0x05D0, BidirectionalCategory::RightToLeft},
        {0x0627, BidirectionalCategory::RightToLeftArabic}, {0x10900, BidirectionalCategory::RightToLeft},
        {'0', BidirectionalCategory::Undefined},         {0x1F600, BidirectionalCategory::Undefined},
        {0x0378, BidirectionalCategory::Undefined},      // unassigned: no record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(table.GetBidirectionalCategory(c.code), c.category);
        EXPECT_EQ(table.IsRtlChar(c.code), c.category == BidirectionalCategory::RightToLeft ||
                                               c.category == BidirectionalCategory::RightToLeftArabic);
    }
    // A lower bound lets a resource with more records pass, while one that was cut short fails.
    EXPECT_GT(table.Records().size(), 30000u);
}

TEST(UnicodeTable, RejectsBadFilesOnTheFirstQuery) {
    const UnicodeTableRecord alef{0x05D0, BidirectionalCategory::RightToLeft};
    // In the last row two bytes are too few for the version field, so it is reported as version -1
    // and not as a truncated file.
    const struct {
        const char* name;
        std::optional<UnicodeTable::Bytes> bytes;
        const char* message;
    } cases[] = {
        {"another version", TableBytes(2, 1, {alef}), "Not supported version on file (2)."},
        {"fewer records than counted", TableBytes(1, 2, {alef}), "The UnicodeTable resource is truncated."},
        {"negative count", TableBytes(1, -1, {}), "The UnicodeTable resource is truncated."},
        {"no header", UnicodeTable::Bytes{1, 0}, "Not supported version on file (-1)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Constructed outside the try block, since a bad file must not throw until the first
        // query; an exception here would fail the test.
        UnicodeTable table([&] { return c.bytes; });
        try {
            table.GetBidirectionalCategory(0x05D0);
            ADD_FAILURE() << "no error";
        } catch (const Platform::FormatException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Only the first query throws. After the failed load the table answers as if it had no
        // records.
        EXPECT_EQ(table.GetBidirectionalCategory(0x05D0), BidirectionalCategory::Undefined);
    }
    // The count matches this time, but both records have the same code, which is an error of its
    // own.
    UnicodeTable repeated([&] { return TableBytes(1, 2, {alef, alef}); });
    EXPECT_THROW(repeated.Records(), Platform::DuplicateKeyException);
}

TEST(UnicodeTable, AMissingResourceIsReportedOnceAndLeavesTextsAlone) {
    Platform::ConsoleCapture console;
    UnicodeTable table([] { return std::optional<UnicodeTable::Bytes>(); });
    // Two queries are made so that the count below can show that only the first one logs.
    EXPECT_FALSE(table.IsRtlChar(0x05D0));
    EXPECT_FALSE(table.IsRtlChar(0x05D1));
    EXPECT_EQ(console.Count("UnicodeTable resource was not found"), 1u);
    // Without records no character counts as right-to-left, so the whole text is one left-to-right
    // run and comes back unchanged.
    EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(u"a" + Alef + Bet, table), u"a" + Alef + Bet);
}

TEST(UnicodeTableRecord, ParsesCharacterDatabaseLines) {
    // The code is the first field, in hexadecimal, and the direction class is the fifth. Classes
    // other than L, R and AL, such as EN, become Undefined. The last row ends right after the
    // class, so the later fields are optional.
    const struct {
        const char* line;
        std::int32_t code;
        BidirectionalCategory category;
    } cases[] = {
        {"05D0;HEBREW LETTER ALEF;Lo;0;R;;;;;N;;;;;", 0x05D0, BidirectionalCategory::RightToLeft},
        {"0627;ARABIC LETTER ALEF;Lo;0;AL;;;;;N;;;;;", 0x0627, BidirectionalCategory::RightToLeftArabic},
        {"0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;", 0x41, BidirectionalCategory::LeftToRight},
        {"0030;DIGIT ZERO;Nd;0;EN;;0;0;0;N;;;;;", 0x30, BidirectionalCategory::Undefined},
        {"10FFFD;<Plane 16 Private Use, Last>;Co;0;L;;;;;N;;;;;", 0x10FFFD, BidirectionalCategory::LeftToRight},
        {"0590;X;Mn;0;R", 0x0590, BidirectionalCategory::RightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto record = UnicodeTableRecord::Parse(c.line);
        EXPECT_EQ(record.Code, c.code);
        EXPECT_EQ(record.Category, c.category);
        std::ostringstream out;
        record.Write(out);
        const std::string bytes = out.str();
        // This has to stop the test on failure, because Read below gets a bare pointer and no
        // length.
        ASSERT_EQ(bytes.size(), UnicodeTableRecord::Size);
        const auto back = UnicodeTableRecord::Read(reinterpret_cast<const std::uint8_t*>(bytes.data()));
        EXPECT_EQ(back.Code, c.code);
        EXPECT_EQ(back.Category, c.category);
    }
    // In order: an empty line, a line without the class field, a code that is not hexadecimal, an
    // empty code and a negative one.
    for (const char* bad : {"", "05D0;ALEF;Lo;0", "XYZ;A;Lu;0;L", ";A;Lu;0;L", "-41;A;Lu;0;L"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(UnicodeTableRecord::Parse(bad), Platform::FormatException);
    }
}
