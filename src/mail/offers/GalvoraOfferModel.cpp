#include "mail/offers/GalvoraOfferModel.h"

#include <exception>

#include "backend/publisher/OfferRecords.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"

namespace Wendax::Offers {
namespace {

bool IsBlank(const std::optional<std::string>& text) { return !text || text->empty(); }

std::optional<std::string> TextOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

GalvoraOfferModel::GalvoraOfferModel(const Galvora::IOffer& offer) {
    SetId(offer.PublicationId());
    ServerOfferId = offer.Id();
    SetHash(offer.Hash());
    if (!offer.OfferType()) throw Platform::InvalidOperationException("Nullable object must have a value.");
    SetType(static_cast<OfferType>(*offer.OfferType()));
    Priority = offer.Priority().value_or(0);
    Version = offer.Version();
    SetStartTime(offer.StartAt());
    SetEndTime(offer.ExpireAt());
    FullPriceStoreId = TextOrNone(offer.DiscountProductId());
    StoreId = TextOrNone(offer.ProductId());
    DiscountValue = TextOrNone(offer.DiscountValue());
    TrackingPayload = TextOrNone(offer.TrackingPayload());
    if (offer.Loot()) Reward = *offer.Loot();
    if (offer.CustomData()) SetData(*offer.CustomData());
}

bool GalvoraOfferModel::Validate(Loggers::ILogger* logger) const {
    if (!OfferModel::Validate(logger)) return false;
    if (Reward.is_null()) {
        if (logger) Loggers::LoggerExtensions::LogError(*logger, "Offer model '" + Id() + "' has no reward.");
        return false;
    }
    if (IsBlank(ProductId) && IsBlank(StoreId)) {
        if (logger) Loggers::LoggerExtensions::LogError(*logger, "Offer model '" + Id() + "' has no ProductId/StoreId.");
        return false;
    }
    return true;
}

void GalvoraOfferModel::ResolveProductIds(const ProductIdResolver& resolver, Loggers::ILogger* logger) {
    if (!resolver) return;
    if (IsBlank(FullPriceProductId)) FullPriceProductId = ResolveProductId(resolver, FullPriceStoreId, logger);
    if (IsBlank(ProductId)) ProductId = ResolveProductId(resolver, StoreId, logger);
}

std::optional<std::string> GalvoraOfferModel::ResolveProductId(const ProductIdResolver& resolver,
                                                               const std::optional<std::string>& storeId,
                                                               Loggers::ILogger* logger) {
    if (IsBlank(storeId)) return std::nullopt;
    try {
        return resolver(*storeId);
    } catch (...) {
        if (logger)
            Loggers::LoggerExtensions::LogError(*logger, "Faield to resolve product id from store id '" + *storeId +
                                                             "'.\n" + Platform::FullText(std::current_exception()));
    }
    return std::nullopt;
}

void GalvoraOfferModel::Describe(Platform::Members<GalvoraOfferModel>& m) {
    m.Base<OfferModel>();
    m.Field("ServerOfferId", &GalvoraOfferModel::ServerOfferId);
    m.Field("Priority", &GalvoraOfferModel::Priority);
    m.Field("Version", &GalvoraOfferModel::Version);
    m.Field("FullPriceStoreId", &GalvoraOfferModel::FullPriceStoreId).OmitWhenNone();
    m.Field("StoreId", &GalvoraOfferModel::StoreId).OmitWhenNone();
    m.Field("DiscountValue", &GalvoraOfferModel::DiscountValue).OmitWhenNone();
    m.Field("TrackingPayload", &GalvoraOfferModel::TrackingPayload).OmitWhenNone();
    m.Field("Reward", &GalvoraOfferModel::Reward).OmitWhenNone();
}

GalvoraOffer<>::GalvoraOffer(const GalvoraOfferModel& model)
    : Offer(model.Id(), model.Hash(), model.Type(), model.StartTime(), model.EndTime()),
      _serverOfferId(model.ServerOfferId),
      _priority(model.Priority),
      _version(model.Version),
      _fullPriceProductId(model.FullPriceProductId),
      _productId(model.ProductId),
      _discountValue(model.DiscountValue),
      _trackingPayload(model.TrackingPayload),
      _reward(model.Reward),
      _data(model.Data()) {}

bool GalvoraOffer<>::IsValid() const { return !_reward.is_null() && !IsBlank(_productId); }

}  // namespace Wendax::Offers

PLATFORM_RECORD_CODEC(Wendax::Offers::GalvoraOfferModel);
