/*
 * Binds the members of the recycling save to their element names.
 */
#include "state/RecyclingData.h"

#include "platform/data/Members.h"

namespace Game {

void RecyclingData::Describe(Platform::Members<RecyclingData>& m) {
    // PredefinedOrderNumber and CompletedOrders are stored under other names; changing those
    // strings would cut existing saves off from their values.
    m.Field("RecyclingObjects", &RecyclingData::RecyclingObjects)
        .Field("PredefinedSettingsIndex", &RecyclingData::PredefinedOrderNumber)
        .Field("OrderNumber", &RecyclingData::OrderNumber)
        .Field("CompletedRecyclingCount", &RecyclingData::CompletedOrders)
        .Field("IsFreeGemRewardClaimed", &RecyclingData::IsFreeGemRewardClaimed);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecyclingData);
