/*
 * Binds the type and field names used in scene documents to the C++ components they fill. Register
 * runs one group after another, and each group gives ComponentTypes a name and a function that
 * lists the fields. Members whose type suits a document are bound directly with Field; those whose
 * document form differs go through Property with a getter and setter pair. The strings are the
 * contract with existing documents: a C++ member may be renamed freely, but a changed string no
 * longer matches them.
 */
#include "map/scene/MapSceneTypes.h"

#include <string>
#include <vector>

#include "map/houses/HouseSceneTypes.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "map/ui/MapUiTypes.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/math/Vector4.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Camera.h"

namespace Game::MapSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::Members;
using Platform::ReadOnlyMembers;
using Platform::ObjectRef;

/// An animation clip as a document names it.
struct ClipEntry {
    std::string Name;
    float Length = 0.0f;

    // Lists the entry's own keys, so a clip can be written as a nested value with a name and a
    // length.
    static void Describe(Members<ClipEntry>& m) { m.Field("Name", &ClipEntry::Name).Field("Length", &ClipEntry::Length); }
};

// Works for a state type that has accessible `_state` and `_unlockFeedback` members, so object and
// building states share one document layout.
template <class TState>
void RegisterStateView(const char* name) {
    ComponentTypes::Register<TState>(name, [](ReadOnlyMembers<TState>& m) {
        m.Field("_state", &TState::_state).Field("_unlockFeedback", &TState::_unlockFeedback);
    });
}

// The counterpart for state machines: TController must have `_states` and `_switchingStatesDelay`,
// whatever the element type of its states.
template <class TController>
void RegisterStatesController(const char* name) {
    ComponentTypes::Register<TController>(name, [](ReadOnlyMembers<TController>& m) {
        m.Field("_states", &TController::_states).Field("_switchingStatesDelay", &TController::_switchingStatesDelay);
    });
}

void RegisterObjects() {
    ComponentTypes::Register<EntityId>("EntityId", [](ReadOnlyMembers<EntityId>& m) { m.Field("_id", &EntityId::_id); });
    ComponentTypes::Register<MapObject>("MapObject", [](ReadOnlyMembers<MapObject>& m) {
        // `_parent` needs a Property because the member is a handle to Component while a document
        // refers to a MapObject: the getter casts down through Parent(), and the setter goes
        // through SetParent, where a null handle clears the parent. `_bounds` is not listed, so it
        // does not come from the document; RecalculateBounds computes it.
        m.Field("_entityId", &MapObject::_entityId)
            .Field("_type", &MapObject::_type)
            .Field("_pivot", &MapObject::_pivot)
            .Field("_isLockedStateAvailable", &MapObject::_isLockedStateAvailable)
            .Field("_statesController", &MapObject::_statesController)
            .Property<ObjectRef<MapObject>>(
                "_parent", [](const MapObject& o) { return ObjectRef<MapObject>(o.Parent()); },
                [](MapObject& o, ObjectRef<MapObject> parent) { o.SetParent(parent.Get()); })
            .Field("_neighbours", &MapObject::_neighbours);
    });
    ComponentTypes::Register<MapHouse>("MapHouse", [](ReadOnlyMembers<MapHouse>& m) {
        // Only scene references are listed. The building state, controller and subscription are
        // runtime data that Init and the later state calls supply.
        m.Field("_entityId", &MapHouse::_entityId).Field("_pivot", &MapHouse::_pivot).Field("_statesController", &MapHouse::_statesController);
    });
    ComponentTypes::Register<MapSimpleHouse>("MapSimpleHouse", [](ReadOnlyMembers<MapSimpleHouse>& m) {
        m.Field("_entityId", &MapSimpleHouse::_entityId).Field("_pivot", &MapSimpleHouse::_pivot);
    });
    // The list must be filled before the component's Awake, which walks it once to subscribe;
    // entries added afterwards are not watched.
    ComponentTypes::Register<ActivityObserver>("ActivityObserver",
                                               [](ReadOnlyMembers<ActivityObserver>& m) { m.Field("_observers", &ActivityObserver::_observers); });
    ComponentTypes::Register<MapObjectSkinsController>("MapObjectSkinsController", [](ReadOnlyMembers<MapObjectSkinsController>& m) {
        // The order of `_skins` carries meaning: the first entry is outfit variant 1, the second
        // variant 2, so reordering the list in a document changes which model a saved outfit
        // shows.
        m.Field("_house", &MapObjectSkinsController::_house).Field("_skins", &MapObjectSkinsController::_skins);
    });
    RegisterStateView<MapObjectState>("MapObjectState");
    RegisterStateView<MapBuildingState>("MapBuildingState");
    RegisterStatesController<MapObjectStatesController>("MapObjectStatesController");
    RegisterStatesController<MapBuildingStatesController>("MapBuildingStatesController");
}

