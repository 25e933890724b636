#pragma once
// How analytics payloads are written: compact or indented JSON, number maps as objects.
#include <string>

#include "platform/data/JsonValueFwd.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Wendax::Analytics {

class AnalyticsJson {
public:
    static constexpr int IndentSpaces = 2;

    static Platform::JsonValue Object(const AnalyticsHelper::NumberMap& map);
    static std::string Compact(const Platform::JsonValue& value);
    static std::string Indented(const Platform::JsonValue& value);
};

}  // namespace Wendax::Analytics
