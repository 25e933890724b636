#pragma once
// The city map's model over the save's "MapData" record: the states of map objects (locked,
// unlocked, reconstructing on a timer, reconstructed) and of buildings (renovating, renovated,
// completed), payment, timed reconstructions with their rewards, the changes queued for the map
// screen to play, and their analytics. It draws nothing.
//
// Sections: life and timers, events, object queries, building and house queries, commands.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "economy/IMapObjects.h"
#include "map/PendingDelay.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/time/ITimedControllers.h"
#include "state/Currency.h"
#include "state/OrderedSet.h"
#include "state/ProductsSettings.h"
#include "state/RenovationMapData.h"
#include "state/ResourceValue.h"

namespace Game {

struct GameFeatureContext;
class MapSettings;
class ProductsSettings;
struct MapHouseDescriptor;
struct MapObjectReconstructionDescriptor;

/// Made by each build of the game layer and disposed by its tear-down; the record and both
/// settings blocks outlive it. Main thread; the one pending timer delay resumes on the frame loop.
/// Timers are evaluated only while the network clock is synchronised with server time.
class MapObjectsController final : public IMapObjects, public Wendax::ITimedController {
public:
    /// The analytics placement of payments.
    static constexpr const char* Placement = "renovate_object";

    /// Over the save's record and the hub's map and products blocks; null (logged) when the hub
    /// lacks either block, so the game goes on without a map.
    static std::unique_ptr<MapObjectsController> Create(const GameFeatureContext& context);
    /// The controller made last and still alive (the running game layer's), or null.
    static MapObjectsController* Current();

    /// Grants the start objects and buildings that are not there yet, then Sync(false).
    MapObjectsController(RenovationMapData& data, const MapSettings& settings, const ProductsSettings& products);
    MapObjectsController(const MapObjectsController&) = delete;
    MapObjectsController& operator=(const MapObjectsController&) = delete;
    /// Disposes.
    ~MapObjectsController() override;

    // Life and timers.

    /// Cancels the pending delay; later syncs do nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// Re-evaluates the timed reconstructions: elapsed ones become pending (finished by
    /// SyncReconstructedObjects), one delay is scheduled to the nearest end, ObjectsUpdated is
    /// raised. Nothing while the clock is not synchronised. With `interrupt`, first cancels the
    /// pending delay (also when the clock is not synchronised).
    void Sync(bool interrupt) override;
    /// The clock's synchronisation-state handler: Sync(false). The game does not subscribe it.
    void OnDateTimeSyncStateChanged(Platform::DateTime dateTime, bool verified);
    /// Object ids whose reconstruction is over, waiting for the map screen, in order of discovery.
    const std::vector<std::string>& PendingCompletions() const { return _pending; }
    /// Whether a delay to the nearest end is scheduled.
    bool HasPendingDelay() const { return _delay.IsPending(); }

    // Events, raised on the main thread to their subscribers in subscription order.

    /// (controller, building id)
    Platform::Event<MapObjectsController&, const std::string&>& BuildingStateChanged() { return _buildingStateChanged; }
    /// (controller): the end of every Sync with a synchronised clock.
    Platform::Event<MapObjectsController&>& ObjectsUpdated() { return _objectsUpdated; }
    /// (controller, object id, useStateChangedAction): true asks the map to play the change as a
    /// queued action, false to show the new state at once.
    Platform::Event<MapObjectsController&, const std::string&, bool>& ObjectStateChanged() { return _objectStateChanged; }

    // Object queries.

    /// Reconstructed when completed; else the record's state; else Locked.
    MapObjectStateType GetObjectState(const std::string& objectId) const;
    bool IsObjectCompleted(const std::string& objectId) const override { return _data.CompletedObjects.Contains(objectId); }
    /// The object has a record (any state).
    bool IsObjectUnlocked(const std::string& objectId) const { return _data.Objects.contains(objectId); }
    /// The object exists on the map.
    bool IsObjectAvailable(const std::string& objectId) const;
    /// Every object of the map is completed (true for an empty map).
    bool IsAllObjectsCompleted() const;
    const OrderedSet<std::string>& GetCompletedObjects() const { return _data.CompletedObjects; }
    /// The record, or null; valid until the next change of the record.
    const RenovationMapObjectData* GetObjectData(const std::string& objectId) const { return _data.Objects.TryGetValue(objectId); }
    /// The first id of `objects` with a record.
    std::optional<std::string> FirstOrDefaultUnlockedObject(const std::vector<std::string>& objects) const;
    bool AnyUnlockedObject(const std::vector<std::string>& objects) const;
    /// The first id of `objects` with neither a record nor completion.
    std::optional<std::string> FirstOrDefaultLockedObject(const std::vector<std::string>& objects) const;
    /// The ids of records in state Reconstructed.
    std::vector<std::string> GetObjectsAvailableForMissions() const;
    const ProductPriceDescriptor* GetObjectPriceDescriptor(const std::string& objectId) const;
    const MapObjectReconstructionDescriptor* GetObjectReconstructionDescriptor(const std::string& objectId) const;
    /// Start + reconstruction time - the clock's now (negative once passed); zero without a
    /// record or without a reconstruction descriptor.
    Platform::TimeSpan GetRemainingReconstructionTime(const std::string& objectId) const;
    /// The gems that skip `seconds` of reconstruction: seconds / SkipObjectRenovatePrice rounded
    /// up, never below 0. A price setting of 0 or less makes the skip free (logged once).
    std::int32_t GetSkipRenovatePrice(float seconds) const;
    /// `value` units of a missing resource in the currency of ResourceConvertValue (whatever the
    /// resource), saturating.
    ResourceValue GetResourcePrice(Currency resourceType, std::int32_t value) const;

