#include "platform/data/Bson.h"

#include <bit>
#include <limits>
#include <string>

#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"

namespace Platform {
namespace {

enum : std::uint8_t {
    TypeDouble = 0x01,
    TypeString = 0x02,
    TypeDocument = 0x03,
    TypeArray = 0x04,
    TypeBool = 0x08,
    TypeDateTime = 0x09,
    TypeNull = 0x0A,
    TypeInt32 = 0x10,
    TypeInt64 = 0x12,
};

class BsonWriter {
public:
    std::vector<std::uint8_t> Take() { return std::move(_out); }

    void Document(const JsonValue& value, std::size_t depth) {
        if (depth > Bson::MaxDepth)
            throw ArgumentException("The document is nested deeper than " + std::to_string(Bson::MaxDepth) + " levels.",
                                    "document");
        std::size_t start = _out.size();
        Int32(0);  // patched once the length is known
        if (value.is_array()) {
            std::size_t index = 0;
            for (const auto& item : value) Element(std::to_string(index++), item, depth);
        } else {
            for (const auto& [key, item] : value.get_ref<const JsonValue::object_t&>()) Element(key, item, depth);
        }
        _out.push_back(0);
        std::size_t size = _out.size() - start;
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw NotSupportedException("BSON documents are limited to 2 GiB.");
        PatchInt32(start, static_cast<std::int32_t>(size));
    }

private:
    void Element(const std::string& key, const JsonValue& value, std::size_t depth) {
        std::size_t typeAt = _out.size();
        _out.push_back(0);
        CString(key);
        _out[typeAt] = Value(value, depth);
    }

    std::uint8_t Value(const JsonValue& value, std::size_t depth) {
        switch (value.type()) {
            case JsonValue::value_t::null: return TypeNull;
            case JsonValue::value_t::boolean: _out.push_back(value.get<bool>() ? 1 : 0); return TypeBool;
            case JsonValue::value_t::number_integer: return Integer(value.get<std::int64_t>());
            case JsonValue::value_t::number_unsigned: return Unsigned(value.get<std::uint64_t>());
            case JsonValue::value_t::number_float: Int64(std::bit_cast<std::int64_t>(value.get<double>())); return TypeDouble;
            case JsonValue::value_t::string: String(value.get_ref<const std::string&>()); return TypeString;
            case JsonValue::value_t::object: Document(value, depth + 1); return TypeDocument;
            case JsonValue::value_t::array: Document(value, depth + 1); return TypeArray;
            case JsonValue::value_t::binary:
                if (!Bson::IsDateTime(value)) throw NotSupportedException("Binary data cannot be written to BSON.");
                Int64(Bson::DateTimeMilliseconds(value));
                return TypeDateTime;
            case JsonValue::value_t::discarded: break;
        }
        throw NotSupportedException("A discarded JSON value cannot be written to BSON.");
    }

    std::uint8_t Integer(std::int64_t v) {
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            Int32(static_cast<std::int32_t>(v));
            return TypeInt32;
        }
        Int64(v);
        return TypeInt64;
    }

    std::uint8_t Unsigned(std::uint64_t v) {
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw NotSupportedException("The integer " + std::to_string(v) + " is too large for BSON.");
        return Integer(static_cast<std::int64_t>(v));
    }

    void CString(const std::string& key) {
        if (key.find('\0') != std::string::npos) throw ArgumentException("BSON keys cannot contain a NUL character.", "document");
        _out.insert(_out.end(), key.begin(), key.end());
        _out.push_back(0);
    }

    void String(const std::string& text) {
        if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw NotSupportedException("BSON strings are limited to 2 GiB.");
        Int32(static_cast<std::int32_t>(text.size() + 1));
        _out.insert(_out.end(), text.begin(), text.end());
        _out.push_back(0);
    }

    void Int32(std::int32_t v) { Put(static_cast<std::uint32_t>(v), 4); }
    void Int64(std::int64_t v) { Put(static_cast<std::uint64_t>(v), 8); }
    void Put(std::uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) _out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void PatchInt32(std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i) _out[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    }

    std::vector<std::uint8_t> _out;
};

}  // namespace

std::vector<std::uint8_t> Bson::Encode(const JsonValue& document) {
    if (!document.is_object())
        throw ArgumentException("A BSON document must be a JSON object, not " + std::string(JsonText::KindName(document)) + ".",
                                "document");
    BsonWriter writer;
    writer.Document(document, 0);
    return writer.Take();
}

JsonValue Bson::MakeDateTime(std::int64_t unixMilliseconds) {
    std::vector<std::uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(unixMilliseconds) >> (8 * i));
    return JsonValue::binary(std::move(bytes), DateTimeSubtype);
}

bool Bson::IsDateTime(const JsonValue& value) {
    if (!value.is_binary()) return false;
    const auto& binary = value.get_binary();
    return binary.has_subtype() && binary.subtype() == DateTimeSubtype && binary.size() == 8;
}

std::int64_t Bson::DateTimeMilliseconds(const JsonValue& value) {
    if (!IsDateTime(value)) throw InvalidCastException("The value is not a BSON date.");
    const auto& bytes = value.get_binary();
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<std::int64_t>(bits);
}

}  // namespace Platform
