#pragma once
// One character of the Unicode table: its code point and direction class.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "services/localization/BidirectionalCategory.h"

namespace Wendax::Localization {

/// The table file: version (int32, must be 1), record count N (int32), then N records; all
/// integers little-endian.
namespace UnicodeTableFormat {
constexpr std::int32_t Version = 1;
constexpr std::size_t HeaderSize = 8;
void WriteInt32(std::ostream& writer, std::int32_t value);
std::int32_t ReadInt32(const std::uint8_t* bytes);
}  // namespace UnicodeTableFormat

struct UnicodeTableRecord {
    /// Bytes of one record in the table file: the code point (little-endian int32), the category.
    static constexpr std::size_t Size = 5;

    std::int32_t Code = 0;
    BidirectionalCategory Category = BidirectionalCategory::Undefined;

    /// Reads a line of the Unicode character database ("05D0;HEBREW LETTER ALEF;Lo;0;R;;;;;N;;;;;"):
    /// field 0 is the hexadecimal code point, field 4 the bidirectional class ("L", "R", "AL";
    /// any other class is Undefined). Throws Platform::FormatException for a line without five
    /// fields or with a bad code point.
    static UnicodeTableRecord Parse(std::string_view line);
    /// Writes the record in the table file's form.
    void Write(std::ostream& writer) const;
    /// Reads a record from the table file's form (Size bytes).
    static UnicodeTableRecord Read(const std::uint8_t* bytes);
};

}  // namespace Wendax::Localization
