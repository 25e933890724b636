/*
 * Binds the list of proposed offers to its element in the save.
 */
#include "state/StoreOffersData.h"

namespace Game {

void StoreOffersData::Describe(Platform::Members<StoreOffersData>& m) {
    m.Field("ProposedBundleOffers", &StoreOffersData::ProposedBundleOffers);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::StoreOffersData);
