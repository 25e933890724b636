/*
 * Carries the map model's states to scene objects by driving the state machine each one refers to.
 * Init hands a house its controller and subscribes it to the ActivityObserver on its own game
 * object, so that becoming active reads the building state or starts renovating. The immediate
 * paths call Initialize on the state machine before setting a state; the SetState methods do not,
 * so they count on an immediate path having run first.
 */
#include "map/scene/MapObjects.h"

#include <algorithm>

#include "game/GameFlowLinks.h"
#include "map/MapObjectsController.h"
#include "platform/core/Errors.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

// The result is a reference, so the fallback is a static string that outlives the call.
const std::string& IdOf(const Platform::ObjectRef<EntityId>& entityId) {
    static const std::string none;
    const auto* id = entityId.Get();
    return id ? id->Id() : none;
}

// Two absent missions are equal, and an absent one differs from a present one. Two present ones
// are compared by these four members alone, so LinkMission raises no event for a difference
// elsewhere.
bool SameMission(const std::optional<Mission>& a, const std::optional<Mission>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->MissionType == b->MissionType && a->Goal.source == b->Goal.source && a->Goal.value == b->Goal.value &&
           a->IsNew == b->IsNew;
}

}  // namespace

// Map objects.

const std::string& MapObject::Id() const { return IdOf(_entityId); }

MapObjectStateType MapObject::StateType() const {
    const auto* states = _statesController.Get();
    return states ? states->State : MapObjectStateType::None;
}

void MapObject::InitWithState(MapObjectStateType state) {
    if (auto* states = _statesController.Get()) {
        states->Initialize();
        states->TrySetStateImmediate(state);
    }
    _isInitialized = true;
}

void MapObject::SetState(MapObjectStateType state) {
    auto* states = _statesController.Get();
    if (states && states->TrySetState(state)) _stateChanged.Raise(*this);
}

void MapObject::RecalculateBounds() { RecalculateBounds(GetGameObject(), _bounds); }

void MapObject::RecalculateBounds(const Platform::GameObject& root, Platform::Bounds& bounds) { bounds = MergedRendererBounds(root, {}); }

Platform::Bounds MapObject::MergedRendererBounds(const Platform::GameObject& root, std::string_view nameContains) {
    Platform::Bounds bounds;
    bool first = true;
    for (const auto* child : root.Children())
        for (const auto* renderer : child->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
            if (renderer->GetGameObject().Name().find(nameContains) == std::string::npos) continue;
            const auto box = renderer->Bounds();
            if (first) {
                // The first box with a size starts the merge: an empty one would pull in the origin.
                const auto size = box.size();
                // A box is skipped only when all three sizes are zero; a flat one of 4 by 0 by 4
                // still counts. With boxes spanning x 2 to 4 and 6 to 9 the result spans 2 to 9,
                // where a start at the origin would give 0 to 9. If no box qualifies, the default
                // Bounds is returned.
                if (size.x == 0 && size.y == 0 && size.z == 0) continue;
                bounds = box;
                first = false;
            } else {
                bounds.Encapsulate(box);
            }
        }
    return bounds;
}

// The cast is unchecked: it holds because SetParent takes a MapObject, so other code that writes
// `_parent` directly must store one too.
MapObject* MapObject::Parent() const { return static_cast<MapObject*>(_parent.Get()); }

void MapObject::SetParent(MapObject* parent) { _parent = parent; }

void MapObject::AddNeighbour(MapObject& neighbour) {
    // Duplicates are found by object address, not by id. The link is one-way: the neighbour's own
    // list is untouched.
    const bool listed = std::any_of(_neighbours.begin(), _neighbours.end(), [&](const auto& n) { return n.Get() == &neighbour; });
    if (!listed) _neighbours.emplace_back(&neighbour);
}

// Activity.

void ActivityObserver::Awake() {
    Recheck();
    // A watched observer's change is just a prompt to look again: this object's own state is
    // recomputed, not copied from the other.
    for (const auto& observer : _observers)
        if (auto* watched = observer.Get(); watched && watched != this)
            _watched.push_back(watched->ActivityChanged().Subscribe([this] { Recheck(); }));
}

