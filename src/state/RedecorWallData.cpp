/*
 * Copies material box states into a wall's saved records and names the fields of that record.
 */
#include "state/RedecorWallData.h"

#include "platform/data/Members.h"

namespace Game {

void RedecorWallData::SaveBoxes(const std::vector<MaterialBoxState>& boxes) {
    // Only ever grows: with three records and two boxes, records 0 and 1 are overwritten and
    // record 2 is kept.
    if (Boxes.size() < boxes.size()) Boxes.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Boxes[i].SetGuid(boxes[i].guid);
        Boxes[i].SetCapacity(boxes[i].capacity);
        Boxes[i].SetPosition(boxes[i].position);
    }
}

void RedecorWallData::Describe(Platform::Members<RedecorWallData>& m) {
    // "v" comes from the VariantSlots base and is listed here with the wall's own fields.
    m.Field("IsCompleted", &RedecorWallData::IsCompleted)
        .Field("Tiles", &RedecorWallData::Tiles)
        .Field("Boxes", &RedecorWallData::Boxes)
        .Field("v", &RedecorWallData::_v);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RedecorWallData);
