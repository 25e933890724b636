#pragma once
// The energy store's offers: the block "_energySettings" of the hub's "_iapSettings". Its bundle
// offers are its own (they have no overrides).
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/IAPBundleOfferSettings.h"
#include "state/IAPStoreSettings.h"

namespace Game {

struct IAPEnergySettings {
    /// The energy products.
    std::vector<IAPStoreProductSettings> _offers;
    std::vector<IAPStoreProductSpecialOffer> _specialOffers;
    std::vector<IAPBundleOfferSettings> _bundles;

    /// The first bundle with that offer id, or null.
    const IAPBundleOfferSettings* GetBundle(const std::string& offerId) const { return FindBundle(_bundles, offerId); }
    const IAPSpecialOffersMap& SpecialOffersById() const { return _specialOffersById.Get(_specialOffers, "IAPEnergySettings._specialOffers"); }

    static void Describe(Platform::Members<IAPEnergySettings>& m);

private:
    IAPSpecialOffersById _specialOffersById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPEnergySettings);
