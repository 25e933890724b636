#pragma once
// The player save's element "HouseOffersData": one sale record per house put up for sale by
// auction, in the order the houses were registered. Other elements pass through (see OpenRecord).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "state/CharacterType.h"
#include "state/OpenRecord.h"

namespace Game {

enum class HouseOfferState : std::int32_t {
    None = -1,
    /// Renovated, not yet put up for sale.
    ReadyToPutOn = 0,
    /// On sale, waiting for the first buyer.
    WaitingOffer = 1,
    /// A buyer's offer is on the table.
    OfferIsReady = 2,
    /// Sold.
    OfferAccepted = 3,
};

/// The sale of one house, keyed by the house level's scene name.
struct HouseOfferData {
    std::string HouseId;
    HouseOfferState State = HouseOfferState::ReadyToPutOn;
    /// The current offer has not been seen yet.
    bool IsNew = false;
    CharacterType OfferOwner = CharacterType::None;
    /// The offer's amount minus the house price, in bucks.
    std::int32_t OfferAmountOffset = 0;
    /// UTC from the network clock: when the next offer comes.
    Platform::DateTime OfferTime;
    std::int32_t SummaryOfferNumber = 0;
    /// Index into the predefined offers; grows by one with every offer.
    std::int32_t PredefinedOfferNumber = 0;
    /// Index into the random offers, drawn after each random offer.
    std::int32_t RandomOfferNumber = 0;

    static void Describe(Platform::Members<HouseOfferData>& m);
};

class HouseOffersData : public OpenRecord<HouseOffersData> {
public:
    std::vector<HouseOfferData> HouseOffers;

    static void Describe(Platform::Members<HouseOffersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOfferData);
PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOffersData);
