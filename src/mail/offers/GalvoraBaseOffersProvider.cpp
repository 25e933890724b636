#include "mail/offers/GalvoraBaseOffersProvider.h"

#include <exception>
#include <utility>

#include "framework/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::Offers {
namespace {

using Loggers::LogLevel;

}  // namespace

GalvoraBaseOffersProvider::GalvoraBaseOffersProvider(const GalvoraOffersProviderConfig& config)
    : _versions(config.Versions()),
      _group(config.Group),
      _offersFactory(config.OffersFactory),
      _iapProductIdResolver(config.IapProductIdResolver),
      _userDataProvider(config.UserDataProvider),
      _canSync(config.CanSyncPredicate),
      _refresh(config.AutoSync, config.AutoSyncPeriod) {
    if (_versions.empty()) _versions = {1};
}

GalvoraBaseOffersProvider::~GalvoraBaseOffersProvider() = default;

void GalvoraBaseOffersProvider::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

Platform::Task<void> GalvoraBaseOffersProvider::ConfigureAsync(IOffersServiceData& serviceData,
                                                               Platform::CancellationToken) {
    _logger = serviceData.Logger();
    if (_refresh.EnforceShortestPeriod()) Log(LogLevel::Warning, Id() + ": AutoSyncPeriod cannot be less than 3 minutes.");
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseOffersProvider::RunAsync(Platform::CancellationToken) {
    _refresh.Start([this](Platform::CancellationToken token) { return SyncOffersForCycleAsync(std::move(token)); },
                   [this](const std::exception_ptr& error) {
                       Log(LogLevel::Error, "Failed to sync offers.\n" + Platform::FullText(error));
                   });
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseOffersProvider::SyncOffersForCycleAsync(Platform::CancellationToken token) {
    auto sync = SyncOffersAsync(std::move(token));
    co_await sync;
}

void GalvoraBaseOffersProvider::SyncOffers() { _refresh.DueNow(); }

void GalvoraBaseOffersProvider::SyncOffers(float delay) { _refresh.DueAfter(delay); }

Platform::Task<SyncOffersResultPtr> GalvoraBaseOffersProvider::SyncOffersAsync(Platform::CancellationToken token) {
    if (!_syncOffersTask.Valid() || _syncOffersTask.IsCompleted()) _syncOffersTask = SyncOffersInternalAsync(token);
    return _syncOffersTask.Share();
}

Platform::Task<SyncOffersResultPtr> GalvoraBaseOffersProvider::SyncOffersInternalAsync(Platform::CancellationToken token) {
    if (!CanSync())
        throw Loggers::SetLogLevel(
            Platform::InvalidOperationException("Cannot perform offers synchronization in current provider state."),
            LogLevel::Warning);
    LockState();
    SyncOffersResultPtr result;
    std::exception_ptr error;
    try {
        _syncOffersStarted.Raise(*this);
        auto fetch = DoSyncOffersAsync(token);
        result = co_await fetch;
    } catch (...) {
        error = std::current_exception();
    }
    UnlockState();
    _refresh.ScheduleNext();
    if (!result) {
        if (_offers)
            result = std::make_shared<const SyncOffersResult>(*_offers, OfferSyncStatus::Unchanged);
        else
            result = std::make_shared<const SyncOffersResult>();
    }
    _syncOffersCompleted.Raise(*this, result);
    if (error) std::rethrow_exception(error);
    co_return result;
}

void GalvoraBaseOffersProvider::LockState() {
    std::int32_t free = 0;
    if (!_sync.compare_exchange_strong(free, 1, std::memory_order_acq_rel))
        throw Platform::InvalidOperationException("Sync in progress");
}

void GalvoraBaseOffersProvider::UnlockState() { _sync.store(0, std::memory_order_release); }

OfferPtr GalvoraBaseOffersProvider::CreateOffer(GalvoraOfferModel& model) const {
    model.ResolveProductIds(_iapProductIdResolver, _logger.get());
    if (_offersFactory) return _offersFactory(model);
    return std::make_shared<GalvoraOffer<>>(model);
}

OfferPtr GalvoraBaseOffersProvider::CreateOfferSafely(GalvoraOfferModel& model) const {
    try {
        return CreateOffer(model);
    } catch (...) {
        Log(LogLevel::Error, "Failed to create offer (Id = " + model.Id() + ", Traacking payload = '" +
                                 model.TrackingPayload.value_or("") + "')\n" +
                                 Platform::FullText(std::current_exception()));
    }
    return nullptr;
}

std::shared_ptr<OffersCollection<IOffer>> GalvoraBaseOffersProvider::CreateOffers(
    std::vector<GalvoraOfferModel>& models) const {
    auto offers = std::make_shared<OffersCollection<IOffer>>();
    for (auto& model : models) {
        if (!model.Validate(_logger.get())) continue;
        if (auto offer = CreateOfferSafely(model)) offers->Add(std::move(offer));
    }
    return offers;
}

Platform::JsonValue GalvoraBaseOffersProvider::SerializeOffer(const IOffer& offer) const {
    const auto* model = FindOfferModel(offer.Id());
    if (!model) throw Platform::InvalidOperationException("Failed to find offer model with id '" + offer.Id() + "'.");
    return Platform::RecordSerializer::ToDocument(*model);
}

OfferPtr GalvoraBaseOffersProvider::DeserializeOffer(const Platform::JsonValue& jobj) const {
    auto model = Platform::RecordSerializer::FromDocument<GalvoraOfferModel>(jobj);
    if (!model) throw Platform::InvalidOperationException("The offer record is null.");
    return CreateOffer(*model);
}

void GalvoraBaseOffersProvider::ResetLocalState(IOffersServiceData&) {
    if (_offers) _offers->Clear();
}

Platform::Task<void> GalvoraBaseOffersProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<bool> GalvoraBaseOffersProvider::TryWriteUserDataAsync(Platform::CancellationToken token) {
    return Mail::ProviderUserData::TryWriteAsync(_userDataProvider, Id(), _logger, std::move(token));
}

Platform::Task<void> GalvoraBaseOffersProvider::WriteUserDataAsync(Platform::CancellationToken token) {
    return Mail::ProviderUserData::WriteAsync(_userDataProvider.get(), Id(), std::move(token));
}

Platform::Task<void> GalvoraBaseOffersProvider::DeleteUserDataAsync(Platform::CancellationToken token) {
    return Mail::ProviderUserData::DeleteAsync(_userDataProvider.get(), Id(), std::move(token));
}

}  // namespace Wendax::Offers
