#pragma once
// Deferred delivery of the offers service's synchronisations to one subscriber.
#include <cstdint>
#include <functional>

#include "mail/offers/IOffersProvider.h"
#include "platform/core/Event.h"

namespace Wendax::Offers {

/// Passes each completed synchronisation's result to the action while sync is allowed; while it is
/// not, counts them, and once allowed again passes the difference between the offers when it was
/// disallowed and the offers now (nothing when that has no changes). Reads the service's Offers,
/// so the service must be ready. Main thread.
class SyncOffersHandler {
public:
    using Action = std::function<void(const SyncOffersResultPtr&)>;

    SyncOffersHandler(Action action, bool syncAllowed);
    ~SyncOffersHandler() { Dispose(); }
    SyncOffersHandler(const SyncOffersHandler&) = delete;
    SyncOffersHandler& operator=(const SyncOffersHandler&) = delete;

    bool SyncAllowed() const { return _syncAllowed; }
    void SetSyncAllowed(bool syncAllowed);
    /// Drops the action and stops listening.
    void Dispose();

private:
    void OnSyncCompleted(const SyncOffersResultPtr& result);

    Action _action;
    OffersView _baseOffers;
    std::int32_t _skippedSyncCount = 0;
    bool _syncAllowed;
    Platform::Subscription _subscription;
};

}  // namespace Wendax::Offers
