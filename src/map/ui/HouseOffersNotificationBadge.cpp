/*
 * Scans the controller's offer records for a house that needs the player and shows New if one is
 * found. The events subscribed to in DeferredAwake only trigger a new scan.
 */
#include "map/ui/HouseOffersNotificationBadge.h"

#include <algorithm>

#include "map/HouseOffersController.h"

namespace Game {

using Wendax::UI::NotificationType;

NotificationType HouseOffersNotificationBadge::GetActiveNotificationType() const {
    auto* offers = HouseOffersController::Current();
    if (!offers) return NotificationType::None;
    const auto& records = offers->GetHouseOffers();
    const bool waiting = std::any_of(records.begin(), records.end(), [](const HouseOfferData& offer) {
        return offer.State == HouseOfferState::ReadyToPutOn || offer.State == HouseOfferState::OfferIsReady;
    });
    return waiting ? NotificationType::New : NotificationType::None;
}

void HouseOffersNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    auto* offers = HouseOffersController::Current();
    if (!offers) return;
    // The changed record is not used: another house may still be waiting, so the whole list
    // decides.
    const auto update = [this](HouseOfferData&) { UpdateState(); };
    _subscriptions.push_back(offers->HousePutUpOnAuction().Subscribe(update));
    _subscriptions.push_back(offers->HouseOfferReady().Subscribe(update));
}

void HouseOffersNotificationBadge::DeferredOnDestroy() {
    // The handlers hold a plain this, so the subscriptions must not outlive the badge.
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
