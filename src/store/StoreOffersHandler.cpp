/*
 * Each lock round runs from a purchase to a saved lock end, then to a delay whose firing re-enters
 * the sync, which clears expired locks and waits for the next end. Construction gathers the
 * product lists, runs the first sync and then sets up bundles, either at once or after a later
 * mission completion. Bundle offers live in two places, the saved id list and the in-memory HUD
 * list, and the adding and removing methods change both before raising their event. Offers linked
 * to an event enter or leave the HUD as that event's state changes.
 */
#include "store/StoreOffersHandler.h"

#include <algorithm>
#include <limits>

#include "app/AppHost.h"
#include "economy/EconomyLinks.h"
#include "economy/IMissions.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TimeSpan.h"
#include "services/time/DateTimeService.h"
#include "state/GameSaveData.h"
#include "state/IAPSettings.h"

namespace Game {

namespace {

// Start value for the minimum search in Sync; if it is still there after the walk, no lock is
// running and no delay is started.
constexpr double NoDeadline = std::numeric_limits<double>::max();

// The pointer and its reset registration are made on the first call, so neither depends on the
// initialisation order of other globals.
StoreOffersHandler*& Running() {
    static StoreOffersHandler* running = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { running = nullptr; });
    return running;
}

const Wendax::Timing::IDateTimeService* NetworkClock() {
    return Vornis::AppHost::Instance() ? Wendax::Timing::DateTimeService::Instance() : nullptr;
}

// The list keeps addresses inside the settings' own vectors, so those vectors must not be resized
// or moved while the handler lives.
void AddTimed(std::vector<const IAPStoreProductSettings*>& list, const std::vector<IAPStoreProductSettings>& products) {
    for (const auto& product : products)
        if (product._lockDuration > 0) list.push_back(&product);
}

/// The product cells' rule: a price of that type is available when it has no limit, when the
/// product was never bought, or while the chain has not used it up.
bool IsProductPriceAvailable(const IAPStoreProductSettings& product, IAPStoreProductPriceType type, GameSaveData& save) {
    const auto* price = product.GetPrice(type);
    if (!price) return false;
    // A limit of 0 means unlimited, so the purchase record is not consulted at all.
    if (price->_limitCount == 0) return true;
    const auto* record = save.GetIAPProductData(product._productId);
    return !record || product.IsPriceAvailable(type, record->purchasesCount);
}

}  // namespace

// Life and timers.

StoreOffersHandler::StoreOffersHandler(const IAPSettings& settings, GameSaveData& save, GameEventsController* events)
    : _settings(settings), _save(save), _events(events) {
    // Must come first: the loop over active events below reads the free offers from it. From here
    // on _eventOffers holds a value exactly when _events is not null, and the event methods rely
    // on that.
    if (_events) _eventOffers.emplace(*_events);
    const auto& store = _settings._iapStoreSettings;
    for (const auto* section : {&store._bucks, &store._gems, &store._keys, &store._tickets}) AddTimed(_storeOffers, *section);
    AddTimed(_packsStoreOffers, _settings._packsSettings._decorPacksSettings._packs);
    AddTimed(_packsStoreOffers, _settings._packsSettings._furniturePacksSettings._packs);
    AddTimed(_energyStoreOffers, _settings._energySettings._offers);
    AddTimed(_otherStoreOffers, store._so);
    // Room packs go to the list that Sync walks but GetOffersCount does not.
    for (const auto* packs : {&_settings._packsSettings._decorPacksSettings, &_settings._packsSettings._furniturePacksSettings})
        for (const auto& room : packs->_roomsSpecialSettings) AddTimed(_otherStoreOffers, room._packs);
    if (_events) {
        for (const auto* event : _events->GetActiveEvents())
            for (const auto* offer : _eventOffers->GetEventFreeOffers(event->Id)) _eventsStoreOffers.push_back(offer);
        _freeOffersStateChanged =
            _events->EventStateChanged().Subscribe([this](const GameEvent& gameEvent) { GameEventsController_OnEventStateChanged(gameEvent); });
    }
    // Set before the first sync, so a listener or callee that asks for Current() during the calls
    // below already gets this handler.
    Running() = this;
    Sync(false);
    TryInitializeBundles();
}

