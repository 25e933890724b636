#pragma once
// The short letter form of amounts: 1.5K, 2M, 7.3B, 1T, then 1AA, 1AB, …
#include <cstdint>
#include <string>

#include "ui/kit/BaseNumberFormatter.h"

namespace Wendax::UI {

/// Stateless apart from its two settings; the shared instance is Default(). Any thread.
class AANotationNumberFormatter : public BaseNumberFormatter {
public:
    static constexpr char UpperCaseUnits[4] = {'K', 'M', 'B', 'T'};
    static constexpr char LowerCaseUnits[4] = {'k', 'm', 'b', 't'};
    static constexpr char UpperCaseA = 65;
    static constexpr char LowerCaseA = 97;

    /// One fractional digit, upper case; the same object on every call.
    static const AANotationNumberFormatter& Default();

    using BaseNumberFormatter::FormatNumber;
    /// A negative count takes FractionalDigits.
    std::string FormatNumber(double value, std::int32_t fractionalDigits = -1) const override;
    /// Below 1 in magnitude "0"; otherwise the value in its power of a thousand, cut (floor) to
    /// `fractionalDigits`, with no letter, K/M/B/T, or a two-letter code from AA for 10^15 on.
    std::string FormatNumber(double value, std::int32_t fractionalDigits, bool upperCase) const;

    std::int32_t FractionalDigits = 1;
    bool UpperCase = true;
};

}  // namespace Wendax::UI
