#pragma once
// Turns records into the bytes of a stream and back.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/RecordSerializer.h"
#include "platform/storage/Stream.h"

namespace Vornis::Storage {

/// A record's stored form as the codec made it, BSON bytes or JSON text, with no copy on the way.
class EncodedRecord {
public:
    explicit EncodedRecord(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    explicit EncodedRecord(std::string text) : _text(std::move(text)), _isText(true) {}

    std::span<const std::uint8_t> Bytes() const {
        if (!_isText) return _bytes;
        return {reinterpret_cast<const std::uint8_t*>(_text.data()), _text.size()};
    }
    friend bool operator==(const EncodedRecord& a, const EncodedRecord& b) {
        auto x = a.Bytes(), y = b.Bytes();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::string _text;
    bool _isText = false;
};

/// A serializer reads and writes one document per stream; records (types with a member
/// declaration) pass through it as documents. With leaveOpen false the stream is closed when
/// done; with true it stays open after the bytes read or written.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    /// The stored form records are written for (dates and some members differ per form).
    virtual Platform::DataFormat Format() const = 0;
    /// One document; null for an empty stream (or a JSON null). Malformed bytes throw.
    virtual Platform::JsonValue ReadDocument(Platform::Stream& stream, bool leaveOpen) = 0;
    virtual void WriteDocument(Platform::Stream& stream, const Platform::JsonValue& document, bool leaveOpen) = 0;

    /// A fresh record read from the stream, or null when the stream holds none. A document that
    /// does not fit T throws SerializationException naming the member.
    /// Records are read straight from the stream's bytes and written straight into them, with
    /// no document on the way.
    template <class T>
    std::unique_ptr<T> Deserialize(Platform::Stream& stream, bool leaveOpen) {
        auto bytes = stream.ReadToEnd();
        if (!leaveOpen) stream.Close();
        return Decode<T>(bytes);
    }
    template <class T>
    void Serialize(Platform::Stream& stream, const T& data, bool leaveOpen) {
        if (Format() == Platform::DataFormat::Binary) stream.Write(Platform::RecordSerializer::ToBson(data));
        else stream.Write(Platform::RecordSerializer::ToJson(data));
        if (!leaveOpen) stream.Close();
    }
    /// The bytes Serialize writes.
    template <class T>
    EncodedRecord Encode(const T& data) {
        if (Format() == Platform::DataFormat::Binary) return EncodedRecord(Platform::RecordSerializer::ToBson(data));
        return EncodedRecord(Platform::RecordSerializer::ToJson(data));
    }
    /// The record Deserialize reads from these bytes.
    template <class T>
    std::unique_ptr<T> Decode(std::span<const std::uint8_t> bytes) {
        return Platform::RecordSerializer::FromBytes<T>(bytes, Format());
    }
};

}  // namespace Vornis::Storage