    // Building and house queries.

    /// Completed when completed; else the record's state; else None.
    MapBuildingStateType GetBuildingState(const std::string& buildingId) const;
    bool IsBuildingActive(const std::string& buildingId) const { return _data.Buildings.contains(buildingId); }
    bool IsBuildingCompleted(const std::string& buildingId) const { return _data.CompletedBuildings.Contains(buildingId); }
    bool IsDefaultBuilding(const std::string& buildingId) const;
    /// The first record, in stored order, that is Renovating and not the default building.
    std::optional<std::string> GetFirstRenovatedBuilding() const;
    /// The last record, in stored order, that is Renovated and not the default building.
    std::optional<std::string> LastRenovatedHouse() const;
    /// Every house but the default building has a Renovated record.
    bool IsAllHousesRenovated() const;
    /// The houses but the default building, in map order.
    std::vector<std::string> GetAllHouses() const;
    /// The house's scene; empty when the id is no house.
    std::string GetHouseScene(const std::string& houseId) const;
    /// The first house of that scene.
    std::optional<std::string> GetHouseId(const std::string& houseScene) const;
    bool IsHouseScene(const std::string& houseScene) const { return GetHouseId(houseScene).has_value(); }
    const MapHouseDescriptor* GetHouseDescriptor(const std::string& objectId) const;
    const std::string& GetActiveWorldSceneName() const;
    std::int32_t OfficeUnlockLevel() const;
    bool HidePinIfLocked() const;

    // Commands.

    /// Unlocks a locked object (an empty, unlocked or completed id is ignored) and queues the
    /// change for the map screen; no event.
    void TryUnlockObject(const std::string& objectId) override;
    /// Pays the price unless `free` (false, with nothing spent, when the player cannot pay), then
    /// starts the timer or finishes the object at once. A completed object or a running timer
    /// costs nothing and changes nothing (true).
    bool TryReconstructObject(const std::string& objectId, bool free, bool useStateChangedAction);
    /// Finishes the object: experience, its rewards, the report (none for a house), completion
    /// and ObjectStateChanged; with `syncObjects`, Sync(true). Also skips a running timer. A
    /// completed object is finished once: later calls do nothing.
    void CompleteObjectReconstruction(const std::string& objectId, bool syncObjects, bool useStateChangedAction);
    /// Makes the object pending (once); the map screen finishes it.
    void TryCompleteObjectReconstruction(const std::string& objectId) override;
    /// Finishes every pending object, also those made pending meanwhile, then Sync(true).
    void SyncReconstructedObjects();
    /// Applies the queued object changes (ObjectStateChanged with true for each); changes queued
    /// by their handlers wait for the next call. A change of an object without a record is
    /// skipped (logged).
    void SyncDeferredStateChangedObjects();
    /// Applies the first queued change of one object, if any.
    void SyncDeferredStateChangedObject(const std::string& objectId, bool useStateChangedAction);
    /// Applies the queued building changes (BuildingStateChanged for each); changes queued by
    /// their handlers wait for the next call.
    void SyncDeferredStateChangedBuildings();
    /// Adds a Renovating record to a building that has none (BuildingStateChanged).
    void StartBuildingRenovating(const std::string& buildingId);
    /// The house becomes Renovated; `deferred` queues it for the map screen instead.
    void CompleteHouseRenovation(const std::string& buildingId, bool deferred);
    /// The building becomes Completed; `deferred` queues it for the map screen instead.
    void CompleteBuilding(const std::string& buildingId, bool deferred);
    /// Reports the object's reconstruction with its price. Nothing in the game calls it.
    void TrackObjectReconstruction(const std::string& objectId) const;

    RenovationMapData& Data() const { return _data; }
    const MapSettings& Settings() const { return _settings; }

private:
    void GrantStartObjects();
    /// Keeps a copy of each price that names an unknown currency, without those entries (each
    /// logged with the object's id).
    void CleanPrices();
    bool TryPay(const ProductPriceDescriptor& price);
    bool MissionsDone(const std::string& objectId) const;
    bool IsHouse(const std::string& objectId) const;
    void AddPending(const std::string& objectId);
    /// Sets a building's state, reporting a completion; false when nothing changed.
    bool ApplyBuildingState(std::string buildingId, MapBuildingStateType state);
    std::int64_t EndTicks(const RenovationMapObjectData& record, const MapObjectReconstructionDescriptor& descriptor) const;

    RenovationMapData& _data;
    const MapSettings& _settings;
    const ProductsSettings& _products;
    PendingDelay _delay;
    bool _disposed = false;
    std::vector<std::string> _pending;
    std::unordered_set<std::string> _pendingIds;
    /// Objects being finished, so that a reward cannot finish them a second time.
    std::unordered_set<std::string> _finishing;
    mutable bool _skipPriceLogged = false;
    /// The prices CleanPrices had to correct, by object id.
    std::unordered_map<std::string, ProductPriceDescriptor> _cleanedPrices;
    Platform::Event<MapObjectsController&, const std::string&> _buildingStateChanged;
    Platform::Event<MapObjectsController&> _objectsUpdated;
    Platform::Event<MapObjectsController&, const std::string&, bool> _objectStateChanged;
};

}  // namespace Game
