/*
 * Converts one character record between its two forms: a semicolon-separated text line, which
 * Parse reads, and five binary bytes, which Write and Read exchange. The integer helpers assemble
 * bytes by shifting, so the stored order does not depend on the machine.
 */
#include "services/localization/UnicodeTableRecord.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace Wendax::Localization {
namespace {

// Stops after count fields, leaving the rest of the line unsplit; a shorter line returns fewer,
// which Parse checks. The views point into the line and are valid only as long as its characters.
std::vector<std::string_view> SplitFields(std::string_view line, std::size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        const auto end = line.find(';');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return fields;
}

BidirectionalCategory CategoryOf(std::string_view bidiClass) {
    if (bidiClass == "L") return BidirectionalCategory::LeftToRight;
    if (bidiClass == "R") return BidirectionalCategory::RightToLeft;
    if (bidiClass == "AL") return BidirectionalCategory::RightToLeftArabic;
    return BidirectionalCategory::Undefined;
}

}  // namespace

void UnicodeTableFormat::WriteInt32(std::ostream& writer, std::int32_t value) {
    // Shifting the unsigned form keeps negative values well defined. 0x05D0 is written as D0 05 00
    // 00.
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    writer.write(bytes, 4);
}

std::int32_t UnicodeTableFormat::ReadInt32(const std::uint8_t* bytes) {
    // Each byte is widened before shifting, since a high byte of 0x80 or more would overflow a
    // signed int. The caller guarantees four readable bytes.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

UnicodeTableRecord UnicodeTableRecord::Parse(std::string_view line) {
    const auto fields = SplitFields(line, 5);
    if (fields.size() < 5) throw Platform::FormatException("Not a character record: '" + std::string(line) + "'.");
    std::int32_t code = 0;
    const auto text = fields[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code, 16);
    // The end check rejects trailing characters, as in "05G0", and the sign check is needed
    // because from_chars accepts a minus. "05D0" gives 1488.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || code < 0)
        throw Platform::FormatException("Not a code point: '" + std::string(text) + "'.");
    return {code, CategoryOf(fields[4])};
}

void UnicodeTableRecord::Write(std::ostream& writer) const {
    UnicodeTableFormat::WriteInt32(writer, Code);
    writer.put(static_cast<char>(Category));
}

UnicodeTableRecord UnicodeTableRecord::Read(const std::uint8_t* bytes) {
    return {UnicodeTableFormat::ReadInt32(bytes), static_cast<BidirectionalCategory>(bytes[4])};
}

}  // namespace Wendax::Localization
