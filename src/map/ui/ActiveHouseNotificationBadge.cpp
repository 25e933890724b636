/*
 * Counts what the save's inventory could place in one house and shows New when the count is at
 * least one. Initialize supplies the house and DeferredAwake the pack events; both lead to
 * UpdateState. A clone copies only the base part, so it starts without a house or subscriptions.
 */
#include "map/ui/ActiveHouseNotificationBadge.h"

#include "decor/InventoryController.h"
#include "state/GameSaveData.h"
#include "state/HouseData.h"

namespace Game {

using Wendax::UI::NotificationType;

void ActiveHouseNotificationBadge::Initialize(const HouseData& houseData) {
    _house = houseData.Name;
    UpdateState();
}

std::int32_t ActiveHouseNotificationBadge::NotificationCount() const {
    auto* save = GameSaveData::Instance();
    if (!_house || !save) return 0;
    // The owned furniture's categories among the downloaded objects of the decoration library.
    std::vector<std::int32_t> owned;
    // The counts are unrolled into a flat list, one entry per owned piece: a category with count 2
    // is added twice.
    for (const auto& [category, count] : InventoryController().GetFurnitureInventoryAnalytics(nullptr))
        owned.insert(owned.end(), static_cast<std::size_t>(count), static_cast<std::int32_t>(category));
    return save->GetHouseDataOrEmptyData(*_house).GetNotificationBadgeCount(save->Inventory.GetFurniturePacksCount(), owned);
}

NotificationType ActiveHouseNotificationBadge::GetActiveNotificationType() const {
    return NotificationCount() >= 1 ? NotificationType::New : NotificationType::None;
}

void ActiveHouseNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    auto* save = GameSaveData::Instance();
    if (!save) return;
    // The pack type is ignored, since the count is worked out afresh from the whole inventory.
    const auto update = [this](InventoryPackType) { UpdateState(); };
    _subscriptions.push_back(save->Inventory.PackAdded().Subscribe(update));
    _subscriptions.push_back(save->Inventory.PackRemoved().Subscribe(update));
}

void ActiveHouseNotificationBadge::DeferredOnDestroy() {
    // The handlers capture this, so they are dropped before the base class is torn down.
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
