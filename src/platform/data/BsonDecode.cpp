/*
 * Turns BSON bytes into a JsonValue tree by recursive descent. Root starts the outer document,
 * Document walks its elements, and Value picks a reader by the type byte, coming back to Document
 * for nested ones. They share one offset, pos, passed by reference and moved past whatever was
 * read, and a limit, the first offset the current value may not touch. Each step keeps pos at or
 * below limit, which the unsigned subtractions rely on.
 */
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/Bson.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

namespace Platform {
namespace {

// Reads one document; every read is checked against the end of the enclosing document, so bad
// lengths fail with an offset instead of reading past the buffer.
class BsonReader {
public:
    explicit BsonReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    JsonValue Root() {
        std::size_t pos = 0;
        JsonValue document = Document(pos, _bytes.size(), false, 0);
        if (pos != _bytes.size())
            Fail(pos, std::to_string(_bytes.size() - pos) + " bytes follow the end of the document");
        return document;
    }

private:
    JsonValue Document(std::size_t& pos, std::size_t limit, bool isArray, std::size_t depth) {
        if (depth > Bson::MaxDepth) Fail(pos, "documents are nested deeper than " + std::to_string(Bson::MaxDepth) + " levels");
        std::size_t start = pos;
        std::int32_t size = Int32(pos, limit, "document length");
        // Five bytes is the smallest document: a four-byte length and the terminator. For 05 00 00
        // 00 00 at offset 0, end is 4, the loop never runs and pos finishes at 5.
        if (size < 5) Fail(start, "document length " + std::to_string(size) + " is too small");
        // Compared by subtraction, so a huge declared length cannot overflow an addition. The
        // length counts from its own first byte, hence start and not pos.
        if (static_cast<std::size_t>(size) > limit - start)
            Fail(start, "document length " + std::to_string(size) + " exceeds the " + std::to_string(limit - start) +
                            " bytes available");
        std::size_t end = start + static_cast<std::size_t>(size) - 1;  // the terminator's offset
        if (_bytes[end] != 0) Fail(end, "document does not end with a terminator");
        JsonValue result = isArray ? JsonValue::array() : JsonValue::object();
        // The views point into the input bytes, which stay in place while the document is read.
        std::unordered_map<std::string_view, std::size_t> keys;
        while (pos < end) {
            std::size_t elementAt = pos;
            std::uint8_t type = _bytes[pos++];
            if (type == 0) Fail(elementAt, "document ends before its declared length");
            std::string_view key = CString(pos, end);
            // Passing end as the limit keeps a value from using this document's terminator as its
            // own data.
            JsonValue value = Value(type, key, elementAt, pos, end, depth);
            // Array items are taken in the order they are stored; their names are read but not
            // compared with the index.
            if (isArray) {
                result.push_back(std::move(value));
            } else {
                Insert(result, keys, key, std::move(value));
            }
        }
        pos = end + 1;
        return result;
    }

    static void Insert(JsonValue& object, std::unordered_map<std::string_view, std::size_t>& keys, std::string_view key,
                       JsonValue value) {
        // Keys are checked here, so the map's own (linear) duplicate check is skipped.
        auto& items = static_cast<JsonValue::object_t::Container&>(object.get_ref<JsonValue::object_t&>());
        // The map holds positions rather than pointers, because the item list may move as it
        // grows. For a=1, b=2, a=3 the second a finds position 0, so the result is a=3, b=2: first
        // place, last value.
        auto [it, added] = keys.try_emplace(key, items.size());
        if (added) {
            items.emplace_back(std::string(key), std::move(value));
        } else {
            items[it->second].second = std::move(value);
        }
    }

