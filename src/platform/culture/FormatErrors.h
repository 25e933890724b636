#pragma once
// The format errors of the composite formatter and the value formatters. Internal to the culture library.
#include "platform/core/Errors.h"

namespace Platform::FormatErrors {

/// A composite format string that does not parse ("{0", "}", "{x}").
inline FormatException BadFormatString() { return FormatException("Input string was not in a correct format."); }
/// A format item naming an argument that was not given.
inline FormatException IndexOutOfRange() {
    return FormatException(
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
}
/// A standard format the value's kind does not have ("D" of a double, "Q").
inline FormatException BadSpecifier() { return FormatException("Format specifier was invalid."); }

}  // namespace Platform::FormatErrors
