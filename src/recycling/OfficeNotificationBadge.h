#pragma once
// The badge of the office on the city map: Free while recycled tools wait to be claimed, else New
// (the office always has something to do).
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Never blank. Follows the running recycling. Main thread.
class OfficeNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    OfficeNotificationBadge() = default;
    OfficeNotificationBadge(const OfficeNotificationBadge& other) : NotificationBadge(other) {}

    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OfficeNotificationBadge>(*this); }

private:
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
