/*
 * Checks how numbers become text for a culture and a format string, covering standard formats, the
 * general format and custom placeholder patterns. The tables are lists of Case rows that
 * ExpectFormats runs through FormatArgument and a culture looked up by name. The C++ type of a
 * value is part of the input, because integer width and float precision change the result. A last
 * test covers formats that must fail with one fixed message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"

using namespace Platform;

namespace {

// The argument keeps the type it was built from, so a row must spell out std::int16_t or a float
// suffix when width or precision matters.
struct Case {
    const char* culture;
    const char* format;
    FormatArgument value;
    const char* expected;
};

// A failed row is reported with its culture and format, and the remaining rows still run.
void ExpectFormats(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.format + "\"");
        EXPECT_EQ(c.value.ToString(CultureCatalog::GetCulture(c.culture), c.format), c.expected);
    }
}

// Ties round away from zero: 2.5 gives "3", -2.5 gives "-3" and 0.125 gives "0.13", all values
// that binary stores exactly. Hex shows two's complement at the width of the type, so -1 is "FFFF"
// as a 16-bit value and "FFFFFFFF" as an int. The precision of D counts digits without the sign.
// The smallest 64-bit value is written as a subtraction because its magnitude does not fit a
// signed literal.
TEST(NumberFormatter, StandardFormatsUseTheCulturesSymbols) {
    ExpectFormats({
        {"en-US", "N0", 1234567, "1,234,567"},
        {"de-DE", "N0", 1234567, "1.234.567"},
        {"fr-FR", "N0", 1234567, "1\u202F234\u202F567"},
        {"hi-IN", "N0", 1234567, "12,34,567"},
        {"ar", "N0", 1234567, "١٬٢٣٤٬٥٦٧"},
        {"es-ES", "N0", 1234, "1.234"},
        {"", "N0", 1234567, "1,234,567"},
        {"en-US", "N", 1234.5, "1,234.50"},
        {"en-US", "N2", -1234.567, "-1,234.57"},
        {"de-DE", "N2", -1234.567, "-1.234,57"},
        {"en-US", "N2", 7, "7.00"},
        {"en-US", "F2", 3.14159, "3.14"},
        {"de-DE", "F2", 1234.5, "1234,50"},
        {"en-US", "F0", 2.5, "3"},
        {"en-US", "F0", -2.5, "-3"},
        {"en-US", "F2", 0.125, "0.13"},
        {"en-US", "F", 1.0, "1.00"},
        {"en-US", "F2", -0.001, "-0.00"},
        {"en-US", "P0", 0.256, "26%"},
        {"de-DE", "P0", 0.256, "26\u00A0%"},
        {"en-US", "P1", 0.5, "50.0%"},
        {"en-US", "D2", 7, "07"},
        {"en-US", "D5", -42, "-00042"},
        {"en-US", "D", std::int64_t{-9'223'372'036'854'775'807} - 1, "-9223372036854775808"},
        {"en-US", "D", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"ar", "D3", 7, "٠٠٧"},
        {"en-US", "E2", 12345.678, "1.23E+004"},
        {"en-US", "e3", -0.00012345, "-1.235e-004"},
        {"de-DE", "E", 1.5, "1,500000E+000"},
        {"en-US", "X", 255, "FF"},
        {"en-US", "x8", 255, "000000ff"},
        {"en-US", "X", -1, "FFFFFFFF"},
        {"en-US", "X", std::int16_t{-1}, "FFFF"},
        {"en-US", "X", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
    });
}

// The output is the shortest text that reads back as the same value in its own type, so 0.1f gives
// "0.1" and not the longer digits of its double value. Scientific notation starts at 1e15 and at
// 0.00001. With G3 it starts once the exponent reaches the precision: 12345 has exponent 4, hence
// "1.23E+04". NaN and infinity ignore digits and placeholders.
TEST(NumberFormatter, GeneralFormatIsShortestRoundTrip) {
    ExpectFormats({
        {"en-US", "", 1.5, "1.5"},
        {"de-DE", "", 1.5, "1,5"},
        {"en-US", "", 0.1 + 0.2, "0.30000000000000004"},
        {"en-US", "", 0.1f, "0.1"},
        {"en-US", "", 1234567, "1234567"},
        {"en-US", "", -0.0, "-0"},
        {"en-US", "", 123456789012345.0, "123456789012345"},
        {"en-US", "", 1e15, "1E+15"},
        {"en-US", "", 0.0001, "0.0001"},
        {"en-US", "", 0.00001, "1E-05"},
        {"en-US", "g", 1e20, "1e+20"},
        {"en-US", "G3", 12345, "1.23E+04"},
        {"en-US", "G3", 1.23456, "1.23"},
        {"en-US", "R", 2.0 / 3.0, "0.6666666666666666"},
        {"en-US", "", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"en-US", "N2", std::numeric_limits<double>::infinity(), "∞"},
        {"en-US", "0.00", -std::numeric_limits<double>::infinity(), "-∞"},
    });
}

// Commas at the end of the integer part each divide by 1000, so "0,," turns 123456789 into "123".
// Sections stand for positive, negative and zero, and zero is judged after rounding: 0.4 under "0"
// becomes 0 and prints "zero". A filled negative section supplies its own sign, while an empty one
// falls back to the first section with a minus, as in "-5". That minus goes before leading
// literals, giving "-x3x". Two integer placeholders in an exponent pattern keep two digits before
// the point: 12345 becomes "12.3E3".
TEST(NumberFormatter, CustomFormatsPlaceDigitsIntoPlaceholders) {
    ExpectFormats({
        {"en-US", "0.##", 1.5, "1.5"},
        {"en-US", "0.##", 1.0, "1"},
        {"en-US", "0.##", 1.006, "1.01"},
        {"de-DE", "0.##", 1.25, "1,25"},
        {"en-US", "00", 7, "07"},
        {"en-US", "#.##", 0, ""},
        {"en-US", ".00", 12.5, "12.50"},
        {"en-US", "#,##0.00", 1234567.891, "1,234,567.89"},
        {"de-DE", "#,##0.00", 1234567.891, "1.234.567,89"},
        {"hi-IN", "#,##0", 1234567, "12,34,567"},
        {"en-US", "#,#", 1234567, "1,234,567"},
        {"en-US", "0,,", 123456789, "123"},
        {"en-US", "0,.0", 1500, "1.5"},
        {"en-US", "(###) ###-####", std::int64_t{5551234567}, "(555) 123-4567"},
        {"en-US", "0%", 0.256, "26%"},
        {"en-US", "0.0\u2030", 0.0123, "12.3\u2030"},
        {"en-US", "0.0E+0", 12345, "1.2E+4"},
        {"en-US", "0.###e-00", 0.000123, "1.23e-04"},
        {"en-US", "00.0E0", 12345, "12.3E3"},
        {"en-US", "#,##0;(#,##0);zero", -1234, "(1,234)"},
        {"en-US", "#,##0;(#,##0);zero", 0, "zero"},
        {"en-US", "0;(0);zero", 0.4, "zero"},
        {"en-US", "0;;zero", -5, "-5"},
        {"en-US", "0.00", -0.001, "-0.00"},
        {"en-US", "0 'pts'", 12, "12 pts"},
        {"en-US", "0 \"#\"", 12, "12 #"},
        {"en-US", "\\#0", 12, "#12"},
        {"en-US", "x0x", -3, "-x3x"},
        {"ar", "0.0", 2.5, "٢٫٥"},
    });
}

// D and X need an integer, so 1.5 is refused instead of being rounded. "C" and a precision of 1000
// are refused too, with the same message as an unknown letter.
TEST(NumberFormatter, FormatsTheValueKindDoesNotHaveAreRejected) {
    const CultureInfo& culture = CultureCatalog::GetCulture("en-US");
    const struct {
        const char* format;
        FormatArgument value;
    } cases[] = {{"D", 1.5}, {"X", 1.5}, {"D2", 1.5f}, {"Q", 1}, {"C", 1}, {"N1000", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            c.value.ToString(culture, c.format);
            // Reached when formatting returned normally. It is not fatal, so the other rows are
            // still tried.
            ADD_FAILURE() << "no error";
        } catch (const FormatException& error) {
            EXPECT_STREQ(error.what(), "Format specifier was invalid.");
        }
    }
}

}  // namespace
