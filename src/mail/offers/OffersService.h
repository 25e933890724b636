#pragma once
// The offers service: the offers of its providers, joined into one read-only collection, with the
// ids the player has consumed and dismissed, synchronisations of the providers on demand (and when
// a provider starts one), the application's resume told to the providers, and one JSON state
// file, "offers-service.json".
//   Start-up: ConfigureAsync and RunAsync, the steps of OffersServiceModule.
//   Offers: Offers (cached until a synchronisation changes something or the local state is reset),
//   ContainsOffer, GetOffer, FindOffer.
//   Marks: IsOfferConsumed / ConsumeOffer, IsOfferDismissed / DismissOffer, with their events.
//   Synchronisation: SyncOffers (fire and forget, optionally delayed), SyncOffersAsync; nested
//   synchronisations report one start and one completion.
//   Debug: the resets.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ILogger.h"
#include "mail/JoinedSync.h"
#include "mail/offers/IOffersProvider.h"
#include "mail/offers/OffersServiceConfig.h"
#include "platform/core/Event.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Vornis::Storage {
template <class T>
class JsonFileProvider;
}

namespace Wendax::Offers {

class OffersServiceData;

/// Main thread: every operation, step and event. Every consume, dismiss and query throws
/// InvalidOperationException "Service is not configured." while there is no stored record (before
/// configuration, or disabled: switched off or without providers); Offers, synchronisations and
/// resets throw "Service is not ready." before the run step. A disabled service has no offers.
class OffersService {
public:
    static constexpr const char* ServiceName = "OffersService";
    static constexpr const char* FileName = "offers-service.json";
    static constexpr const char* StorageId = "wx-offers-service";
    static constexpr const char* EventsHandlerName = "OffersServiceEventsHandler";

    /// The one service of the process, made on first use (not configured).
    static OffersService& Instance();
    /// Tests: the next Instance is a new service.
    static void ResetForTests();

    ~OffersService();
    OffersService(const OffersService&) = delete;
    OffersService& operator=(const OffersService&) = delete;

    bool IsConfigured() const { return _workStatus > 0; }
    bool IsReady() const { return _workStatus == 2; }
    bool IsEnabled() const { return _enabled && _workStatus == 2; }
    bool IsSyncInProgerss() const { return _syncCount.load(std::memory_order_acquire) > 0; }

    /// The joined offers: the shared empty collection when disabled, the provider's own
    /// collection with one provider, else every provider's offers in provider order
    /// (DuplicateKeyException for an id two providers hold).
    OffersView Offers();
    bool ContainsOffer(const std::string& id);
    /// KeyNotFoundException for an id no provider holds.
    OfferPtr GetOffer(const std::string& id);
    OfferPtr FindOffer(const std::string& id);

    /// ArgumentNullException("id") for an empty id, ("offer") for a null offer.
    bool IsOfferConsumed(const std::string& id);
    bool IsOfferConsumed(const IOffer* offer);
    /// Tells the provider holding the offer (IOffersServiceEventsHandler), records the id and
    /// raises OfferConsumed, on every call; an offer no provider holds is a logged warning.
    void ConsumeOffer(const std::string& id);
    void ConsumeOffer(const IOffer* offer);
    bool IsOfferDismissed(const std::string& id);
    bool IsOfferDismissed(const IOffer* offer);
    /// The same with the dismissed marks; dismissing does not consume.
    void DismissOffer(const std::string& id);
    void DismissOffer(const IOffer* offer);

    /// A synchronisation on the process-wide token, not waited for (a failure is logged), now or
    /// after `delay` seconds. It joins one pending; a new one waits the longest delay ever asked.
    void SyncOffers();
    void SyncOffers(float delay);
    /// A synchronisation (or the one pending). A provider that fails is logged and counts as
    /// unchanged; cancelled while waiting, it ends cancelled with no event.
    Platform::Task<SyncOffersResultPtr> SyncOffersAsync(Platform::CancellationToken cancellationToken = {});

