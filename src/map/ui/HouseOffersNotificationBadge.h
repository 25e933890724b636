#pragma once
// The badge on the office's houses pin: New while a house waits to be put up for sale or has a
// buyer's offer ready.
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Follows the running house offers controller from its creation. Main thread.
class HouseOffersNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    HouseOffersNotificationBadge() = default;
    HouseOffersNotificationBadge(const HouseOffersNotificationBadge& other) : NotificationBadge(other) {}

    /// None without a house offers controller.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HouseOffersNotificationBadge>(*this); }

private:
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
