/*
 * Replaces integers with names in place, looking them up by member key and then by value, through
 * nested objects and arrays.
 */
#include "platform/data/EnumNames.h"

#include "platform/data/JsonValue.h"

namespace Platform {

void EnumNames::Apply(JsonValue& document) const {
    if (document.is_array()) {
        for (auto& item : document) Apply(item);
        return;
    }
    if (!document.is_object()) return;
    for (auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            auto member = _names.find(key);
            if (member == _names.end()) continue;
            auto name = member->second.find(value.get<std::int64_t>());
            // A number without a listed name stays a number.
            if (name != member->second.end()) value = name->second;
        } else {
            Apply(value);
        }
    }
}

}  // namespace Platform
