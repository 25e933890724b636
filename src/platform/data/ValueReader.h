#pragma once
// The reading side of every stored form: a cursor over one document, whatever holds it (BSON
// bytes, JSON text or an in-memory document). Codecs read records straight from it, value by
// value, so no document is built on the way.
//
// The cursor stands before one value. Kind() tells what it is without moving; each Read...
// consumes a value of that kind (calling one for another kind is a bug of the caller and throws
// InvalidOperationException). Objects: BeginObject, then NextMember until it returns false, each
// member's value read or skipped before the next; arrays likewise with BeginArray and NextItem.
// Malformed input throws the form's own error (InvalidDataException for BSON,
// SerializationException for JSON text) as soon as the cursor meets it.
#include <cstdint>
#include <string_view>

#include "platform/data/JsonValueFwd.h"
#include "platform/data/SerializationContext.h"

namespace Platform {

class ValueReader {
public:
    explicit ValueReader(DataFormat format) : _format(format) {}
    virtual ~ValueReader() = default;
    ValueReader(const ValueReader&) = delete;
    ValueReader& operator=(const ValueReader&) = delete;

    DataFormat Format() const { return _format; }

    virtual ValueKind Kind() = 0;
    virtual void ReadNull() = 0;
    virtual bool ReadBoolean() = 0;
    virtual std::int64_t ReadInteger() = 0;
    virtual std::uint64_t ReadUnsigned() = 0;
    virtual double ReadFloat() = 0;
    /// Valid until the cursor moves on.
    virtual std::string_view ReadString() = 0;
    /// Milliseconds since the Unix epoch.
    virtual std::int64_t ReadDate() = 0;
    virtual void BeginObject() = 0;
    /// The next member's name (valid while its value is read), or false at the end of the object.
    bool NextMember(std::string_view& name) {
        name = NextName();
        return name.data() != nullptr;
    }
    /// The same in one value: the next member's name, or a view of no data at the end of the
    /// object (a name, even an empty one, points into the document or the cursor's buffer). A
    /// view handed back comes in registers; one written through a parameter by a virtual call
    /// had to be read back from memory before it was stored, which stalled every member.
    virtual std::string_view NextName() = 0;
    virtual void BeginArray() = 0;
    /// Whether another item follows; false at the end of the array.
    virtual bool NextItem() = 0;
    virtual void Skip() = 0;
    /// Reads the value when it is an integer that fits 64 signed bits; false, with nothing read,
    /// for any other value. One call where a codec would ask Kind and then read (the forms'
    /// cursors answer it at once).
    virtual bool TryReadInteger(std::int64_t& value) {
        if (Kind() != ValueKind::Integer) return false;
        value = ReadInteger();
        return true;
    }
    /// Reads the value as a double when it is a number (of any kind); false, with nothing read,
    /// for any other value.
    virtual bool TryReadNumber(double& value) {
        switch (Kind()) {
            case ValueKind::Float: value = ReadFloat(); return true;
            case ValueKind::Integer: value = static_cast<double>(ReadInteger()); return true;
            case ValueKind::Unsigned: value = static_cast<double>(ReadUnsigned()); return true;
            default: return false;
        }
    }
    /// Where ReadIntegers and ReadNumbers stopped: with `room` items read (more may follow), before
    /// an item of another kind (the cursor stands before it, as after NextItem), or at the end of
    /// the array (left, as NextItem leaves it).
    enum class Item : std::uint8_t { Read, Other, End };
    /// NextItem and TryReadInteger over the items of an array while they succeed, into `values`,
    /// `count` of them: arrays of numbers (cells, positions) in one call, with no call per item.
    virtual Item ReadIntegers(std::int64_t* values, std::size_t room, std::size_t& count) {
        for (count = 0; count < room; ++count) {
            if (!NextItem()) return Item::End;
            if (!TryReadInteger(values[count])) return Item::Other;
        }
        return Item::Read;
    }
    /// The same with TryReadNumber.
    virtual Item ReadNumbers(double* values, std::size_t room, std::size_t& count) {
        for (count = 0; count < room; ++count) {
            if (!NextItem()) return Item::End;
            if (!TryReadNumber(values[count])) return Item::Other;
        }
        return Item::Read;
    }
    /// The value as a document of its own, as the form's parser builds it: a name repeated in
    /// an object keeps its first place and takes the last value.
    virtual JsonValue ReadDocument();
    /// The value itself when the cursor walks an in-memory document, else null.
    virtual const JsonValue* Current() { return nullptr; }
    /// Whether a member name that repeats in one object must be reported (ReadRetry) rather than
    /// read again: documents built from text or bytes keep only the last value of a repeated name
    /// in the first one's place, which a cursor over the bytes can only follow by starting over.
    virtual bool ReportsRepeatedNames() const { return false; }

private:
    DataFormat _format;
};

/// Thrown by a codec reading straight from text or bytes when only a read through a built document
/// can follow the form's rules (a repeated member name): the caller starts over that way.
class ReadRetry {};

/// A number as the JSON text of a document shows it ("1.5", "1e+39", "null" for NaN): for
/// messages about numbers that do not fit.
std::string NumberText(double value);

}  // namespace Platform
