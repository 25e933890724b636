#pragma once
// Numeric format strings for the composite formatter. Internal to the culture library.
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class CultureData;

/// Formats numbers with a standard format (a letter and an optional precision: "D2", "N0", "F2",
/// "P0", "E3", "G", "R", "X8") or a custom one ("0.##", "#,##0.00", "00-00"), using the culture's
/// symbols, digits and grouping. The empty format is "G". Throws FormatException for a standard
/// letter the value's kind does not support.
class NumberFormatter {
public:
    /// `bits` is the width of the source integer (8, 16, 32 or 64): "X" shows a negative value in
    /// that many bits, as two's complement.
    static std::string FormatInteger(std::int64_t value, int bits, std::string_view format,
                                     const CultureData& culture);
    static std::string FormatInteger(std::uint64_t value, int bits, std::string_view format,
                                     const CultureData& culture);
    static std::string FormatDouble(double value, std::string_view format, const CultureData& culture);
    static std::string FormatSingle(float value, std::string_view format, const CultureData& culture);
};

}  // namespace Platform