void RegisterFeedbacks() {
    ComponentTypes::Register<MapObjectTweenUnlockFeedback>("MapObjectTweenUnlockFeedback", [](ReadOnlyMembers<MapObjectTweenUnlockFeedback>& m) {
        // This variant takes a list of effect types, all spawned at the same moment; an empty list
        // spawns none. The clip variant below takes a single type, with None for no effect.
        m.Field("_delay", &MapObjectTweenUnlockFeedback::_delay)
            .Field("_vfxRoot", &MapObjectTweenUnlockFeedback::_vfxRoot)
            .Field("_vfxTypes", &MapObjectTweenUnlockFeedback::_vfxTypes);
    });
    using AnimationFeedback = MapObjectAnimationPlayerUnlockFeedback;
    ComponentTypes::Register<AnimationFeedback>("MapObjectAnimationPlayerUnlockFeedback", [](ReadOnlyMembers<AnimationFeedback>& m) {
        // A document gives `_bounceClip` as name and length only, and the setter adds
        // WrapMode::Once, so a looping bounce cannot be written there. A Name of "Bounce" with
        // Length 0.5 becomes a clip of 0.5 that plays once. An empty Name leaves the player
        // untouched, since Step tests for it.
        m.Field("_delay", &AnimationFeedback::_delay)
            .Field("_animationPlayer", &AnimationFeedback::_animationPlayer)
            .Property<ClipEntry>(
                "_bounceClip", [](const AnimationFeedback& f) { return ClipEntry{f._bounceClip.name, f._bounceClip.length}; },
                [](AnimationFeedback& f, ClipEntry clip) { f._bounceClip = {clip.Name, clip.Length, Platform::WrapMode::Once}; })
            .Field("_vfxRoot", &AnimationFeedback::_vfxRoot)
            .Field("_vfxType", &AnimationFeedback::_vfxType);
    });
    // A `_lifeTime` of zero or less means no timed destruction: the spawned copy stays until
    // something else destroys it.
    ComponentTypes::Register<MapVfx>("MapVfx", [](ReadOnlyMembers<MapVfx>& m) { m.Field("_vfxType", &MapVfx::_vfxType).Field("_lifeTime", &MapVfx::_lifeTime); });
    // Order matters when two templates share a type: the factory's lookup keeps the first one
    // listed.
    ComponentTypes::Register<MapVfxFactory>("MapVfxFactory", [](ReadOnlyMembers<MapVfxFactory>& m) { m.Field("_vfxes", &MapVfxFactory::_vfxes); });
}

void RegisterRoot() {
    ComponentTypes::Register<MapCameraController>("MapCameraController", [](ReadOnlyMembers<MapCameraController>& m) {
        m.Field("_camera", &MapCameraController::_camera)
            .Field("_distanceFromCenter", &MapCameraController::_distanceFromCenter)
            .Field("_minOrthoSize", &MapCameraController::_minOrthoSize)
            .Field("_defaultOrthoSize", &MapCameraController::_defaultOrthoSize)
            .Field("_maxOrthoSize", &MapCameraController::_maxOrthoSize)
            .Field("_groundLevel", &MapCameraController::_groundLevel)
            .Field("_cityRoot", &MapCameraController::_cityRoot)
            .Field("_cameraLimitHorizontalOffsets", &MapCameraController::_cameraLimitHorizontalOffsets)
            .Field("_cameraLimitVerticalOffsets", &MapCameraController::_cameraLimitVerticalOffsets)
            // x min, y min, width, height.
            .Property<Platform::Vector4>(
                "_cameraLimits",
                [](const MapCameraController& c) {
                    // The last two numbers are sizes, not the far corner: (-10, -20, 30, 40)
                    // covers x from -10 to 20 and y from -20 to 20. Getter and setter must keep
                    // the same order, or limits would change when written and read back.
                    return Platform::Vector4(c._cameraLimits.x, c._cameraLimits.y, c._cameraLimits.width, c._cameraLimits.height);
                },
                [](MapCameraController& c, Platform::Vector4 v) { c._cameraLimits = Platform::Rect(v.x, v.y, v.z, v.w); });
    });
    ComponentTypes::Register<RenovationMapInputController>("RenovationMapInputController", [](ReadOnlyMembers<RenovationMapInputController>& m) {
        m.Field("EnableTouchBlockers", &RenovationMapInputController::EnableTouchBlockers);
    });
    ComponentTypes::Register<RenovationMap>("RenovationMap",
                                            [](ReadOnlyMembers<RenovationMap>& m) { m.Field("_shadowsDistance", &RenovationMap::_shadowsDistance); });
}

}  // namespace

// Also registers the map's UI and house kinds, so a caller needs no separate calls for them.
void Register() {
    RegisterObjects();
    RegisterFeedbacks();
    RegisterRoot();
    MapUiTypes::Register();
    HouseSceneTypes::Register();
}

}  // namespace Game::MapSceneTypes
