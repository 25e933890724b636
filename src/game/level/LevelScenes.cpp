/*
 * Registers a builder that assembles a small level scene entirely in code: a root object, its
 * children and their components, added in the order in which later ones rely on earlier ones.
 */
#include "game/level/LevelScenes.h"

#include "game/camera/RoomBounds.h"
#include "game/camera/RoomCamera.h"
#include "game/level/EmptyStage.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"

namespace Game {

void LevelScenes::RegisterEmptyTestLevel(const std::string& sceneName) {
    // The lambda captures nothing, so it can run long after `sceneName` is gone; no object exists
    // until the scene is built.
    Platform::SceneManager::RegisterSceneBuilder(sceneName, [](Platform::Scene& scene) {
        auto& root = Platform::GameObject::Create("Level", scene);
        auto& room = root.CreateChild("ROOM");
        room.AddComponent<RoomBounds>();
        room.CreateChild("shelfs");
        root.CreateChild("Stage").AddComponent<EmptyStage>();
        auto& cameraObject = root.CreateChild("RoomCamera");
        // The projection is orthographic, so the 15 units of distance do not change how large
        // things look.
        cameraObject.GetTransform().SetLocalPosition({0, 0, -15});
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        cameraObject.AddComponent<Platform::AmbientOcclusion>();
        cameraObject.AddComponent<RoomCamera>();
        root.AddComponent<UserInputController>();
        // Last, so that its creation finds the room, the stage, the camera and the input awake.
        root.AddComponent<Level>();
    });
}

}  // namespace Game
