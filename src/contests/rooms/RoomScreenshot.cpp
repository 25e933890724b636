/*
 * Photographs room designs: a room scene is loaded additively, its RenovationStage is taken out of
 * it and hung under this component, designs are applied to that stage, and a camera of its own
 * takes the picture. LoadRoom drives the loading through LoadRoomCore and TryToLoadRoomFromScene,
 * which fill the stage reference, the scene handle and the loaded flag that the other methods
 * consult. ApplyRoomDesignToLoadedRoom and MakeRoomScreenshot expect a finished LoadRoom, and do
 * without a room when there is none. UnloadRoomRoutine undoes it; if called during a load it
 * leaves a flag that LoadRoom acts on. The screenshot mode flag spans the same period and is
 * readable without an instance.
 */
#include "contests/rooms/RoomScreenshot.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <set>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "assets/BundlesLibrary.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomsLibrary.h"
#include "framework/Random.h"
#include "game/camera/LevelBackground.h"
#include "game/camera/RoomCamera.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

// Returned by reference so that the load and unload routines can write the one process-wide flag.
// The registered reset puts it back to false.
bool& ScreenshotMode() {
    static bool mode = false;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { mode = false; });
    return mode;
}

// Pads the id to two digits to match the resource names: 3 gives "03" and 12 gives "12", appended
// to the resources folder.
std::string BackgroundPath(std::int32_t id) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(id));
    return std::string(LevelBackground::ResourcesFolder) + digits;
}

// Completes the scene root. A "Camera" child, its Camera or its RoomCamera that already exists is
// kept with its settings; the angles and the orthographic projection are defaults for newly made
// parts.
void Build(Platform::GameObject& root) {
    auto& screenshot = root.AddComponent<RoomScreenshot>();
    auto* cameraObject = root.Find("Camera");
    if (!cameraObject) {
        cameraObject = &root.CreateChild("Camera");
        cameraObject->GetTransform().SetLocalEulerAngles({35, 45, 0});
    }
    auto* camera = cameraObject->GetComponent<Platform::Camera>();
    if (!camera) {
        camera = &cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
    }
    auto* room = cameraObject->GetComponent<RoomCamera>();
    if (!room) room = &cameraObject->AddComponent<RoomCamera>();
    room->SetRealCamera(camera);
    screenshot._roomCamera = room;
    // The camera object stays inactive between pictures; MakeRoomScreenshot switches it on for the
    // duration of one photo. The backgrounds are its children, so they go on and off with it.
    cameraObject->SetActive(false);
}

}  // namespace

void RoomScreenshotContent::Register() { Wendax::ScreenDocument::RegisterScene(RoomScreenshot::SceneName, RoomScreenshot::DocumentPath, Build); }

// Turns a failure to build the scene into a logged null, so callers test the pointer and need no
// exception handling. The scene is loaded additively to leave the running game in place.
RoomScreenshot* RoomScreenshot::Get() {
    if (auto* found = Instance()) return found;
    try {
        auto& scene = Platform::SceneManager::LoadScene(SceneName, Platform::LoadSceneMode::Additive);
        for (auto* root : scene.GetRootGameObjects())
            if (auto* made = root->GetComponent<RoomScreenshot>()) return made;
        Platform::Console::LogError(std::string("RoomScreenshot: the scene ") + SceneName + " has no RoomScreenshot");
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("RoomScreenshot: the scene ") + SceneName + " could not be made: " + error.what());
    }
    return nullptr;
}

bool RoomScreenshot::LoadRoomForScreenshotMode() { return ScreenshotMode(); }

RenovationStage* RoomScreenshot::LoadedRoom() const { return _loadedRoom.Get(); }

void RoomScreenshot::OnEnable() {
    auto* room = _roomCamera.Get();
    // The pool check keeps a second enable from making another set of backgrounds. Without a
    // camera there is no parent to put them under, so the pool stays empty.
    if (!room || !_backgroundsPool.empty()) return;
    for (const auto id : BackgroundIds) {
        const auto path = BackgroundPath(id);
        try {
            auto& background = Platform::Assets::SceneObjectResources::Instantiate(path, &room->GetTransform());
            // Kept hidden until ChooseRandomBackground shows one. A background that cannot be made
            // is logged and leaves the pool shorter, without stopping the others.
            background.SetActive(false);
            _backgroundsPool.push_back(&background);
        } catch (const std::exception& error) {
            Platform::Console::LogError("RoomScreenshot: background " + path + " could not be made: " + error.what());
        }
    }
}

