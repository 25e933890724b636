#pragma once
// Stored forms of records (and of any value with a codec): JSON text, BSON, the in-memory
// document, and the merge of a JSON overlay.
//
// Reading errors: SerializationException naming the member (wrong kind of value, out of range,
// bad date...), raised for malformed JSON text too; InvalidDataException for malformed BSON.
// Callers decide on a fallback.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Bson.h"
#include "platform/data/JsonText.h"
#include "platform/data/Members.h"

namespace Platform {

class RecordSerializer {
public:
    template <class V>
    static JsonValue ToDocument(const V& value, DataFormat format = DataFormat::Text) {
        return ValueCodec<V>::Write(value, WriteContext(format));
    }
    /// Reads a document into an existing value: members it names are set, others stay.
    template <class V>
    static void Populate(const JsonValue& document, V& value, DataFormat format = DataFormat::Text) {
        ReadContext ctx(format);
        ValueCodec<V>::Read(document, value, ctx);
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
        return JsonText::Write(ToDocument(value, DataFormat::Text), indent);
    }
    /// None for empty text or the literal null.
    template <class V>
    static std::optional<V> FromJson(std::string_view text) {
        return FromDocument<V>(JsonText::Parse(text), DataFormat::Text);
    }

    /// The value must write as an object (records do).
    template <class V>
    static std::vector<std::uint8_t> ToBson(const V& value) {
        return Bson::Encode(ToDocument(value, DataFormat::Binary));
    }
    /// None for empty input.
    template <class V>
    static std::optional<V> FromBson(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return std::nullopt;
        return FromDocument<V>(Bson::Decode(bytes), DataFormat::Binary);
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
};

}  // namespace Platform
