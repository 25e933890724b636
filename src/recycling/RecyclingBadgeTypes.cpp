/*
 * Registers the two recycling badge classes as notification badge kinds, each under a string equal
 * to its class name.
 */
#include "recycling/RecyclingBadgeTypes.h"

#include "recycling/OfficeNotificationBadge.h"
#include "recycling/UIRecyclingNotificationBadge.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::RecyclingBadgeTypes {

void Register() {
    Wendax::UI::RegisterNotificationBadge<UIRecyclingNotificationBadge>("UIRecyclingNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<OfficeNotificationBadge>("OfficeNotificationBadge");
}

}  // namespace Game::RecyclingBadgeTypes
