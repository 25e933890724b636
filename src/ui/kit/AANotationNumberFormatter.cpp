#include "ui/kit/AANotationNumberFormatter.h"

#include <algorithm>
#include <array>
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

// 1000^e for every e a double reaches, each the double nearest the exact power. Both the exponent
// and the divisor come from here: a logarithm quotient lands on the wrong side of whole powers
// (999.9999999999999 would read as 1000 and show "1K").
constexpr int PowerCount = 103;
const std::array<double, PowerCount>& Powers() {
    static const std::array<double, PowerCount> powers = [] {
        std::array<double, PowerCount> table{};
        for (int e = 0; e < PowerCount; ++e) {
            char text[16];
            auto [end, error] = std::to_chars(text, text + sizeof text - 4, 3 * e);
            (void)error;
            std::string literal = "1e" + std::string(text, end);
            std::from_chars(literal.data(), literal.data() + literal.size(), table[e]);
        }
        return table;
    }();
    return powers;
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
    const auto& powers = Powers();
    const int exponent = static_cast<int>(std::upper_bound(powers.begin(), powers.end(), magnitude) - powers.begin()) - 1;
    double quotient = value / powers[exponent];
    if (fractionalDigits >= 1) {
        const double scale = std::pow(10.0, fractionalDigits);
        quotient = std::floor(quotient * scale) / scale;
    } else {
        quotient = std::floor(quotient);
    }
    std::string text = GeneralText(quotient);
    if (exponent == 0) return text;
    if (exponent <= 4) return text + (upperCase ? UpperCaseUnits : LowerCaseUnits)[exponent - 1];
    const int index = exponent - 5;
    const char base = upperCase ? UpperCaseA : LowerCaseA;
    text += static_cast<char>(base + index / 26);
    text += static_cast<char>(base + index % 26);
    return text;
}

}  // namespace Wendax::UI