StoreOffersHandler::~StoreOffersHandler() { Dispose(); }

StoreOffersHandler* StoreOffersHandler::Current() { return Running(); }

void StoreOffersHandler::Dispose() {
    // A newer handler may have taken the slot already; disposing the older one must not clear it.
    // The destructor calls this too, so a second run has to be harmless.
    if (Running() == this) Running() = nullptr;
    _disposed = true;
    _syncDelay.Cancel();
    _freeOffersStateChanged = {};
    _eventsSynced = {};
    _eventStateChanged = {};
    _missionCompleted = {};
}

// Without a network clock the platform's UTC time is used. Sync never gets that far without one,
// but a purchase or a direct reset can.
Platform::DateTime StoreOffersHandler::Now() const {
    const auto* clock = NetworkClock();
    return (clock ? clock->UtcNow() : Platform::DateTime::UtcNow()).WithKind(Platform::DateTimeKind::Utc);
}

void StoreOffersHandler::Sync(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _syncDelay.Cancel();
    const auto* clock = NetworkClock();
    if (!clock || !clock->IsSynchronized()) return;
    const auto now = Now();
    // Example: with one lock that ended 5 seconds ago and others ending in 30 and 90 seconds, the
    // first is reset now and the delay is 30 seconds. When it fires, the next pass resets the
    // second and waits the remaining 60.
    double nearest = NoDeadline;
    for (const auto* list : {&_storeOffers, &_packsStoreOffers, &_energyStoreOffers, &_eventsStoreOffers, &_otherStoreOffers}) {
        for (const auto* product : *list) {
            auto* record = _save.GetIAPProductData(product->_productId);
            if (!record || !record->isLocked) continue;
            // A lock that ends exactly now counts as expired, the same boundary as in
            // ResetIAPProductData; if the two differed, a record could be passed on for reset and
            // stay locked.
            if (record->lockDateTime > now) {
                const double seconds = static_cast<double>(record->lockDateTime.Ticks() - now.Ticks()) / Platform::TimeSpan::TicksPerSecond;
                nearest = std::min(nearest, seconds);
            } else {
                ResetIAPProductData(product->_productId, record);
                // The reset raises OfferStateChanged, and a listener may dispose this handler;
                // going on could start a new delay after Dispose cancelled the old one.
                if (_disposed) return;
            }
        }
    }
    if (nearest > 0 && nearest < NoDeadline) StartSyncDelay(nearest);
}

void StoreOffersHandler::StartSyncDelay(double seconds) {
    _syncDelay.Start(Platform::TimeSpan::FromSeconds(seconds), [this] { Sync(false); });
}

// Timed products.

void StoreOffersHandler::ResetIAPProductData(const std::string& productId, IAPStoreProductData* productData) {
    // Only the end time is tested, not isLocked, so a record that was never locked would lose its
    // count here; Sync passes locked records only. Zeroing the count lets the price limits start
    // afresh. A null record just raises the event.
    if (productData && !(productData->lockDateTime > Now())) {
        productData->purchasesCount = 0;
        productData->isLocked = false;
    }
    _offerStateChanged.Raise(*this, productId);
}

