/*
 * Maps a generated scene object's save to its elements: short names carry a Legacy name for older
 * documents, and the placement goes out as a plain float list.
 */
#include "state/GeneratedObjectData.h"

#include "platform/data/Members.h"
#include "state/FloatConverters.h"

namespace Game {

void GeneratedObjectData::Describe(Platform::Members<GeneratedObjectData>& m) {
    m.Field("p", &GeneratedObjectData::_parent).Legacy("Parent");
    m.Field("n", &GeneratedObjectData::_name).Legacy("Name");
    m.Field("g", &GeneratedObjectData::_guid).Legacy("Guid");
    // The floats sit one level down, inside the placement, so a getter and setter reach them; the
    // getter returns a copy.
    m.Property<std::vector<float>>(
        "Data", [](const GeneratedObjectData& r) { return r._data.values; },
        [](GeneratedObjectData& r, std::vector<float> values) { r._data.values = std::move(values); }, FloatArrayConverter{});
    m.Field("CustomData", &GeneratedObjectData::_customData);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::GeneratedObjectData);
