/*
 * Takes map objects from unlocking through payment and a timed reconstruction to completion, and
 * buildings through their own states, keeping each step in the map data of the save. Sync finds
 * the timers that have run out, puts their ids on a pending list and starts one delay for the
 * nearest remaining end. It completes nothing itself: SyncReconstructedObjects empties that list,
 * gives the rewards and raises the events. Deferred changes likewise wait in queues of the map
 * data until a SyncDeferred method applies them.
 */
#include "map/MapObjectsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "economy/RewardsHelper.h"
#include "game/GameFlowLinks.h"
#include "game/IGameFeature.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/time/DateTimeService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"

namespace Game {

namespace {

using Wendax::Analytics::AnalyticsHelper;

Wendax::Timing::IDateTimeService* Clock() { return Wendax::Timing::DateTimeService::Instance(); }

// Falls back to the platform's time when there is no clock service, so a reconstruction begun then
// still gets a start time. Sync has no such fallback and does nothing without the service.
std::int64_t NowTicks() {
    auto* clock = Clock();
    return (clock ? clock->UtcNow() : Platform::DateTime::UtcNow()).Ticks();
}

/// One entry per currency, by its name, with the sum of its amounts; none without a price.
std::optional<AnalyticsHelper::NumberMap> PriceMap(const ProductPriceDescriptor* price) {
    if (!price) return std::nullopt;
    AnalyticsHelper::NumberMap map;
    for (const auto& value : price->price) {
        const auto name = CurrencyInfo::Name(value.currency);
        auto entry = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == name; });
        if (entry == map.end())
            map.emplace_back(name, value.value);
        else
            entry->second += value.value;
    }
    // A price with an empty list still gives a map, an empty one, which differs from the nullopt
    // of a missing price.
    return map;
}

/// Ends an object's finishing however the finishing ends.
struct Finishing {
    std::unordered_set<std::string>& objects;
    const std::string& id;
    // The guard holds references, so the id must outlive it. CompleteObjectReconstruction declares
    // its copy of the id before the guard for this reason.
    ~Finishing() { objects.erase(id); }
};

void ChangeProgress(ProgressSourceType source) {
    if (auto* progress = EconomyLinks::Progress()) progress->ChangeProgress(source, true);
}

}  // namespace

// A constructor that throws InvalidOperationException is logged and gives null, so the caller has
// to cope with a map without a controller; other exceptions pass through.
std::unique_ptr<MapObjectsController> MapObjectsController::Create(const GameFeatureContext& context) {
    try {
        return std::make_unique<MapObjectsController>(context.Save.MapData, context.Settings.MapSettings(),
                                                      context.Settings.ProductsSettings());
    } catch (const Platform::InvalidOperationException& error) {
        Platform::Console::LogError(std::string("The city map cannot be set up: ") + error.what());
        return nullptr;
    }
}

namespace {

MapObjectsController*& Latest() {
    static MapObjectsController* latest = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { latest = nullptr; });
    return latest;
}

}  // namespace

MapObjectsController* MapObjectsController::Current() { return Latest(); }

MapObjectsController::MapObjectsController(RenovationMapData& data, const MapSettings& settings, const ProductsSettings& products)
    : _data(data), _settings(settings), _products(products) {
    Latest() = this;
    CleanPrices();
    GrantStartObjects();
    // Picks up reconstructions that ended while the game was not running. If the clock is not
    // synchronized yet, this returns at once and a later sync does it.
    Sync(false);
}

MapObjectsController::~MapObjectsController() {
    // A newer controller may already have taken the place of this one, and its pointer must then
    // stay.
    if (Latest() == this) Latest() = nullptr;
    Dispose();
}

void MapObjectsController::CleanPrices() {
    for (const auto& descriptor : _products.PriceDescriptors()) {
        ProductPriceDescriptor cleaned = descriptor;
        std::erase_if(cleaned.price, [&](const ResourceValue& entry) {
            if (CurrencyInfo::IsDefined(static_cast<std::int32_t>(entry.currency))) return false;
            Platform::Console::LogError("Map: the price of '" + descriptor.id + "' names the unknown currency " +
                                        std::to_string(static_cast<std::int32_t>(entry.currency)) + "; that entry is left out.");
            return true;
        });
        // Only a price that lost an entry is stored, as a copy; the settings themselves are not
        // changed.
        if (cleaned.price.size() != descriptor.price.size()) _cleanedPrices.insert_or_assign(descriptor.id, std::move(cleaned));
    }
}

