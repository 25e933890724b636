#pragma once
// The badge on the inbox button: New while a house offer or a running event is new to the player.
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Follows the running house offers and events controllers from its creation. Main thread.
class InboxNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    InboxNotificationBadge() = default;
    InboxNotificationBadge(const InboxNotificationBadge& other) : NotificationBadge(other) {}

    /// The new offers plus the new events (each 0 without its controller).
    std::int32_t NewCount() const;
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InboxNotificationBadge>(*this); }

private:
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
