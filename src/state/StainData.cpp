/*
 * Maps a stain's members to its save elements, exposing the placement as its bare list of floats.
 */
#include "state/StainData.h"

#include "platform/data/Members.h"
#include "state/FloatConverters.h"

namespace Game {

void StainData::Describe(Platform::Members<StainData>& m) {
    m.Field("n", &StainData::_name).Legacy("Name");
    m.Field("g", &StainData::_guid).Legacy("Guid");
    // This spelling is part of the saved format; under another key, records already written would
    // lose their orientation on reading.
    m.Field("Orientaion", &StainData::_orientation);
    m.Property<std::vector<float>>(
        "Data", [](const StainData& r) { return r._data.values; },
        [](StainData& r, std::vector<float> values) { r._data.values = std::move(values); }, FloatArrayConverter{});
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::StainData);
