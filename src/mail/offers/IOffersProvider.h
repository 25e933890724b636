#pragma once
// What the offers service and its providers know of each other: the service's record as providers
// see it, the provider contract, and the marks a provider may want to hear of.
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "mail/JsonRawDictionary.h"
#include "mail/ProviderRecords.h"
#include "mail/offers/IOffer.h"
#include "mail/offers/OffersCollection.h"
#include "mail/offers/SyncOffersResult.h"
#include "platform/core/Event.h"
#include "platform/data/JsonValue.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Offers {

using OffersView = std::shared_ptr<const IOffersReadOnlyCollection<IOffer>>;

/// The offers service's stored record as a provider sees it. Main thread.
class IOffersServiceData {
public:
    virtual ~IOffersServiceData() = default;
    /// The service's logger, or null.
    virtual const std::shared_ptr<Loggers::ILogger>& Logger() const = 0;
    /// Each provider's stored record under the provider's id.
    virtual Json::JsonRawDictionary& ProvidersData() = 0;

    /// The provider record under `id` as a T; with `create`, a new one when there is none, and a
    /// damaged stored one logged, set aside and replaced (Mail::ProviderRecords::Resolve).
    template <class T>
    std::shared_ptr<T> ResolveProviderData(const std::string& id, bool create) {
        return Mail::ProviderRecords::Resolve<T>(ProvidersData(), id, create, Logger().get());
    }
};

/// The events a provider raises and the service subscribes to.
class IOffersProvider;
using ProviderSyncStarted = Platform::Event<IOffersProvider&>;
using ProviderSyncCompleted = Platform::Event<IOffersProvider&, const SyncOffersResultPtr&>;

/// A source of offers. Main thread.
class IOffersProvider {
public:
    virtual ~IOffersProvider() = default;
    /// Unique among the providers: names it in log lines, keys its record in ProvidersData and is
    /// the source of the synchronisations it starts.
    virtual const std::string& Id() const = 0;
    /// The current offers; may be null before ConfigureAsync, never after.
    virtual OffersView Offers() const = 0;
    /// Raised when any synchronisation of the provider begins, also one it starts by itself. A
    /// listener's error is the provider's to handle: it still raises SyncOffersCompleted.
    virtual ProviderSyncStarted& SyncOffersStarted() = 0;
    /// Raised when it ends, successful or not, with a result that is never null (after a failure,
    /// the current offers Unchanged).
    virtual ProviderSyncCompleted& SyncOffersCompleted() = 0;
    /// Once, while the service configures: the provider takes its record through
    /// `serviceData.ResolveProviderData(Id(), true)` and its logger from `serviceData.Logger()`.
    virtual Platform::Task<void> ConfigureAsync(IOffersServiceData& serviceData, Platform::CancellationToken token) = 0;
    /// Once, while the service starts.
    virtual Platform::Task<void> RunAsync(Platform::CancellationToken token) = 0;
    /// The provider's JSON object of one of its own offers, and back; the service calls neither.
    virtual Platform::JsonValue SerializeOffer(const IOffer& offer) const = 0;
    virtual OfferPtr DeserializeOffer(const Platform::JsonValue& jobj) const = 0;
    /// A synchronisation (or the one pending): what changed in the provider's offers. A failure
    /// fails the task after SyncOffersCompleted was raised.
    virtual Platform::Task<SyncOffersResultPtr> SyncOffersAsync(Platform::CancellationToken token) = 0;
    /// Forgets all local state and takes its record again from `serviceData`.
    virtual void ResetLocalState(IOffersServiceData& serviceData) = 0;
    /// Resets the provider's state on its server.
    virtual Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) = 0;
};

/// A provider that wants to hear of the marks on its offers and of the application's resume. The
/// service calls OnConsumeOffer and OnDismissOffer before it records the mark (also for an offer
/// marked already; an error reaches the caller), and OnApplicationResume with the seconds the
/// application was away. The publication calls and OnApplicationPause are the provider's own.
class IOffersServiceEventsHandler {
public:
    virtual ~IOffersServiceEventsHandler() = default;
    virtual void OnConsumeOffer(const std::string& id) = 0;
    virtual void OnConsumeOfferPublication(const std::string& id) = 0;
    virtual void OnDismissOffer(const std::string& id) = 0;
    virtual void OnDismissOfferPublication(const std::string& id) = 0;
    virtual void OnApplicationPause() = 0;
    virtual void OnApplicationResume(float inactiveTime) = 0;
};

}  // namespace Wendax::Offers
