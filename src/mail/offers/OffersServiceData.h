#pragma once
// The offers service's stored record, "offers-service.json": every provider's record by provider
// id, and the ids of the offers the player has consumed and dismissed.
#include <memory>
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "mail/IdSet.h"
#include "mail/JsonRawDictionary.h"
#include "mail/offers/IOffersProvider.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Offers {

/// {"ProvidersData": {...}, "ConsumedOfferIds": [...] or null, "DismissedOfferIds": [...] or null}:
/// the id sets are null until first used. A new record has no provider records.
class OffersServiceData final : public IOffersServiceData {
public:
    const std::shared_ptr<Loggers::ILogger>& Logger() const override { return _logger; }
    /// Set by the service after every load; not stored.
    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { _logger = std::move(logger); }
    Json::JsonRawDictionary& ProvidersData() override { return _providersData; }

    /// The sets, created empty on first use.
    Mail::IdSet& ConsumedOfferIds() { return _consumedOfferIds ? *_consumedOfferIds : _consumedOfferIds.emplace(); }
    Mail::IdSet& DismissedOfferIds() { return _dismissedOfferIds ? *_dismissedOfferIds : _dismissedOfferIds.emplace(); }

    static void Describe(Platform::Members<OffersServiceData>& m);

private:
    Json::JsonRawDictionary _providersData;
    std::optional<Mail::IdSet> _consumedOfferIds;
    std::optional<Mail::IdSet> _dismissedOfferIds;
    std::shared_ptr<Loggers::ILogger> _logger;
};

}  // namespace Wendax::Offers

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Offers::OffersServiceData);
