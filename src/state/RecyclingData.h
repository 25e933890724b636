#pragma once
// The recycling sub-record of the player save: one record per recycling object and the order
// counters. Elements it does not declare pass through (see OpenRecord).
#include <cstdint>
#include <string>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"
#include "state/RecyclingObject.h"

namespace Game {

class RecyclingData : public OpenRecord<RecyclingData> {
public:
    /// One record per object id, in insertion order (first-match queries rely on it).
    Platform::OrderedMap<std::string, RecyclingObject> RecyclingObjects;
    /// Predefined orders prepared so far: the index of the next predefined stage.
    std::int32_t PredefinedOrderNumber = 0;
    /// Orders prepared so far, predefined and generated.
    std::int32_t OrderNumber = 0;
    /// Orders whose tools were all claimed.
    std::int32_t CompletedOrders = 0;
    /// The one-time free gem the renovation stage offers while recycling runs was taken.
    bool IsFreeGemRewardClaimed = false;

    static void Describe(Platform::Members<RecyclingData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingData);
