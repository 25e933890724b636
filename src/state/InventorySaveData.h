#pragma once
// The player save's element "Inventory": the decoration inventory. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class InventorySaveData : public OpenRecord<InventorySaveData> {
public:
    static void Describe(Platform::Members<InventorySaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::InventorySaveData);
