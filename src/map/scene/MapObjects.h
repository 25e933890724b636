#pragma once
// The map scene's objects: cells and other map objects, houses and simple houses, each named by
// its EntityId and showing its model state through its state machine; the observer that tells
// them when they become active, and the skins of a house's outfit.
//
// Sections: ids, map objects, activity, houses, skins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/scene/MapObjectStates.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/MapSettings.h"
#include "state/MissionsData.h"

namespace Game {

class MapObjectsController;
class RenovationMap;

// Ids.

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual const std::string& Id() const = 0;
};

class EntityId final : public Platform::Component {
public:
    const std::string& Id() const { return _id; }
    std::string _id;
};

// Map objects.

/// A cell or other object of the map model. Its parent and neighbours are stored in the scene.
class MapObject final : public Platform::Component, public IIdentifiable {
public:
    /// Empty without an EntityId.
    const std::string& Id() const override;
    MapObjectType ObjectType() const { return _type; }
    /// Null when none is set.
    Platform::GameObject* Pivot() const { return _pivot.Get(); }
    bool IsLockedStateAvailable() const { return _isLockedStateAvailable; }
    /// The state machine's state (None without one).
    MapObjectStateType StateType() const;
    bool IsInitialized() const { return _isInitialized; }

    /// Shows the state at once (no event).
    void InitWithState(MapObjectStateType state);
    /// The animated switch; StateChanged when it was accepted.
    void SetState(MapObjectStateType state);
    Platform::Event<MapObject&>& StateChanged() { return _stateChanged; }

    const Platform::Bounds& Bounds() const { return _bounds; }
    /// The merged world box of every mesh renderer (inactive ones included) under the direct
    /// children of the object.
    void RecalculateBounds();
    static void RecalculateBounds(const Platform::GameObject& root, Platform::Bounds& bounds);
    /// The same over the renderers whose object's name contains `nameContains` (all for empty).
    static Platform::Bounds MergedRendererBounds(const Platform::GameObject& root, std::string_view nameContains);

    MapObject* Parent() const;
    void SetParent(MapObject* parent);
    const std::vector<Platform::ObjectRef<MapObject>>& Neighbours() const { return _neighbours; }
    void ClearNeighbours() { _neighbours.clear(); }
    /// Ignores an object already listed.
    void AddNeighbour(MapObject& neighbour);

    Platform::ObjectRef<EntityId> _entityId;
    MapObjectType _type = MapObjectType::None;
    Platform::ObjectRef<Platform::GameObject> _pivot;
    bool _isLockedStateAvailable = true;
    Platform::ObjectRef<MapObjectStatesController> _statesController;
    Platform::Bounds _bounds;
    /// A MapObject (a handle may not name its own class inside it).
    Platform::ObjectRef<Platform::Component> _parent;
    std::vector<Platform::ObjectRef<MapObject>> _neighbours;

private:
    Platform::Event<MapObject&> _stateChanged;
    bool _isInitialized = false;
};

// Activity.

/// Raises ActivityChanged when its object becomes active or inactive in the hierarchy, also
/// when a watched observer (of an enclosing or related object) reports a change.
class ActivityObserver final : public Platform::Component {
public:
    bool IsActive() const { return _isActive; }
    Platform::Event<>& ActivityChanged() { return _activityChanged; }

    std::vector<Platform::ObjectRef<ActivityObserver>> _observers;

protected:
    void Awake() override;
    void OnEnable() override { Recheck(); }
    void OnDisable() override { Recheck(); }
    void OnDestroy() override { _watched.clear(); }

private:
    void Recheck();

    bool _isActive = false;
    Platform::Event<> _activityChanged;
    std::vector<Platform::Subscription> _watched;
};

// Houses.

/// A house on the map, following its building state.
class MapHouse final : public Platform::Component, public IIdentifiable {
public:
    const std::string& Id() const override;
    Platform::GameObject* Pivot() const { return _pivot.Get(); }
    MapBuildingStateType StateType() const { return _stateType; }
    /// (house, new state)
    Platform::Event<MapHouse&, MapBuildingStateType>& StateChanged() { return _stateChanged; }

    /// Keeps the model and listens to the house's observer (required: InvalidOperationException
    /// without one); applies the building state when the house is active in the hierarchy.
    void Init(RenovationMap* map, MapObjectsController& controller);
    /// Shows the model's state at once; a house the model does not know starts renovating.
    void ApplyBuildingState();
    /// The animated switch to the state (StateChanged when it differs from the last one).
    void SetState(MapBuildingStateType state);

    Platform::ObjectRef<EntityId> _entityId;
    Platform::ObjectRef<Platform::GameObject> _pivot;
    Platform::ObjectRef<MapBuildingStatesController> _statesController;

protected:
    void OnDestroy() override { _activity.Reset(); }

private:
    MapBuildingStateType _stateType = MapBuildingStateType::None;
    MapObjectsController* _mapObjectsController = nullptr;
    Platform::Event<MapHouse&, MapBuildingStateType> _stateChanged;
    Platform::Subscription _activity;
};

/// A simple house: it joins the model's buildings and shows its object's active mission.
class MapSimpleHouse final : public Platform::Component, public IIdentifiable {
public:
    const std::string& Id() const override;
    Platform::GameObject* Pivot() const { return _pivot.Get(); }
    const std::optional<Mission>& LinkedMission() const { return _linkedMission; }
    Platform::Event<MapSimpleHouse&, const std::optional<Mission>&>& LinkedMissionStateChanged() { return _linkedMissionStateChanged; }

    /// Keeps the model and listens to the observer, if any; active in the hierarchy, reads its
    /// object's active mission and starts renovating when the model does not know it.
    void Init(RenovationMap* map, MapObjectsController& controller);
    void StartBuildingRenovatingIfNeeded();
    /// LinkedMissionStateChanged when it changes. Nothing in the game calls it.
    void LinkMission(std::optional<Mission> mission);

    Platform::ObjectRef<EntityId> _entityId;
    Platform::ObjectRef<Platform::GameObject> _pivot;

protected:
    void OnDestroy() override { _activity.Reset(); }

private:
    MapObjectsController* _mapObjectsController = nullptr;
    std::optional<Mission> _linkedMission;
    Platform::Event<MapSimpleHouse&, const std::optional<Mission>&> _linkedMissionStateChanged;
    Platform::Subscription _activity;
};

// Skins.

/// Shows the outfit the player chose for the house: skin i is active for outfit variant i + 1.
class MapObjectSkinsController final : public Platform::Component {
public:
    Platform::ObjectRef<MapHouse> _house;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _skins;

    /// Reads the outfit again (done when the component starts).
    void ApplyOutfit();

protected:
    void Start() override { ApplyOutfit(); }
};

}  // namespace Game
