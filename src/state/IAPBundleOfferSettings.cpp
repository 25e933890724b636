/*
 * Binds a bundle offer's fields to their element names and gives the blocks that hold bundle lists
 * one shared search by offer id.
 */
#include "state/IAPBundleOfferSettings.h"

#include "platform/data/Members.h"

namespace Game {

void IAPBundleOfferSettings::Describe(Platform::Members<IAPBundleOfferSettings>& m) {
    m.Field("_offerId", &IAPBundleOfferSettings::_offerId)
        .Field("_price", &IAPBundleOfferSettings::_price)
        .Field("_rewards", &IAPBundleOfferSettings::_rewards)
        .Field("_isPromotionAvailable", &IAPBundleOfferSettings::_isPromotionAvailable)
        .Field("_offerType", &IAPBundleOfferSettings::_offerType);
}

const IAPBundleOfferSettings* FindBundle(const std::vector<IAPBundleOfferSettings>& bundles, const std::string& offerId) {
    // A scan in list order: a later bundle with a repeated id is never returned. The pointer goes
    // into the caller's vector and must not outlive it or a change of its size.
    for (const auto& bundle : bundles)
        if (bundle._offerId == offerId) return &bundle;
    return nullptr;
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPBundleOfferSettings);
