#pragma once
// The settings hub's block "_inventoryPackOpenSettings": opening inventory packs. It declares no
// member yet, so it keeps its whole document, and remote configuration joins into it (see
// OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class InventoryPackOpenSettings : public OpenRecord<InventoryPackOpenSettings> {
public:
    static void Describe(Platform::Members<InventoryPackOpenSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::InventoryPackOpenSettings);