void StoreOffersHandler::PurchaseIAPProduct(const IAPStoreProductSettings& productSettings) {
    if (productSettings._lockDuration < 1) return;
    const auto& id = productSettings._productId;
    auto* record = _save.GetIAPProductData(id);
    if (!record) record = &_save.CreateIAPProductData(id);
    // The count already includes this purchase when the lock rule is tested, so the purchase that
    // uses up the limit is the one that starts the lock.
    const auto count = ++record->purchasesCount;
    bool lockReached = false;
    switch (productSettings._lockConditionType) {
        case IAPStoreProductLockConditionType::All: lockReached = productSettings.IsAllPricesUsedUp(count); break;
        case IAPStoreProductLockConditionType::Any: lockReached = productSettings.IsAnyPriceUsedUp(count); break;
        // Purchases are still counted, but the product never locks.
        case IAPStoreProductLockConditionType::None: break;
    }
    // A product that is already locked keeps its lock end; further purchases do not push it back.
    const bool lockStarted = lockReached && !_save.IsProductLocked(id);
    if (lockStarted) {
        record->isLocked = true;
        // A duration of 3600 puts the end 3600 seconds after Now(). The factor is widened to 64
        // bits before the multiplication so that long durations do not overflow.
        record->lockDateTime = Platform::DateTime(Now().Ticks() + static_cast<std::int64_t>(productSettings._lockDuration) *
                                                                      Platform::TimeSpan::TicksPerSecond,
                                                  Platform::DateTimeKind::Utc);
    }
    _offerStateChanged.Raise(*this, id);
    // The new lock may end before the one being waited for, so the pending delay is dropped and
    // the nearest end is worked out again.
    if (lockStarted) Sync(true);
}

std::int32_t StoreOffersHandler::GetOffersCount(IAPStoreProductPriceType offerPriceType) const {
    // The lock flag is not read here: the purchase count against the price's limit decides, and
    // Sync zeroes that count when the lock ends.
    return static_cast<std::int32_t>(std::count_if(_storeOffers.begin(), _storeOffers.end(), [&](const IAPStoreProductSettings* product) {
        return IsProductPriceAvailable(*product, offerPriceType, _save);
    }));
}

// Bundle offers.

std::vector<IAPBundleOfferSettings> StoreOffersHandler::Bundles() const { return _settings._offersSettings.GetBundles(); }

const std::vector<IAPBundleOfferSettings>& StoreOffersHandler::StoreBundles() const {
    // Filled once and kept, so later changes in the settings do not show here, unlike in
    // Bundles(). Ids without settings are skipped, and the configured order is kept.
    if (!_storeBundles) {
        _storeBundles.emplace();
        for (const auto& id : _settings._offersSettings._storeBundles)
            if (const auto* bundle = _settings._offersSettings.GetBundle(id)) _storeBundles->push_back(*bundle);
    }
    return *_storeBundles;
}

bool StoreOffersHandler::IsBundlesAvailable() const {
    const auto* missions = EconomyLinks::Missions();
    // Without a missions service the condition is tested against zero completed missions.
    return _settings._offersSettings._unlockCondition.IsMatch(missions ? missions->CompletedMissionsCount() : 0);
}

bool StoreOffersHandler::IsBundleAvailable(const IAPBundleOfferSettings& bundle) const {
    // Returning here for ordinary offers also guards the next line: an event offer can exist only
    // when _events is set.
    if (!IsEventOffer(bundle._offerId)) return true;
    return _events->IsEventActive(_eventOffers->GetLinkedEvent(bundle._offerId));
}

std::vector<IAPBundleOfferSettings> StoreOffersHandler::GetStoreAvailableBundleOffers() const {
    std::vector<IAPBundleOfferSettings> offers;
    for (const auto& bundle : StoreBundles())
        if (IsBundleAvailable(bundle)) offers.push_back(bundle);
    return offers;
}

void StoreOffersHandler::TryInitializeBundles() {
    // InitializeBundles appends to the HUD list and subscribes, so it must run only once.
    if (_isBundlesInitialized || _disposed) return;
    if (IsBundlesAvailable()) {
        _missionCompleted = {};
        InitializeBundles();
        return;
    }
    // One subscription is enough; each completed mission calls this method again until the
    // condition matches.
    if (_missionCompleted.IsActive()) return;
    if (auto* missions = EconomyLinks::Missions()) _missionCompleted = missions->MissionCompleted().Subscribe([this] { TryInitializeBundles(); });
}

