// General categories of UTF-16 units and the category filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/culture/UnicodeCategory.h"

namespace {

using Platform::UnicodeCategory;

TEST(UnicodeCategoryTest, UnitsHaveTheirGeneralCategory) {
    struct Case {
        char16_t unit;
        UnicodeCategory category;
    };
    const std::vector<Case> cases{
        {u'A', UnicodeCategory::UppercaseLetter},        {u'\u00E9', UnicodeCategory::LowercaseLetter},
        {u'\u01C5', UnicodeCategory::TitlecaseLetter},    {u'\u02B0', UnicodeCategory::ModifierLetter},
        {u'\u4E2D', UnicodeCategory::OtherLetter},        {u'\u0301', UnicodeCategory::NonSpacingMark},
        {u'\u0903', UnicodeCategory::SpacingCombiningMark}, {u'\u20DD', UnicodeCategory::EnclosingMark},
        {u'7', UnicodeCategory::DecimalDigitNumber},      {u'\u2163', UnicodeCategory::LetterNumber},
        {u'\u00BD', UnicodeCategory::OtherNumber},        {u' ', UnicodeCategory::SpaceSeparator},
        {u'\u2028', UnicodeCategory::LineSeparator},      {u'\u2029', UnicodeCategory::ParagraphSeparator},
        {u'\n', UnicodeCategory::Control},                {u'\u200D', UnicodeCategory::Format},
        {char16_t(0xD83D), UnicodeCategory::Surrogate},      {char16_t(0xDE00), UnicodeCategory::Surrogate},
        {u'\uE000', UnicodeCategory::PrivateUse},         {u'_', UnicodeCategory::ConnectorPunctuation},
        {u'-', UnicodeCategory::DashPunctuation},         {u'(', UnicodeCategory::OpenPunctuation},
        {u')', UnicodeCategory::ClosePunctuation},        {u'\u00AB', UnicodeCategory::InitialQuotePunctuation},
        {u'\u00BB', UnicodeCategory::FinalQuotePunctuation}, {u'!', UnicodeCategory::OtherPunctuation},
        {u'+', UnicodeCategory::MathSymbol},              {u'\u20AC', UnicodeCategory::CurrencySymbol},
        {u'^', UnicodeCategory::ModifierSymbol},          {u'\u00A9', UnicodeCategory::OtherSymbol},
        {u'\u0378', UnicodeCategory::OtherNotAssigned},
    };
    for (const auto& c : cases) {
        // The cast makes a failure show the unit as a decimal number, such as 65 for 'A', which
        // also works for units that cannot be printed.
        SCOPED_TRACE(static_cast<int>(c.unit));
        EXPECT_EQ(c.category, Platform::GetUnicodeCategory(c.unit));
    }
}

// The constructor lists the categories to refuse, and a unit of another category is accepted.
TEST(UnicodeCategoryTest, TheFilterRefusesExactlyItsCategories) {
    const Platform::UnicodeCategoryFilter filter{UnicodeCategory::NonSpacingMark, UnicodeCategory::OtherSymbol};
    EXPECT_FALSE(filter.Accepts(u'\u0301'));
    EXPECT_FALSE(filter.Accepts(u'\u00A9'));
    // A caret is a ModifierSymbol, so refusing OtherSymbol must not spread to the other symbol
    // categories.
    EXPECT_TRUE(filter.Accepts(u'^'));
    // Half of a pair is judged by itself as a Surrogate. It passes here even though U+1F600, which
    // starts with this unit, is an OtherSymbol.
    EXPECT_TRUE(filter.Accepts(char16_t(0xD83D)));
    EXPECT_TRUE(filter.Accepts(u'a'));
}

}  // namespace
