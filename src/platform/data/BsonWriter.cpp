/*
 * Appends BSON to one growing buffer in a single pass and fills in afterwards what is not yet
 * known. Key leaves a blank type byte that Element sets when the value arrives; Open leaves a
 * blank length that Close sets. _frames holds the open containers, innermost last, and decides
 * whether an element takes its name from Key or from a running index. In an object, each value
 * needs its own Key call first.
 */
#include "platform/data/BsonWriter.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/JsonValue.h"

namespace Platform {

static_assert(std::endian::native == std::endian::little, "BSON is little-endian, as the writer's stores are");

void BsonWriter::RootIsNotAnObject(ValueKind kind) {
    throw ArgumentException("A BSON document must be a JSON object, not " + std::string(KindName(kind)) + ".", "document");
}

// Must run before the value's bytes are appended, since in an array it writes the type and name
// that precede them.
void BsonWriter::Element(std::uint8_t type) {
    if (_frames.empty()) {
        switch (type) {
            // RootIsNotAnObject does not return, so these cases do not fall through.
            case 0x0A: RootIsNotAnObject(ValueKind::Null);
            case 0x08: RootIsNotAnObject(ValueKind::Boolean);
            case 0x10:
            case 0x12: RootIsNotAnObject(ValueKind::Integer);
            case 0x01: RootIsNotAnObject(ValueKind::Float);
            case 0x02: RootIsNotAnObject(ValueKind::String);
            case 0x09: RootIsNotAnObject(ValueKind::Date);
            case 0x04: RootIsNotAnObject(ValueKind::Array);
            default: return;  // the root document has no element of its own
        }
    }
    Frame& frame = _frames.back();
    if (!frame.isArray) {
        if (!_keyed) throw InvalidOperationException("A member's value was written without its name.");
        _out.Data()[_typeAt] = static_cast<char>(type);
        _keyed = false;
        return;
    }
    // The index has 32 bits and so at most ten digits. The third item of an array, if an int32,
    // starts with 10 32 00: type, "2", terminator.
    char digits[11];
    auto end = std::to_chars(digits, digits + sizeof digits, frame.next++).ptr;
    auto length = static_cast<std::size_t>(end - digits);
    char* at = _out.Extend(length + 2);
    at[0] = static_cast<char>(type);
    std::memcpy(at + 1, digits, length);
    at[length + 1] = 0;
}

void BsonWriter::Key(std::string_view name) {
    // The name is stored up to a terminating zero, so a zero inside it would cut it short and turn
    // the rest into value bytes.
    for (char c : name)
        if (c == 0) throw ArgumentException("BSON keys cannot contain a NUL character.", "document");
    _typeAt = _out.Size();
    char* at = _out.Extend(name.size() + 2);
    at[0] = 0;  // the type, once the value is known
    std::memcpy(at + 1, name.data(), name.size());
    at[name.size() + 1] = 0;
    _keyed = true;
}

void BsonWriter::Boolean(bool value) {
    Element(0x08);
    _out.Push(value ? 1 : 0);
}

void BsonWriter::Integer(std::int64_t value) {
    // 2147483647 still takes four bytes; 2147483648 takes eight.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        Element(0x10);
        Put(static_cast<std::int32_t>(value));
    } else {
        Element(0x12);
        Put(value);
    }
}

void BsonWriter::Unsigned(std::uint64_t value) {
    // Checked before the cast, which would turn larger numbers negative.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw NotSupportedException("The integer " + std::to_string(value) + " is too large for BSON.");
    Integer(static_cast<std::int64_t>(value));
}

void BsonWriter::Float(double value) {
    Element(0x01);
    Put(value);
}

void BsonWriter::String(std::string_view value) {
    // The stored size is one more than the text and must fit an int32, so 2147483646 bytes is the
    // longest text. Zeros inside it are allowed, unlike in keys.
    if (value.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw NotSupportedException("BSON strings are limited to 2 GiB.");
    Element(0x02);
    Put(static_cast<std::int32_t>(value.size() + 1));
    char* at = _out.Extend(value.size() + 1);
    std::memcpy(at, value.data(), value.size());
    at[value.size()] = 0;
}

void BsonWriter::Date(std::int64_t unixMilliseconds) {
    Element(0x09);
    Put(unixMilliseconds);
}

void BsonWriter::Open(std::uint8_t type) {
    if (_frames.size() >= Bson::MaxDepth)
        throw ArgumentException("The document is nested deeper than " + std::to_string(Bson::MaxDepth) + " levels.",
                                "document");
    // The element belongs to the enclosing container, so it is written before the new frame is
    // pushed. The frame's start is then the offset of the length field, after type and name.
    Element(type);
    _frames.push_back({_out.Size(), type == 0x04, 0});
    Put(std::int32_t{0});  // patched once the length is known
}

void BsonWriter::Close() {
    // The terminator goes in before measuring because the length counts it, along with the length
    // field itself: {"ok":true} gives 4 + 1 + 3 + 1 + 1 = 10.
    _out.Push(0);
    std::size_t start = _frames.back().start;
    std::size_t size = _out.Size() - start;
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw NotSupportedException("BSON documents are limited to 2 GiB.");
    auto length = static_cast<std::int32_t>(size);
    _out.Patch(start, &length, sizeof length);
    _frames.pop_back();
}

// The Dates choice is ignored, as BSON has a date element of its own. A date at the root passes
// this test but is refused by Element.
void BsonWriter::Binary(const JsonValue& value, Dates) {
    if (!Bson::IsDateTime(value)) {
        if (_frames.empty()) RootIsNotAnObject(ValueKind::Binary);
        throw NotSupportedException(value.is_binary() ? "Binary data cannot be written to BSON."
                                                      : "A discarded JSON value cannot be written to BSON.");
    }
    Date(Bson::DateTimeMilliseconds(value));
}

}  // namespace Platform
