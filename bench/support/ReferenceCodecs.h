/*
 * Gives the benchmarks libbson and RapidJSON equivalents of building, walking, writing and parsing
 * one document. The two builders recurse over a Platform::JsonValue: LibbsonBuild goes through
 * AppendBsonMembers and AppendBson, which call each other for nested values, and RapidJsonWrite
 * goes through WriteRapidJson, which calls itself. LibbsonWalk and RapidJsonParse start from
 * finished bytes or text instead. The functions share no state, so what they produce lives in the
 * returned bson_t or in the buffer or document the caller passes in.
 */
#pragma once
// The reference libraries our stored forms are measured against, doing the same work on the same
// document: libbson building it and walking its bytes, RapidJSON writing and parsing its text.
// The document to build or write is given as the in-memory document of the record, made once
// outside the timed loop.
#include <bson/bson.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string_view>

#include "platform/data/Bson.h"
#include "platform/data/JsonValue.h"

namespace BenchSupport {

namespace Detail {

// Declared ahead because AppendBsonMembers and AppendBson call each other.
inline void AppendBson(bson_t* out, const char* key, int keyLength, const Platform::JsonValue& value);

// Appends the members of an object, or the items of an array, to a BSON document that is already
// open. The value must be one of the two: anything that is not an object is read as an array.
inline void AppendBsonMembers(bson_t* out, const Platform::JsonValue& value) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.get_ref<const Platform::JsonValue::object_t&>())
            AppendBson(out, key.data(), static_cast<int>(key.size()), item);
        return;
    }
    // BSON stores an array as a document whose keys are the decimal positions, so the third item
    // gets the key "2".
    std::uint32_t index = 0;
    char buffer[16];
    for (const auto& item : value.get_ref<const Platform::JsonValue::array_t&>()) {
        const char* key = nullptr;
        // libbson may point `key` at a constant string of its own for small numbers instead of
        // filling `buffer`, so the key is read through `key`, with the returned length.
        std::size_t length = bson_uint32_to_string(index++, &key, buffer, sizeof buffer);
        AppendBson(out, key, static_cast<int>(length), item);
    }
}

inline void AppendBson(bson_t* out, const char* key, int keyLength, const Platform::JsonValue& value) {
    using T = Platform::JsonValue::value_t;
    switch (value.type()) {
        case T::null: bson_append_null(out, key, keyLength); break;
        case T::boolean: bson_append_bool(out, key, keyLength, value.get<bool>()); break;
        case T::number_integer:
        case T::number_unsigned: {
            auto v = value.get<std::int64_t>();
            // Takes the narrowest BSON integer that holds the value: 2147483647 is stored in 4
            // bytes, 2147483648 in 8.
            if (v >= INT32_MIN && v <= INT32_MAX) bson_append_int32(out, key, keyLength, static_cast<std::int32_t>(v));
            else bson_append_int64(out, key, keyLength, v);
            break;
        }
        case T::number_float: bson_append_double(out, key, keyLength, value.get<double>()); break;
        case T::string: {
            const auto& text = value.get_ref<const std::string&>();
            bson_append_utf8(out, key, keyLength, text.data(), static_cast<int>(text.size()));
            break;
        }
        // A binary value stands for a date here, and becomes BSON's own date type in milliseconds.
        case T::binary: bson_append_date_time(out, key, keyLength, Platform::Bson::DateTimeMilliseconds(value)); break;
        case T::object:
        case T::array: {
            // The child writes into its parent's buffer, so nothing may be appended to `out`
            // between the begin and the matching end call, which closes the nested document.
            bson_t child;
            if (value.is_object()) bson_append_document_begin(out, key, keyLength, &child);
            else bson_append_array_begin(out, key, keyLength, &child);
            AppendBsonMembers(&child, value);
            if (value.is_object()) bson_append_document_end(out, &child);
            else bson_append_array_end(out, &child);
            break;
        }
        case T::discarded: break;
    }
}

