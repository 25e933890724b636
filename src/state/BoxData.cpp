/*
 * Binds a box's fields, including its nested items and node, to the element names used in saves.
 */
#include "state/BoxData.h"

#include "platform/data/Members.h"

namespace Game {

void BoxData::Describe(Platform::Members<BoxData>& m) {
    m.Field("Index", &BoxData::Index)
        .Field("Stuff", &BoxData::Stuff)
        .Field("BoxNode", &BoxData::BoxNode)
        .Field("DecorSlotsCount", &BoxData::DecorSlotsCount);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::BoxData);
