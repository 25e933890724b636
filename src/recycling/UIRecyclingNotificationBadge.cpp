#include "recycling/UIRecyclingNotificationBadge.h"

#include "economy/EconomyLinks.h"
#include "platform/scene/ObjectRef.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"

namespace Game {

using Wendax::UI::NotificationType;

Wendax::UI::NotificationType UIRecyclingNotificationBadge::GetActiveNotificationType() const {
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    const auto* recycling = link ? link->Current() : nullptr;
    if (!recycling) return NotificationType::None;
    if (recycling->IsAnyResourceReadyToClaim()) return NotificationType::Free;
    if (recycling->IsAnyResourcesReadyToLoad()) return NotificationType::New;
    return NotificationType::None;
}

void UIRecyclingNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    if (!link) return;
    const Platform::ObjectRef<UIRecyclingNotificationBadge> self(this);
    const auto update = [self] {
        if (auto* badge = self.Get()) badge->UpdateState();
    };
    _subscriptions.push_back(link->StateChanged().Subscribe([update](const std::string&, RecyclingObjectState) { update(); }));
    _subscriptions.push_back(link->ResourceAdded().Subscribe([update](Currency, std::int32_t) { update(); }));
    _subscriptions.push_back(link->ResourcesLoaded().Subscribe([update](const RecyclingObject&) { update(); }));
}

void UIRecyclingNotificationBadge::DeferredOnDestroy() {
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