void MapObjectsController::GrantStartObjects() {
    for (const auto& id : _settings.UnlockedObjects()) {
        // Makes the grant repeatable with each new controller: an object already unlocked or
        // completed is neither tracked nor changed again.
        if (id.empty() || IsObjectUnlocked(id) || IsObjectCompleted(id)) continue;
        const auto* price = GetObjectPriceDescriptor(id);
        AnalyticsHelper::TrackMapObjectUnlock(1, id, PriceMap(price));
        // An object with a price or a reconstruction still has a step ahead and gets a record. One
        // with neither is completed at once, without an event.
        if (price || GetObjectReconstructionDescriptor(id))
            _data.Objects.try_emplace(id, RenovationMapObjectData{MapObjectStateType::Unlocked, {}, {}});
        else
            _data.CompletedObjects.Add(id);
    }
    // The listed buildings start as Renovating, and only if they have no state yet, so progress in
    // the save is kept.
    for (const auto& id : _settings.RenovatedBuildings())
        if (!id.empty() && GetBuildingState(id) == MapBuildingStateType::None)
            _data.Buildings.try_emplace(id, MapBuildingData{MapBuildingStateType::Renovating});
}

void MapObjectsController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The delay's callback captures this controller, so it must not outlive it. The flag set above
    // keeps a later Sync from starting another.
    _delay.Cancel();
}

// Life and timers.

std::int64_t MapObjectsController::EndTicks(const RenovationMapObjectData& record,
                                            const MapObjectReconstructionDescriptor& descriptor) const {
    // A time that is no number counts as none; a huge one as some centuries.
    double seconds = descriptor.reconstructionTime;
    // Written as a negation because each comparison with NaN is false: NaN becomes 0 here, which a
    // plain "seconds <= 0" would let through.
    if (!(seconds > 0.0)) seconds = 0.0;
    // Capped before the multiplication to keep the tick count within 64 bits; 1.0e10 seconds is
    // about 317 years.
    seconds = std::min(seconds, 1.0e10);
    return record.ReconstructionStartTime.Ticks() + std::llround(seconds * Platform::TimeSpan::TicksPerSecond);
}

void MapObjectsController::Sync(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _delay.Cancel();
    auto* clock = Clock();
    // Time left is measured only against a synchronized clock; until then nothing becomes pending
    // and no event is raised.
    if (!clock || !clock->IsSynchronized()) return;
    const auto now = clock->UtcNow().Ticks();
    std::optional<std::int64_t> nearest;
    // The loop only notes ids, because completing an object here would erase its record from the
    // map being walked. With 90, 30 and -5 ticks left, the third object becomes pending and the
    // delay is set to 30.
    for (const auto& [id, record] : _data.Objects) {
        if (record.StateType != MapObjectStateType::Reconstructing || _pendingIds.contains(id)) continue;
        const auto* descriptor = GetObjectReconstructionDescriptor(id);
        if (!descriptor) continue;
        const auto remaining = EndTicks(record, *descriptor) - now;
        if (remaining > 0)
            nearest = std::min(nearest.value_or(remaining), remaining);
        else
            AddPending(id);
    }
    // One delay at a time: a sync that finds another nearest end replaces the running one.
    if (nearest) _delay.Start(Platform::TimeSpan(*nearest), [this] { Sync(false); });
    // Raised even when no object became pending in this pass.
    _objectsUpdated.Raise(*this);
}

void MapObjectsController::OnDateTimeSyncStateChanged(Platform::DateTime, bool) { Sync(false); }

void MapObjectsController::AddPending(const std::string& objectId) {
    // The set keeps an id from being queued twice, while the vector keeps the order in which
    // objects are finished. Both must change together.
    if (_pendingIds.insert(objectId).second) _pending.push_back(objectId);
}

// Commands.

bool MapObjectsController::MissionsDone(const std::string& objectId) const {
    auto* missions = GameFlowLinks::Missions();
    return missions && missions->IsMapObjectCompleted(objectId);
}

void MapObjectsController::TryUnlockObject(const std::string& objectId) {
    if (objectId.empty() || IsObjectUnlocked(objectId) || IsObjectCompleted(objectId)) return;
    ChangeProgress(ProgressSourceType::UnlockMapObject);
    auto* progress = EconomyLinks::Progress();
    const auto level = progress ? progress->GetRewardLockedLevel(EntityType::MapObject, objectId) : -1;
    const auto* price = GetObjectPriceDescriptor(objectId);
    AnalyticsHelper::TrackMapObjectUnlock(level, objectId, PriceMap(price));
    auto state = MapObjectStateType::Unlocked;
    // A priced object waits as Unlocked for its payment. Without a price it skips that step, and
    // its missions decide between Reconstructed and Reconstructing.
    if (!price) state = MissionsDone(objectId) ? MapObjectStateType::Reconstructed : MapObjectStateType::Reconstructing;
    _data.Objects.insert_or_assign(objectId, RenovationMapObjectData{state, {}, {}});
    if (!price && !GetObjectReconstructionDescriptor(objectId)) {
        AnalyticsHelper::TrackMapObjectPayment(objectId, std::nullopt);
        if (state == MapObjectStateType::Reconstructed) AnalyticsHelper::TrackMapObjectCompleted(objectId);
    }
    // The record already has its new state; the queue entry holds back the event until the
    // deferred changes are synced.
    _data.DeferredStateChangedObjects.push_back({objectId, state});
}

