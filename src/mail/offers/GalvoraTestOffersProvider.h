#pragma once
// The test variant of the server offers provider: offers from records a derived class supplies,
// one set per synchronisation, without a server.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mail/offers/GalvoraBaseOffersProvider.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"

namespace Wendax::Offers {

/// Its run step takes set 0; each synchronisation first waits 100 to 499 ms, then takes the next
/// set and merges it. Records without an id get a GUID, without a server id the id + "_srv", without
/// a hash the hash of the record. A local reset keeps the numbering. Main thread.
class GalvoraTestOffersProvider : public GalvoraBaseOffersProvider {
public:
    static constexpr const char* ProviderId = "GalvoraTestOffersProvider";

    explicit GalvoraTestOffersProvider(const GalvoraOffersProviderConfig& config)
        : GalvoraBaseOffersProvider(config) {}

    const std::string& Id() const override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    void ResetLocalState(IOffersServiceData& serviceData) override;

protected:
    /// The records of the number-th synchronisation (0 at the run step).
    virtual std::vector<GalvoraOfferModel> GetOfferModels(std::int32_t number) = 0;

    static std::string GenerateId();
    static GalvoraOfferModel CreateOfferModel(std::optional<std::string> id, std::optional<std::string> serverOfferId,
                                              std::optional<std::string> hash, OfferType offerType,
                                              std::int32_t priority, std::int32_t version,
                                              std::optional<Platform::DateTime> startTime,
                                              std::optional<Platform::DateTime> endTime,
                                              std::optional<std::string> fullPriceStoreId,
                                              std::optional<std::string> fullPriceProductId,
                                              std::optional<std::string> storeId, std::optional<std::string> productId,
                                              std::optional<std::string> discountValue, Platform::JsonValue reward,
                                              Platform::JsonValue data);

    const GalvoraOfferModel* FindOfferModel(const std::string& id) const override;
    Platform::Task<SyncOffersResultPtr> DoSyncOffersAsync(Platform::CancellationToken token) override;

private:
    std::vector<GalvoraOfferModel> GetOfferModelsInternal();
    static void PrepareOfferModel(GalvoraOfferModel& model);

    std::vector<GalvoraOfferModel> _models;
    std::int32_t _syncCount = 0;
};

}  // namespace Wendax::Offers
