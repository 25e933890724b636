#pragma once
// The badge on the map's vote button: New while voting is enabled and not cooling down.
#include <memory>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Follows the shared voting handler's status. Main thread.
class VoteNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    VoteNotificationBadge() = default;
    VoteNotificationBadge(const VoteNotificationBadge& other) : NotificationBadge(other) {}
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VoteNotificationBadge>(*this); }

private:
    Platform::Subscription _statusChanged;
};

}  // namespace Game
