#pragma once
// Notification badges: a marker on a button that something waits there. The base picks which of
// its child views to show for the type its subclass reports and animates the change; subclasses
// say which type applies and call UpdateState from their listeners.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

enum class NotificationType : std::int32_t { None = 0, Free = 1, New = 2 };

/// One look of a badge, for one notification type.
class NotificationBadgeView : public Platform::Component {
public:
    NotificationType GetNotificationType() const { return _notificationType; }

    NotificationType _notificationType = NotificationType::None;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NotificationBadgeView>(*this); }
};

/// Shows at most one view at a time: every view of the type at its creation, then the first view
/// of each new type. A type without a view shows nothing. All its tweens run on unscaled time with
/// the badge as their identity. Main thread.
class NotificationBadge : public Wendax::DeferredBehaviour {
public:
    /// Re-asks the type; when it changed, the running animation completes and the views switch:
    /// none shown, the new view grows to 1 (out-back, the whole duration); one shown and the new
    /// type has a view, the old pulses to 1.2 (out-sine, a fifth), the views swap and the new grows
    /// from 0 to 1 (in-out-sine, the rest); one shown and none for the new type, the old shrinks to
    /// 0 (in-back, the whole duration) and goes.
    void UpdateState();
    /// Completes the running tweens at once (their end effects are applied).
    void KillTweens();

    NotificationType ActiveNotificationType() const { return _activeNotificationType; }
    /// The view shown, or null.
    NotificationBadgeView* ActiveView() const { return _activeView.Get(); }
    const std::vector<Platform::ObjectRef<NotificationBadgeView>>& Views() const { return _views; }

    /// Seconds of a change.
    float _animationDuration = 0.3f;

protected:
    NotificationBadge() = default;
    /// A copy keeps the duration; its views are gathered afresh.
    NotificationBadge(const NotificationBadge& other) : DeferredBehaviour(other), _animationDuration(other._animationDuration) {}

    /// Gathers every view below (inactive ones too) and shows the type that applies now, without
    /// animation. Subclasses start listening after it.
    void DeferredAwake() override;
    /// Completes the tweens; subclasses detach their listeners first.
    void DeferredOnDestroy() override;
    virtual NotificationType GetActiveNotificationType() const = 0;

private:
    NotificationBadgeView* FirstView(NotificationType type) const;

    std::vector<Platform::ObjectRef<NotificationBadgeView>> _views;
    NotificationType _activeNotificationType = NotificationType::None;
    Platform::ObjectRef<NotificationBadgeView> _activeView;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::NotificationBadgeView, "Wendax.UI.NotificationBadgeView")
