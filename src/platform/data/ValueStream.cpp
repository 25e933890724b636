/*
 * Converts between stored forms and in-memory documents. ReadDocument asks a cursor for the kind
 * of its next value and builds the matching JsonValue, while Document walks a JsonValue and
 * replays it as calls on a writer. Both call themselves for nested values, so deep nesting costs
 * stack, and both keep members in order.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/RepeatedNames.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Platform {

std::string_view KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null: return "null";
        case ValueKind::Boolean: return "a boolean";
        case ValueKind::Integer:
        case ValueKind::Unsigned: return "an integer";
        case ValueKind::Float: return "a number";
        case ValueKind::String: return "a string";
        case ValueKind::Date: return "a date";
        case ValueKind::Object: return "an object";
        case ValueKind::Array: return "an array";
        case ValueKind::Binary: return "binary data";
    }
    // Reached when the value matches none of the cases above.
    return "an invalid value";
}

std::string NumberText(double value) { return JsonValue(value).dump(); }

// Consumes exactly one value, nested content included, so the caller can go on with NextItem or
// NextMember straight after it.
JsonValue ValueReader::ReadDocument() {
    switch (Kind()) {
        case ValueKind::Null: ReadNull(); return nullptr;
        case ValueKind::Boolean: return ReadBoolean();
        case ValueKind::Integer: return ReadInteger();
        case ValueKind::Unsigned: return ReadUnsigned();
        case ValueKind::Float: return ReadFloat();
        case ValueKind::String: return std::string(ReadString());
        case ValueKind::Date: return Bson::MakeDateTime(ReadDate());
        case ValueKind::Array: {
            JsonValue array = JsonValue::array();
            auto& items = array.get_ref<JsonValue::array_t&>();
            BeginArray();
            while (NextItem()) items.push_back(ReadDocument());
            return array;
        }
        case ValueKind::Object: break;
        // Thrown before anything is read, so the cursor still stands before the binary value.
        case ValueKind::Binary: throw InvalidOperationException("Binary data has no document form of its own.");
    }
    // The document's own (linear) duplicate check is skipped: RepeatedNames does it.
    JsonValue object = JsonValue::object();
    auto& items = static_cast<JsonValue::object_t::Container&>(object.get_ref<JsonValue::object_t&>());
    RepeatedNames names;
    BeginObject();
    std::string_view name;
    while (NextMember(name)) {
        // The lookup comes before the value is read, because the view in name is promised only
        // while that value is being read. An index below the size means a repeat: a:1, b:2, a:3
        // ends as a:3, b:2.
        std::size_t at = names.Find(name, items);
        if (at < items.size()) {
            items[at].second = ReadDocument();
        } else {
            items.emplace_back(std::string(name), ReadDocument());
            // Called after the append, so items already holds the new member.
            names.Added(items);
        }
    }
    return object;
}

void ValueWriter::Document(const JsonValue& value, Dates dates) {
    switch (value.type()) {
        case JsonValue::value_t::null: return Null();
        case JsonValue::value_t::boolean: return Boolean(value.get<bool>());
        case JsonValue::value_t::number_integer: return Integer(value.get<std::int64_t>());
        // Kept apart from Integer because a value such as 2^63 fits only the unsigned type.
        case JsonValue::value_t::number_unsigned: return Unsigned(value.get<std::uint64_t>());
        case JsonValue::value_t::number_float: return Float(value.get<double>());
        case JsonValue::value_t::string: return String(value.get_ref<const std::string&>());
        case JsonValue::value_t::object:
            BeginObject();
            for (const auto& [key, item] : value.get_ref<const JsonValue::object_t&>()) {
                Key(key);
                Document(item, dates);
            }
            return EndObject();
        case JsonValue::value_t::array:
            BeginArray();
            for (const auto& item : value.get_ref<const JsonValue::array_t&>()) Document(item, dates);
            return EndArray();
        case JsonValue::value_t::binary:
        // Dates and other bytes both arrive as binary values, so telling them apart is left to the
        // form's own Binary, with the caller's choice passed on.
        case JsonValue::value_t::discarded: return Binary(value, dates);
    }
}

}  // namespace Platform