// Sums something from each name and value, so that the reads can't be optimised away. The member
// "ab" holding "hi" adds 2 for the name, 2 for the text length and 104 for its first byte 'h', 108
// in all. Types without a case, null among them, add their name's length alone.
inline std::uint64_t WalkBson(bson_iter_t* iter) {
    std::uint64_t sum = 0;
    while (bson_iter_next(iter)) {
        sum += bson_iter_key_len(iter);
        switch (bson_iter_type(iter)) {
            case BSON_TYPE_DOCUMENT:
            case BSON_TYPE_ARRAY: {
                bson_iter_t child;
                // A nested document adds the sum of its own members on top of its name's length.
                if (bson_iter_recurse(iter, &child)) sum += WalkBson(&child);
                break;
            }
            case BSON_TYPE_INT32: sum += static_cast<std::uint32_t>(bson_iter_int32(iter)); break;
            case BSON_TYPE_INT64: sum += static_cast<std::uint64_t>(bson_iter_int64(iter)); break;
            case BSON_TYPE_DOUBLE: sum += static_cast<std::uint64_t>(bson_iter_double(iter) * 1000); break;
            case BSON_TYPE_BOOL: sum += bson_iter_bool(iter) ? 1 : 0; break;
            case BSON_TYPE_DATE_TIME: sum += static_cast<std::uint64_t>(bson_iter_date_time(iter)); break;
            case BSON_TYPE_UTF8: {
                std::uint32_t length = 0;
                const char* text = bson_iter_utf8(iter, &length);
                // The first byte is read only when there is one; an empty string adds nothing
                // beyond its name.
                sum += length + (length ? static_cast<unsigned char>(text[0]) : 0);
                break;
            }
            default: break;
        }
    }
    return sum;
}

// Feeds the value to the writer as a stream of events, depth first. The writer places commas and
// colons itself, which relies on each Key being followed by exactly one value.
template <class Writer>
void WriteRapidJson(Writer& writer, const Platform::JsonValue& value) {
    using T = Platform::JsonValue::value_t;
    switch (value.type()) {
        case T::null: writer.Null(); break;
        case T::boolean: writer.Bool(value.get<bool>()); break;
        case T::number_integer: writer.Int64(value.get<std::int64_t>()); break;
        case T::number_unsigned: writer.Uint64(value.get<std::uint64_t>()); break;
        case T::number_float: writer.Double(value.get<double>()); break;
        case T::string: {
            const auto& text = value.get_ref<const std::string&>();
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
        case T::object:
            writer.StartObject();
            for (const auto& [key, item] : value.get_ref<const Platform::JsonValue::object_t&>()) {
                writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
                WriteRapidJson(writer, item);
            }
            writer.EndObject();
            break;
        case T::array:
            writer.StartArray();
            for (const auto& item : value.get_ref<const Platform::JsonValue::array_t&>()) WriteRapidJson(writer, item);
            writer.EndArray();
            break;
        // JSON text has no binary type, so null is written to keep the key paired with a value.
        case T::binary:
        case T::discarded: writer.Null(); break;
    }
}

}  // namespace Detail

/// libbson building the document; the caller destroys it.
inline bson_t* LibbsonBuild(const Platform::JsonValue& document) {
    // The root is filled directly, with no begin or end call, since bson_new already returns an
    // open, valid document.
    bson_t* out = bson_new();
    Detail::AppendBsonMembers(out, document);
    return out;
}

/// libbson walking the bytes and reading every name and value; a checksum of them.
inline std::uint64_t LibbsonWalk(const std::vector<std::uint8_t>& bytes) {
    bson_iter_t iter;
    // Fails when the length stored in the bytes doesn't agree with their size; the checksum is
    // then 0. The iterator reads `bytes` in place, without a copy.
    if (!bson_iter_init_from_data(&iter, bytes.data(), bytes.size())) return 0;
    return Detail::WalkBson(&iter);
}

/// RapidJSON's writer printing the document as compact text.
inline void RapidJsonWrite(const Platform::JsonValue& document, rapidjson::StringBuffer& out) {
    // Clearing keeps the buffer's memory, so repeated writes into one buffer don't pay for its
    // growth again.
    out.Clear();
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    Detail::WriteRapidJson(writer, document);
}

/// RapidJSON's parser building its document from the text; whether it parsed.
inline bool RapidJsonParse(std::string_view text, rapidjson::Document& document) {
    // This form of Parse leaves the text unchanged and copies the strings it needs, so the
    // document may outlive `text`.
    document.Parse(text.data(), text.size());
    return !document.HasParseError();
}

}  // namespace BenchSupport
