#include "mail/offers/GalvoraTestOffersProvider.h"

#include "framework/Random.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/core/SecureRandom.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Offers {

const std::string& GalvoraTestOffersProvider::Id() const {
    static const std::string id = ProviderId;
    return id;
}

std::string GalvoraTestOffersProvider::GenerateId() { return Platform::Guid::NewGuid(); }

GalvoraOfferModel GalvoraTestOffersProvider::CreateOfferModel(
    std::optional<std::string> id, std::optional<std::string> serverOfferId, std::optional<std::string> hash,
    OfferType offerType, std::int32_t priority, std::int32_t version, std::optional<Platform::DateTime> startTime,
    std::optional<Platform::DateTime> endTime, std::optional<std::string> fullPriceStoreId,
    std::optional<std::string> fullPriceProductId, std::optional<std::string> storeId,
    std::optional<std::string> productId, std::optional<std::string> discountValue, Platform::JsonValue reward,
    Platform::JsonValue data) {
    GalvoraOfferModel model;
    model.SetId(id.value_or(""));
    model.ServerOfferId = std::move(serverOfferId);
    model.SetHash(std::move(hash));
    model.SetType(offerType);
    model.Priority = priority;
    model.Version = version;
    model.SetStartTime(startTime);
    model.SetEndTime(endTime);
    model.FullPriceStoreId = std::move(fullPriceStoreId);
    model.FullPriceProductId = std::move(fullPriceProductId);
    model.StoreId = std::move(storeId);
    model.ProductId = std::move(productId);
    model.DiscountValue = std::move(discountValue);
    model.Reward = std::move(reward);
    model.SetData(std::move(data));
    return model;
}

void GalvoraTestOffersProvider::PrepareOfferModel(GalvoraOfferModel& model) {
    if (model.Id().empty()) model.SetId(GenerateId());
    if (!model.ServerOfferId || model.ServerOfferId->empty()) model.ServerOfferId = model.Id() + "_srv";
    if (!OfferModelExtensions::HasHash(model)) model.SetHash(OffersServiceUtils::GenerateHash(model));
}

std::vector<GalvoraOfferModel> GalvoraTestOffersProvider::GetOfferModelsInternal() {
    auto models = GetOfferModels(_syncCount++);
    for (auto& model : models) PrepareOfferModel(model);
    return models;
}

Platform::Task<void> GalvoraTestOffersProvider::RunAsync(Platform::CancellationToken token) {
    auto run = GalvoraBaseOffersProvider::RunAsync(token);
    co_await run;
    _models = GetOfferModelsInternal();
    _offers = CreateOffers(_models);
}

const GalvoraOfferModel* GalvoraTestOffersProvider::FindOfferModel(const std::string& id) const {
    for (const auto& model : _models)
        if (model.Id() == id) return &model;
    return nullptr;
}

Platform::Task<SyncOffersResultPtr> GalvoraTestOffersProvider::DoSyncOffersAsync(Platform::CancellationToken token) {
    auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(Tovik::Random::Range(100, 500)), token);
    co_await wait;
    auto models = GetOfferModelsInternal();
    auto oldOffers = OffersServiceUtils::CreateOffersDictionary(_offers.get());
    auto newOffers = std::make_shared<OffersCollection<IOffer>>();
    auto result = std::make_shared<SyncOffersResult>(models.size());
    OffersServiceUtils::MergeOffers(
        models, oldOffers, *newOffers, [this](GalvoraOfferModel& model) { return CreateOfferSafely(model); }, result,
        _logger.get());
    if (result->HasChanges()) {
        _offers = std::move(newOffers);
        _models = std::move(models);
    }
    co_return result;
}

void GalvoraTestOffersProvider::ResetLocalState(IOffersServiceData& serviceData) {
    GalvoraBaseOffersProvider::ResetLocalState(serviceData);
    _models.clear();
}

}  // namespace Wendax::Offers
