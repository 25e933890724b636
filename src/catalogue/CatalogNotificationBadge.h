#pragma once
// The badge on the map's catalogue button: New while the inventory holds an item not seen yet.
#include <memory>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Follows the save's inventory from its creation. Main thread.
class CatalogNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    CatalogNotificationBadge() = default;
    CatalogNotificationBadge(const CatalogNotificationBadge& other) : NotificationBadge(other) {}

    /// None without a save.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CatalogNotificationBadge>(*this); }

private:
    Platform::Subscription _seenChanged;
};

}  // namespace Game
