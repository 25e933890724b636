#pragma once
// The common base of the short number forms, also usable as a custom format provider.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/culture/FormatArgument.h"

namespace Wendax::UI {

/// Which formatter a value text uses.
enum class NumberFormatterType : std::int32_t { None = 0, Custom = 1, AANotation = 2, SI = 3 };

/// Derived formatters implement the double overload; the integer and float overloads convert.
/// A negative `fractionalDigits` takes the formatter's own setting. Stateless calls; any thread.
class BaseNumberFormatter {
public:
    virtual ~BaseNumberFormatter() = default;

    virtual std::string FormatNumber(double value, std::int32_t fractionalDigits = -1) const = 0;
    std::string FormatNumber(std::int16_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(std::uint16_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(std::int32_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(std::uint32_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(std::int64_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(std::uint64_t value, std::int32_t fractionalDigits = -1) const;
    std::string FormatNumber(float value, std::int32_t fractionalDigits = -1) const;

    /// One argument of a composite format. "N" or "N<digits>" formats a number (digits that do not
    /// read as an integer mean the formatter's own setting); any other format writes the argument
    /// in the current culture. Throws NotImplementedException("The type '{0}' is not supported.")
    /// for a non-numeric argument of an "N" format and ArgumentNullException("arg") for none.
    std::string Format(std::string_view format, const Platform::FormatArgument* argument) const;
};

}  // namespace Wendax::UI
