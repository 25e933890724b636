#pragma once
// A number as its decimal digits, the common ground of every numeric format. Internal to the
// culture library.
#include <cstdint>
#include <string>

namespace Platform {

/// |value| = 0.d1 d2 ... dn × 10^Scale, with Digits = "d1...dn" free of leading and trailing zeros
/// (empty for zero). Floating-point values come in as their shortest round-trip digits, so 0.125
/// rounds to "0.13" and 1.005 to "1.01", the way players read the numbers.
struct DecimalDigits {
    enum class Kind { Integer, FloatingPoint, NaN, Infinity };

    Kind NumberKind = Kind::Integer;
    bool Negative = false;
    std::string Digits;
    int Scale = 0;

    static DecimalDigits FromInt64(std::int64_t value);
    static DecimalDigits FromUInt64(std::uint64_t value);
    static DecimalDigits FromDouble(double value);
    static DecimalDigits FromSingle(float value);

    bool IsZero() const { return Digits.empty(); }
    bool IsFinite() const { return NumberKind == Kind::Integer || NumberKind == Kind::FloatingPoint; }
    /// Keeps the first `count` digits, rounding half away from zero; a count below zero gives zero.
    /// A negative floating-point value that rounds to zero stays negative ("-0.00"), an integer does not.
    void RoundToDigits(int count);
    void RoundToFraction(int fractionDigits) { RoundToDigits(Scale + fractionDigits); }
    /// Multiplies by 10^power (percent and per-mille signs, scaling commas).
    void ShiftScale(int power) {
        if (!IsZero()) Scale += power;
    }
    /// ASCII digits of the integer part ("" when it is zero).
    std::string IntegerPart() const;
    /// The first `count` ASCII digits after the decimal point, zeros included.
    std::string FractionPart(int count) const;
    /// Decimal string as ICU reads it: "-1.2345E2", "0", "NaN", "-Infinity".
    std::string ToDecimalString() const;
};

}  // namespace Platform
