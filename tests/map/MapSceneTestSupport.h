#pragma once
// A city map scene made in code for the map scene's tests: a camera rig over the map (identity
// rotation, so the rig plane is the world XY plane), cells with state views, houses and simple
// houses, all under the scene root's RenovationMap.
#include <string>
#include <vector>

#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace MapSceneTests {

/// The rig's camera at 1080 x 1920 with the sizes 6 / 10 / 15, the limits and the rig's rotation
/// as given (authored values, in place before the rig wakes).
struct Rig {
    Game::MapCameraController* controller = nullptr;
    Platform::Camera* camera = nullptr;
};
Rig MakeRig(Platform::GameObject& parent, Platform::Rect limits = Platform::Rect(-20, -12, 40, 24), Platform::Vector3 rotation = {});

/// A state view per state of T's enumeration under `parent/States`, for the controller given.
template <class TController, class TState, class TStateType>
TController& MakeStates(Platform::GameObject& parent, const std::vector<TStateType>& states, float delay) {
    auto& holder = parent.CreateChild("States");
    auto& controller = holder.AddComponent<TController>();
    controller._switchingStatesDelay = delay;
    for (auto state : states) {
        auto& view = holder.CreateChild("View" + std::to_string(static_cast<int>(state)));
        auto& component = view.AddComponent<TState>();
        component._state = state;
        controller._states.emplace_back(&component);
    }
    return controller;
}

/// The four object state views (Locked … Reconstructed).
Game::MapObjectStatesController& MakeObjectStates(Platform::GameObject& parent, float delay);
/// The three building state views (Renovating, Renovated, Completed).
Game::MapBuildingStatesController& MakeBuildingStates(Platform::GameObject& parent, float delay);

/// A map object under `parent` at `at`, with its EntityId, pivot and object state views.
Game::MapObject& MakeMapObject(Platform::GameObject& parent, const std::string& id, Game::MapObjectType type, Platform::Vector3 at);
/// A house: a MapObject of type House with a MapHouse, its observer and building views.
Game::MapHouse& MakeHouse(Platform::GameObject& parent, const std::string& id, Platform::Vector3 at);
Game::MapSimpleHouse& MakeSimpleHouse(Platform::GameObject& parent, const std::string& id, Platform::Vector3 at);

/// Whether the view of `state` under the controller is active, for each state in order.
template <class TController>
std::vector<bool> ShownViews(const TController& controller) {
    std::vector<bool> shown;
    for (const auto& view : controller._states) shown.push_back(view.Get() && view->GetGameObject().ActiveSelf());
    return shown;
}

}  // namespace MapSceneTests
