/*
 * Works the badge state out from the shared voting handler and asks for an update whenever that
 * handler raises StatusChanged.
 */
#include "contests/vote/VoteNotificationBadge.h"

#include "contests/vote/VotingHandler.h"
#include "state/VoteSettings.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType VoteNotificationBadge::GetActiveNotificationType() const {
    auto& voting = VotingHandler::Instance();
    if (voting.NeedShowCoolDown()) return NotificationType::None;
    return voting.Settings().IsVoteEnabled() ? NotificationType::New : NotificationType::None;
}

void VoteNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    _statusChanged = VotingHandler::Instance().StatusChanged.Subscribe([this] { UpdateState(); });
}

void VoteNotificationBadge::DeferredOnDestroy() {
    // Dropped before the base teardown, because the callback holds a raw this.
    _statusChanged.Reset();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
