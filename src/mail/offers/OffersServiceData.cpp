/*
 * Ties the record's members to their keys in the stored JSON, each with its converter; the logger
 * is left out, so it has to be set after loading.
 */
#include "mail/offers/OffersServiceData.h"

#include "platform/data/Members.h"

namespace Wendax::Offers {

void OffersServiceData::Describe(Platform::Members<OffersServiceData>& m) {
    m.Field("ProvidersData", &OffersServiceData::_providersData, Json::JsonRawDictionaryConverter{});
    m.Field("ConsumedOfferIds", &OffersServiceData::_consumedOfferIds, Mail::IdSetConverter{});
    m.Field("DismissedOfferIds", &OffersServiceData::_dismissedOfferIds, Mail::IdSetConverter{});
}

}  // namespace Wendax::Offers

PLATFORM_RECORD_CODEC(Wendax::Offers::OffersServiceData);
