#pragma once
// Unicode general categories of UTF-16 code units and a filter that refuses chosen categories
// (text in units: platform/core/Utf16.h).
#include <initializer_list>
#include <set>

namespace Platform {

/// The general categories, in the order of the two-letter names Lu Ll Lt Lm Lo Mn Mc Me Nd Nl No
/// Zs Zl Zp Cc Cf Cs Co Pc Pd Ps Pe Pi Pf Po Sm Sc Sk So Cn.
enum class UnicodeCategory {
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

/// The category of one UTF-16 unit: either half of a surrogate pair is Surrogate, whatever the
/// pair stands for.
UnicodeCategory GetUnicodeCategory(char16_t unit);

/// Accepts every unit whose category is not among the refused ones.
class UnicodeCategoryFilter {
public:
    UnicodeCategoryFilter(std::initializer_list<UnicodeCategory> refused) : _refused(refused) {}
    bool Accepts(char16_t unit) const { return !_refused.contains(GetUnicodeCategory(unit)); }

private:
    std::set<UnicodeCategory> _refused;
};

}  // namespace Platform
