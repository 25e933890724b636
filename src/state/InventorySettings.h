#pragma once
// The settings hub's block "_inventorySettings": the decoration inventory. It declares no member
// yet, so it keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class InventorySettings : public OpenRecord<InventorySettings> {
public:
    static void Describe(Platform::Members<InventorySettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::InventorySettings);
