/*
 * Opens the map scene and then keeps its objects in step with the map model. OnLoaded finds the
 * model, fills three tables from the scene's children by id, chooses the first view and then
 * subscribes to the model's events. From there the event handlers look an id up in those tables
 * and switch the object or house found. The focus methods turn an id into a pivot through the same
 * tables and hand its position to the map camera. The last part builds the neighbour lists and
 * parent links that the opening view and the closest-object search read.
 */
#include "map/scene/RenovationMap.h"

#include <algorithm>
#include <unordered_set>

#include "game/GameFlowLinks.h"
#include "map/InputsHelper.h"
#include "map/MapObjectsController.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMapInputController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "state/MapSettings.h"

namespace Game {

using Platform::Vector3;

namespace {

/// Sweep rays sample the cells' ground every 6 units, starting 3 units in, at half the slab's depth.
constexpr float SweepStart = 3.0f;
constexpr float SweepStep = 6.0f;
constexpr float SweepHeight = -0.5f;

// The reference lives in a function static, so it exists from the first call on. The reset is
// registered in that same first call and clears the reference with the Map layer.
Platform::ObjectRef<RenovationMap>& TheInstance() {
    static Platform::ObjectRef<RenovationMap> instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { instance.Reset(); });
    return instance;
}

// An unknown id and an entry whose object is gone both come out as null, so callers need a single
// check.
template <class T>
T* Registered(const Platform::OrderedMap<std::string, Platform::ObjectRef<T>>& table, const std::string& id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second.Get();
}

// try_emplace leaves an existing entry alone, so the first object keeps the id. The second one
// stays in the scene but cannot be reached through the table.
template <class T>
void Register(Platform::OrderedMap<std::string, Platform::ObjectRef<T>>& table, T& object) {
    if (!table.try_emplace(object.Id(), &object).second)
        Platform::Console::LogError("RenovationMap: the id '" + object.Id() + "' is used twice; the second object is not registered.");
}

// Throws for an entry whose reference yields null as well as for an unknown id, so the result can
// be used without a check.
template <class T>
T& RequireRegistered(const Platform::OrderedMap<std::string, Platform::ObjectRef<T>>& table, const std::string& id) {
    T* object = Registered(table, id);
    if (!object) throw Platform::KeyNotFoundException::ForKey(id);
    return *object;
}

// Gives the exception in FocusOnMapObjectWithAnimation a readable type. A value without a case is
// printed as its number, so 7 becomes "7".
std::string TypeName(MapObjectType type) {
    switch (type) {
        case MapObjectType::None: return "None";
        case MapObjectType::Cell: return "Cell";
        case MapObjectType::SimpleHouse: return "SimpleHouse";
        case MapObjectType::House: return "House";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// The cached reference is tested on each call. While it is empty the scene is searched again, so a
// caller that comes before Awake can still get the map.
RenovationMap* RenovationMap::Instance() {
    auto& instance = TheInstance();
    if (!instance) instance = Platform::SceneManager::FindFirstObjectByType<RenovationMap>(true);
    return instance.Get();
}

void RenovationMap::Awake() {
    // Takes the slot only when it is empty, so a map already found by Instance or woken earlier is
    // not replaced.
    if (!TheInstance()) TheInstance() = this;
    // The switch asks Instance at the time of the call instead of capturing this map, so it holds
    // no pointer that could outlive the map.
    InputsHelper::SetMapInputSwitch([](bool enabled) {
        if (auto* map = Instance()) map->SetEnableUserInput(enabled);
    });
}

void RenovationMap::OnDestroy() {
    RestoreQualitySettings();
    // Both handlers capture a bare pointer to this map, so the subscriptions have to end before
    // the map does.
    _objectStateChanged.Reset();
    _buildingStateChanged.Reset();
    // A focus cut short by leaving the map must not leave the game without input.
    if (_focusHoldsInput) InputsHelper::SetInputsEnabled(InputType::UI, true);
    // Clears the slot only when it holds this map; destroying a second map must not unregister the
    // first.
    if (TheInstance().Get() == this) TheInstance().Reset();
}

// --- opening ---

void RenovationMap::OnLoaded(const std::optional<RenovationMapInput>& parameters) {
    // A second opening would register the objects again and save the map's own shadow distance as
    // the one to restore.
    if (_opened) {
        Platform::Console::LogWarning("RenovationMap: the map is already open.");
        return;
    }
    // A model given earlier through SetMapObjectsController is kept; the running game's model is
    // the fallback.
    if (!_mapObjectsController) _mapObjectsController = MapObjectsController::Current();
    if (!_mapObjectsController) {
        Platform::Console::LogError("RenovationMap: there is no map model; the map does not open.");
        return;
    }
    // Set after the model is found, so a call that stopped for want of a model can be repeated
    // later.
    _opened = true;
    ConfigureQualitySettings();
    auto* camera = GetMapCameraController();
    _userInput = GetGameObject().GetComponent<RenovationMapInputController>();
    if (auto* input = _userInput.Get(); input && camera) input->Init(*camera);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->SetGameCamera(camera ? camera->RealCamera() : nullptr);
    if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
    // The tables must be full before the zoom and focus steps, because FocusOnLoaded looks its
    // targets up in them. InitObjects also goes ahead of the house steps, as it decides which
    // objects are active.
    InitObjects();
    InitSimpleHouses();
    InitHouses();
    ConfigureZoomOnLoaded();
    FocusOnLoaded(parameters);
    auto& model = *_mapObjectsController;
    // Subscribed last: the objects have just read their states from the model directly, and the
    // handlers need the filled tables to find anything.
    _objectStateChanged = model.ObjectStateChanged().Subscribe(
        [this](MapObjectsController& controller, const std::string& id, bool useAction) { RenovationMapController_OnObjectStateChanged(controller, id, useAction); });
    _buildingStateChanged = model.BuildingStateChanged().Subscribe(
        [this](MapObjectsController& controller, const std::string& id) { RenovationMapController_OnBuildingStateChanged(controller, id); });
}

void RenovationMap::ConfigureQualitySettings() {
    // The current distance is saved before it is overwritten; in the other order the map would
    // later restore its own value.
    _qualitySettings = MapQualitySettings{Platform::QualitySettings::ShadowDistance()};
    Platform::QualitySettings::SetShadowDistance(_shadowsDistance);
}

void RenovationMap::RestoreQualitySettings() {
    // The exchange empties the saved value while reading it, so a second call changes nothing. A
    // map that never opened has no saved value and leaves the setting alone.
    if (auto settings = std::exchange(_qualitySettings, std::nullopt)) Platform::QualitySettings::SetShadowDistance(settings->shadowsDistance);
}

void RenovationMap::InitObjects() {
    auto& model = *_mapObjectsController;
    // The list is gathered once before the loop, so an object whose parent is switched off during
    // the loop still gets its turn.
    for (auto* object : GetGameObject().GetComponentsInChildren<MapObject>(false)) {
        if (model.IsObjectAvailable(object->Id())) {
            // The model's state is applied before the object is activated, so it does not become
            // active in its authored state.
            object->InitWithState(model.GetObjectState(object->Id()));
            object->GetGameObject().SetActive(true);
        } else {
            // Not on this map: shown as authored, and out of the way.
            object->GetGameObject().SetActive(false);
        }
        // Objects that are not available are registered too. They can still be found by id and
        // serve as steps in the neighbour search.
        Register(_objects, *object);
    }
}

void RenovationMap::InitSimpleHouses() {
    // Passing true takes in inactive children as well, which matters because InitObjects may just
    // have switched off the objects that hold some houses.
    for (auto* house : GetGameObject().GetComponentsInChildren<MapSimpleHouse>(true)) {
        house->Init(this, *_mapObjectsController);
        Register(_simpleHouses, *house);
    }
}

void RenovationMap::InitHouses() {
    for (auto* house : GetGameObject().GetComponentsInChildren<MapHouse>(true)) {
        house->Init(this, *_mapObjectsController);
        Register(_houses, *house);
    }
}

void RenovationMap::ConfigureZoomOnLoaded() {
    if (!_mapObjectsController->Settings().IsOutZoomEnabled()) return;
    if (auto* camera = GetMapCameraController()) camera->SetMaxOrthographicSize();
}

MapCameraController* RenovationMap::GetMapCameraController() {
    if (!_mapCameraController) _mapCameraController = GetGameObject().GetComponentInChildren<MapCameraController>(true);
    return _mapCameraController.Get();
}

// --- focus ---

void RenovationMap::LookAtPivot(const Platform::GameObject* pivot) {
    auto* camera = GetMapCameraController();
    if (camera && pivot) camera->LookAt(pivot->GetTransform().Position(), true);
}

void RenovationMap::LookAtFirstHouse() {
    if (_houses.empty()) {
        Platform::Console::LogError("RenovationMap: the map has no house to look at.");
        return;
    }
    // "First" means first in the table's own order; neither the house's state nor its place on the
    // map counts.
    const auto* house = _houses.begin()->second.Get();
    LookAtPivot(house ? house->Pivot() : nullptr);
}

std::optional<std::string> RenovationMap::FirstRenovatingHouse() const {
    const auto& model = *_mapObjectsController;
    // The id must also be in the house table, so FocusOnLoaded can count on finding a house for
    // the id it gets back. A default building is passed over even while it is renovating.
    for (const auto& [id, record] : model.Data().Buildings)
        if (!model.IsDefaultBuilding(id) && record.StateType == MapBuildingStateType::Renovating && Registered(_houses, id)) return id;
    return std::nullopt;
}

// The first rule that applies decides the view: the requested object, the first house when smart
// navigation is off, a house under renovation, the map's centre when all is completed, an unlocked
// house, the unlocked object closest to the last renovated house, and finally the first house.
// Each branch returns, so their order is their priority.
void RenovationMap::FocusOnLoaded(const std::optional<RenovationMapInput>& parameters) {
    if (parameters && parameters->FocusOnMapObject) {
        // The camera is put on the first house at once, which gives the animated move its starting
        // point. If the requested object has no pivot, this is the view that stays.
        LookAtFirstHouse();
        const auto& [type, id] = *parameters->FocusOnMapObject;
        FocusOnMapObjectWithAnimation(id, type);
        return;
    }
    const auto& model = *_mapObjectsController;
    if (!model.Settings().IsSmartNavigationEnabled()) return LookAtFirstHouse();
    if (const auto renovating = FirstRenovatingHouse()) {
        const auto* house = Registered(_houses, *renovating);
        return LookAtPivot(house ? house->Pivot() : nullptr);
    }
    if (model.IsAllObjectsCompleted()) {
        if (auto* camera = GetMapCameraController()) camera->LookAtCenter();
        return;
    }
    // The id comes from the model, which may know a house the scene does not hold. That case is
    // logged and ends at the first house.
    if (const auto unlocked = model.FirstOrDefaultUnlockedObject(model.GetAllHouses())) {
        if (const auto* house = Registered(_houses, *unlocked)) return LookAtPivot(house->Pivot());
        Platform::Console::LogWarning("RenovationMap: the house '" + *unlocked + "' is not on the map.");
        return LookAtFirstHouse();
    }
    // Only ids registered from the scene are gathered, so the question below is about objects the
    // camera could go to.
    std::vector<std::string> ids;
    for (const auto& [id, object] : _objects) ids.push_back(id);
    // The last house is looked up among the map objects, its parent gives the cell, and the search
    // spreads from that cell. A null at any step, such as a house without a parent, leads to the
    // first house.
    if (const auto last = model.LastRenovatedHouse(); last && !last->empty() && model.AnyUnlockedObject(ids)) {
        const auto* object = Registered(_objects, *last);
        const auto* cell = object ? object->Parent() : nullptr;
        const auto closest = cell ? FindClosestUnlockedMapObject(cell->Id()) : std::nullopt;
        const auto* target = closest ? Registered(_objects, *closest) : nullptr;
        if (target) return LookAtPivot(target->Pivot());
        return LookAtFirstHouse();
    }
    LookAtFirstHouse();
}

void RenovationMap::FocusOnMapObjectWithAnimation(const std::string& objectId, MapObjectType type) {
    const Platform::GameObject* pivot = nullptr;
    // Each type has its own table, so the same id could stand for a house in one and a cell in
    // another. A type without a table, such as None, throws.
    switch (type) {
        case MapObjectType::House: {
            const auto* house = Registered(_houses, objectId);
            pivot = house ? house->Pivot() : nullptr;
            break;
        }
        case MapObjectType::SimpleHouse: {
            const auto* house = Registered(_simpleHouses, objectId);
            pivot = house ? house->Pivot() : nullptr;
            break;
        }
        case MapObjectType::Cell: {
            const auto* object = Registered(_objects, objectId);
            pivot = object ? object->Pivot() : nullptr;
            break;
        }
        default: throw Platform::NotImplementedException(TypeName(type));
    }
    // All of this is checked before input is switched off, since the end of the camera move is
    // what switches it on again.
    auto* camera = GetMapCameraController();
    if (!pivot || !camera || !camera->RealCamera()) {
        Platform::Console::LogWarning("RenovationMap: cannot move the camera to '" + objectId + "'; the map opens where it is.");
        return;
    }
    // Input stays off while the camera moves. The flag tells OnDestroy that a move was still
    // holding it.
    InputsHelper::SetInputsEnabled(InputType::All, false);
    _focusHoldsInput = true;
    // The map can be destroyed before the move ends, so the callback holds a reference and tests
    // it. Input is switched on outside that test and so comes back even when the map is gone.
    const Platform::ObjectRef<RenovationMap> self(this);
    camera->LookAtWithAnimation(pivot->GetTransform().Position(), FocusDuration, FocusDuration, true, [self] {
        if (auto* map = self.Get()) map->_focusHoldsInput = false;
        InputsHelper::SetInputsEnabled(InputType::All, true);
    });
}

void RenovationMap::FocusOn(const std::string& objectId) { LookAtPivot(RequireRegistered(_objects, objectId).Pivot()); }

// Unlike FocusOn, an id that is not registered does not throw here: the callback runs at once and
// the caller carries on.
void RenovationMap::FocusOnWithAnimation(const std::string& objectId, float duration, std::function<void()> callback) {
    const auto* object = Registered(_objects, objectId);
    const auto* pivot = object ? object->Pivot() : nullptr;
    auto* camera = GetMapCameraController();
    if (!pivot || !camera || !camera->RealCamera()) {
        // Whoever waits for the camera (an action, disabled input) must not wait for ever.
        Platform::Console::LogWarning("RenovationMap: no camera move to '" + objectId + "'; going on at once.");
        if (callback) callback();
        return;
    }
    camera->LookAtWithAnimation(pivot->GetTransform().Position(), duration, 0.0f, true, std::move(callback));
}

// Searches ring by ring, so the first unlocked object found is the fewest neighbour steps away;
// within a ring the one queued first wins. Distance on the map plays no part.
std::optional<std::string> RenovationMap::FindClosestUnlockedMapObject(const std::string& objectId) const {
    const auto* start = Registered(_objects, objectId);
    if (!start || !_mapObjectsController) return std::nullopt;
    std::vector<const MapObject*> frontier, next;
    // An object is marked when it is queued, so loops in the neighbour lists end and no object is
    // queued twice. The start is not marked: if A lists B and C, and B lists A and D, the first
    // ring is B, C and the second begins with A, D.
    std::unordered_set<const MapObject*> visited;
    for (const auto& neighbour : start->Neighbours())
        if (const auto* object = neighbour.Get(); object && visited.insert(object).second) frontier.push_back(object);
    while (!frontier.empty()) {
        for (const auto* object : frontier) {
            if (_mapObjectsController->IsObjectUnlocked(object->Id())) return object->Id();
            for (const auto& neighbour : object->Neighbours()) {
                const auto* candidate = neighbour.Get();
                if (candidate && visited.insert(candidate).second) next.push_back(candidate);
            }
        }
        // The next ring becomes the current one, and the old ring is cleared from the buffer.
        // Without the clear, objects already tested would be searched again and the loop would not
        // end.
        frontier.swap(next);
        next.clear();
    }
    return std::nullopt;
}

// --- objects ---

void RenovationMap::SetObjectState(const std::string& objectId, MapObjectStateType state) {
    RequireRegistered(_objects, objectId).SetState(state);
}

// The input component is fetched in OnLoaded. Until then this reads false and SetEnableUserInput
// has no effect.
bool RenovationMap::EnableUserInput() const {
    const auto* input = _userInput.Get();
    return input && input->Enabled();
}

void RenovationMap::SetEnableUserInput(bool enabled) {
    if (auto* input = _userInput.Get()) input->SetEnabled(enabled);
}

void RenovationMap::RenovationMapController_OnObjectStateChanged(MapObjectsController& controller, const std::string& objectId,
                                                                 bool useStateChangedAction) {
    // The model may report an object this scene does not hold. Leaving here keeps SetObjectState
    // below from throwing for it.
    if (!Registered(_objects, objectId)) return;
    // With an action queue the handler only queues and returns, so the state is not switched here
    // as well. Without a queue it falls through to the direct switch, and the object still reaches
    // the model's state.
    if (useStateChangedAction) {
        // The queued action moves the camera onto the object and shows its state there.
        if (auto* actions = GameFlowLinks::Actions()) {
            actions->AddAction({.Name = ChangeObjectStateAction,
                                .Locations = IngameLocationType::Map,
                                .Priority = ChangeObjectStatePriority,
                                .TargetId = objectId});
            return;
        }
    }
    SetObjectState(objectId, controller.GetObjectState(objectId));
}

// Houses switch directly, with no queued action. A building that is not in the house table, a
// simple house for example, is ignored.
void RenovationMap::RenovationMapController_OnBuildingStateChanged(MapObjectsController& controller, const std::string& buildingId) {
    if (auto* house = Registered(_houses, buildingId)) house->SetState(controller.GetBuildingState(buildingId));
}

// --- authoring ---

Platform::Bounds RenovationMap::CalculateMapCellBounds(const Platform::GameObject& root) {
    return MapObject::MergedRendererBounds(root, "City_Ground");
}

// Works in three passes. Each cell first gets a temporary box collider, then the rays are cast,
// then the colliders are removed. The passes cannot be merged, because a cell's rays must be able
// to hit cells that come later in the list.
void RenovationMap::CollectNeighbours() {
    std::vector<std::pair<MapObject*, Platform::BoxCollider*>> cells;
    for (auto* object : GetGameObject().GetComponentsInChildren<MapObject>(false)) {
        if (object->ObjectType() != MapObjectType::Cell) continue;
        const auto box = CalculateMapCellBounds(object->GetGameObject());
        auto& transform = object->GetGameObject().GetTransform();
        auto& collider = object->GetGameObject().AddComponent<Platform::BoxCollider>();
        // The merged box is in world space while a collider's centre is local to its object, hence
        // the conversion.
        collider.SetCenter(transform.InverseTransformPoint(box.center));
        collider.SetSize(box.size());
        cells.emplace_back(object, &collider);
    }
    for (auto& [cell, collider] : cells) {
        // The old list is dropped first, so running this again replaces the neighbours instead of
        // adding to them.
        cell->ClearNeighbours();
        const auto box = collider->Bounds();
        // The X sweep steps along x and casts along z, one call for each side; the Z sweep steps
        // along z and casts along x.
        AddXNeighbours(*cell, box, Vector3(0, 0, 1));
        AddXNeighbours(*cell, box, Vector3(0, 0, -1));
        AddZNeighbours(*cell, box, Vector3(1, 0, 0));
        AddZNeighbours(*cell, box, Vector3(-1, 0, 0));
    }
    for (auto& [cell, collider] : cells) Platform::Object::DestroyImmediate(collider);
}

void RenovationMap::AddNeighbourHit(MapObject& mapObject, Vector3 origin, Vector3 direction) {
    // The ray starts inside the cell's own box: the nearest other collider is the neighbour.
    const auto* own = mapObject.GetGameObject().GetComponent<Platform::Collider>();
    // Points into the hits list below, so it must not be used after that list is gone.
    const Platform::RaycastHit* nearest = nullptr;
    const auto hits = Platform::Physics::RaycastAll(origin, direction.Normalized());
    for (const auto& hit : hits)
        if (hit.collider && hit.collider != own && (!nearest || hit.distance < nearest->distance)) nearest = &hit;
    if (!nearest) return;
    // The nearest collider decides alone: if it carries no map object, a cell behind it is not
    // taken. Several rays from one side can hit the same cell, so AddNeighbour may get the same
    // neighbour repeatedly.
    if (auto* neighbour = nearest->collider->GetGameObject().GetComponent<MapObject>(); neighbour && neighbour != &mapObject)
        mapObject.AddNeighbour(*neighbour);
}

void RenovationMap::AddXNeighbours(MapObject& mapObject, const Platform::Bounds& box, Vector3 direction) {
    const Vector3 c = box.center, e = box.extents;
    // With a centre of 0 and an extent of 9 the rays start at x = -6, 0 and 6; the next, 12, is
    // past the edge. A cell less than 3 units wide gets no ray on this axis.
    for (float x = c.x - e.x + SweepStart; x <= c.x + e.x; x += SweepStep) AddNeighbourHit(mapObject, Vector3(x, SweepHeight, c.z), direction);
}

void RenovationMap::AddZNeighbours(MapObject& mapObject, const Platform::Bounds& box, Vector3 direction) {
    const Vector3 c = box.center, e = box.extents;
    for (float z = c.z - e.z + SweepStart; z <= c.z + e.z; z += SweepStep) AddNeighbourHit(mapObject, Vector3(c.x, SweepHeight, z), direction);
}

void RenovationMap::UpdateObjectParents() {
    for (auto* object : GetGameObject().GetComponentsInChildren<MapObject>(false)) {
        // The lookup starts one level up, so an object cannot be found as its own parent. An
        // object with no map object above it gets null.
        const auto* parentObject = object->GetGameObject().Parent();
        object->SetParent(parentObject ? parentObject->GetComponentInParent<MapObject>(true) : nullptr);
    }
}

}  // namespace Game