    /// Deletes the state file and starts a new record, which each provider takes again.
    [[deprecated("For debug only!")]] void ResetLocalState();
    /// Every provider's server state, each tried; fails with the one error, or an AggregateException
    /// of all in provider order.
    [[deprecated("For debug only!")]] Platform::Task<void> ResetRemoteStateAsync(
        Platform::CancellationToken cancellationToken = {});
    /// The same; false on any error or when disabled (the task still fails when not ready).
    [[deprecated("For debug only!")]] Platform::Task<bool> TryResetRemoteStateAsync(
        Platform::CancellationToken cancellationToken = {});

    /// The outermost synchronisation began / ended (with its result; with several providers the
    /// difference of the joined offers before and after).
    Platform::Event<> SyncOffersStarted;
    Platform::Event<const SyncOffersResultPtr&> SyncOffersCompleted;
    /// An offer was consumed / dismissed. A listener's error is logged and ends the raise.
    Platform::Event<const OfferPtr&> OfferConsumed;
    Platform::Event<const OfferPtr&> OfferDismissed;

    /// The module's steps. Configure opens the state file (when enabled with providers) and
    /// configures each provider in order; Run runs them and starts hearing of the application's
    /// pauses (its configuration is not used).
    Platform::Task<void> ConfigureAsync(OffersServiceConfig config, Platform::CancellationToken cancellationToken);
    Platform::Task<void> RunAsync(const OffersServiceConfig* config, Platform::CancellationToken cancellationToken);

    /// The stored record, or null without a state file.
    OffersServiceData* Data() const;

private:
    // Tests reach the delayed synchronisation on a token of their own.
    friend struct OffersServiceTestAccess;

    struct Found {
        IOffersProvider* provider = nullptr;
        OfferPtr offer;
    };
    /// How a mark is recorded: its set, provider hook, event and verb.
    struct Mark;
    static const Mark ConsumeMark;
    static const Mark DismissMark;

    OffersService();

    OffersServiceData& RequireData() const;
    void AssertReady() const;
    void Log(Loggers::LogLevel level, const std::string& message) const;
    void Subscribe(IOffersProvider& provider);
    void CreateEventsHandler();
    void OnApplicationPause(bool paused);
    Found FindOwner(const std::string& id) const;
    bool IsMarked(const std::string& id, const Mark& mark);
    void MarkOffer(const std::string& id, const Mark& mark);
    void DropOffersCache();

    Platform::Task<SyncOffersResultPtr> SyncOffersAsync(std::int32_t delay, Platform::CancellationToken token);
    Platform::Task<SyncOffersResultPtr> SyncOffersInternalAsync(Platform::CancellationToken token);
    Platform::Task<SyncOffersResultPtr> SyncOffersSafelyAsync(std::shared_ptr<SyncOffersResult> accumulated,
                                                              std::shared_ptr<IOffersProvider> provider,
                                                              Platform::CancellationToken token);
    void StartSync(const std::string& source);
    void StopSync(const std::string& source, const SyncOffersResultPtr& result);

    void ResetLocalStateInternal();
    Platform::Task<void> ResetRemoteStateInternalAsync(Platform::CancellationToken token);

    bool _enabled = false;
    std::int32_t _workStatus = 0;
    std::shared_ptr<Vornis::Storage::JsonFileProvider<OffersServiceData>> _dataProvider;
    std::vector<std::shared_ptr<IOffersProvider>> _providers;
    std::vector<Platform::Subscription> _providerSubscriptions;
    OffersView _offers;
    std::shared_ptr<Loggers::ILogger> _logger;
    float _appPauseTimestamp = 0;
    Platform::Subscription _pauseSubscription;
    Mail::JoinedSync<SyncOffersResultPtr> _syncOffers{Mail::SyncDelayRule::NeverLowered};
    OffersView _baseOffers;
    bool _needDropCaches = false;
    // Whether the outermost synchronisation's start was raised: one that failed before (not
    // ready) raises no completion either.
    bool _syncStartRaised = false;
    std::atomic<std::int32_t> _syncCount{0};
};

}  // namespace Wendax::Offers
