/*
 * Supplies an empty member description, so no stored key is bound here.
 */
#include "state/InventoryPackOpenSettings.h"

namespace Game {

void InventoryPackOpenSettings::Describe(Platform::Members<InventoryPackOpenSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::InventoryPackOpenSettings);
