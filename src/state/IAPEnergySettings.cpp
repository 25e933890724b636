/*
 * Binds the energy store's three lists to their element names; the label map is left out, as it is
 * derived from `_specialOffers`.
 */
#include "state/IAPEnergySettings.h"

#include "platform/data/Members.h"

namespace Game {

void IAPEnergySettings::Describe(Platform::Members<IAPEnergySettings>& m) {
    m.Field("_offers", &IAPEnergySettings::_offers)
        .Field("_specialOffers", &IAPEnergySettings::_specialOffers)
        .Field("_bundles", &IAPEnergySettings::_bundles);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPEnergySettings);
