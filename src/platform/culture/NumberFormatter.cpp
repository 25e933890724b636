#include "platform/culture/NumberFormatter.h"

#include <cstdlib>
#include <optional>

#include <unicode/numberformatter.h>

#include "platform/culture/CultureData.h"
#include "platform/culture/CustomNumberFormatter.h"
#include "platform/culture/DecimalDigits.h"
#include "platform/culture/FormatErrors.h"
#include "platform/culture/IcuSupport.h"

namespace Platform {
namespace {

// Precision beyond this is refused: ICU's limit for fraction digits.
constexpr int MaxPrecision = 999;
// Fraction digits of "N", "F" and "P" without a precision.
constexpr int DefaultFractionDigits = 2;
// Significant digits below which "G" without a precision never switches to exponent notation.
constexpr int DoubleGeneralDigits = 15;
constexpr int SingleGeneralDigits = 7;

struct StandardFormat {
    char Letter;
    int Precision;  // -1 when not given
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter followed by up to nine digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', -1};
    if (!IsAsciiLetter(format[0]) || format.size() > 10) return std::nullopt;
    const std::string_view digits = format.substr(1);
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    if (digits.empty()) return StandardFormat{format[0], -1};
    const int precision = std::atoi(std::string(digits).c_str());
    if (precision > MaxPrecision) throw FormatErrors::BadSpecifier();
    return StandardFormat{format[0], precision};
}

std::string Sign(const DecimalDigits& number, const CultureData& culture) {
    return number.Negative ? culture.MinusSign() : std::string();
}

std::string ExponentText(int exponent, std::size_t minDigits, bool alwaysSign, const CultureData& culture) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    const std::string sign = exponent < 0 ? culture.MinusSign() : (alwaysSign ? culture.PlusSign() : std::string());
    return sign + culture.LocalizeDigits(digits);
}

// Integer part, then every remaining digit after the separator; no grouping.
std::string PlainText(const DecimalDigits& number, const CultureData& culture) {
    std::string integer = number.IntegerPart();
    std::string out = culture.LocalizeDigits(integer.empty() ? "0" : integer);
    const int fractionDigits = static_cast<int>(number.Digits.size()) - number.Scale;
    if (fractionDigits > 0)
        out += culture.DecimalSeparator() + culture.LocalizeDigits(number.FractionPart(fractionDigits));
    return out;
}

std::string FormatDecimal(const DecimalDigits& number, int precision, const CultureData& culture) {
    std::string digits = number.IntegerPart();
    if (digits.empty()) digits = "0";
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return Sign(number, culture) + culture.LocalizeDigits(digits);
}

// "d.ddd" + exponent: `fractionDigits` fixes the digits after the separator, -1 shows all there are.
std::string ScientificText(const DecimalDigits& number, int fractionDigits, char exponentLetter,
                           std::size_t exponentDigits, const CultureData& culture) {
    const std::string digits = number.IsZero() ? std::string("0") : number.Digits;
    std::string fraction = digits.substr(1);
    if (fractionDigits >= 0) fraction.resize(static_cast<std::size_t>(fractionDigits), '0');
    std::string out = Sign(number, culture) + culture.LocalizeDigits(digits.substr(0, 1));
    if (!fraction.empty()) out += culture.DecimalSeparator() + culture.LocalizeDigits(fraction);
    const int exponent = number.IsZero() ? 0 : number.Scale - 1;
    return out + exponentLetter + ExponentText(exponent, exponentDigits, true, culture);
}

// "G": the shortest digits (or `precision` significant ones), in exponent notation only when the
// number is too large for the digits shown or smaller than 0.0001.
std::string FormatGeneral(DecimalDigits number, StandardFormat format, int generalDigits, const CultureData& culture) {
    const bool isInteger = number.NumberKind == DecimalDigits::Kind::Integer;
    if (format.Precision <= 0 && isInteger) return FormatDecimal(number, 0, culture);
    int maxDigits = std::max(static_cast<int>(number.Digits.size()), generalDigits);
    if (format.Precision > 0) {
        number.RoundToDigits(format.Precision);
        maxDigits = format.Precision;
    }
    if (number.Scale > maxDigits || number.Scale < -3) {
        const char letter = format.Letter == 'g' ? 'e' : 'E';
        return ScientificText(number, -1, letter, 2, culture);
    }
    return Sign(number, culture) + PlainText(number, culture);
}

std::string FormatScientific(DecimalDigits number, StandardFormat format, const CultureData& culture) {
    const int precision = format.Precision < 0 ? 6 : format.Precision;
    number.RoundToDigits(precision + 1);
    return ScientificText(number, precision, format.Letter, 3, culture);
}

// "F", "N" and "P" follow ICU's patterns of the culture (sign placement, percent spacing, grouping).
std::string FormatWithIcu(const DecimalDigits& number, StandardFormat format, const CultureData& culture) {
    using icu::number::Precision;
    using icu::number::Scale;
    const int fraction = format.Precision < 0 ? DefaultFractionDigits : format.Precision;
    // Half away from zero, as players expect 2.5 to show as 3.
    icu::number::UnlocalizedNumberFormatter settings = icu::number::NumberFormatter::with()
                                                           .precision(Precision::fixedFraction(fraction))
                                                           .roundingMode(UNUM_ROUND_HALFUP);
    switch (Upper(format.Letter)) {
        case 'F': settings = settings.grouping(UNUM_GROUPING_OFF); break;
        case 'N': settings = settings.grouping(UNUM_GROUPING_ON_ALIGNED); break;
        default:
            settings = settings.grouping(UNUM_GROUPING_ON_ALIGNED)
                           .unit(icu::NoUnit::percent())
                           .scale(Scale::powerOfTen(2));
            break;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::string decimal = number.ToDecimalString();
    const icu::number::FormattedNumber result = settings.locale(culture.NumberLocale()).formatDecimal(decimal, status);
    icu::UnicodeString text = result.toString(status);
    IcuSupport::ThrowIfFailed(status, "Number formatting");
    return IcuSupport::ToUtf8(text);
}

std::string FormatDigits(const DecimalDigits& number, std::string_view format, int generalDigits,
                         const CultureData& culture) {
    if (number.NumberKind == DecimalDigits::Kind::NaN) return culture.NaNSymbol();
    if (number.NumberKind == DecimalDigits::Kind::Infinity) return Sign(number, culture) + culture.InfinitySymbol();
    const auto standard = ParseStandard(format);
    if (!standard) return CustomNumberFormatter::Format(number, format, culture);
    const bool isInteger = number.NumberKind == DecimalDigits::Kind::Integer;
    switch (Upper(standard->Letter)) {
        case 'D':
            if (!isInteger) throw FormatErrors::BadSpecifier();
            return FormatDecimal(number, standard->Precision, culture);
        case 'R':
            if (isInteger) return FormatDecimal(number, 0, culture);
            return FormatGeneral(number, {standard->Letter == 'r' ? 'g' : 'G', -1}, generalDigits, culture);
        case 'G': return FormatGeneral(number, *standard, generalDigits, culture);
        case 'E': return FormatScientific(number, *standard, culture);
        case 'F':
        case 'N':
        case 'P': return FormatWithIcu(number, *standard, culture);
        default: throw FormatErrors::BadSpecifier();
    }
}

std::optional<std::string> TryFormatHex(std::uint64_t raw, std::string_view format) {
    const auto standard = ParseStandard(format);
    if (!standard || Upper(standard->Letter) != 'X') return std::nullopt;
    const char* alphabet = standard->Letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), alphabet[raw & 0xF]);
        raw >>= 4;
    } while (raw != 0);
    if (static_cast<int>(digits.size()) < standard->Precision)
        digits.insert(0, static_cast<std::size_t>(standard->Precision) - digits.size(), '0');
    return digits;
}

}  // namespace

std::string NumberFormatter::FormatInteger(std::int64_t value, int bits, std::string_view format,
                                           const CultureData& culture) {
    std::uint64_t raw = static_cast<std::uint64_t>(value);
    if (bits > 0 && bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
    if (auto hex = TryFormatHex(raw, format)) return *hex;
    return FormatDigits(DecimalDigits::FromInt64(value), format, 0, culture);
}

std::string NumberFormatter::FormatInteger(std::uint64_t value, int /*bits*/, std::string_view format,
                                           const CultureData& culture) {
    if (auto hex = TryFormatHex(value, format)) return *hex;
    return FormatDigits(DecimalDigits::FromUInt64(value), format, 0, culture);
}

std::string NumberFormatter::FormatDouble(double value, std::string_view format, const CultureData& culture) {
    return FormatDigits(DecimalDigits::FromDouble(value), format, DoubleGeneralDigits, culture);
}

std::string NumberFormatter::FormatSingle(float value, std::string_view format, const CultureData& culture) {
    return FormatDigits(DecimalDigits::FromSingle(value), format, SingleGeneralDigits, culture);
}

}  // namespace Platform
