#pragma once
// The item packs the store offers, decoration and furniture: the block "_packsSettings" of the
// hub's "_iapSettings".
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/IAPStoreSettings.h"
#include "state/UnpackingSettings.h"

namespace Game {

class GameSaveData;

/// The packs offered for one kind of room.
struct IAPRoomSpecialSettings {
    RoomType _roomType = RoomType::Unknown;
    std::string _packsTitleKey, _packsDescriptionKey;
    std::vector<IAPStoreProductSettings> _packs;
    /// Ids of bundle offers shown with them.
    std::vector<std::string> _bundles;

    static void Describe(Platform::Members<IAPRoomSpecialSettings>& m);
};

/// One kind of item packs.
struct IAPItemsPacksSettings {
    /// Localization keys of the packs screen.
    std::string _itemsPacksNameKey, _packsTitleKey, _packsDescriptionKey;
    std::vector<IAPStoreProductSettings> _packs;
    /// Ids of bundle offers shown with the packs.
    std::vector<std::string> _bundles;
    bool _isRoomsSpecialPacksEnabled = false;
    /// Also read under its older name "_roomsSpecialBundles".
    std::vector<IAPRoomSpecialSettings> _roomsSpecialSettings;
    std::vector<IAPStoreProductSpecialOffer> _specialOffers;

    const IAPSpecialOffersMap& SpecialOffersById() const {
        return _specialOffersById.Get(_specialOffers, "IAPItemsPacksSettings._specialOffers");
    }

    static void Describe(Platform::Members<IAPItemsPacksSettings>& m);

private:
    IAPSpecialOffersById _specialOffersById;
};

struct IAPPacksSettings {
    IAPItemsPacksSettings _decorPacksSettings;
    IAPItemsPacksSettings _furniturePacksSettings;

    /// Over the first furniture pack only: none, false; not timed, or timed without a purchase
    /// record in `save` (none: no record), true; otherwise whether its prices are not all used up.
    bool UserCanBuyFurniturePack(GameSaveData* save) const;

    /// A copy of the hub's packs; empty without a hub or its "_iapSettings".
    static IAPPacksSettings FromHub();

    static void Describe(Platform::Members<IAPPacksSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPRoomSpecialSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPItemsPacksSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPPacksSettings);
