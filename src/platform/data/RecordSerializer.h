#pragma once
// Stored forms of records (and of any value with a codec): JSON text and BSON, written and read
// straight through the codecs; the in-memory document; and the merge of a JSON overlay.
//
// Reading errors: SerializationException naming the member (wrong kind of value, out of range,
// bad date...), raised for malformed JSON text too; InvalidDataException for malformed BSON.
// Callers decide on a fallback.
//
// A read from text or bytes that fails for any reason is done once more through the document the
// text or bytes make (JsonText::Parse, Bson::Decode), which throws the error the form defines; that
// is also how an object naming a member twice is read (see RecordDescriptor.h).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Bson.h"
#include "platform/data/BsonReader.h"
#include "platform/data/BsonWriter.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonTextReader.h"
#include "platform/data/JsonTextWriter.h"
#include "platform/data/Members.h"

namespace Platform {

class RecordSerializer {
public:
    template <class V>
    static JsonValue ToDocument(const V& value, DataFormat format = DataFormat::Text) {
        return WriteToDocument(value, format);
    }
    /// Reads a document into an existing value: members it names are set, others stay.
    template <class V>
    static void Populate(const JsonValue& document, V& value, DataFormat format = DataFormat::Text,
                         ReadOptions options = {}) {
        ReadContext ctx(format, options);
        ReadFromDocument(document, value, ctx);
    }
    /// A fresh value read from the document; none for a null document.
    template <class V>
    static std::optional<V> FromDocument(const JsonValue& document, DataFormat format = DataFormat::Text) {
        if (document.is_null()) return std::nullopt;
        V value{};
        Populate(document, value, format);
        return value;
    }

    template <class V>
    static std::string ToJson(const V& value, int indent = -1) {
        if (indent >= 0) return JsonText::Write(ToDocument(value, DataFormat::Text), indent);
        auto& hint = SizeHint<V>(DataFormat::Text);
        JsonTextWriter writer(Room(hint));
        ValueCodec<V>::Write(value, writer);
        std::string text = writer.Take();
        hint.store(text.size(), std::memory_order_relaxed);
        return text;
    }
    /// None for empty text or the literal null.
    template <class V>
    static std::optional<V> FromJson(std::string_view text, ReadOptions options = {}) {
        std::optional<V> value;
        if (!ReadJson<V>(text, [&]() -> V& { return value.emplace(); }, options)) return std::nullopt;
        return value;
    }

    /// The value must write as an object (records do).
    template <class V>
    static std::vector<std::uint8_t> ToBson(const V& value) {
        auto& hint = SizeHint<V>(DataFormat::Binary);
        BsonWriter writer(Room(hint));
        ValueCodec<V>::Write(value, writer);
        auto bytes = writer.Take();
        hint.store(bytes.size(), std::memory_order_relaxed);
        return bytes;
    }
    /// None for empty input.
    template <class V>
    static std::optional<V> FromBson(std::span<const std::uint8_t> bytes) {
        std::optional<V> value;
        if (!ReadBson<V>(bytes, [&]() -> V& { return value.emplace(); })) return std::nullopt;
        return value;
    }

    /// A new value read from the bytes of a stored form; null for empty bytes (or blank text, or
    /// the literal null). For values that are not copied or moved, such as the player's record.
    template <class V>
    static std::unique_ptr<V> FromBytes(std::span<const std::uint8_t> bytes, DataFormat format) {
        std::unique_ptr<V> value;
        auto fresh = [&]() -> V& { return *(value = std::make_unique<V>()); };
        bool read = format == DataFormat::Binary
                        ? ReadBson<V>(bytes, fresh)
                        : ReadJson<V>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fresh);
        if (!read) value.reset();
        return value;
    }

    /// Overlays a JSON document on a live value: each member the overlay names is merged with
    /// its declared policy (by default nested records join, everything else is replaced);
    /// members it does not name, and names the record does not declare, are left alone. A null
    /// overlay changes nothing. On error the members merged before it keep their new values.
    template <class V>
    static void Merge(const JsonValue& overlay, V& target, MergePolicy policy = MergePolicy::None) {
        if (overlay.is_null()) return;
        ReadContext ctx(DataFormat::Text);
        ValueCodec<V>::Merge(overlay, target, ctx, policy);
    }

private:
    // The size of the last document written of each value type and form: the next one is written
    // into room of about that size, with no growing on the way.
    template <class V>
    static std::atomic<std::size_t>& SizeHint(DataFormat format) {
        static std::atomic<std::size_t> hints[2] = {0, 0};
        return hints[format == DataFormat::Binary ? 1 : 0];
    }
    static std::size_t Room(const std::atomic<std::size_t>& hint) {
        std::size_t last = hint.load(std::memory_order_relaxed);
        return last + last / 16 + 256;
    }

    // Reads into the value `fresh()` makes (called again if the read starts over); false when
    // the text holds no value.
    template <class V, class Fresh>
    static bool ReadJson(std::string_view text, Fresh&& fresh, ReadOptions options = {}) {
        if (JsonTextReader::IsBlank(text)) return false;
        try {
            JsonTextReader reader(text);
            if (reader.Kind() == ValueKind::Null) {
                reader.ReadNull();
                reader.Finish();
                return false;
            }
            ReadContext ctx(DataFormat::Text, options);
            ValueCodec<V>::Read(reader, fresh(), ctx);
            reader.Finish();
            return true;
        } catch (...) {
        }
        JsonValue document = JsonText::Parse(text);
        if (document.is_null()) return false;
        ReadContext ctx(DataFormat::Text, options);
        ReadFromDocument(document, fresh(), ctx);
        return true;
    }
    template <class V, class Fresh>
    static bool ReadBson(std::span<const std::uint8_t> bytes, Fresh&& fresh) {
        if (bytes.empty()) return false;
        try {
            BsonReader reader(bytes);
            ReadContext ctx(DataFormat::Binary);
            ValueCodec<V>::Read(reader, fresh(), ctx);
            reader.Finish();
            return true;
        } catch (...) {
        }
        JsonValue document = Bson::Decode(bytes);
        ReadContext ctx(DataFormat::Binary);
        ReadFromDocument(document, fresh(), ctx);
        return true;
    }
};

}  // namespace Platform
