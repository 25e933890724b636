#include "mail/offers/Offer.h"

#include "mail/offers/OfferExtensions.h"
#include "mail/offers/OffersService.h"

namespace Wendax::Offers {

bool Offer::IsExpired() const { return OfferExtensions::IsExpired(*this, Platform::DateTime::UtcNow()); }

bool Offer::IsAvailable() const { return IsValid() && !IsExpired() && !IsConsumed() && !IsDismissed(); }

bool Offer::IsConsumed() const { return OffersService::Instance().IsOfferConsumed(this); }

bool Offer::IsDismissed() const { return OffersService::Instance().IsOfferDismissed(this); }

}  // namespace Wendax::Offers
