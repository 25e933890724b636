/*
 * Walks BSON bytes as a pull cursor, without building a tree. A value waits while _pending is set;
 * reading it clears the flag and moves _pos past its bytes. Open pushes the offset of a
 * container's terminator on _frames, and Next then steps through the elements, setting _type,
 * _elementAt and _limit for each, until it pops the frame. Callers must therefore take a nested
 * container to its end before going on with the outer one.
 */
#include "platform/data/BsonReader.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

namespace Platform {
namespace {

enum : std::uint8_t {
    TypeDouble = 0x01,
    TypeString = 0x02,
    TypeDocument = 0x03,
    TypeArray = 0x04,
    TypeUndefined = 0x06,
    TypeBool = 0x08,
    TypeDateTime = 0x09,
    TypeNull = 0x0A,
    TypeInt32 = 0x10,
    TypeInt64 = 0x12,
};


}  // namespace

// The root has no type byte or name, so it is presented as a waiting document. BeginObject then
// accepts it like a nested one, and BeginArray refuses it. The bytes are only referenced and must
// outlive the reader and the views it returns.
BsonReader::BsonReader(std::span<const std::uint8_t> bytes)
    : ValueReader(DataFormat::Binary), _bytes(bytes), _type(TypeDocument), _limit(bytes.size()) {}

void BsonReader::Fail(std::size_t offset, const std::string& problem) {
    throw InvalidDataException("Invalid BSON at offset " + std::to_string(offset) + ": " + problem + ".");
}

void BsonReader::EndsInside(const char* what) const { Fail(_pos, std::string("the data ends inside the ") + what); }

namespace {

// The kind of each element type; Binary marks the types the reader refuses.
constexpr std::array<ValueKind, 256> MakeKinds() {
    std::array<ValueKind, 256> kinds{};
    for (auto& kind : kinds) kind = ValueKind::Binary;
    kinds[TypeDouble] = ValueKind::Float;
    kinds[TypeString] = ValueKind::String;
    kinds[TypeDocument] = ValueKind::Object;
    kinds[TypeArray] = ValueKind::Array;
    kinds[TypeUndefined] = ValueKind::Null;  // deprecated: read as null
    kinds[TypeNull] = ValueKind::Null;
    kinds[TypeBool] = ValueKind::Boolean;
    kinds[TypeDateTime] = ValueKind::Date;
    kinds[TypeInt32] = ValueKind::Integer;
    kinds[TypeInt64] = ValueKind::Integer;
    return kinds;
}
// With 256 entries, no type byte can index outside the table.
constexpr auto Kinds = MakeKinds();

}  // namespace

// Consumes nothing, so it may be asked repeatedly. An unsupported type is refused here, when the
// value is first looked at, not when Next steps onto it.
ValueKind BsonReader::Kind() {
    if (!_pending) [[unlikely]]
        throw InvalidOperationException("The reader stands before no value.");
    ValueKind kind = Kinds[_type];
    if (kind == ValueKind::Binary) [[unlikely]]
        Unsupported();
    return kind;
}

void BsonReader::Unsupported() {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", _type);
    // The element's name follows its type byte, already checked to end inside its document.
    const char* name = reinterpret_cast<const char*>(_bytes.data() + _elementAt + 1);
    Fail(_elementAt, "element '" + std::string(name) + "' has the unsupported type " + hex);
}

// On false the cursor has not moved and the value still waits, so the caller can try another read.
bool BsonReader::TryReadInteger(std::int64_t& value) {
    if (!_pending || (_type != TypeInt32 && _type != TypeInt64)) return false;
    _pending = false;
    if (_type == TypeInt32) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, "int32")));
    else value = static_cast<std::int64_t>(Bits(8, "int64"));
    return true;
}

// Also takes integers, unlike ReadFloat; an int64 beyond 2^53 may be rounded to the nearest
// double.
bool BsonReader::TryReadNumber(double& value) {
    if (!_pending) return false;
    switch (_type) {
        case TypeDouble: value = std::bit_cast<double>(Bits(8, "double")); break;
        case TypeInt32: value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, "int32"))); break;
        case TypeInt64: value = static_cast<double>(static_cast<std::int64_t>(Bits(8, "int64"))); break;
        default: return false;
    }
    // Cleared only after the switch, so that a value of another type stays waiting.
    _pending = false;
    return true;
}

void BsonReader::WrongKind(ValueKind kind) {
    throw InvalidOperationException("Expected " + std::string(KindName(kind)) + " but the value is " +
                                    std::string(KindName(Kind())) + ".");
}

// The gate of the typed reads: it checks the kind, then marks the value as taken. The check must
// come first because WrongKind asks Kind again for its message, which needs the value still
// waiting. A second read of one value fails in Kind.
std::uint8_t BsonReader::Type(ValueKind kind) {
    if (Kind() != kind) WrongKind(kind);
    _pending = false;
    return _type;
}

void BsonReader::ReadNull() { Type(ValueKind::Null); }

bool BsonReader::ReadBoolean() {
    Type(ValueKind::Boolean);
    Need(1, "boolean");
    std::uint8_t v = _bytes[_pos];
    if (v > 1) Fail(_pos, "boolean byte " + std::to_string(v) + " is neither 0 nor 1");
    ++_pos;
    return v == 1;
}

std::int64_t BsonReader::ReadInteger() {
    if (Type(ValueKind::Integer) == TypeInt32) return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, "int32")));
    return static_cast<std::int64_t>(Bits(8, "int64"));
}

