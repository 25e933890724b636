/*
 * Derives the store badge from the current offers handler's counts and recomputes it whenever that
 * handler reports a changed offer.
 */
#include "store/StoreNotificationBadge.h"

#include <string>

#include "store/StoreOffersHandler.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType StoreNotificationBadge::GetActiveNotificationType() const {
    const auto* handler = StoreOffersHandler::Current();
    if (!handler) return NotificationType::None;
    // Free is tested first: one free offer and three video offers still give Free.
    if (handler->GetOffersCount(IAPStoreProductPriceType::Free) >= 1) return NotificationType::Free;
    if (handler->GetOffersCount(IAPStoreProductPriceType::RewardedVideo) >= 1) return NotificationType::New;
    return NotificationType::None;
}

void StoreNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    if (auto* handler = StoreOffersHandler::Current())
        _offerStateChanged = handler->OfferStateChanged().Subscribe([this](StoreOffersHandler&, const std::string&) { UpdateState(); });
}

void StoreNotificationBadge::DeferredOnDestroy() {
    // The subscribed lambda holds a bare `this`, so it must be detached before the badge goes
    // away.
    _offerStateChanged.Reset();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
