#pragma once
// One bundle offer of the store, the HUD, the packs and the energy store.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/IAPStoreSettings.h"
#include "state/RewardSettings.h"

namespace Game {

/// Chooses the offer's card layout.
enum class IAPBundleOfferType : std::int32_t {
    None = 0,
    Default = 1,
    PacksBundle = 2,
    RoomSpecialBundle = 3,
    InventoryPacksBundle = 4,
    EnergyBundle = 5,
};

struct IAPBundleOfferSettings {
    std::string _offerId;
    /// Its one price (no limit).
    IAPStoreProductPriceNew _price;
    /// Its contents, in display order.
    std::vector<RewardSettings> _rewards;
    /// Proposed to the player once bundle offers unlock.
    bool _isPromotionAvailable = false;
    IAPBundleOfferType _offerType = IAPBundleOfferType::None;

    static void Describe(Platform::Members<IAPBundleOfferSettings>& m);
};

/// The first offer of `bundles` with that id, or null.
const IAPBundleOfferSettings* FindBundle(const std::vector<IAPBundleOfferSettings>& bundles, const std::string& offerId);

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPBundleOfferSettings);
