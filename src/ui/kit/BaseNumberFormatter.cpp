/*
 * Brings every numeric type to the one double overload that derived formatters implement, and
 * reads "N" format strings for composite formatting. Format parses the digit count, turns the
 * argument into a double by way of culture-independent text and calls that same overload; formats
 * that do not start with N go to the argument's own conversion.
 */
#include "ui/kit/BaseNumberFormatter.h"

#include <charconv>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/CultureInfo.h"

namespace Wendax::UI {

std::string BaseNumberFormatter::FormatNumber(std::int16_t value, std::int32_t digits) const {
    // The cast selects the virtual double overload; without it the call would resolve to this same
    // function and recurse without end.
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint16_t value, std::int32_t digits) const {
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(std::int32_t value, std::int32_t digits) const {
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint32_t value, std::int32_t digits) const {
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(std::int64_t value, std::int32_t digits) const {
    // A double holds integers exactly only up to 2^53, so 9007199254740993 is formatted as
    // 9007199254740992.
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint64_t value, std::int32_t digits) const {
    return FormatNumber(static_cast<double>(value), digits);
}
std::string BaseNumberFormatter::FormatNumber(float value, std::int32_t digits) const {
    return FormatNumber(static_cast<double>(value), digits);
}

namespace {

// Names the kind for the exception text only; Format handles the numeric kinds before it gets
// here.
const char* KindName(Platform::FormatArgument::Kind kind) {
    using Kind = Platform::FormatArgument::Kind;
    switch (kind) {
        case Kind::Bool: return "System.Boolean";
        case Kind::Text: return "System.String";
        case Kind::Date: return "System.DateTime";
        default: return "System.Object";
    }
}

}  // namespace

std::string BaseNumberFormatter::Format(std::string_view format, const Platform::FormatArgument* argument) const {
    const auto& culture = Platform::CultureCatalog::CurrentCulture();
    // The test is case-sensitive and looks at the first character alone: "n2" takes this branch,
    // "N2" does not. A missing argument gives empty text here but throws for an N format.
    if (format.empty() || format.front() != 'N') {
        if (!argument) return {};
        return argument->ToString(culture, format);
    }
    if (!argument) throw Platform::ArgumentNullException("arg");
    std::int32_t digits = -1;
    const std::string_view rest = format.substr(1);
    if (!rest.empty()) {
        std::int32_t parsed = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), parsed);
        // The whole rest must be read: "N2" gives 2, while "N2x" stops early and leaves -1, the
        // formatter's own setting.
        if (error == std::errc() && end == rest.data() + rest.size()) digits = parsed;
    }
    using Kind = Platform::FormatArgument::Kind;
    switch (argument->GetKind()) {
        case Kind::Int:
        case Kind::UInt:
        case Kind::Double:
        case Kind::Single: {
            // The invariant round-trip text carries the value whatever its kind.
            const bool integral = argument->GetKind() == Kind::Int || argument->GetKind() == Kind::UInt;
            // The invariant culture matters because from_chars accepts only a point as the decimal
            // separator.
            const std::string text =
                argument->ToString(Platform::CultureCatalog::InvariantCulture(), integral ? "D" : "R");
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            return FormatNumber(value, digits);
        }
        default:
            throw Platform::NotImplementedException(std::string("The type '") + KindName(argument->GetKind()) +
                                                    "' is not supported.");
    }
}

}  // namespace Wendax::UI
