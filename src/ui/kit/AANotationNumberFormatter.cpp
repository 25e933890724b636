#include "ui/kit/AANotationNumberFormatter.h"

#include <charconv>
#include <cmath>

namespace Wendax::UI {

namespace {

// The invariant general form: shortest round-trip digits, no exponent at these magnitudes.
std::string GeneralText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace

const AANotationNumberFormatter& AANotationNumberFormatter::Default() {
    static const AANotationNumberFormatter instance;
    return instance;
}

std::string AANotationNumberFormatter::FormatNumber(double value, std::int32_t fractionalDigits) const {
    return FormatNumber(value, fractionalDigits < 0 ? FractionalDigits : fractionalDigits, UpperCase);
}

std::string AANotationNumberFormatter::FormatNumber(double value, std::int32_t fractionalDigits, bool upperCase) const {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1.0) || std::isinf(magnitude)) return "0";
    auto exponent = static_cast<std::int64_t>(std::log(magnitude) / std::log(1000.0));
    // The quotient of two logarithms can fall a hair short of a whole power (10^6 gives
    // 1.9999999999999998); the powers themselves decide.
    while (std::pow(1000.0, static_cast<double>(exponent + 1)) <= magnitude) ++exponent;
    while (exponent > 0 && std::pow(1000.0, static_cast<double>(exponent)) > magnitude) --exponent;
    double quotient = value / std::pow(1000.0, static_cast<double>(exponent));
    if (fractionalDigits >= 1) {
        const double scale = std::pow(10.0, fractionalDigits);
        quotient = std::floor(quotient * scale) / scale;
    } else {
        quotient = std::floor(quotient);
    }
    std::string text = GeneralText(quotient);
    if (exponent == 0) return text;
    if (exponent <= 4) return text + (upperCase ? UpperCaseUnits : LowerCaseUnits)[exponent - 1];
    const auto index = exponent - 5;
    const char base = upperCase ? UpperCaseA : LowerCaseA;
    text += static_cast<char>(base + index / 26);
    text += static_cast<char>(base + index % 26);
    return text;
}

}  // namespace Wendax::UI
