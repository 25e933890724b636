/*
 * Ties the JSON keys of an offer to the fields of OfferModel and defines the codec that its header
 * declares extern.
 */
#include "backend/publisher/OfferRecords.h"

#include "platform/data/Members.h"
#include "platform/data/UnixSecondsConverter.h"

namespace Galvora {

void OfferModel::Describe(Platform::Members<OfferModel>& m) {
    using R = OfferModel;
    // Some keys differ from the members: uniqueId fills _publicationId and extra fills
    // _trackingPayload. With the converter, a start of 86400 means midnight UTC on 2 January 1970.
    m.Field("id", &R::_id)
        .Field("hash", &R::_hash)
        .Field("uniqueId", &R::_publicationId)
        .Field("start", &R::_startAt, Platform::UnixSecondsConverter{})
        .Field("expireAt", &R::_expireAt, Platform::UnixSecondsConverter{})
        .Field("priority", &R::_priority)
        .Field("offerType", &R::_offerType)
        .Field("version", &R::_version)
        .Field("productId", &R::_productId)
        .Field("discountProductId", &R::_discountProductId)
        .Field("discountValue", &R::_discountValue)
        .Field("extra", &R::_trackingPayload)
        .Field("loot", &R::_loot)
        .Field("customData", &R::_customData);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::OfferModel);
