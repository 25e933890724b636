#pragma once
// BSON, the binary JSON of the save file: documents, arrays, int32, int64, double, string, bool,
// null and UTC date-time. Other element types are refused with an error rather than skipped, so a
// document is never read half-way.
//
// In a JsonValue a BSON date is a binary value of 8 bytes (little-endian milliseconds since the
// Unix epoch) tagged with DateTimeSubtype; MakeDateTime / IsDateTime / DateTimeMilliseconds are the
// only way to make and read one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/data/JsonValueFwd.h"
#include "platform/data/NestingLimit.h"

namespace Platform {

class Bson {
public:
    /// Marker subtype of the binary values that stand for dates.
    static constexpr std::uint8_t DateTimeSubtype = 0x09;
    /// Deepest nesting of documents and arrays read or written, the root counting as level 1;
    /// deeper input is refused. The same as JSON text's.
    static constexpr std::size_t MaxDepth = MaxNestingDepth;

    /// Encodes a JSON object. Integers go out as int32 when they fit, else int64; floats as
    /// double. Throws ArgumentException for a non-object root, a key holding NUL or too deep a
    /// value, NotSupportedException for values BSON cannot hold (binary data other than dates,
    /// unsigned integers beyond int64).
    static std::vector<std::uint8_t> Encode(const JsonValue& document);
    /// Decodes exactly one document filling `bytes`. Malformed input (truncation, inconsistent
    /// lengths, missing terminators, unsupported element types, trailing bytes) throws
    /// InvalidDataException naming the offset; nothing outside `bytes` is ever read. When a key
    /// repeats, its last value wins.
    static JsonValue Decode(std::span<const std::uint8_t> bytes);

    static JsonValue MakeDateTime(std::int64_t unixMilliseconds);
    static bool IsDateTime(const JsonValue& value);
    /// Throws InvalidCastException when `value` is not a date.
    static std::int64_t DateTimeMilliseconds(const JsonValue& value);
};

}  // namespace Platform
