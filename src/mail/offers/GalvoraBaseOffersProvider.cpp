#include "mail/offers/GalvoraBaseOffersProvider.h"

#include <exception>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "backend/client/StorageUserDataProvider.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Offers {
namespace {

using Loggers::LogLevel;

constexpr auto ShortestPeriod = Platform::TimeSpan::FromMinutes(3);

float Now() { return static_cast<float>(Platform::Clock::RealtimeSinceStartup()); }

}  // namespace

GalvoraBaseOffersProvider::GalvoraBaseOffersProvider(const GalvoraOffersProviderConfig& config)
    : _versions(config.Versions()),
      _group(config.Group),
      _offersFactory(config.OffersFactory),
      _iapProductIdResolver(config.IapProductIdResolver),
      _userDataProvider(config.UserDataProvider),
      _canSync(config.CanSyncPredicate),
      _autoSync(config.AutoSync),
      _autoSyncPeriod(config.AutoSyncPeriod) {
    if (_versions.empty()) _versions = {1};
}

GalvoraBaseOffersProvider::~GalvoraBaseOffersProvider() = default;

void GalvoraBaseOffersProvider::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

Platform::Task<void> GalvoraBaseOffersProvider::ConfigureAsync(IOffersServiceData& serviceData,
                                                               Platform::CancellationToken) {
    _logger = serviceData.Logger();
    if (_autoSyncPeriod && *_autoSyncPeriod < ShortestPeriod) {
        Log(LogLevel::Warning, Id() + ": AutoSyncPeriod cannot be less than 3 minutes.");
        _autoSyncPeriod = ShortestPeriod;
    }
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseOffersProvider::RunAsync(Platform::CancellationToken) {
    _cycle = RunSyncOffersCycleAsync();
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseOffersProvider::RunSyncOffersCycleAsync() {
    auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    while (!token.IsCancellationRequested()) {
        if (_nextSyncTimestamp && *_nextSyncTimestamp <= Now()) {
            std::exception_ptr error;
            try {
                auto sync = SyncOffersAsync(token);
                co_await sync;
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                if (token.IsCancellationRequested()) co_return;
                _nextSyncTimestamp = GetNextSyncTimestamp();
                Log(LogLevel::Error, "Failed to sync offers.\n" + Platform::FullText(error));
            }
            continue;
        }
        bool cancelled = false;
        try {
            auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(100), token);
            co_await wait;
        } catch (const Platform::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

std::optional<float> GalvoraBaseOffersProvider::GetNextSyncTimestamp() const {
    if (!_autoSync || !_autoSyncPeriod) return std::nullopt;
    return Now() + static_cast<float>(_autoSyncPeriod->TotalSeconds());
}

void GalvoraBaseOffersProvider::SyncOffers() { _nextSyncTimestamp = 0.0f; }

void GalvoraBaseOffersProvider::SyncOffers(float delay) { _nextSyncTimestamp = delay > 0 ? Now() + delay : 0.0f; }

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
    _nextSyncTimestamp = GetNextSyncTimestamp();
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
    if (!_userDataProvider) {
        Log(LogLevel::Warning, Id() + ": There is no user data provider.");
        co_return false;
    }
    std::exception_ptr error;
    try {
        auto write = _userDataProvider->WriteAsync(Id(), token);
        co_await write;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return true;
    if (_logger) Loggers::LoggerExtensions::LogException(*_logger, Id() + ": Failed to write user data.", error);
    co_return false;
}

Platform::Task<void> GalvoraBaseOffersProvider::WriteUserDataAsync(Platform::CancellationToken token) {
    if (!_userDataProvider) return Platform::CompletedTask();
    return _userDataProvider->WriteAsync(Id(), std::move(token));
}

Platform::Task<void> GalvoraBaseOffersProvider::DeleteUserDataAsync(Platform::CancellationToken token) {
    if (!_userDataProvider) return Platform::CompletedTask();
    return _userDataProvider->DeleteAsync(Id(), std::move(token));
}

}  // namespace Wendax::Offers