StoreOfferData StoreOffersHandler::MakeOfferData(const std::string& offerId) const {
    StoreOfferData data;
    data.offerId = offerId;
    // An unknown id yields an entry without rewards. The end time and timer flag keep their
    // defaults, and SyncEventBundles fills them for event offers.
    if (const auto* bundle = _settings._offersSettings.GetBundle(offerId)) data.rewards = bundle->_rewards;
    return data;
}

bool StoreOffersHandler::IsOnHud(const std::string& offerId) const {
    return std::any_of(_activeProposedBundleOffers.begin(), _activeProposedBundleOffers.end(),
                       [&](const StoreOfferData& data) { return data.offerId == offerId; });
}

void StoreOffersHandler::InitializeBundles() {
    for (const auto& id : _save.StoreOffersData.ProposedBundleOffers) {
        // Event offers wait for SyncEventBundles, which knows whether their event is running and
        // when it ends.
        if (IsEventOffer(id)) continue;
        if (!_settings._offersSettings.GetBundle(id)) {
            Platform::Console::LogWarning("Store offers: the saved offer '" + id + "' has no settings; it is left off the HUD.");
            continue;
        }
        _activeProposedBundleOffers.push_back(MakeOfferData(id));
    }
    // Runs after the saved offers are restored, so IsOnHud keeps an offer that is already shown
    // from being proposed again.
    for (const auto& bundle : Bundles())
        if (bundle._isPromotionAvailable && !IsEventOffer(bundle._offerId) && !IsOnHud(bundle._offerId))
            ProposeBundleOfferBundle(bundle._offerId, IngameLocationType::Map, static_cast<std::int32_t>(IngameActionPriority::High));
    if (_events) {
        SyncEventsBundles(*_events);
        _eventsSynced = _events->EventsSynced().Subscribe([this](const GameEventsController& controller) {
            SyncEventsBundles(const_cast<GameEventsController&>(controller));
        });
        _eventStateChanged = _events->EventStateChanged().Subscribe([this](const GameEvent& gameEvent) { SyncEventBundles(gameEvent, *_events); });
    }
    _isBundlesInitialized = true;
}

void StoreOffersHandler::ProposeBundleOfferBundle(const std::string& offerId, IngameLocationType locationType, std::int32_t priority) {
    auto* actions = GameFlowLinks::Actions();
    if (!actions) {
        Platform::Console::LogWarning("Store offers: no action queue; the offer '" + offerId + "' is not proposed.");
        return;
    }
    // Only queues the popup; the save and the HUD list change later, in SaveProposedBundleOffer.
    actions->AddAction({.Name = "StoreBundleOfferAction", .Locations = locationType, .Priority = priority, .TargetId = offerId});
}

void StoreOffersHandler::SaveProposedBundleOffer(const std::string& offerId) {
    auto& saved = _save.StoreOffersData.ProposedBundleOffers;
    if (std::find(saved.begin(), saved.end(), offerId) != saved.end()) return;
    saved.push_back(offerId);
    _activeProposedBundleOffers.push_back(MakeOfferData(offerId));
    _bundleOfferAddedToHud.Raise(*this, _activeProposedBundleOffers.back());
}

void StoreOffersHandler::RemoveProposedBundleOffer(const std::string& offerId) {
    auto& saved = _save.StoreOffersData.ProposedBundleOffers;
    const auto found = std::find(saved.begin(), saved.end(), offerId);
    if (found == saved.end()) return;
    saved.erase(found);
    const auto entry = std::find_if(_activeProposedBundleOffers.begin(), _activeProposedBundleOffers.end(),
                                    [&](const StoreOfferData& data) { return data.offerId == offerId; });
    // A saved id may have no HUD entry, for example when its settings were missing at start; it
    // then leaves the save without an event.
    if (entry == _activeProposedBundleOffers.end()) return;
    // Copied because the erase destroys the entry, while listeners still need its data and should
    // see the list without it.
    const StoreOfferData removed = *entry;
    _activeProposedBundleOffers.erase(entry);
    _bundleOfferRemovedFromHud.Raise(*this, removed);
}