    JsonValue Value(std::uint8_t type, std::string_view key, std::size_t elementAt, std::size_t& pos, std::size_t limit,
                    std::size_t depth) {
        switch (type) {
            // The eight bytes are gathered as an integer and reinterpreted bit for bit, not
            // converted.
            case 0x01: return std::bit_cast<double>(Int64(pos, limit, "double"));
            case 0x02: return String(pos, limit);
            case 0x03: return Document(pos, limit, false, depth + 1);
            case 0x04: return Document(pos, limit, true, depth + 1);
            case 0x06:  // undefined, deprecated: read as null
            case 0x0A: return nullptr;
            case 0x08: return Bool(pos, limit);
            case 0x09: return Bson::MakeDateTime(Int64(pos, limit, "date"));
            case 0x10: return Int32(pos, limit, "int32");
            case 0x12: return Int64(pos, limit, "int64");
            default: break;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", type);
        Fail(elementAt, "element '" + std::string(key) + "' has the unsupported type " + hex);
    }

    std::string_view CString(std::size_t& pos, std::size_t limit) {
        const auto* begin = _bytes.data() + pos;
        // The search stops before the document's terminator, so an unterminated name cannot borrow
        // that zero.
        const void* nul = std::memchr(begin, 0, limit - pos);
        if (!nul) Fail(pos, "element name is not terminated");
        std::size_t length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - begin);
        pos += length + 1;
        return {reinterpret_cast<const char*>(begin), length};
    }

    std::string String(std::size_t& pos, std::size_t limit) {
        std::size_t start = pos;
        std::int32_t size = Int32(pos, limit, "string length");
        // The stored size includes the closing zero, so even an empty string has size 1. "hi" is
        // stored as size 3, then 68 69 00, and yields two characters.
        if (size < 1) Fail(start, "string length " + std::to_string(size) + " is invalid");
        if (static_cast<std::size_t>(size) > limit - pos)
            Fail(start, "string length " + std::to_string(size) + " exceeds the " + std::to_string(limit - pos) +
                            " bytes available");
        std::size_t last = pos + static_cast<std::size_t>(size) - 1;
        // Only the last byte is tested; zeros inside the text are kept, since the length decides
        // where it ends.
        if (_bytes[last] != 0) Fail(last, "string does not end with a terminator");
        std::string text(reinterpret_cast<const char*>(_bytes.data() + pos), static_cast<std::size_t>(size) - 1);
        pos = last + 1;
        return text;
    }

    bool Bool(std::size_t& pos, std::size_t limit) {
        Need(pos, limit, 1, "boolean");
        std::uint8_t v = _bytes[pos];
        if (v > 1) Fail(pos, "boolean byte " + std::to_string(v) + " is neither 0 nor 1");
        ++pos;
        return v == 1;
    }

    std::int32_t Int32(std::size_t& pos, std::size_t limit, const char* what) {
        // Narrowing to 32 bits before the signed cast restores the sign: FF FF FF FF becomes -1,
        // not 4294967295.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(pos, limit, 4, what)));
    }
    std::int64_t Int64(std::size_t& pos, std::size_t limit, const char* what) {
        return static_cast<std::int64_t>(Bits(pos, limit, 8, what));
    }
    std::uint64_t Bits(std::size_t& pos, std::size_t limit, std::size_t count, const char* what) {
        Need(pos, limit, count, what);
        std::uint64_t bits = 0;
        // The lowest byte comes first, whatever the machine's own order: 2C 01 00 00 gives 44 +
        // 256 = 300.
        for (std::size_t i = 0; i < count; ++i) bits |= static_cast<std::uint64_t>(_bytes[pos + i]) << (8 * i);
        pos += count;
        return bits;
    }

    void Need(std::size_t pos, std::size_t limit, std::size_t count, const char* what) {
        if (limit - pos < count) Fail(pos, std::string("the data ends inside the ") + what);
    }

    [[noreturn]] static void Fail(std::size_t offset, const std::string& problem) {
        throw InvalidDataException("Invalid BSON at offset " + std::to_string(offset) + ": " + problem + ".");
    }

    std::span<const std::uint8_t> _bytes;
};

}  // namespace

JsonValue Bson::Decode(std::span<const std::uint8_t> bytes) { return BsonReader(bytes).Root(); }

}  // namespace Platform
