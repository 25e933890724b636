/*
 * Maps a house's sale record, and the list that holds such records, to saved elements. Element
 * names equal member names and have no Legacy names, so changing a string here cuts existing saves
 * off from that value.
 */
#include "state/HouseOffersData.h"

#include "platform/data/Members.h"

namespace Game {

void HouseOfferData::Describe(Platform::Members<HouseOfferData>& m) {
    using D = HouseOfferData;
    m.Field("HouseId", &D::HouseId)
        .Field("State", &D::State)
        .Field("IsNew", &D::IsNew)
        .Field("OfferOwner", &D::OfferOwner)
        .Field("OfferAmountOffset", &D::OfferAmountOffset)
        .Field("OfferTime", &D::OfferTime)
        .Field("SummaryOfferNumber", &D::SummaryOfferNumber)
        .Field("PredefinedOfferNumber", &D::PredefinedOfferNumber)
        .Field("RandomOfferNumber", &D::RandomOfferNumber);
}

// Only the list is declared; the record's other elements are left to OpenRecord.
void HouseOffersData::Describe(Platform::Members<HouseOffersData>& m) { m.Field("HouseOffers", &HouseOffersData::HouseOffers); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HouseOfferData);
PLATFORM_RECORD_CODEC(Game::HouseOffersData);
