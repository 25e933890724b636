/*
 * Turns the filter maps into the JSON values and texts that group calls carry.
 */
#include "backend/publisher/GroupFilters.h"

#include "platform/data/JsonText.h"

namespace Galvora {

Platform::JsonValue GroupFiltersModifier::GetFilters() const {
    auto filters = Platform::JsonValue::object();
    // The map's key names the member, not the filter's own Id(): key 3 gives "3".
    for (const auto& [id, filter] : _filters) filters[std::to_string(id)] = filter->CreateJsonValue();
    return filters;
}

Platform::JsonValue GroupFiltersModifier::GetRemovedFilters() const {
    // Starts as an array, so no removals give [] and not null.
    auto removed = Platform::JsonValue::array();
    for (auto id : _removedFilters) removed.push_back(id);
    return removed;
}

std::vector<std::string> GroupFiltersQuery::GetSerializedFilters() const {
    std::vector<std::string> texts;
    for (const auto& [id, filter] : _filters) texts.push_back(Platform::JsonText::Write(filter->ToJsonValue()));
    return texts;
}

}  // namespace Galvora
