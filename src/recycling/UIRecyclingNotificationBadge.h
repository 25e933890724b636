#pragma once
// The recycling badge on the HUD's recycling button: Free while tools wait to be claimed, else New
// while some slot can be filled from the player's holdings, else nothing. It listens to the
// running recycling (through the economy's link, so it follows rebuilds of the game layer).
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Main thread.
class UIRecyclingNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    UIRecyclingNotificationBadge() = default;
    UIRecyclingNotificationBadge(const UIRecyclingNotificationBadge& other) : NotificationBadge(other) {}

    /// None without a running recycling controller.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIRecyclingNotificationBadge>(*this); }

private:
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIRecyclingNotificationBadge, "Game.UIRecyclingNotificationBadge")
