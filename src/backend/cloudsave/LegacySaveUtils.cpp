/*
 * Splits and builds the older layout's keys, an id followed by a name and an optional index.
 */
#include "backend/cloudsave/LegacySaveUtils.h"

#include "backend/cloudsave/CloudSaveServiceUtils.h"

namespace Galvora {

bool LegacySaveUtils::ParseStorageKey(std::string_view key, std::optional<std::string>& id,
                                      std::optional<std::string>& name, std::int32_t& index) {
    id.reset();
    name.reset();
    index = -1;
    if (key.size() <= SaveIdLength) return false;
    // The search starts at SaveIdLength, so a '-' earlier in the id does not split it.
    const auto first = key.find('-', SaveIdLength);
    if (first == std::string_view::npos) return false;
    id.emplace(key.substr(0, first));
    const auto second = key.find('-', first + 1);
    if (second == std::string_view::npos) {
        name.emplace(key.substr(first + 1));
        return true;
    }
    name.emplace(key.substr(first + 1, second - first - 1));
    // "<id>-block-12" gives the name "block" and index 12. When the index fails to parse, id and
    // name stay filled, so callers must check the result.
    return CloudSaveServiceUtils::ParseInt32(key.substr(second + 1), index);
}

std::string LegacySaveUtils::GetBlockStorageKey(std::string_view id, std::int32_t index) {
    return std::string(id) + "-block-" + std::to_string(index);
}

bool LegacySaveUtils::IsHeaderStorageKey(std::string_view key) {
    std::optional<std::string> id, name;
    std::int32_t index = -1;
    return ParseStorageKey(key, id, name, index) && name == "header";
}

}  // namespace Galvora
