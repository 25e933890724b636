#include "mail/offers/OfferModel.h"

#include <algorithm>
#include <cctype>

#include "framework/LoggerExtensions.h"
#include "mail/offers/OffersService.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"

namespace Wendax::Offers {

bool OfferModel::Validate(Loggers::ILogger* logger) const {
    const bool usable =
        std::any_of(_id.begin(), _id.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    if (!usable && logger) Loggers::LoggerExtensions::LogError(*logger, "Offer model has no Id.");
    return usable;
}

void OfferModel::Describe(Platform::Members<OfferModel>& m) {
    // Required: a missing or null "Id" reaches the setter as none (the declared default for a
    // missing one), which refuses it, so such a model never reads.
    m.Property<std::optional<std::string>>(
         "Id", [](const OfferModel& model) -> std::optional<std::string> { return model._id; },
         [](OfferModel& model, std::optional<std::string> id) {
             if (!id)
                 throw Platform::SerializationException("Required member 'Id' of an offer model is missing or null.");
             model._id = std::move(*id);
         })
        .Default(std::nullopt);
    m.Field("Hash", &OfferModel::_hash).OmitWhenNone();
    m.Field("Type", &OfferModel::_type);
    m.Field("StartTime", &OfferModel::_startTime).OmitWhenNone();
    m.Field("EndTime", &OfferModel::_endTime).OmitWhenNone();
    m.Field("Data", &OfferModel::_data).OmitWhenNone();
}

bool OfferModelExtensions::HasHash(const IOfferModel& model) { return model.Hash() && !model.Hash()->empty(); }

bool OfferModelExtensions::IsConsumedOrDismissed(const IOfferModel& model) {
    auto& service = OffersService::Instance();
    return service.IsOfferConsumed(model.Id()) || service.IsOfferDismissed(model.Id());
}

}  // namespace Wendax::Offers

PLATFORM_RECORD_CODEC(Wendax::Offers::OfferModel);
