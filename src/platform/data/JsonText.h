#pragma once
// JSON text in and out of JsonValue documents.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/JsonValueFwd.h"
#include "platform/data/NestingLimit.h"

namespace Platform {

class JsonText {
public:
    /// Deepest nesting of objects and arrays Parse accepts: copying and writing documents
    /// recurse, so hostile input must not nest without bound. The same as BSON's.
    static constexpr std::size_t MaxDepth = MaxNestingDepth;

    /// Reads exactly one JSON value (comments allowed, a UTF-8 byte-order mark skipped). Empty or
    /// blank text is null. Malformed or too deeply nested text throws SerializationException.
    static JsonValue Parse(std::string_view text);
    /// Compact text by default, or indented by `indent` spaces. Invalid UTF-8 in strings becomes
    /// U+FFFD rather than failing the whole save.
    static std::string Write(const JsonValue& value, int indent = -1);
    /// "an object", "a string", "a date"... for messages about unexpected values.
    static std::string_view KindName(const JsonValue& value);
};

}  // namespace Platform
