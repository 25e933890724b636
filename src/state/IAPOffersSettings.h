#pragma once
// The bundle offers of the store and the HUD: the block "_offersSettings" of the hub's
// "_iapSettings".
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/IAPBundleOfferSettings.h"
#include "state/IAPStoreSettings.h"
#include "state/MissionLockCondition.h"

namespace Game {

struct IAPOffersSettings {
    /// The completed-missions test that unlocks bundle offers.
    MissionLockCondition _unlockCondition;
    std::vector<IAPBundleOfferSettings> _bundles;
    /// Ids of the offers the main store shows, in display order.
    std::vector<std::string> _storeBundles;
    /// Labels of offers, by offer id.
    std::vector<IAPStoreProductSpecialOffer> _storeSpecialOffers;
    /// Replacements of offers of `_bundles`, matched by offer id.
    std::vector<IAPBundleOfferSettings> _bundlesOverrides;

    /// The first override with that id, else the first offer; null when neither has it.
    const IAPBundleOfferSettings* GetBundle(const std::string& offerId) const;
    /// `_bundles` in order, each replaced by its first override; an override of no offer is not added.
    std::vector<IAPBundleOfferSettings> GetBundles() const;
    const IAPSpecialOffersMap& StoreSpecialOffersById() const {
        return _storeSpecialOffersById.Get(_storeSpecialOffers, "IAPOffersSettings._storeSpecialOffers");
    }

    static void Describe(Platform::Members<IAPOffersSettings>& m);

private:
    IAPSpecialOffersById _storeSpecialOffersById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPOffersSettings);
