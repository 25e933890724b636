#pragma once
// The player save's element "Inventory": the decoration inventory; so far only its owned furniture
// and decoration slots are declared, the rest of its document passes through (see OpenRecord).
#include <cstdint>
#include <vector>

#include "state/OpenRecord.h"

namespace Game {

class InventorySaveData : public OpenRecord<InventorySaveData> {
public:
    /// Owned furniture guid hashes, newest first; one entry per copy.
    const std::vector<std::int32_t>& Furniture() const { return _furniture; }
    std::vector<std::int32_t>& Furniture() { return _furniture; }
    /// Owned decoration slot ids (guid hashes), newest first.
    const std::vector<std::int32_t>& DecorSlots() const { return _decorSlots; }
    std::vector<std::int32_t>& DecorSlots() { return _decorSlots; }

    static void Describe(Platform::Members<InventorySaveData>& m);

private:
    std::vector<std::int32_t> _furniture;
    std::vector<std::int32_t> _decorSlots;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::InventorySaveData);
