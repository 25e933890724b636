#pragma once
// Pictures of room designs: the room's level scene loaded beside the game as inert scenery (while
// LoadRoomForScreenshotMode holds, levels skip their start-up), furnished with a design, photographed
// by a camera of its own in front of a random level background, and unloaded. The component and
// its camera are the scene "RoomScreenshot" (the content document
// "assets/Local/RoomScreenshot.json"), loaded beside the game on first need. A caller loads once for all designs of one room, applies and photographs each, then
// unloads on every way out (end, error, stop, close). Main thread; one caller at a time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/BundleID.h"
#include "framework/Singleton.h"
#include "game/camera/RoomCamera.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/assets/SceneInstance.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Game {

class RoomDesign;

class RoomScreenshot final : public Wendax::Singleton<RoomScreenshot> {
public:
    static constexpr const char* SceneName = "RoomScreenshot";
    static constexpr const char* DocumentPath = "assets/Local/RoomScreenshot.json";
    /// The level backgrounds behind pictures: "level_bg/NN" of these ids (never 11).
    static constexpr std::array<std::int32_t, 10> BackgroundIds = {3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

    /// The one component, its scene loaded on first need; null (logged) when it cannot be.
    static RoomScreenshot* Get();
    /// True from the start of a room-scene load until the end of its unload.
    static bool LoadRoomForScreenshotMode();

    bool RoomSceneIsLoaded() const { return _roomSceneIsLoaded; }
    const std::string& LoadedRoomSceneName() const { return _loadedRoomSceneName; }
    RenovationStage* LoadedRoom() const;
    const std::vector<Platform::GameObject*>& Backgrounds() const { return _backgroundsPool; }

    /// Loads the room of the first design (all belong to one room) with every bundle the designs
    /// use; a failed download does not stop it. A scene that fails to load is logged and leaves
    /// no room. Nothing for an empty list. A room still loaded is unloaded first; an unload asked
    /// while loading unloads as the load ends.
    Platform::Task<void> LoadRoom(std::vector<std::shared_ptr<const RoomDesign>> designs);
    /// Furnishes the loaded room (a design that does not read is logged and skipped), then waits
    /// a frame.
    Platform::Task<void> ApplyRoomDesignToLoadedRoom(std::shared_ptr<const RoomDesign> design);
    /// The 1024 x 1024 photo of the loaded room; the 1 x 1 empty texture (one, reused) without a
    /// room. The handle holds until the next photo replaces it: copy or save it at once.
    std::weak_ptr<Platform::Texture2D> MakeRoomScreenshot(bool needChangeBackground);
    /// Whether `texture` is the empty texture (no room to photograph).
    bool IsEmptyTexture(const std::shared_ptr<Platform::Texture2D>& texture) const;
    void UnloadRoom();
    Platform::Task<void> UnloadRoomRoutine();
    void SetCameraState(bool active);
    void ChooseRandomBackground();

    /// Set on the resource.
    Platform::ObjectRef<RoomCamera> _roomCamera;

protected:
    void OnEnable() override;

private:
    Platform::Task<void> LoadRoomCore(std::vector<std::shared_ptr<const RoomDesign>> designs);
    Platform::Task<void> TryToLoadRoomFromScene(std::string sceneName);
    void ForgetStage();

    Platform::ObjectRef<RenovationStage> _loadedRoom;
    Platform::Assets::SceneInstance _loadedRoomScene;
    std::string _loadedRoomSceneName;
    bool _roomSceneIsLoaded = false;
    bool _loading = false;
    bool _unloadWhenLoaded = false;
    std::vector<Platform::GameObject*> _backgroundsPool;
    std::shared_ptr<Platform::Texture2D> _emptyTexture;
};

namespace RoomScreenshotContent {
/// Registers the scene's builder (the composition root calls it once).
void Register();
}  // namespace RoomScreenshotContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RoomScreenshot, "Game.RoomScreenshot")
