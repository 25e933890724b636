/*
 * Turns number maps into JSON objects and JSON values into text, leaving the writing itself to
 * JsonText.
 */
#include "services/analytics/AnalyticsJson.h"

#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"

namespace Wendax::Analytics {

Platform::JsonValue AnalyticsJson::Object(const AnalyticsHelper::NumberMap& map) {
    // Starting from object() makes an empty map come out as an empty object.
    auto object = Platform::JsonValue::object();
    for (const auto& [name, amount] : map) object[name] = amount;
    return object;
}

std::string AnalyticsJson::Compact(const Platform::JsonValue& value) { return Platform::JsonText::Write(value); }

std::string AnalyticsJson::Indented(const Platform::JsonValue& value) {
    return Platform::JsonText::Write(value, IndentSpaces);
}

}  // namespace Wendax::Analytics