void ActivityObserver::Recheck() {
    const bool active = GetGameObject().ActiveInHierarchy() && !IsDestroyPending();
    if (active == _isActive) return;
    // Stored before the event, so listeners that ask IsActive() see the new value. The test above
    // limits the event to real flips, however many triggers arrive.
    _isActive = active;
    _activityChanged.Raise();
}

// Houses.

const std::string& MapHouse::Id() const { return IdOf(_entityId); }

void MapHouse::Init(RenovationMap* /*map*/, MapObjectsController& controller) {
    _mapObjectsController = &controller;
    auto* observer = GetGameObject().GetComponent<ActivityObserver>();
    if (!observer) throw Platform::InvalidOperationException("The map house '" + Id() + "' has no ActivityObserver.");
    _activity = observer->ActivityChanged().Subscribe([this, observer] {
        if (observer->IsActive()) ApplyBuildingState();
    });
    // The observer may have turned active before the subscription existed, and that event is not
    // repeated, so an active house is brought up to date here.
    if (GetGameObject().ActiveInHierarchy()) ApplyBuildingState();
}

void MapHouse::ApplyBuildingState() {
    if (!_mapObjectsController) return;
    auto* states = _statesController.Get();
    if (states) states->Initialize();
    const auto state = _mapObjectsController->GetBuildingState(Id());
    if (state != MapBuildingStateType::None) {
        _stateType = state;
    } else {
        // The state is recorded before the model is told, so a SetState(Renovating) arriving
        // during that call finds no difference and raises no event.
        _stateType = MapBuildingStateType::Renovating;
        _mapObjectsController->StartBuildingRenovating(Id());
    }
    if (states) states->TrySetStateImmediate(_stateType);
}

void MapHouse::SetState(MapBuildingStateType state) {
    if (state != _stateType) {
        _stateType = state;
        _stateChanged.Raise(*this, state);
    }
    // Listeners have already been told by now, so they see the new StateType before the state
    // machine switches. The machine is asked even when the state is unchanged, and its refusal
    // does not undo `_stateType`.
    if (auto* states = _statesController.Get()) states->TrySetState(_stateType);
}

const std::string& MapSimpleHouse::Id() const { return IdOf(_entityId); }

void MapSimpleHouse::Init(RenovationMap* /*map*/, MapObjectsController& controller) {
    _mapObjectsController = &controller;
    if (auto* observer = GetGameObject().GetComponent<ActivityObserver>())
        _activity = observer->ActivityChanged().Subscribe([this, observer] {
            if (observer->IsActive()) StartBuildingRenovatingIfNeeded();
        });
    if (!GetGameObject().ActiveInHierarchy()) return;
    const auto* missions = GameFlowLinks::Missions();
    const auto* mission = missions ? missions->GetMapObjectActiveMission(Id()) : nullptr;
    // The mission is copied, so later changes to the model's mission do not show in
    // LinkedMission().
    _linkedMission = mission ? std::optional<Mission>(*mission) : std::nullopt;
    StartBuildingRenovatingIfNeeded();
}

void MapSimpleHouse::StartBuildingRenovatingIfNeeded() {
    if (_mapObjectsController && _mapObjectsController->GetBuildingState(Id()) == MapBuildingStateType::None)
        _mapObjectsController->StartBuildingRenovating(Id());
}

void MapSimpleHouse::LinkMission(std::optional<Mission> mission) {
    if (SameMission(_linkedMission, mission)) return;
    _linkedMission = std::move(mission);
    _linkedMissionStateChanged.Raise(*this, _linkedMission);
}

// Skins.

void MapObjectSkinsController::ApplyOutfit() {
    // Variant 0 stands when the save, the house or the current controller is absent, and it
    // matches no skin, so all are hidden. With three skins, variant 2 shows index 1 and hides 0
    // and 2.
    std::int32_t variant = 0;
    auto* save = GameSaveData::Instance();
    const auto* house = _house.Get();
    // The model of the running game names the house's scene.
    if (save && house)
        if (auto* map = MapObjectsController::Current()) variant = save->GetHouseDataOrEmptyData(map->GetHouseScene(house->Id())).OutfitVariant;
    for (std::size_t i = 0; i < _skins.size(); ++i)
        if (auto* skin = _skins[i].Get()) skin->SetActive(variant == static_cast<std::int32_t>(i) + 1);
}

}  // namespace Game
