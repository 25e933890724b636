#include "state/InventorySaveData.h"

namespace Game {

void InventorySaveData::Describe(Platform::Members<InventorySaveData>& m) {
    // Written only when filled, so documents of the full record pass through as they were.
    m.Field("_furniture", &InventorySaveData::_furniture)
        .WriteIf([](const InventorySaveData& data) { return !data._furniture.empty(); })
        .Field("_decorSlots", &InventorySaveData::_decorSlots)
        .WriteIf([](const InventorySaveData& data) { return !data._decorSlots.empty(); });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::InventorySaveData);
