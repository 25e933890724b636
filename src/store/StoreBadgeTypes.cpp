/*
 * Ties each badge class to the name by which documents ask for it, so the names must match those
 * documents exactly.
 */
#include "store/StoreBadgeTypes.h"

#include "store/StoreNotificationBadge.h"
#include "store/inbox/InboxNotificationBadge.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::StoreBadgeTypes {

void Register() {
    Wendax::UI::RegisterNotificationBadge<StoreNotificationBadge>("StoreNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<InboxNotificationBadge>("InboxNotificationBadge");
}

}  // namespace Game::StoreBadgeTypes
