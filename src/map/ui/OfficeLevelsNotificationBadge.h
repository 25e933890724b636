#pragma once
// A badge that always shows New (the office's levels always wait for the player).
#include <memory>

#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Listens to nothing: it never changes. Main thread.
class OfficeLevelsNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    Wendax::UI::NotificationType GetActiveNotificationType() const override { return Wendax::UI::NotificationType::New; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OfficeLevelsNotificationBadge>(*this); }
};

}  // namespace Game