// No element type maps to Unsigned, so this throws for whatever value is waiting.
std::uint64_t BsonReader::ReadUnsigned() { WrongKind(ValueKind::Unsigned); }

double BsonReader::ReadFloat() {
    Type(ValueKind::Float);
    return std::bit_cast<double>(Bits(8, "double"));
}

// Returns a view into the input rather than a copy. The stored size counts the closing zero, which
// the view leaves out.
std::string_view BsonReader::ReadString() {
    Type(ValueKind::String);
    std::size_t start = _pos;
    auto size = static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, "string length")));
    if (size < 1) Fail(start, "string length " + std::to_string(size) + " is invalid");
    if (static_cast<std::size_t>(size) > _limit - _pos)
        Fail(start, "string length " + std::to_string(size) + " exceeds the " + std::to_string(_limit - _pos) +
                        " bytes available");
    std::size_t last = _pos + static_cast<std::size_t>(size) - 1;
    if (_bytes[last] != 0) Fail(last, "string does not end with a terminator");
    std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _pos), static_cast<std::size_t>(size) - 1);
    _pos = last + 1;
    return text;
}

std::int64_t BsonReader::ReadDate() {
    Type(ValueKind::Date);
    return static_cast<std::int64_t>(Bits(8, "date"));
}

void BsonReader::Open(bool isArray) {
    Type(isArray ? ValueKind::Array : ValueKind::Object);
    // The open containers are counted before this one is added: the root opens at 0, as level 1,
    // and the last one allowed opens at MaxDepth - 1.
    if (_frames.size() >= Bson::MaxDepth)
        Fail(_pos, "documents are nested deeper than " + std::to_string(Bson::MaxDepth) + " levels");
    std::size_t start = _pos;
    auto size = static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, "document length")));
    if (size < 5) Fail(start, "document length " + std::to_string(size) + " is too small");
    if (static_cast<std::size_t>(size) > _limit - start)
        Fail(start, "document length " + std::to_string(size) + " exceeds the " + std::to_string(_limit - start) +
                        " bytes available");
    // For {"a":1} the length is 4 + 1 + 2 + 4 + 1 = 12, so with start 0 the terminator is at 11.
    // _limit still belongs to the outer document here; Next narrows it at the first element.
    std::size_t end = start + static_cast<std::size_t>(size) - 1;
    if (_bytes[end] != 0) Fail(end, "document does not end with a terminator");
    _frames.push_back({end});
}

void BsonReader::NameNotTerminated() const { Fail(_pos, "element name is not terminated"); }

// Needs an open container. The view without data means that the container has just been closed, so
// a further call would step the outer one. A member with an empty name has length 0 but does have
// data, so callers must test data() and not the length.
std::string_view BsonReader::Next() {
    std::size_t end = _frames.back().end;
    // A value the caller left unread is passed over here, which lets unknown members be ignored.
    if (_pending) Skip();
    if (_pos >= end) {
        _pos = end + 1;
        _frames.pop_back();
        // What follows belongs to the enclosing document again, or to the whole buffer after the
        // root.
        _limit = _frames.empty() ? _bytes.size() : _frames.back().end;
        return {};
    }
    _elementAt = _pos;
    _type = _bytes[_pos++];
    if (_type == 0) Fail(_elementAt, "document ends before its declared length");
    std::string_view name = CString(end);
    _limit = end;
    _pending = true;
    return name;
}

std::string_view BsonReader::NextName() { return Next(); }

bool BsonReader::NextItem() { return Next().data() != nullptr; }

// The class is final: the calls below are direct, and inlined.
ValueReader::Item BsonReader::ReadIntegers(std::int64_t* values, std::size_t room, std::size_t& count) {
    // On Other, count values are stored and the odd one still waits, to be read another way. A
    // full buffer gives Read even if the array has no more items: with room 4 and four items, the
    // next call returns End with count 0.
    for (count = 0; count < room; ++count) {
        if (Next().data() == nullptr) return Item::End;
        if (!TryReadInteger(values[count])) return Item::Other;
    }
    return Item::Read;
}

ValueReader::Item BsonReader::ReadNumbers(double* values, std::size_t room, std::size_t& count) {
    for (count = 0; count < room; ++count) {
        if (Next().data() == nullptr) return Item::End;
        if (!TryReadNumber(values[count])) return Item::Other;
    }
    return Item::Read;
}

// Goes through the ordinary reads instead of jumping by length, so that damage inside a skipped
// value is still reported. The recursion is bounded by the depth check in Open.
void BsonReader::Skip() {
    switch (Kind()) {
        case ValueKind::Null: return ReadNull();
        case ValueKind::Boolean: ReadBoolean(); return;
        case ValueKind::Integer: ReadInteger(); return;
        case ValueKind::Float: ReadFloat(); return;
        case ValueKind::String: ReadString(); return;
        case ValueKind::Date: ReadDate(); return;
        case ValueKind::Object:
        case ValueKind::Array: {
            // Kind has to be asked before Open marks the value as taken.
            Open(Kind() == ValueKind::Array);
            while (Next().data() != nullptr) Skip();
            return;
        }
        default: break;
    }
}

void BsonReader::Finish() {
    // Closing the root left _pos just past its terminator, which must be the end of the buffer.
    if (_pos != _bytes.size()) Fail(_pos, std::to_string(_bytes.size() - _pos) + " bytes follow the end of the document");
}

}  // namespace Platform
