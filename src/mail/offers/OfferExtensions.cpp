#include "mail/offers/OfferExtensions.h"

#include "mail/offers/OffersService.h"

namespace Wendax::Offers {

bool OfferExtensions::IsExpired(const IOffer& offer, Platform::DateTime time) {
    // A stored time with an offset reads as local time: the instants are compared, not the ticks.
    const auto now = time.ToUniversalTime();
    if (const auto& start = offer.StartTime(); start && now < start->ToUniversalTime()) return true;
    if (const auto& end = offer.EndTime(); end && now >= end->ToUniversalTime()) return true;
    return false;
}

void OfferExtensions::Consume(const IOffer& offer) { OffersService::Instance().ConsumeOffer(&offer); }

void OfferExtensions::Dismiss(const IOffer& offer) { OffersService::Instance().DismissOffer(&offer); }

}  // namespace Wendax::Offers
