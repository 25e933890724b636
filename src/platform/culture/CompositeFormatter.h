#pragma once
// Composite formatting: "{0} of {1}", "{0:N2}", "{0,-8}" with the conventions of a culture.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"

namespace Platform {

/// Replaces the format items of a composite format string by its arguments. An item is
/// "{index[,alignment][:format]}": the alignment pads with spaces to that many characters, on the
/// left when positive and on the right when negative; the format goes to the argument
/// (FormatArgument::ToString). "{{" and "}}" stand for single braces.
/// Throws FormatException "Input string was not in a correct format." for a malformed string, a
/// FormatException for an index beyond the arguments, and whatever the arguments' formats throw.
class CompositeFormatter {
public:
    static std::string Format(const CultureInfo& culture, std::string_view format,
                              std::span<const FormatArgument> args);
};

/// Composite formatting in an explicit culture.
template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(args)...};
    return CompositeFormatter::Format(culture, format, list);
}

/// Composite formatting in the catalogue's current culture (CultureCatalog::CurrentCulture()).
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(CultureCatalog::CurrentCulture(), format, args...);
}

}  // namespace Platform
