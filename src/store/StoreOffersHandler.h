#pragma once
// The store's model at run time: it counts purchases of timed products, locks them by their lock
// rule and unlocks them when the lock ends (one pending delay to the nearest lock end, on the
// network clock); it counts the main store's offers at a price type; and it keeps the bundle
// offers: which the main store sells, the promotional ones it proposes once bundles unlock, the
// ones on the HUD (saved in "StoreOffersData"), and the event-linked ones that follow their events.
//
// Sections: life and timers, timed products, bundle offers, event offers.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "map/PendingDelay.h"
#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "services/time/ITimedControllers.h"
#include "state/IAPBundleOfferSettings.h"
#include "state/IAPStoreSettings.h"
#include "state/RewardSettings.h"
#include "store/StoreEventOffers.h"

namespace Game {

class GameEvent;
class GameEventsController;
class GameSaveData;
class IAPSettings;
class IAPStoreProductData;

/// One bundle offer on the HUD (not saved).
struct StoreOfferData {
    std::string offerId;
    /// An event-linked offer's event end.
    std::optional<Platform::DateTime> endDateTime;
    std::vector<RewardSettings> rewards;
    /// The HUD button counts down to `endDateTime`.
    bool isTimerEnabled = false;
};

/// Made by each build of the game layer over the hub's "_iapSettings", the save and the events
/// controller (null in a build without events), which all outlive it. Main thread.
class StoreOffersHandler final : public Wendax::ITimedController {
public:
    /// Builds the product lists, listens to the events, syncs once and tries to initialise the
    /// bundle offers.
    StoreOffersHandler(const IAPSettings& settings, GameSaveData& save, GameEventsController* events);
    ~StoreOffersHandler() override;
    StoreOffersHandler(const StoreOffersHandler&) = delete;
    StoreOffersHandler& operator=(const StoreOffersHandler&) = delete;

    // Life and timers.
    /// Drops the pending delay and every subscription.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// Ends the expired locks and waits for the nearest lock end; without a synchronised network
    /// clock nothing. `interrupt` drops the pending delay first.
    void Sync(bool interrupt) override;
    bool HasPendingSync() const { return _syncDelay.IsPending(); }

    // Timed products.
    /// Counts one purchase of a timed product (others: nothing) and locks it when its rule holds.
    void PurchaseIAPProduct(const IAPStoreProductSettings& productSettings);
    /// Ends the lock of a record whose end has passed; raises OfferStateChanged in any case.
    void ResetIAPProductData(const std::string& productId, IAPStoreProductData* productData);
    /// The main store's timed products (bucks, gems, keys, tickets) whose price of that type is
    /// available, by the product cells' rule.
    std::int32_t GetOffersCount(IAPStoreProductPriceType offerPriceType) const;
    Platform::Event<StoreOffersHandler&, const std::string&>& OfferStateChanged() { return _offerStateChanged; }

    GameSaveData& Data() const { return _save; }
    const IAPSettings& Settings() const { return _settings; }

    // Bundle offers.
    /// The effective bundle list, computed anew on each call.
    std::vector<IAPBundleOfferSettings> Bundles() const;
    /// The main store's offers, built on first use.
    const std::vector<IAPBundleOfferSettings>& StoreBundles() const;
    bool IsBundlesAvailable() const;
    bool IsBundlesInitialized() const { return _isBundlesInitialized; }
    /// StoreBundles whose offer is available now.
    std::vector<IAPBundleOfferSettings> GetStoreAvailableBundleOffers() const;
    /// An event offer while its event is active; any other offer always.
    bool IsBundleAvailable(const IAPBundleOfferSettings& bundle) const;
    /// The offers on the HUD, in the order they were added.
    const std::vector<StoreOfferData>& GetProposedBundleOffers() const { return _activeProposedBundleOffers; }
    /// Queues the offer's proposal popup.
    void ProposeBundleOfferBundle(const std::string& offerId, IngameLocationType locationType, std::int32_t priority);
    /// Puts a proposed offer on the HUD for good (once).
    void SaveProposedBundleOffer(const std::string& offerId);
    void RemoveProposedBundleOffer(const std::string& offerId);
    /// The player obtained the offer.
    void PurchaseOfferBundle(const std::string& offerId);
    Platform::Event<StoreOffersHandler&, const StoreOfferData&>& BundleOfferAddedToHud() { return _bundleOfferAddedToHud; }
    Platform::Event<StoreOffersHandler&, const StoreOfferData&>& BundleOfferRemovedFromHud() { return _bundleOfferRemovedFromHud; }

    // Event offers.
    /// Offer id → the id of the event that owns it, for the offers of running events.
    const std::map<std::string, std::string>& BundlesOwners() const { return _bundlesOwners; }
    void SyncEventsBundles(GameEventsController& gameEventsController);
    void SyncEventBundles(const GameEvent& gameEvent, GameEventsController& controller);
    /// Null in a build without events.
    GameEventsController* EventsController() const { return _events; }
    /// Null in a build without events.
    const StoreEventOffers* EventOffers() const { return _eventOffers ? &*_eventOffers : nullptr; }
    /// The handler of the running game layer (the last one made and not disposed), or null.
    static StoreOffersHandler* Current();

private:
    void StartSyncDelay(double seconds);
    void GameEventsController_OnEventStateChanged(const GameEvent& gameEvent);
    void TryInitializeBundles();
    void InitializeBundles();
    bool IsEventOffer(const std::string& offerId) const { return _eventOffers && _eventOffers->IsEventOffer(offerId); }
    StoreOfferData MakeOfferData(const std::string& offerId) const;
    bool IsOnHud(const std::string& offerId) const;
    Platform::DateTime Now() const;

    bool _isBundlesInitialized = false;
    mutable std::optional<std::vector<IAPBundleOfferSettings>> _storeBundles;
    std::vector<StoreOfferData> _activeProposedBundleOffers;
    std::map<std::string, std::string> _bundlesOwners;
    const IAPSettings& _settings;
    GameSaveData& _save;
    GameEventsController* _events;
    std::optional<StoreEventOffers> _eventOffers;
    std::vector<const IAPStoreProductSettings*> _storeOffers, _packsStoreOffers, _eventsStoreOffers, _energyStoreOffers;
    /// Timed products that are synchronised but not counted: the alternative tickets and the
    /// room-specific packs, so that their locks end too.
    std::vector<const IAPStoreProductSettings*> _otherStoreOffers;
    PendingDelay _syncDelay;
    Platform::Subscription _freeOffersStateChanged, _eventsSynced, _eventStateChanged, _missionCompleted;
    bool _disposed = false;

    Platform::Event<StoreOffersHandler&, const StoreOfferData&> _bundleOfferAddedToHud;
    Platform::Event<StoreOffersHandler&, const StoreOfferData&> _bundleOfferRemovedFromHud;
    Platform::Event<StoreOffersHandler&, const std::string&> _offerStateChanged;
};

}  // namespace Game
