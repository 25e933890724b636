#pragma once
// The city map scene's root and single instance: it opens the map (objects in their model
// state, the camera's first view, the model's events), focuses the camera on map objects and
// switches the map's touch input. While the map is shown it lowers the shadow distance.
//
// Sections: opening, focus, objects, authoring.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMapInputController.h"
#include "platform/scene/ObjectRef.h"
#include "state/MapSettings.h"
#include "state/RenovationMapData.h"

namespace Game {

class MapObjectsController;

/// What the map hub opens the map with.
struct RenovationMapInput {
    /// The object the camera moves to once the map is open.
    std::optional<std::pair<MapObjectType, std::string>> FocusOnMapObject;
};

/// The shadow distance in force before the map changed it.
struct MapQualitySettings {
    float shadowsDistance = 0.0f;
};

/// On the map scene's root object. Main thread.
class RenovationMap final : public Platform::Component {
public:
    static constexpr const char* ChangeObjectStateAction = "IngameChangeObjectStateAction";
    static constexpr std::int32_t ChangeObjectStatePriority = 32;
    /// The seconds of the camera's moves the hub and the missions' actions ask for.
    static constexpr float FocusDuration = 0.5f;

    /// The map scene's root, or null while no map scene is loaded.
    static RenovationMap* Instance();

    // Opening.

    /// Opens the map once per load, with the running game's map model (or the one set by
    /// SetMapObjectsController). Logged and nothing else without a model.
    void OnLoaded(const std::optional<RenovationMapInput>& parameters);
    /// The model the map opens with instead of the running game's.
    void SetMapObjectsController(MapObjectsController* controller) { _mapObjectsController = controller; }
    bool IsOpened() const { return _opened; }

    // Focus.

    /// Places the camera on the object's pivot at once. KeyNotFoundException for an id not
    /// registered.
    void FocusOn(const std::string& objectId);
    /// Moves the camera to the object's pivot; `callback` when it is there, or at once (logged)
    /// when there is nothing to move to.
    void FocusOnWithAnimation(const std::string& objectId, float duration, std::function<void()> callback);

    // Objects.

    /// The animated switch of the registered object. KeyNotFoundException for an id not
    /// registered.
    void SetObjectState(const std::string& objectId, MapObjectStateType state);
    bool EnableUserInput() const;
    void SetEnableUserInput(bool enabled);

    RenovationMapInputController* UserInput() const { return _userInput.Get(); }
    /// Found among the children on first read.
    MapCameraController* GetMapCameraController();
    const Platform::OrderedMap<std::string, Platform::ObjectRef<MapObject>>& Objects() const { return _objects; }
    const Platform::OrderedMap<std::string, Platform::ObjectRef<MapSimpleHouse>>& SimpleHouses() const { return _simpleHouses; }
    const Platform::OrderedMap<std::string, Platform::ObjectRef<MapHouse>>& Houses() const { return _houses; }

    /// The registered object nearest to `objectId` through the stored neighbour lists that the
    /// model has a record of (the start object itself only when reached again).
    std::optional<std::string> FindClosestUnlockedMapObject(const std::string& objectId) const;

    // Authoring (nothing in the game runs these).

    /// Every active cell's neighbours, by rays between the cells' ground boxes.
    void CollectNeighbours();
    /// The world box of the "City_Ground" meshes under the direct children of `root`.
    static Platform::Bounds CalculateMapCellBounds(const Platform::GameObject& root);
    /// Every active map object's enclosing map object.
    void UpdateObjectParents();

    float _shadowsDistance = 40.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ConfigureQualitySettings();
    void RestoreQualitySettings();
    void InitObjects();
    void InitSimpleHouses();
    void InitHouses();
    void ConfigureZoomOnLoaded();
    void FocusOnLoaded(const std::optional<RenovationMapInput>& parameters);
    void FocusOnMapObjectWithAnimation(const std::string& objectId, MapObjectType type);
    void LookAtPivot(const Platform::GameObject* pivot);
    void LookAtFirstHouse();
    /// The first building under renovation that is a registered house (simple houses skipped).
    std::optional<std::string> FirstRenovatingHouse() const;
    void RenovationMapController_OnObjectStateChanged(MapObjectsController& controller, const std::string& objectId,
                                                      bool useStateChangedAction);
    void RenovationMapController_OnBuildingStateChanged(MapObjectsController& controller, const std::string& buildingId);
    void AddXNeighbours(MapObject& mapObject, const Platform::Bounds& box, Platform::Vector3 direction);
    void AddZNeighbours(MapObject& mapObject, const Platform::Bounds& box, Platform::Vector3 direction);
    void AddNeighbourHit(MapObject& mapObject, Platform::Vector3 origin, Platform::Vector3 direction);

    Platform::ObjectRef<RenovationMapInputController> _userInput;
    Platform::ObjectRef<MapCameraController> _mapCameraController;
    std::optional<MapQualitySettings> _qualitySettings;
    MapObjectsController* _mapObjectsController = nullptr;
    bool _opened = false;
    /// A typed focus turned every input off and has not turned it on again.
    bool _focusHoldsInput = false;
    Platform::OrderedMap<std::string, Platform::ObjectRef<MapObject>> _objects;
    Platform::OrderedMap<std::string, Platform::ObjectRef<MapSimpleHouse>> _simpleHouses;
    Platform::OrderedMap<std::string, Platform::ObjectRef<MapHouse>> _houses;
    Platform::Subscription _objectStateChanged;
    Platform::Subscription _buildingStateChanged;
};

}  // namespace Game
