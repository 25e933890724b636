/*
 * Works out the badge afresh from the running recycling on each query and keeps no state of its
 * own but the subscriptions. Events from RecyclingBadgeListeners lead to UpdateState; those
 * subscriptions live from DeferredAwake to DeferredOnDestroy.
 */
#include "recycling/UIRecyclingNotificationBadge.h"

#include "economy/EconomyLinks.h"
#include "recycling/RecyclingBadgeListeners.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"

namespace Game {

using Wendax::UI::NotificationType;

Wendax::UI::NotificationType UIRecyclingNotificationBadge::GetActiveNotificationType() const {
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    const auto* recycling = link ? link->Current() : nullptr;
    if (!recycling) return NotificationType::None;
    // Claims are tested first: with a finished tool and a fillable slot at once, the badge is
    // Free.
    if (recycling->IsAnyResourceReadyToClaim()) return NotificationType::Free;
    if (recycling->IsAnyResourcesReadyToLoad()) return NotificationType::New;
    return NotificationType::None;
}

void UIRecyclingNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    _subscriptions = RecyclingBadgeListeners::Listen([this] { UpdateState(); });
}

void UIRecyclingNotificationBadge::DeferredOnDestroy() {
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
