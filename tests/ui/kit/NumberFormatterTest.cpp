// The letter notation and the metric-prefix form of amounts, and their use as a format provider.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "ui/kit/AANotationNumberFormatter.h"
#include "ui/kit/UnitsTableNumberFormatter.h"

namespace {

using Wendax::UI::AANotationNumberFormatter;
using Wendax::UI::SINumberFormatter;

// Digits are cut downwards, not rounded to the nearest: 1999 is 1.999 thousands and reads 1.9K,
// while -1550 is -1.55 thousands and goes down to -1.6K, where a cut towards zero would give
// -1.5K. A magnitude below one reads as a bare 0, without a sign. From 1000 to the fifth power on,
// the suffix is a pair of letters that counts like an odometer: power 5 is AA, power 30 is 25
// steps later at AZ, and power 31 carries to BA.
TEST(AANotationNumberFormatter, CutsToItsDigitsWithALetterPerThousand) {
    const auto& formatter = AANotationNumberFormatter::Default();
    // Comparing addresses, not values: the default is one shared instance.
    EXPECT_EQ(&formatter, &AANotationNumberFormatter::Default());
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {0.5, "0"},          {-0.7, "0"},       {5, "5"},
        {12.345, "12.3"},  {999.95, "999.9"},   {1000, "1K"},      {1500, "1.5K"},
        {1999, "1.9K"},    {999999, "999.9K"},  {2.5e9, "2.5B"},   {1e12, "1T"},
        {1e15, "1AA"},     {1e18, "1AB"},       {-1500, "-1.5K"},  {-1550, "-1.6K"},
        {-999, "-999"},    {1e6, "1M"},         {std::pow(1000.0, 30), "1AZ"}, {std::pow(1000.0, 31), "1BA"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(formatter.FormatNumber(value), text);
    }
    // A digit count given with the call replaces the formatter's own. With none, 1.5 thousands is
    // cut to 1 and not rounded to 2.
    EXPECT_EQ(formatter.FormatNumber(1500.0, 0), "1K");
    EXPECT_EQ(formatter.FormatNumber(1234.0, 2), "1.23K");
    EXPECT_EQ(formatter.FormatNumber(1e15, 1, false), "1aa");
    EXPECT_EQ(formatter.FormatNumber(std::int64_t{2500}), "2.5K");
}

TEST(AANotationNumberFormatter, PicksTheThousandsPowerFromExactPowersNotLogarithms) {
    const auto& formatter = AANotationNumberFormatter::Default();
    // A logarithm quotient reads these as the next power up.
    EXPECT_EQ(formatter.FormatNumber(999.9999999999999), "999.9");
    // The largest double below a million still belongs to the thousands, so the cut leaves 999.9K.
    EXPECT_EQ(formatter.FormatNumber(std::nextafter(1e6, 0.0)), "999.9K");
    EXPECT_EQ(formatter.FormatNumber(1e9), "1B");
    // The power is picked by magnitude, so a negative amount gets the same suffix as its positive
    // twin.
    EXPECT_EQ(formatter.FormatNumber(-1e12), "-1T");
}

// The expected texts use a decimal point, so the static default culture is pinned to en-US and
// cleared again after each test, which keeps the setting from leaking into others.
class SINumberFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("en-US")); }
    void TearDown() override { Platform::CultureCatalog::SetDefaultCulture(nullptr); }
};

TEST_F(SINumberFormatterTest, RoundsTiesToEvenAndLeavesUncoveredValuesUnrounded) {
    const auto& formatter = SINumberFormatter::Default();
    EXPECT_EQ(&formatter, &SINumberFormatter::Default());
    // Three decimals at most: 2062.5 is 2.0625 thousands, a tie that goes to the even 2.062.
    // Amounts from 1 up to 1000 have no prefix and keep all their decimals, as 12.3456 shows. Past
    // the ends of the table the last prefix is kept: 1e27 reads 1000Y and 1e-30 rounds to 0y. The
    // micro sign expected here is the Greek letter mu, U+03BC.
    const std::pair<double, const char*> cases[] = {
        {1500, "1.5k"},      {1234567, "1.235M"}, {2062.5, "2.062k"}, {999, "999"},   {12.3456, "12.3456"},
        {0.5, "500m"},       {0.0015, "1.5m"},    {1e-30, "0y"},      {0, "0"},       {1e27, "1000Y"},
        {-1500, "-1.5k"},    {2e-6, "2\u03bc"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(formatter.FormatNumber(value), text);
    }
    EXPECT_EQ(formatter.FormatNumber(1500.0, 0), "2k");
}

TEST_F(SINumberFormatterTest, AFractionFreeTableHasNoRecordBelowOne) {
    Wendax::UI::UnitsTableNumberFormatter formatter({{1e6, "M"}, {1e3, "k"}});
    // With no record for fractions the value prints plainly, where the default table would turn
    // 0.5 into 500m.
    EXPECT_EQ(formatter.FormatNumber(0.25), "0.25");
    EXPECT_EQ(formatter.FormatNumber(2500000.0), "2.5M");
    EXPECT_EQ(formatter.FormatNumber(999.0), "999");
}

TEST_F(SINumberFormatterTest, FormatsNumericArgumentsOfAnNFormatAndRejectsOthers) {
    const auto& formatter = AANotationNumberFormatter::Default();
    const Platform::FormatArgument number(1234), real(1234.5), text("abc"), flag(true);
    EXPECT_EQ(formatter.Format("N", &number), "1.2K");
    EXPECT_EQ(formatter.Format("N2", &real), "1.23K");
    EXPECT_EQ(formatter.Format("Nx", &real), "1.2K") << "unreadable digits take the own setting";
    // A format that doesn't start with N gets the ordinary number formatting, here padding to five
    // digits.
    EXPECT_EQ(formatter.Format("D5", &number), "01234");
    EXPECT_EQ(formatter.Format("", &text), "abc");
    // A missing argument is an empty text under an empty format, but an error under N, which needs
    // a number.
    EXPECT_EQ(formatter.Format("", nullptr), "");
    EXPECT_THROW(formatter.Format("N", nullptr), Platform::ArgumentNullException);
    // Caught by hand because the message is checked along with the type.
    try {
        formatter.Format("N1", &flag);
        FAIL() << "a flag is not a number";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "The type 'System.Boolean' is not supported.");
    }
}

}  // namespace
