/*
 * Binds the decoration and furniture packs to their element names and tells whether the furniture
 * pack can still be bought. That test sets the first furniture pack's price chain against the
 * purchase count in the player's save. FromHub reaches the block through IAPSettings and hands out
 * a copy.
 */
#include "state/IAPPacksSettings.h"

#include "platform/data/Members.h"
#include "state/GameSaveData.h"
#include "state/IAPSettings.h"

namespace Game {

void IAPRoomSpecialSettings::Describe(Platform::Members<IAPRoomSpecialSettings>& m) {
    m.Field("_roomType", &IAPRoomSpecialSettings::_roomType)
        .Field("_packsTitleKey", &IAPRoomSpecialSettings::_packsTitleKey)
        .Field("_packsDescriptionKey", &IAPRoomSpecialSettings::_packsDescriptionKey)
        .Field("_packs", &IAPRoomSpecialSettings::_packs)
        .Field("_bundles", &IAPRoomSpecialSettings::_bundles);
}

void IAPItemsPacksSettings::Describe(Platform::Members<IAPItemsPacksSettings>& m) {
    using S = IAPItemsPacksSettings;
    m.Field("_itemsPacksNameKey", &S::_itemsPacksNameKey)
        .Field("_packsTitleKey", &S::_packsTitleKey)
        .Field("_packsDescriptionKey", &S::_packsDescriptionKey)
        .Field("_packs", &S::_packs)
        .Field("_bundles", &S::_bundles)
        .Field("_isRoomsSpecialPacksEnabled", &S::_isRoomsSpecialPacksEnabled)
        .Field("_roomsSpecialSettings", &S::_roomsSpecialSettings)
        .Legacy("_roomsSpecialBundles")
        .Field("_specialOffers", &S::_specialOffers);
}

void IAPPacksSettings::Describe(Platform::Members<IAPPacksSettings>& m) {
    m.Field("_decorPacksSettings", &IAPPacksSettings::_decorPacksSettings)
        .Field("_furniturePacksSettings", &IAPPacksSettings::_furniturePacksSettings);
}

bool IAPPacksSettings::UserCanBuyFurniturePack(GameSaveData* save) const {
    const auto& packs = _furniturePacksSettings._packs;
    if (packs.empty()) return false;
    const auto& first = packs.front();
    // Only timed products count purchases, so an untimed pack has no count to hold against its
    // limits.
    if (!first.IsTimed()) return true;
    const auto* record = save ? save->GetIAPProductData(first._productId) : nullptr;
    // With price limits 2 and 3 the chain serves 5 purchases: a count of 4 gives true, a count of
    // 5 gives false.
    return !record || !first.IsAllPricesUsedUp(record->purchasesCount);
}

IAPPacksSettings IAPPacksSettings::FromHub() {
    const auto* iap = IAPSettings::FromHub();
    // The caller owns the returned copy. Its label maps start unbuilt, because copying
    // IAPSpecialOffersById does not carry the map over.
    return iap ? iap->_packsSettings : IAPPacksSettings{};
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPRoomSpecialSettings);
PLATFORM_RECORD_CODEC(Game::IAPItemsPacksSettings);
PLATFORM_RECORD_CODEC(Game::IAPPacksSettings);
