#include "state/InventorySaveData.h"

namespace Game {

void InventorySaveData::Describe(Platform::Members<InventorySaveData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::InventorySaveData);
