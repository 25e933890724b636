/*
 * Binds the block of bundle offers to its element names and resolves offers against their
 * overrides, for one id or for the whole list. Both ways search `_bundlesOverrides` with
 * FindBundle, so they agree on which override wins.
 */
#include "state/IAPOffersSettings.h"

#include "platform/data/Members.h"

namespace Game {

void IAPOffersSettings::Describe(Platform::Members<IAPOffersSettings>& m) {
    m.Field("_unlockCondition", &IAPOffersSettings::_unlockCondition)
        .Field("_bundles", &IAPOffersSettings::_bundles)
        .Field("_storeBundles", &IAPOffersSettings::_storeBundles)
        .Field("_storeSpecialOffers", &IAPOffersSettings::_storeSpecialOffers)
        .Field("_bundlesOverrides", &IAPOffersSettings::_bundlesOverrides);
}

const IAPBundleOfferSettings* IAPOffersSettings::GetBundle(const std::string& offerId) const {
    // An override whose id is not in `_bundles` is still found here, while GetBundles leaves it
    // out.
    if (const auto* replaced = FindBundle(_bundlesOverrides, offerId)) return replaced;
    return FindBundle(_bundles, offerId);
}

std::vector<IAPBundleOfferSettings> IAPOffersSettings::GetBundles() const {
    std::vector<IAPBundleOfferSettings> bundles;
    bundles.reserve(_bundles.size());
    for (const auto& bundle : _bundles) {
        const auto* replaced = FindBundle(_bundlesOverrides, bundle._offerId);
        // The override replaces the whole entry with no merge: a field it leaves at its default
        // does not fall back to the replaced offer's value.
        bundles.push_back(replaced ? *replaced : bundle);
    }
    return bundles;
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPOffersSettings);
