/*
 * Adjusts recycling data of older saves and passes one follow-up on through a process-wide flag:
 * MigrateFromDataV2 raises it, and UnlockRecyclingObjectIfNeeded, called later, takes it down and
 * runs the callback.
 */
#include "state/RecyclingHelper.h"

#include <utility>

#include "framework/NumericExtensions.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::State,
                                                 [] { RecyclingHelper::ClearUnlockRecyclingObject(); });
}  // namespace

void RecyclingHelper::MigrateFromDataV2(RecyclingData& recyclingData) {
    if (!recyclingData.RecyclingObjects.empty()) {
        _unlockRecyclingObject = true;
        recyclingData.RecyclingObjects.clear();
    }
    recyclingData.OrderNumber = 0;
    recyclingData.CompletedOrders = 0;
}

void RecyclingHelper::MigrateFromDataV5(RecyclingData& recyclingData) {
    // With 3 predefined and 2 completed orders the order number becomes 5.
    recyclingData.OrderNumber =
        Tovik::NumericExtensions::SafePlus(recyclingData.PredefinedOrderNumber, recyclingData.CompletedOrders);
}

void RecyclingHelper::UnlockRecyclingObjectIfNeeded(const std::function<void(const std::string& objectId)>& unlock) {
    // The exchange comes first, so an empty callback uses up the request too.
    if (!std::exchange(_unlockRecyclingObject, false) || !unlock) return;
    unlock(FirstRecyclingObjectId);
}

}  // namespace Game
