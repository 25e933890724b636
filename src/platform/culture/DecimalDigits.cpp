#include "platform/culture/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Platform {
namespace {

void StripTrailingZeros(DecimalDigits& number) {
    const auto last = number.Digits.find_last_not_of('0');
    number.Digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.Digits.empty()) number.Scale = 0;
}

// Reads std::to_chars' scientific form "d.ddde±xx" (sign already removed).
template <class Float>
DecimalDigits FromFloating(Float value) {
    DecimalDigits number;
    number.NumberKind = DecimalDigits::Kind::FloatingPoint;
    number.Negative = std::signbit(value);
    if (std::isnan(value)) {
        number.NumberKind = DecimalDigits::Kind::NaN;
        number.Negative = false;
        return number;
    }
    if (std::isinf(value)) {
        number.NumberKind = DecimalDigits::Kind::Infinity;
        return number;
    }
    if (value == 0) return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt))
        if (c != '.') number.Digits += c;
    number.Scale = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
    StripTrailingZeros(number);
    return number;
}

}  // namespace

DecimalDigits DecimalDigits::FromUInt64(std::uint64_t value) {
    DecimalDigits number;
    if (value == 0) return number;
    number.Digits = std::to_string(value);
    number.Scale = static_cast<int>(number.Digits.size());
    StripTrailingZeros(number);
    return number;
}

DecimalDigits DecimalDigits::FromInt64(std::int64_t value) {
    // Negating in unsigned arithmetic keeps INT64_MIN representable.
    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    DecimalDigits number = FromUInt64(magnitude);
    number.Negative = value < 0;
    return number;
}

DecimalDigits DecimalDigits::FromDouble(double value) { return FromFloating(value); }

DecimalDigits DecimalDigits::FromSingle(float value) { return FromFloating(value); }

void DecimalDigits::RoundToDigits(int count) {
    if (!IsFinite() || count >= static_cast<int>(Digits.size())) return;
    const bool roundUp = count >= 0 && Digits[static_cast<std::size_t>(count)] >= '5';
    Digits.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (roundUp) {
        while (!Digits.empty() && Digits.back() == '9') Digits.pop_back();
        if (Digits.empty()) {
            Digits = "1";
            ++Scale;
        } else {
            ++Digits.back();
        }
    }
    StripTrailingZeros(*this);
    if (Digits.empty() && NumberKind == Kind::Integer) Negative = false;
}

std::string DecimalDigits::IntegerPart() const {
    if (Scale <= 0) return {};
    std::string part = Digits.substr(0, std::min(Digits.size(), static_cast<std::size_t>(Scale)));
    part.resize(static_cast<std::size_t>(Scale), '0');
    return part;
}

std::string DecimalDigits::FractionPart(int count) const {
    std::string part;
    part.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        const long at = static_cast<long>(Scale) + i;
        part += (at >= 0 && at < static_cast<long>(Digits.size())) ? Digits[static_cast<std::size_t>(at)] : '0';
    }
    return part;
}

std::string DecimalDigits::ToDecimalString() const {
    if (NumberKind == Kind::NaN) return "NaN";
    std::string text = Negative ? "-" : "";
    if (NumberKind == Kind::Infinity) return text + "Infinity";
    if (IsZero()) return text + "0";
    text += Digits[0];
    if (Digits.size() > 1) text += "." + Digits.substr(1);
    return text + "E" + std::to_string(Scale - 1);
}

}  // namespace Platform
