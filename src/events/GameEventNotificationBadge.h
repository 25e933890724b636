#pragma once
// The badge on an event's HUD button: New while the event wants the player's attention.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Shows None and listens to nothing until its button names the event; then follows the running
/// events controller's changes of that event only. Main thread.
class GameEventNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    GameEventNotificationBadge() = default;
    GameEventNotificationBadge(const GameEventNotificationBadge& other) : NotificationBadge(other) {}

    /// Listens to the event (replacing an earlier one) and updates.
    void Initialize(const std::string& eventId);
    const std::string& EventId() const { return _eventId; }
    /// None without an event id or an events controller.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventNotificationBadge>(*this); }

private:
    std::string _eventId;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