void StoreOffersHandler::PurchaseOfferBundle(const std::string& offerId) {
    if (!IsEventOffer(offerId)) {
        RemoveProposedBundleOffer(offerId);
        return;
    }
    // An event offer is noted in its event's record and is not taken off the HUD here; that
    // happens when the event leaves the InProgress state.
    const auto eventId = _eventOffers->GetLinkedEvent(offerId);
    if (!_events->IsEventActive(eventId)) return;
    auto* record = _events->FindEvent(eventId);
    if (!record) return;
    if (!record->StoreData) record->StoreData.emplace();
    auto& purchased = record->StoreData->PurchasedOffers;
    if (std::find(purchased.begin(), purchased.end(), offerId) == purchased.end()) purchased.push_back(offerId);
}

// Event offers.

void StoreOffersHandler::GameEventsController_OnEventStateChanged(const GameEvent& gameEvent) {
    const auto offers = _eventOffers->GetEventFreeOffers(gameEvent.Id);
    if (offers.empty()) return;
    // An event can change state several times, so offers already listed are skipped by address.
    for (const auto* offer : offers)
        if (std::find(_eventsStoreOffers.begin(), _eventsStoreOffers.end(), offer) == _eventsStoreOffers.end()) _eventsStoreOffers.push_back(offer);
    Sync(true);
}

void StoreOffersHandler::SyncEventsBundles(GameEventsController& gameEventsController) {
    if (!gameEventsController.IsEventsSynced()) return;
    // A sync may end events; walk a copy of the ids.
    std::vector<std::string> ids;
    for (const auto& record : gameEventsController.ActiveEvents()) ids.push_back(record.Id);
    // Each id is looked up again, since handling an earlier one may have removed its record.
    for (const auto& id : ids)
        if (const auto* record = gameEventsController.FindEvent(id)) SyncEventBundles(*record, gameEventsController);
}

void StoreOffersHandler::SyncEventBundles(const GameEvent& gameEvent, GameEventsController& controller) {
    if (!_eventOffers) return;
    const std::string eventId = gameEvent.Id;
    if (gameEvent.ActiveState != GameEvent::State::InProgress) {
        const auto offers = _eventOffers->GetEventBundlesOffers(eventId);
        if (!offers) return;
        for (const auto& offerId : *offers) {
            // Ownership ends even for offers that were never saved; RemoveProposedBundleOffer
            // ignores those.
            _bundlesOwners.erase(offerId);
            RemoveProposedBundleOffer(offerId);
        }
        return;
    }
    if (!controller.IsEventContentAvailable(eventId)) return;
    const auto offers = _eventOffers->GetEventBundlesOffers(eventId);
    if (!offers || offers->empty()) return;
    const auto& saved = _save.StoreOffersData.ProposedBundleOffers;
    const auto* view = _eventOffers->GetEventViewSettings(eventId);
    for (const auto& offerId : *offers) {
        _bundlesOwners[offerId] = eventId;
        // Every offer of the event gets an owner, but only those the player has saved go on the
        // HUD. With offers a and b and only a saved, both are owned and a alone is shown; a
        // repeated sync adds nothing.
        if (std::find(saved.begin(), saved.end(), offerId) == saved.end() || IsOnHud(offerId)) continue;
        auto data = MakeOfferData(offerId);
        data.endDateTime = controller.GetEventEndTime(eventId);
        data.isTimerEnabled = view && view->NeedBundleOfferButtonTimer();
        _activeProposedBundleOffers.push_back(std::move(data));
        _bundleOfferAddedToHud.Raise(*this, _activeProposedBundleOffers.back());
    }
}

}  // namespace Game
