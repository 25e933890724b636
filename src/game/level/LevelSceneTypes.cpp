/*
 * Ties the type and field names used in scene documents to the C++ components of a level scene.
 * Each registration gives a type name and, where documents may set values, a callback that pairs
 * field names with members. The strings are the documents' side of the contract: a C++ member can
 * be renamed by changing its pointer here, while changing a string cuts off documents that still
 * use it.
 */
#include "game/level/LevelSceneTypes.h"

#include "game/camera/RoomBounds.h"
#include "game/camera/RoomCamera.h"
#include "game/input/LateClickHandler.h"
#include "game/input/UserInputController.h"
#include "game/level/ClickableCharacter.h"
#include "game/level/EmptyStage.h"
#include "game/level/HandForCreatives.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Camera.h"

namespace Game::LevelSceneTypes {

void Register() {
    using Platform::ComponentTypes;
    using Platform::ReadOnlyMembers;
    ComponentTypes::Register<Level>("Level", [](ReadOnlyMembers<Level>& m) {
        m.Field("CellSize", &Level::CellSize)
            .Field("_bgMusicPlaylist", &Level::_bgMusicPlaylist)
            .Field("_bgMusicLoopCount", &Level::_bgMusicLoopCount)
            .Field("AllowHouseEdit", &Level::AllowHouseEdit)
            .Field("_copySaveToUserOffice", &Level::_copySaveToUserOffice);
    });
    // Registered by name alone: no members are described, so a document has no field to set on it.
    ComponentTypes::Register<EmptyStage>("EmptyStage");
    ComponentTypes::Register<RoomBounds>("RoomBounds");
    // Most values bind straight to members, but "_realCamera" is a property: reading wraps the
    // result of RealCamera() in an object reference, and writing unwraps the reference and passes
    // it to SetRealCamera(), so whatever that setter does also happens for a camera named in a
    // document.
    ComponentTypes::Register<RoomCamera>("RoomCamera", [](ReadOnlyMembers<RoomCamera>& m) {
        m.Field("distanceFromRoomCenter", &RoomCamera::distanceFromRoomCenter)
            .Field("StaticCamera", &RoomCamera::StaticCamera)
            .Field("AdaptToFixWidth", &RoomCamera::AdaptToFixWidth)
            .Field("ExtraVisibleAreaWhileZoomInProgress", &RoomCamera::ExtraVisibleAreaWhileZoomInProgress)
            .Field("DefaultExtraVisibleArea", &RoomCamera::DefaultExtraVisibleArea)
            .Field("ExtraVisibleArea", &RoomCamera::ExtraVisibleArea)
            .Property<Platform::ObjectRef<Platform::Camera>>(
                "_realCamera", [](const RoomCamera& camera) { return Platform::ObjectRef<Platform::Camera>(camera.RealCamera()); },
                [](RoomCamera& camera, Platform::ObjectRef<Platform::Camera> real) { camera.SetRealCamera(real.Get()); });
    });
    // Unlike the room camera's "_realCamera", "camera" here is bound directly to the member, so no
    // setter runs when it is filled in.
    ComponentTypes::Register<UserInputController>("UserInputController", [](ReadOnlyMembers<UserInputController>& m) {
        m.Field("camera", &UserInputController::camera)
            .Field("EnableTouchBlockers", &UserInputController::EnableTouchBlockers)
            .Field("ShowSponge", &UserInputController::ShowSponge);
    });
    ComponentTypes::Register<FXManager>("FXManager");
    ComponentTypes::Register<ClickableCharacter>("ClickableCharacter");
    ComponentTypes::Register<HandForCreatives>("HandForCreatives", [](ReadOnlyMembers<HandForCreatives>& m) {
        m.Field("hands", &HandForCreatives::hands).Field("handType", &HandForCreatives::handType);
    });
    ComponentTypes::Register<LateClickHandler>("LateClickHandler", [](ReadOnlyMembers<LateClickHandler>& m) {
        m.Field("EnableLateClick", &LateClickHandler::EnableLateClick);
    });
}

}  // namespace Game::LevelSceneTypes
