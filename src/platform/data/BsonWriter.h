#pragma once
// Writes one BSON document straight from the codecs (see ValueWriter): integers as int32 when
// they fit, else int64; floats as doubles; dates as UTC dates. The root must be an object.
// Throws ArgumentException for another root, a key holding NUL or nesting beyond Bson::MaxDepth,
// NotSupportedException for an unsigned integer beyond int64, binary data other than dates, or a
// document or string of 2 GiB or more.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/data/ByteBuffer.h"
#include "platform/data/ValueWriter.h"

namespace Platform {

class BsonWriter final : public ValueWriter {
public:
    /// `capacity`: room to start with, such as the size of the last document of the kind.
    explicit BsonWriter(std::size_t capacity = 4096) : ValueWriter(DataFormat::Binary), _out(capacity) {}

    void Null() override { Element(0x0A); }
    void Boolean(bool value) override;
    void Integer(std::int64_t value) override;
    void Unsigned(std::uint64_t value) override;
    void Float(double value) override;
    void String(std::string_view value) override;
    void Date(std::int64_t unixMilliseconds) override;
    void BeginObject() override { Open(0x03); }
    void Key(std::string_view name) override;
    void EndObject() override { Close(); }
    void BeginArray() override { Open(0x04); }
    void EndArray() override { Close(); }

    /// The document, once the root object is closed; the writer is then empty.
    std::vector<std::uint8_t> Take() { return _out.Take(); }

protected:
    void Binary(const JsonValue& value, Dates dates) override;

private:
    struct Frame {
        std::size_t start;
        bool isArray;
        std::uint32_t next;  // the next array index
    };

    /// Starts the element of the next value: its type byte, and in an array its index as name.
    void Element(std::uint8_t type);
    void Open(std::uint8_t type);
    void Close();
    [[noreturn]] void RootIsNotAnObject(ValueKind kind);
    template <class T>
    void Put(T value) {
        _out.Append(&value, sizeof value);
    }

    ByteBuffer<std::vector<std::uint8_t>> _out;
    std::vector<Frame> _frames;
    std::size_t _typeAt = 0;  // where Key left the type byte of the next value
    bool _keyed = false;
};

}  // namespace Platform
