/*
 * Binds the box's label id and its list of generated items to their save elements.
 */
#include "state/TrashBoxData.h"

#include "platform/data/Members.h"

namespace Game {

void TrashBoxData::Describe(Platform::Members<TrashBoxData>& m) {
    m.Field("LabelID", &TrashBoxData::LabelID).Field("Stuff", &TrashBoxData::Stuff);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::TrashBoxData);
