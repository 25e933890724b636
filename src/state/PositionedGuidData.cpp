/*
 * Keeps a guid with a small float array that grows on writing, and describes both for the record
 * codec.
 */
#include "state/PositionedGuidData.h"

#include <algorithm>

#include "platform/data/Members.h"
#include "state/FloatConverters.h"

namespace Game {

void PositionedGuidData::SetAt(std::size_t index, float value) {
    // On an empty array, index 0 gives four entries and index 5 gives six.
    if (_f.size() <= index) _f.resize(std::max<std::size_t>(4, index + 1), 0.0f);
    _f[index] = value;
}

void PositionedGuidData::SetPosition(Platform::Vector3 position) {
    // Entry 3, the owner's value, stays untouched.
    SetAt(0, position.x);
    SetAt(1, position.y);
    SetAt(2, position.z);
}

void PositionedGuidData::Describe(Platform::Members<PositionedGuidData>& m) {
    m.Field("g", &PositionedGuidData::_guid).Legacy("Guid");
    m.Field("f", &PositionedGuidData::_f, FloatArrayConverter{});
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::PositionedGuidData);