Platform::Task<void> RoomScreenshot::LoadRoom(std::vector<std::shared_ptr<const RoomDesign>> designs) {
    // A room left loaded by an earlier caller goes first: one room at a time.
    if (_roomSceneIsLoaded || _loadedRoom) co_await UnloadRoomRoutine();
    _roomSceneIsLoaded = false;
    _loadedRoomSceneName.clear();
    // Null designs are dropped before the empty check, so a list of nulls counts as empty and
    // LoadRoomCore can dereference the first entry and the rest.
    std::erase(designs, nullptr);
    if (designs.empty() || _loading) co_return;
    _loading = true;
    _unloadWhenLoaded = false;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here, the room
    // is unloaded below, and the exception is rethrown at the end.
    std::exception_ptr failure;
    try {
        co_await LoadRoomCore(std::move(designs));
    } catch (...) {
        failure = std::current_exception();
    }
    // Must be cleared before the unload below: while it is set, UnloadRoomRoutine merely records
    // the request and returns, and the room would stay loaded.
    _loading = false;
    // Stopped while loading, or failed: the room does not stay.
    if (_unloadWhenLoaded || failure) {
        _unloadWhenLoaded = false;
        co_await UnloadRoomRoutine();
    }
    if (failure) std::rethrow_exception(failure);
}

