/*
 * Maps the save's count of unseen items to a badge state and recomputes it on each seen-state
 * change between DeferredAwake and DeferredOnDestroy.
 */
#include "catalogue/CatalogNotificationBadge.h"

#include "state/GameSaveData.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType CatalogNotificationBadge::GetActiveNotificationType() const {
    const auto* save = GameSaveData::Instance();
    return save && save->Inventory.GetNotificationCount() >= 1 ? NotificationType::New : NotificationType::None;
}

void CatalogNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    if (auto* save = GameSaveData::Instance()) _seenChanged = save->Inventory.ItemSeenStateChanged().Subscribe([this] { UpdateState(); });
}

void CatalogNotificationBadge::DeferredOnDestroy() {
    // Ended before the base teardown, so no change can call UpdateState on a badge being torn
    // down.
    _seenChanged.Reset();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
