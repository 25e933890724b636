/*
 * Checks text built from a format string with items of the form {index,alignment:format}, where
 * the culture decides separators, digits and date order. The table of cases goes through
 * CompositeFormatter::Format with an argument list, the other tests through the free Format
 * function, with or without a leading culture. Malformed strings and missing arguments must raise
 * FormatException, each with its own message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/culture/CompositeFormatter.h"

using namespace Platform;

namespace {

class CompositeFormatterTest : public ::testing::Test {
protected:
    static const CultureInfo& Culture(const char* name) { return CultureCatalog::GetCulture(name); }
};

TEST_F(CompositeFormatterTest, ItemsAreReplacedInTheGivenCulture) {
    // Alignment is a minimum width: 5 pads 42 on the left, -5 on the right, and 12345 at width 2
    // is not cut. It counts characters, not bytes, so "äöü" at width 4 gets one space. Doubled
    // braces stand for one: "{{{0}}}" reads as "{{", "{0}", "}}" and gives "{1}".
    const struct {
        const char* culture;
        const char* format;
        std::vector<FormatArgument> args;
        const char* expected;
    } cases[] = {
        {"en-US", "{0} of {1}", {3, 10}, "3 of 10"},
        {"en-US", "{1} before {0}", {"a", "b"}, "b before a"},
        {"en-US", "{0}{0}", {7}, "77"},
        {"en-US", "no items", {}, "no items"},
        {"en-US", "", {1}, ""},
        {"en-US", "{0:N0} coins", {1234567}, "1,234,567 coins"},
        {"de-DE", "{0:N0} Münzen", {1234567}, "1.234.567 Münzen"},
        {"de-DE", "{0:N2} / {1:F2}", {1234.5, 0.125}, "1.234,50 / 0,13"},
        {"fr-FR", "{0:0.##} km", {2.5}, "2,5 km"},
        {"en-US", "Level {0:D2}", {7}, "Level 07"},
        {"en-US", "{0:P0} done", {0.5}, "50% done"},
        {"de-DE", "{0:P0} fertig", {0.5}, "50\u00A0% fertig"},
        {"ar", "{0:N0}", {1234567}, "١٬٢٣٤٬٥٦٧"},
        {"en-US", "{0:d}", {DateTimeFields{2024, 3, 5}}, "3/5/2024"},
        {"de-DE", "{0:d}", {DateTimeFields{2024, 3, 5}}, "05.03.2024"},
        {"en-US", "[{0,5}]", {42}, "[   42]"},
        {"en-US", "[{0,-5}]", {42}, "[42   ]"},
        {"en-US", "[{0,5:N1}]", {1.25}, "[  1.3]"},
        {"en-US", "[{0,2}]", {12345}, "[12345]"},
        {"en-US", "[{0,4}]", {"äöü"}, "[ äöü]"},
        {"en-US", "[{0 , -3 :D2}]", {5}, "[05 ]"},
        {"en-US", "{{{0}}}", {1}, "{1}"},
        {"en-US", "{{0}} }}{{", {1}, "{0} }{"},
        {"en-US", "{0:}", {1.5}, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.format + "\"");
        // Exact ties round away from zero: 0.125 with F2 gives 0,13 and 1.25 with N1 gives 1.3.
        EXPECT_EQ(CompositeFormatter::Format(Culture(c.culture), c.format, c.args), c.expected);
    }
}

TEST_F(CompositeFormatterTest, ArgumentKinds) {
    const CultureInfo& culture = Culture("en-US");
    const std::string owned = "owned";
    // Typed as const char* to test a null text pointer apart from the bare nullptr argument; both
    // come out empty.
    const char* nullText = nullptr;
    EXPECT_EQ(Format(culture, "{0}|{1}|{2}|{3}", true, false, 'x', nullptr), "True|False|x|");
    EXPECT_EQ(Format(culture, "{0}|{1}|{2}", owned, std::string_view("view"), nullText), "owned|view|");
    // std::int8_t is usually a character type in C++, yet it has to print as the number -8, unlike
    // the 'x' above.
    EXPECT_EQ(Format(culture, "{0}|{1}|{2}", std::int8_t{-8}, std::uint16_t{65535}, 2.5f), "-8|65535|2.5");
    EXPECT_EQ(Format(culture, "{0:N2}|{1:N2}", "text ignores formats", true), "text ignores formats|True");
    EXPECT_EQ(Format(culture, "{0}", TimeSpan::FromMinutes(90)), "01:30:00");
}

TEST_F(CompositeFormatterTest, WithoutACultureTheProcessDefaultIsUsed) {
    CultureCatalog::SetDefaultCulture(&Culture("de-DE"));
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
    // The second switch shows that the default is read at each call and not remembered from the
    // first.
    CultureCatalog::SetDefaultCulture(&Culture("en-US"));
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1,234.5");
}

TEST_F(CompositeFormatterTest, MalformedFormatStringsAreRejected) {
    // Spaces are accepted after the index, as in "{0 , -3 :D2}" above, but not before it. In
    // "{0}}" the item is complete and the lone closing brace is the error.
    for (const char* format : {"{", "}", "{0", "{0}}", "x } y", "{}", "{ 0}", "{a}", "{-1}", "{0,}", "{0,-}",
                               "{0:N2", "{0:{N2}}", "{0 x}", "{0,5 x}", "{1000000}", "{0,1000000}"}) {
        SCOPED_TRACE(format);
        try {
            Format(Culture("en-US"), format, 1);
            ADD_FAILURE() << "no error";
        } catch (const FormatException& error) {
            // An index as large as 1000000 also gets this message, not the one about the argument
            // list.
            EXPECT_STREQ(error.what(), "Input string was not in a correct format.");
        }
    }
}

TEST_F(CompositeFormatterTest, AnItemBeyondTheArgumentsIsRejected) {
    // With two arguments the valid indexes are 0 and 1. A good first item does not save "{0} {5}":
    // the whole call fails.
    for (const char* format : {"{2}", "{0} {5}"}) {
        SCOPED_TRACE(format);
        try {
            Format(Culture("en-US"), format, 1, 2);
            ADD_FAILURE() << "no error";
        } catch (const FormatException& error) {
            EXPECT_STREQ(error.what(),
                         "Index (zero based) must be greater than or equal to zero and less than the size of the "
                         "argument list.");
        }
    }
    EXPECT_THROW(Format(Culture("en-US"), "{0}"), FormatException);
}

TEST_F(CompositeFormatterTest, ArgumentFormatErrorsPropagate) {
    // D takes whole numbers only, so 1.5 is refused. The date case below shows that an error of
    // another type comes through as it is, not turned into a FormatException.
    EXPECT_THROW(Format(Culture("en-US"), "{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format(Culture("en-US"), "{0:zzz}", DateTimeFields{2024, 1, 1}), NotSupportedException);
}

}  // namespace
