#pragma once
// The item packs the store offers, decoration and furniture: the block "_packsSettings" of the
// hub's "_iapSettings". Only what the game reads so far is declared: each kind's packs.
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/IAPStoreSettings.h"

namespace Game {

class GameSaveData;

/// One kind of item packs.
struct IAPItemsPacksSettings {
    std::vector<IAPStoreProductSettings> _packs;

    static void Describe(Platform::Members<IAPItemsPacksSettings>& m);
};

struct IAPPacksSettings {
    IAPItemsPacksSettings _decorPacksSettings;
    IAPItemsPacksSettings _furniturePacksSettings;

    /// Over the first furniture pack only: none, false; not timed, or timed without a purchase
    /// record in `save` (none: no record), true; otherwise whether its prices are not all used up.
    bool UserCanBuyFurniturePack(GameSaveData* save) const;

    /// The hub's block; empty without a hub or without the member. A block that does not read is
    /// logged and empty.
    static IAPPacksSettings FromHub();

    static void Describe(Platform::Members<IAPPacksSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPItemsPacksSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPPacksSettings);
