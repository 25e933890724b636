/*
 * Turns the counts of new house offers and new game events into one badge state. DeferredAwake
 * subscribes to the controllers current at that moment, and each of their events calls
 * UpdateState; NewCount looks the controllers up again on every call.
 */
#include "store/inbox/InboxNotificationBadge.h"

#include "events/GameEventsController.h"
#include "map/HouseOffersController.h"

namespace Game {

using Wendax::UI::NotificationType;

std::int32_t InboxNotificationBadge::NewCount() const {
    const auto* offers = HouseOffersController::Current();
    const auto* events = GameEventsController::Current();
    return (offers ? offers->GetNewOffersCount() : 0) + (events ? events->GetNewEventsCount() : 0);
}

// The two counts share one threshold: 0 offers and 1 event sum to 1 and give New.
NotificationType InboxNotificationBadge::GetActiveNotificationType() const {
    return NewCount() >= 1 ? NotificationType::New : NotificationType::None;
}

void InboxNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    if (auto* offers = HouseOffersController::Current())
        _subscriptions.push_back(offers->HouseOfferNewStateChanged().Subscribe([this](HouseOfferData&) { UpdateState(); }));
    if (auto* events = GameEventsController::Current()) {
        _subscriptions.push_back(events->EventsSynced().Subscribe([this](const GameEventsController&) { UpdateState(); }));
        _subscriptions.push_back(events->EventStateChanged().Subscribe([this](const GameEvent&) { UpdateState(); }));
        _subscriptions.push_back(events->EventNewStateChanged().Subscribe([this](const GameEvent&) { UpdateState(); }));
    }
}

void InboxNotificationBadge::DeferredOnDestroy() {
    // Dropped before the base teardown, so no controller event calls UpdateState on a badge half
    // taken down.
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