bool MapObjectsController::TryPay(const ProductPriceDescriptor& price) {
    auto* save = GameSaveData::Instance();
    // Without a save there is no balance to charge, so only an empty price counts as paid.
    if (!save) return price.price.empty();
    // The balance must cover the sum of a currency's amounts, however often the list names it.
    std::vector<std::pair<Currency, std::int64_t>> totals;
    for (const auto& value : price.price) {
        auto total = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == value.currency; });
        if (total == totals.end())
            totals.emplace_back(value.currency, value.value);
        else
            total->second += value.value;
    }
    // All balances are checked before the first is charged, so a refusal takes nothing. With 100
    // in hand, two entries of 60 in one currency are refused, because their total is 120.
    for (const auto& [currency, amount] : totals)
        if (save->GetCurrency(currency) < amount) return false;
    for (const auto& value : price.price) save->ChangeCurrency(value.currency, -value.value, Placement);
    return true;
}

// Returns false only when the price cannot be paid. True covers an object already completed, one
// still running, one just started and one finished at once.
bool MapObjectsController::TryReconstructObject(const std::string& objectId, bool free, bool useStateChangedAction) {
    if (IsObjectCompleted(objectId)) return true;
    auto* record = _data.Objects.TryGetValue(objectId);
    const bool running = record && record->StateType == MapObjectStateType::Reconstructing;
    const auto* price = GetObjectPriceDescriptor(objectId);
    // A running reconstruction is neither charged nor tracked as paid a second time.
    if (!running) {
        if (!free && price && !TryPay(*price)) return false;
        AnalyticsHelper::TrackMapObjectPayment(objectId, PriceMap(price));
    }
    // With no reconstruction described there is no timer to wait for, so the object is completed
    // right away, even if its record says it is running.
    if (!GetObjectReconstructionDescriptor(objectId)) {
        CompleteObjectReconstruction(objectId, true, useStateChangedAction);
        return true;
    }
    if (running) return true;  // its timer keeps its start
    // A locked object gets its record here.
    if (!record) record = &_data.Objects.try_emplace(objectId).first->second;
    record->StateType = MapObjectStateType::Reconstructing;
    record->ReconstructionStartTime = Platform::DateTime(NowTicks(), Platform::DateTimeKind::Utc);
    // The record is not touched after this point, since a listener may complete the object and so
    // erase it.
    _objectStateChanged.Raise(*this, objectId, useStateChangedAction);
    // Interrupts the running delay so that the nearest end is worked out again with this object
    // included.
    Sync(true);
    return true;
}

void MapObjectsController::CompleteObjectReconstruction(const std::string& objectId, bool syncObjects, bool useStateChangedAction) {
    // A copy: the caller's string may be a key of the record erased below.
    const std::string id = objectId;
    // Progress or rewards may lead back here for the same object before it is marked completed;
    // the failed insert stops that second run, so the rewards are not given twice.
    if (IsObjectCompleted(id) || !_finishing.insert(id).second) return;
    {
        const Finishing finishing{_finishing, id};
        ChangeProgress(ProgressSourceType::RenovateMapObject);
        if (const auto* descriptor = GetObjectReconstructionDescriptor(id)) RewardsHelper::GiveRewards(descriptor->rewards, true, "");
        // Houses are left out here; ApplyBuildingState sends this event for buildings.
        if (!IsHouse(id)) AnalyticsHelper::TrackMapObjectCompleted(id);
        // Marked completed only after the rewards: if giving them throws, the guard ends the
        // finishing and the record stays, so the object can be tried again.
        _data.CompletedObjects.Add(id);
        _data.Objects.erase(id);
    }
    _objectStateChanged.Raise(*this, id, useStateChangedAction);
    if (syncObjects) Sync(true);
}

void MapObjectsController::TryCompleteObjectReconstruction(const std::string& objectId) {
    if (objectId.empty() || IsObjectCompleted(objectId)) return;
    // Only queues the object, whatever time it has left; the next SyncReconstructedObjects
    // finishes it.
    AddPending(objectId);
}

