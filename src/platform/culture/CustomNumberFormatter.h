#pragma once
// Custom numeric format strings ("0.##", "#,##0.00;(#,##0.00);zero", "000-00", "0.0E+0").
// Internal to the culture library.
#include <string>
#include <string_view>

namespace Platform {

class CultureData;
struct DecimalDigits;

/// Lays the digits of a number into a custom format: "0" shows a digit or a zero, "#" a digit when
/// there is one, the first "." the decimal separator, "," between placeholders the culture's
/// grouping and right before the decimal point a division by 1000, "%" and "‰" scale and show the
/// culture's sign, "E0"/"E+0"/"e-00" exponent notation; quotes and "\" keep text literal, and up to
/// three ";"-separated sections format positive, negative and zero values.
class CustomNumberFormatter {
public:
    static std::string Format(const DecimalDigits& number, std::string_view format, const CultureData& culture);
};

}  // namespace Platform
