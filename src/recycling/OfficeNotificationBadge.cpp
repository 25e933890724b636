/*
 * Picks the badge type by asking the running recycling whether anything is ready to claim, and
 * calls UpdateState again after each change RecyclingBadgeListeners reports.
 */
#include "recycling/OfficeNotificationBadge.h"

#include "economy/EconomyLinks.h"
#include "recycling/RecyclingBadgeListeners.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType OfficeNotificationBadge::GetActiveNotificationType() const {
    // A missing link, a link of another class and a link with no current recycling all end in New.
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    const auto* recycling = link ? link->Current() : nullptr;
    return recycling && recycling->IsAnyResourceReadyToClaim() ? NotificationType::Free : NotificationType::New;
}

void OfficeNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    _subscriptions = RecyclingBadgeListeners::Listen([this] { UpdateState(); });
}

void OfficeNotificationBadge::DeferredOnDestroy() {
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