void MapObjectsController::SyncReconstructedObjects() {
    if (_pending.empty()) return;
    // Rewards may make other objects pending meanwhile: they are finished in this call too.
    while (!_pending.empty()) {
        auto id = std::move(_pending.front());
        // Taken off both lists before it is completed, since the completion may append to them.
        // The id was moved into a local and survives the erase.
        _pending.erase(_pending.begin());
        _pendingIds.erase(id);
        CompleteObjectReconstruction(id, false, true);
    }
    // The completions above skip their own sync, so the timers are worked out once for the whole
    // batch.
    Sync(true);
}

void MapObjectsController::SyncDeferredStateChangedObjects() {
    if (_data.DeferredStateChangedObjects.empty()) return;
    // The queue is emptied before listeners run, so a change they queue waits for the next call
    // and does not disturb this loop.
    const auto changes = std::exchange(_data.DeferredStateChangedObjects, {});
    for (const auto& change : changes) {
        // Looked up anew for each change, because a listener may have erased or added records; a
        // completed object has none.
        auto* record = _data.Objects.TryGetValue(change.Id);
        if (!record) {
            Platform::Console::LogWarning("Map: the queued change of '" + change.Id + "' is skipped: the object has no record.");
            continue;
        }
        record->StateType = change.StateType;
        _objectStateChanged.Raise(*this, change.Id, true);
    }
}

void MapObjectsController::SyncDeferredStateChangedObject(const std::string& queuedId, bool useStateChangedAction) {
    auto& queue = _data.DeferredStateChangedObjects;
    // Takes the first entry with this id; later ones for the same object stay queued.
    auto change = std::find_if(queue.begin(), queue.end(), [&](const auto& c) { return c.Id == queuedId; });
    if (change == queue.end()) return;
    const auto state = change->StateType;
    const std::string objectId = queuedId;  // the caller's string may be the entry erased here
    queue.erase(change);
    auto* record = _data.Objects.TryGetValue(objectId);
    if (!record) {
        Platform::Console::LogWarning("Map: the queued change of '" + objectId + "' is skipped: the object has no record.");
        return;
    }
    record->StateType = state;
    _objectStateChanged.Raise(*this, objectId, useStateChangedAction);
}

// Buildings.

bool MapObjectsController::ApplyBuildingState(std::string buildingId, MapBuildingStateType state) {
    if (IsBuildingCompleted(buildingId)) return false;  // finished for good
    if (state == MapBuildingStateType::Completed) {
        // The id is a parameter by value, so it stays valid for the next line even if the caller
        // passed the key of the record erased here.
        _data.Buildings.erase(buildingId);
        _data.CompletedBuildings.Add(buildingId);
    } else {
        _data.Buildings.insert_or_assign(buildingId, MapBuildingData{state});
    }
    if (state == MapBuildingStateType::Completed || state == MapBuildingStateType::Renovated)
        AnalyticsHelper::TrackMapObjectCompleted(buildingId);
    // True tells the caller to raise the event, even if the building already had this state.
    return true;
}

void MapObjectsController::SyncDeferredStateChangedBuildings() {
    if (_data.DeferredStateChangedBuildings.empty()) return;
    const auto changes = std::exchange(_data.DeferredStateChangedBuildings, {});
    for (const auto& change : changes)
        if (ApplyBuildingState(change.Id, change.StateType)) _buildingStateChanged.Raise(*this, change.Id);
}

void MapObjectsController::StartBuildingRenovating(const std::string& buildingId) {
    if (buildingId.empty() || GetBuildingState(buildingId) != MapBuildingStateType::None) return;
    _data.Buildings.try_emplace(buildingId, MapBuildingData{MapBuildingStateType::Renovating});
    _buildingStateChanged.Raise(*this, buildingId);
}

void MapObjectsController::CompleteHouseRenovation(const std::string& buildingId, bool deferred) {
    // When deferred, the building keeps its present state until SyncDeferredStateChangedBuildings,
    // and whether it is already completed is checked only then.
    if (deferred)
        _data.DeferredStateChangedBuildings.push_back({buildingId, MapBuildingStateType::Renovated});
    else if (ApplyBuildingState(buildingId, MapBuildingStateType::Renovated))
        _buildingStateChanged.Raise(*this, buildingId);
}

// Completion is final: once applied, further changes to the building are refused without an event,
// including those still queued.
void MapObjectsController::CompleteBuilding(const std::string& buildingId, bool deferred) {
    if (deferred)
        _data.DeferredStateChangedBuildings.push_back({buildingId, MapBuildingStateType::Completed});
    else if (ApplyBuildingState(buildingId, MapBuildingStateType::Completed))
        _buildingStateChanged.Raise(*this, buildingId);
}

void MapObjectsController::TrackObjectReconstruction(const std::string& objectId) const {
    AnalyticsHelper::TrackMapObjectRenovation(objectId, PriceMap(GetObjectPriceDescriptor(objectId)));
}

}  // namespace Game
