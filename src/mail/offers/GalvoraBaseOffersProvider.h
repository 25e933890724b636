#pragma once
// The base of the offers providers that take offer records from the publisher's services: the
// refresh cycle, the held synchronisation with its events, offers made from records, user data.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ILogger.h"
#include "mail/offers/GalvoraOfferModel.h"
#include "mail/offers/GalvoraOffersProviderConfig.h"
#include "mail/offers/IOffersProvider.h"
#include "mail/offers/OffersCollection.h"
#include "mail/ProviderRefresh.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Task.h"

namespace Wendax::Offers {

/// Main thread. From its run step on, a cycle polls every 100 ms on the global token and
/// synchronises once a refresh is due (SyncOffers, a connection, then every AutoSyncPeriod while
/// AutoSync holds). A synchronisation is refused while the predicate says no (Warning, no events)
/// and while another holds the provider ("Sync in progress"); otherwise it raises the start, fetches
/// (DoSyncOffersAsync), releases the hold, schedules the next refresh and raises the completion,
/// with the current offers Unchanged after a failure (a failing start listener is such a failure).
class GalvoraBaseOffersProvider : public IOffersProvider {
public:
    explicit GalvoraBaseOffersProvider(const GalvoraOffersProviderConfig& config);
    ~GalvoraBaseOffersProvider() override;

    OffersView Offers() const final { return _offers; }
    ProviderSyncStarted& SyncOffersStarted() final { return _syncOffersStarted; }
    ProviderSyncCompleted& SyncOffersCompleted() final { return _syncOffersCompleted; }
    /// The predicate's answer; true without one.
    bool CanSync() const { return !_canSync || _canSync(); }

    Platform::Task<void> ConfigureAsync(IOffersServiceData& serviceData, Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    /// The stored record of one of the provider's offers as a JSON object (product ids left out);
    /// InvalidOperationException "Failed to find offer model with id '<id>'." without one.
    Platform::JsonValue SerializeOffer(const IOffer& offer) const final;
    /// The offer of a record in that form (SerializationException when it does not read).
    OfferPtr DeserializeOffer(const Platform::JsonValue& jobj) const final;
    /// A synchronisation now, or the one running.
    Platform::Task<SyncOffersResultPtr> SyncOffersAsync(Platform::CancellationToken token) final;
    /// A refresh due now, or after `delay` seconds of real time.
    void SyncOffers();
    void SyncOffers(float delay);
    /// Empties the offers in place.
    void ResetLocalState(IOffersServiceData& serviceData) override;
    /// Nothing here; the server provider resets the server's offers.
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;

protected:
    /// The stored record of one of the provider's offers, or null.
    virtual const GalvoraOfferModel* FindOfferModel(const std::string& id) const = 0;
    /// The fetch and merge of one synchronisation, while the provider is held.
    virtual Platform::Task<SyncOffersResultPtr> DoSyncOffersAsync(Platform::CancellationToken token) = 0;

    /// InvalidOperationException "Sync in progress" when the provider is held already.
    void LockState();
    void UnlockState();
    /// The record's product ids resolved, then the factory's offer (or a GalvoraOffer).
    OfferPtr CreateOffer(GalvoraOfferModel& model) const;
    /// The same, an error logged and none given instead.
    OfferPtr CreateOfferSafely(GalvoraOfferModel& model) const;
    /// A new collection of the offers of the valid records, in order.
    std::shared_ptr<OffersCollection<IOffer>> CreateOffers(std::vector<GalvoraOfferModel>& models) const;
    /// Writes the user data; false (logged) without a provider or when it fails.
    Platform::Task<bool> TryWriteUserDataAsync(Platform::CancellationToken token);
    Platform::Task<void> WriteUserDataAsync(Platform::CancellationToken token);
    Platform::Task<void> DeleteUserDataAsync(Platform::CancellationToken token);
    /// No refresh due until the next SyncOffers or synchronisation.
    void SuspendSyncOffersCycle() { _refresh.Suspend(); }
    /// Now + the period, or none without AutoSync.
    std::optional<float> GetNextSyncTimestamp() const { return _refresh.NextTimestamp(); }
    void Log(Loggers::LogLevel level, const std::string& message) const;

    std::shared_ptr<OffersCollection<IOffer>> _offers;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::vector<std::int32_t> _versions;
    std::optional<std::string> _group;

private:
    Platform::Task<SyncOffersResultPtr> SyncOffersInternalAsync(Platform::CancellationToken token);
    Platform::Task<void> SyncOffersForCycleAsync(Platform::CancellationToken token);

    GalvoraOffersProviderConfig::Factory _offersFactory;
    ProductIdResolver _iapProductIdResolver;
    std::shared_ptr<Galvora::IUserDataProvider> _userDataProvider;
    std::function<bool()> _canSync;
    Mail::ProviderRefreshCycle _refresh;
    std::atomic<std::int32_t> _sync{0};
    ProviderSyncStarted _syncOffersStarted;
    ProviderSyncCompleted _syncOffersCompleted;
    Platform::Task<SyncOffersResultPtr> _syncOffersTask;
};

}  // namespace Wendax::Offers
