/*
 * Writes the three-entry list behind the placeholder's accessors and names its two stored lists
 * for the codec.
 */
#include "state/RenovationObjectData.h"

#include "platform/data/Members.h"

namespace Game {

void RenovationObjectData::Set(std::size_t index, std::int32_t value) {
    // A shorter loaded list is padded with zeros first: setting entry 2 of {7} gives {7, 0,
    // value}.
    if (_i.size() <= index) _i.resize(3, 0);
    _i[index] = value;
}

void RenovationObjectData::Describe(Platform::Members<RenovationObjectData>& m) {
    m.Field("i", &RenovationObjectData::_i).Field("v", &RenovationObjectData::_v);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenovationObjectData);
