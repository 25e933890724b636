#include <nlohmann/json.hpp>

#include "platform/data/Bson.h"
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
    return "an invalid value";
}

std::string NumberText(double value) { return JsonValue(value).dump(); }

void ValueWriter::Document(const JsonValue& value, Dates dates) {
    switch (value.type()) {
        case JsonValue::value_t::null: return Null();
        case JsonValue::value_t::boolean: return Boolean(value.get<bool>());
        case JsonValue::value_t::number_integer: return Integer(value.get<std::int64_t>());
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
        case JsonValue::value_t::discarded: return Binary(value, dates);
    }
}

}  // namespace Platform
