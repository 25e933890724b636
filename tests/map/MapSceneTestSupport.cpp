/*
 * Builds the pieces of a map scene in code and connects the private-style fields that a layout
 * document would otherwise fill. The houses are layered on MakeMapObject: it makes the object, its
 * id, pivot and state views, and the house component is then added to the same object and shares
 * them. Callers own nothing, since everything hangs under the parent they pass.
 */
#include "map/MapSceneTestSupport.h"

#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"

namespace MapSceneTests {

using Game::MapBuildingStateType;
using Game::MapObjectStateType;

Rig MakeRig(Platform::GameObject& parent, Platform::Rect limits, Platform::Vector3 rotation) {
    // The resolution is global, so it is set on each call and a value left by an earlier test
    // can't change the camera's view.
    Platform::Screen::SetCurrentResolution(Platform::Screen::DefaultResolution);
    auto& rigObject = parent.CreateChild("CameraRig");
    // The object stays inactive until the camera and limits are assigned. A controller added to an
    // active object would wake without them.
    rigObject.SetActive(false);
    rigObject.GetTransform().SetLocalEulerAngles(rotation);
    auto& cameraObject = rigObject.CreateChild("MapCamera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographic(true);
    auto& controller = rigObject.AddComponent<Game::MapCameraController>();
    controller._camera = &camera;
    controller._cameraLimits = limits;
    rigObject.SetActive(true);
    return {&controller, &camera};
}

Game::MapObjectStatesController& MakeObjectStates(Platform::GameObject& parent, float delay) {
    return MakeStates<Game::MapObjectStatesController, Game::MapObjectState>(
        parent, std::vector{MapObjectStateType::Locked, MapObjectStateType::Unlocked, MapObjectStateType::Reconstructing, MapObjectStateType::Reconstructed},
        delay);
}

Game::MapBuildingStatesController& MakeBuildingStates(Platform::GameObject& parent, float delay) {
    // A house already has a "States" child from MakeMapObject, so its building views go under a
    // holder with a different name.
    auto& holder = parent.CreateChild("BuildingStates");
    auto& controller = holder.AddComponent<Game::MapBuildingStatesController>();
    controller._switchingStatesDelay = delay;
    for (auto state : {MapBuildingStateType::Renovating, MapBuildingStateType::Renovated, MapBuildingStateType::Completed}) {
        auto& view = holder.CreateChild("View" + std::to_string(static_cast<int>(state))).AddComponent<Game::MapBuildingState>();
        view._state = state;
        // The order of this list is the order in which ShownViews reports the views.
        controller._states.emplace_back(&view);
    }
    return controller;
}

Game::MapObject& MakeMapObject(Platform::GameObject& parent, const std::string& id, Game::MapObjectType type, Platform::Vector3 at) {
    auto& object = parent.CreateChild(id);
    // The position is local, so it equals the world position only under a parent with no transform
    // of its own.
    object.GetTransform().SetLocalPosition(at);
    auto& entity = object.AddComponent<Game::EntityId>();
    entity._id = id;
    auto& mapObject = object.AddComponent<Game::MapObject>();
    mapObject._entityId = &entity;
    mapObject._type = type;
    mapObject._pivot = &object.CreateChild("Pivot");
    mapObject._statesController = &MakeObjectStates(object, 0.5f);
    return mapObject;
}

Game::MapHouse& MakeHouse(Platform::GameObject& parent, const std::string& id, Platform::Vector3 at) {
    auto& mapObject = MakeMapObject(parent, id, Game::MapObjectType::House, at);
    auto& object = mapObject.GetGameObject();
    object.AddComponent<Game::ActivityObserver>();
    auto& house = object.AddComponent<Game::MapHouse>();
    // Uses the EntityId that MakeMapObject added, so the MapObject and the MapHouse always answer
    // to one id.
    house._entityId = object.GetComponent<Game::EntityId>();
    house._pivot = mapObject._pivot;
    house._statesController = &MakeBuildingStates(object, 0.5f);
    return house;
}

Game::MapSimpleHouse& MakeSimpleHouse(Platform::GameObject& parent, const std::string& id, Platform::Vector3 at) {
    auto& mapObject = MakeMapObject(parent, id, Game::MapObjectType::SimpleHouse, at);
    auto& object = mapObject.GetGameObject();
    // Only object state views exist here; a simple house gets no building states.
    auto& house = object.AddComponent<Game::MapSimpleHouse>();
    house._entityId = object.GetComponent<Game::EntityId>();
    house._pivot = mapObject._pivot;
    return house;
}

}  // namespace MapSceneTests
