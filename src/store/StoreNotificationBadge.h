#pragma once
// The badge on the map's store button: Free while the store has a free product to take, else
// New while it has one to take for watching a video, else nothing.
#include <memory>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Counts with the running store offers handler, following its offer changes from its creation.
/// Main thread.
class StoreNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    StoreNotificationBadge() = default;
    StoreNotificationBadge(const StoreNotificationBadge& other) : NotificationBadge(other) {}

    /// None without a store offers handler.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreNotificationBadge>(*this); }

private:
    Platform::Subscription _offerStateChanged;
};

}  // namespace Game
