#pragma once
// The player save's element "StoreOffersData": the store's offers. It keeps the elements it does
// not declare (see OpenRecord).
#include <string>
#include <vector>

#include "state/OpenRecord.h"

namespace Game {

class StoreOffersData : public OpenRecord<StoreOffersData> {
public:
    /// The bundle offers proposed to the player that belong on the HUD, in the order they were
    /// added, without duplicates.
    std::vector<std::string> ProposedBundleOffers;

    static void Describe(Platform::Members<StoreOffersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::StoreOffersData);
