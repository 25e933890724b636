#include "state/InventorySettings.h"

namespace Game {

void InventorySettings::Describe(Platform::Members<InventorySettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::InventorySettings);
