#pragma once
// The expiry rule of offers, and consuming and dismissing an offer through the offers service.
#include "mail/offers/IOffer.h"
#include "platform/data/DateTime.h"

namespace Wendax::Offers {

class OfferExtensions {
public:
    /// True before the offer's start time (an offer that has not started counts as expired) and
    /// at or after its end time; instants are compared, whatever zone each time is written in.
    static bool IsExpired(const IOffer& offer, Platform::DateTime time);
    /// OffersService::ConsumeOffer / DismissOffer of the one service, for this offer.
    static void Consume(const IOffer& offer);
    static void Dismiss(const IOffer& offer);
};

}  // namespace Wendax::Offers
