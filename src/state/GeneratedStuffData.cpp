/*
 * Derives an item's prefix from its object name, fills its placement and maps both to saved
 * elements. The guid must be set before the prefix is derived, since the guid is what gets cut out
 * of the name.
 */
#include "state/GeneratedStuffData.h"

#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/EulerAngles.h"

namespace Game {

void GeneratedStuffData::SetPrefixFromObjectName(const std::string& objectName) {
    std::string prefix = objectName;
    // An empty guid would be found at every position and the loop would never end.
    if (!_guid.empty()) {
        for (auto at = prefix.find(_guid); at != std::string::npos; at = prefix.find(_guid, at)) prefix.erase(at, _guid.size());
    }
    // Same size means nothing was removed. A name equal to the guid gives an empty prefix without
    // an error.
    if (prefix.size() == objectName.size()) {
        Platform::Console::LogError("Prefix is empty for " + objectName + ", guid = " + _guid);
        prefix.clear();
    }
    _prefix = std::move(prefix);
}

void GeneratedStuffData::SetPlacement(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale) {
    _transform.position = position;
    _transform.rotation = EulerAngles::MadePositive(rotation);
    _transform.scale = scale;
}

void GeneratedStuffData::Describe(Platform::Members<GeneratedStuffData>& m) {
    m.Field("g", &GeneratedStuffData::_guid).Legacy("Guid");
    m.Field("px", &GeneratedStuffData::_prefix).Legacy("Prefix").WriteIf([](const GeneratedStuffData& r) {
        return !r._prefix.empty();
    });
    SavedTransform::DeclareMembers(m, &GeneratedStuffData::_transform);
    SavedTransform::DeclareLegacyArray(m, &GeneratedStuffData::_transform);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::GeneratedStuffData);