Platform::Task<void> RoomScreenshot::LoadRoomCore(std::vector<std::shared_ptr<const RoomDesign>> designs) {
    // Refers into the vector held by this coroutine's own frame, so it stays valid across the
    // waits below.
    const auto& first = *designs.front();
    Platform::Console::Log("Loading room scene " + first.roomID);

    // The set merges bundles shared by several designs into one request. A design whose bytes end
    // early throws here, before a scene is loaded; LoadRoom then cleans up and rethrows.
    std::set<BundleID> bundles;
    if (auto* library = RoomsLibrary::Instance())
        for (const auto& design : designs) {
            auto used = library->DecodeRoomDesignBundles(*design);
            bundles.insert(used.begin(), used.end());
        }
    if (!bundles.empty()) {
        try {
            std::vector<BundleID> ids(bundles.begin(), bundles.end());
            auto download = BundlesLibrary::DownloadPacksAsync(std::move(ids), Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
            co_await std::move(download);
        } catch (const std::exception& error) {
            // Entries that stay missing are handled by the design rules.
            Platform::Console::LogWarning(std::string("RoomScreenshot: the bundles did not download: ") + error.what());
        }
    }

    co_await TryToLoadRoomFromScene(first.GetRoomScene());
    auto* stage = _loadedRoom.Get();
    if (!stage) co_return;
    stage->GetTransform().SetLocalPosition({0, 0, 0});
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    // The reference is fetched again after the waits, because the stage may have been destroyed
    // during those frames.
    if (auto* loaded = _loadedRoom.Get()) loaded->BuildUserControlledObjects();
    co_await Platform::NextFrame();
}

Platform::Task<void> RoomScreenshot::TryToLoadRoomFromScene(std::string sceneName) {
    // Set before the load starts, so that the level's own start-up code already sees it. If the
    // wait below throws, the unload in LoadRoom clears it.
    ScreenshotMode() = true;
    auto load = Platform::Assets::AssetSystem::LoadSceneAsync(sceneName, {Platform::LoadSceneMode::Additive});
    co_await load.Task();
    if (load.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) {
        Platform::Console::LogError("RoomScreenshot: the room scene " + sceneName + " did not load: " +
                                    (load.OperationException() ? Platform::FullText(load.OperationException()) : std::string("no scene")));
        ScreenshotMode() = false;
        co_return;
    }
    _loadedRoomScene = load.Result();
    // Recorded before the search for a stage, so a scene without one is still unloaded later by
    // UnloadRoomRoutine.
    _roomSceneIsLoaded = true;
    _loadedRoomSceneName = sceneName;
    co_await Platform::NextFrame();
    auto* scene = _loadedRoomScene.Scene().Get();
    if (!scene) co_return;
    for (auto* root : scene->GetRootGameObjects()) {
        auto* stage = root->GetComponentInChildren<RenovationStage>(false);
        if (!stage) continue;
        _loadedRoom = stage;
        // From here on the stage belongs to this component's hierarchy and no longer to its
        // scene's roots, which is why ForgetStage destroys it explicitly. The search ends at the
        // first root that has a stage.
        stage->GetTransform().SetParent(&GetTransform(), true);
        break;
    }
    if (!_loadedRoom) Platform::Console::LogWarning("RoomScreenshot: the room scene " + sceneName + " has no stage");
}

Platform::Task<void> RoomScreenshot::ApplyRoomDesignToLoadedRoom(std::shared_ptr<const RoomDesign> design) {
    auto* stage = _loadedRoom.Get();
    auto* library = RoomsLibrary::Instance();
    if (stage && design && library) {
        Platform::Console::Log("Apply room design " + design->roomID + ":" + std::to_string(design->designN));
        try {
            // An exception ends with this design: it is logged, and the caller can go on to the
            // next design after the frame wait.
            library->ApplyRoomDesignForScreenshot(*stage, *design);
        } catch (const std::exception& error) {
            Platform::Console::LogError("RoomScreenshot: the design " + design->roomID + ":" + std::to_string(design->designN) +
                                        " does not apply: " + error.what());
        }
    }
    co_await Platform::NextFrame();
}

// Compares identity, not size or content. A null texture gives false, even before the empty
// texture has been made.
bool RoomScreenshot::IsEmptyTexture(const std::shared_ptr<Platform::Texture2D>& texture) const {
    return texture && texture == _emptyTexture;
}

std::weak_ptr<Platform::Texture2D> RoomScreenshot::MakeRoomScreenshot(bool needChangeBackground) {
    auto* stage = _loadedRoom.Get();
    auto* room = _roomCamera.Get();
    if (!stage || !room) {
        // Made on first use and owned by this component, so the weak handle returned below does
        // not expire at once.
        if (!_emptyTexture) _emptyTexture = std::make_shared<Platform::Texture2D>(1, 1);
        return _emptyTexture;
    }
    // The camera object has to be active before the background is chosen and the view is fitted.
    // The room's bounds are measured anew for each photo, since the design just applied may have
    // changed them.
    SetCameraState(true);
    if (needChangeBackground) ChooseRandomBackground();
    room->SetCameraToBounds(HomeRoom::CalculateRoomBounds(*stage, true));
    room->ZoomToFitRoomBoundsNow(1.0f);
    room->MakeRoomPhoto(Platform::Vector3::zero);
    SetCameraState(false);
    return room->RoomPhoto();
}

// Starts the unload without waiting for it; a caller that needs the room gone awaits
// UnloadRoomRoutine instead.
void RoomScreenshot::UnloadRoom() {
    Vornis::Threading::TaskExtensions::Forget(UnloadRoomRoutine());
}

Platform::Task<void> RoomScreenshot::UnloadRoomRoutine() {
    if (_loading) {
        // The load in progress unloads as it ends.
        _unloadWhenLoaded = true;
        co_return;
    }
    if (_roomSceneIsLoaded) {
        // The handle is copied and the member cleared before the wait, and the loaded flag is
        // cleared there too, so a second call during the wait does not unload the same scene
        // again.
        auto scene = _loadedRoomScene;
        _loadedRoomScene = {};
        std::optional<Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance>> unload;
        try {
            unload = Platform::Assets::AssetSystem::UnloadSceneAsync(scene);
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("RoomScreenshot: the room scene does not unload: ") + error.what());
        }
        // Runs even when the unload could not be started, so the furnished stage does not remain
        // under this component.
        ForgetStage();
        _roomSceneIsLoaded = false;
        if (unload) co_await unload->Task();
    } else {
        ForgetStage();
    }
    // Cleared last, after the scene's unload has been awaited, so the mode still holds while the
    // scene goes away.
    ScreenshotMode() = false;
}

void RoomScreenshot::ForgetStage() {
    if (auto* stage = _loadedRoom.Get()) Platform::Object::Destroy(&stage->GetGameObject());
    _loadedRoom.Reset();
}

void RoomScreenshot::SetCameraState(bool active) {
    if (auto* room = _roomCamera.Get()) room->GetGameObject().SetActive(active);
}

void RoomScreenshot::ChooseRandomBackground() {
    Platform::GameObject* chosen = nullptr;
    float smallest = 2.0f;
    for (auto* background : _backgroundsPool) {
        background->SetActive(false);
        const float key = Tovik::Random::Value();
        if (key < smallest) {
            smallest = key;
            chosen = background;
        }
    }
    if (!chosen) return;
    chosen->SetActive(true);
    // Called after activation, so the newly shown background is fitted to the camera before the
    // photo is taken.
    if (auto* scaled = chosen->GetComponent<LevelBackground>()) scaled->ForceCameraUpdated();
}

}  // namespace Game
