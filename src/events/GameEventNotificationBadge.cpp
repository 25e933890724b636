/*
 * Shows one event's badge by asking the running events controller for its state rather than
 * keeping a copy. Initialize binds the badge to an event id and routes five of the controller's
 * events, filtered by that id, to UpdateState; destruction ends those subscriptions before the
 * base class cleans up.
 */
#include "events/GameEventNotificationBadge.h"

#include "events/GameEventsController.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType GameEventNotificationBadge::GetActiveNotificationType() const {
    if (_eventId.empty()) return NotificationType::None;
    const auto* events = GameEventsController::Current();
    return events && events->IsEventNotificationActive(_eventId) ? NotificationType::New : NotificationType::None;
}

void GameEventNotificationBadge::Initialize(const std::string& eventId) {
    _eventId = eventId;
    // Earlier handlers go first, so calling this again for another event leaves none doubled.
    _subscriptions.clear();
    if (auto* events = GameEventsController::Current(); events && !eventId.empty()) {
        // Captures the raw this, so the subscriptions must not outlive the badge.
        const auto ours = [this](const GameEvent& gameEvent) {
            if (gameEvent.Id == _eventId) UpdateState();
        };
        _subscriptions.push_back(events->EventProgressSynced().Subscribe([ours](const GameEventsController&, const GameEvent& e) { ours(e); }));
        _subscriptions.push_back(events->EventProgressChanged().Subscribe([ours](const GameEventsController&, const GameEvent& e) { ours(e); }));
        _subscriptions.push_back(events->EventRewardClaimed().Subscribe(ours));
        _subscriptions.push_back(events->PremiumStateChanged().Subscribe([ours](const GameEvent& e, bool) { ours(e); }));
        _subscriptions.push_back(events->PremiumDailyRewardsRefreshed().Subscribe(ours));
    }
    UpdateState();
}

void GameEventNotificationBadge::DeferredOnDestroy() {
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
