/*
 * Drives a level scene from wake-up to unload through its deferred hooks. AwakeImmediate publishes
 * the level and finds its HUD, DeferredAwake takes the description from the game flow and awakens
 * one stage, and DeferredStart loads the save and runs that stage. UpdateImmediate then counts
 * play time, and DeferredOnDisable withdraws the level from the shared access points. The hooks
 * share _currentStage, _levelSettings and _saveData, each of which may be missing, so the order
 * matters and users check before use. Process-wide handlers and the game flow are installed from
 * outside and may be absent too.
 */
#include "game/level/Level.h"

#include <cmath>
#include <exception>
#include <utility>

#include "economy/FeedbacksLibrary.h"
#include "game/GameHudManager.h"
#include "game/camera/RoomBounds.h"
#include "game/camera/RoomCamera.h"
#include "game/input/DragContracts.h"
#include "game/level/LevelPresentation.h"
#include "game/level/LevelSaveLoading.h"
#include "game/level/LevelUI.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "app/AppHost.h"
#include "services/ads/AdsService.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"

namespace Game {

namespace {

// A LevelUI HUD as the level drives it; its stars bar is one of its optional panels.
class LevelUIBridge final : public ILevelUI {
public:
    explicit LevelUIBridge(LevelUI& ui) : _ui(&ui) {}
    // No value means there is no stars bar, which differs from a bar standing at 0.
    std::optional<float> StarsProgress() const override {
        auto* stars = Stars();
        return stars ? std::optional<float>(stars->Progress()) : std::nullopt;
    }
    void InitStarsProgress(float progress) override {
        if (auto* stars = Stars()) stars->Initialize(progress);
    }
    void SetStarsProgress(float progress, bool noAnimation) override {
        if (auto* stars = Stars()) stars->SetProgress(progress, noAnimation);
    }
    void SetStarsBarVisible(bool visible) override {
        // The stars interface gives no access to a scene object, so the cast goes across to the
        // component behind it; a missing bar casts to null and is skipped.
        if (auto* bar = dynamic_cast<Platform::Component*>(Stars())) bar->GetGameObject().SetActive(visible);
    }
    void HideCompleteButton() override {
        if (_ui) _ui->HideCompleteButton();
    }
    void HideNextButton() override {
        if (_ui) _ui->HideNextButton();
    }

private:
    IRoomStarsProgress* Stars() const { return _ui ? _ui->RoomStarsProgress() : nullptr; }

    // A reference rather than a plain pointer: the HUD may be destroyed before the bridge, whose
    // calls then have no effect.
    Platform::ObjectRef<LevelUI> _ui;
};

// Stands in for the game flow until one is installed: nothing is played, and a result is lost.
class NoGameFlow final : public ILevelGameFlow {
public:
    // With null, DeferredAwake leaves the description unset, so the level counts as the default
    // type and not as a contest level.
    const LevelSettings* CurrentLevel() const override { return nullptr; }
    void CompleteLevel(const LevelCompletion&) override { ReportLost(); }
    void CompleteLiveOpsLevel(const LiveOpsEventPtr&, std::shared_ptr<const RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {
        ReportLost();
    }

private:
    static void ReportLost() { Platform::Console::LogError("A level completed without a game flow: its result is lost"); }
};

struct WiringState {
    LevelHandlers handlers;
    std::shared_ptr<ILevelGameFlow> flow;
};

Platform::Camera* CameraOf(Game::RoomCamera* room) {
    if (!room) return nullptr;
    // The room camera takes its camera when it wakes, which may come after the level's creation.
    return room->RealCamera() ? room->RealCamera() : room->GetGameObject().GetComponent<Platform::Camera>();
}

// The handlers and the flow live in one state, so the process reset drops both together.
// Afterwards every handler is an empty function, and calling one would throw
// std::bad_function_call; users therefore test a handler before calling it.
WiringState& Wiring() {
    static WiringState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { state = WiringState(); });
    return state;
}

}  // namespace

// --- process-wide wiring ---

void Level::SetHandlers(LevelHandlers handlers) { Wiring().handlers = std::move(handlers); }

const LevelHandlers& Level::Handlers() { return Wiring().handlers; }

void Level::SetGameFlow(std::shared_ptr<ILevelGameFlow> flow) { Wiring().flow = std::move(flow); }

bool Level::HasGameFlow() { return Wiring().flow != nullptr; }

// Always yields a usable object. Fetch it anew for each use: SetGameFlow may release the flow
// behind an earlier reference.
ILevelGameFlow& Level::GameFlow() {
    static NoGameFlow none;
    const auto& flow = Wiring().flow;
    return flow ? *flow : none;
}

// --- access ---

Level::~Level() {
    // A level destroyed while its hooks were held never ran its disable hook.
    if (_current == this) _current = nullptr;
    ILevelScene::ClearCurrent(this);
    ReleaseInput();
}

void Level::ReleaseInput() {
    // If another level has already become the input's current one, the input blocker is that
    // level's and must stay.
    if (IInputLevel::Current() != this) return;
    IInputLevel::SetCurrent(nullptr);
    Game::RoomCamera::SetInputBlocker(nullptr);
}

bool Level::LoadingFromSaveIsInProgress() { return LevelSaveLoading::LoadingFromSaveIsInProgress(); }

std::string Level::LevelSceneName() const { return GetGameObject().GetScene().Name(); }

// Without the handler the answer is false, so the level is treated as an ordinary contest level.
bool Level::IsTutorialLiveOpsLevel() const {
    const auto& completed = Handlers().HasCompletedContestEvent;
    return IsLiveOpsLevel() && completed && !completed();
}

Game::LevelUI* Level::Hud() const { return dynamic_cast<Game::LevelUI*>(_levelUI.Get()); }

// A LevelUI is reached through its bridge, another HUD by casting. The reference is tested first
// because the bridge outlives a destroyed HUD.
ILevelUI* Level::LevelUI() const {
    if (!_levelUI) return nullptr;
    return _levelUIBridge ? _levelUIBridge.get() : dynamic_cast<ILevelUI*>(_levelUI.Get());
}

std::int32_t Level::HudMissionIndex() const {
    const auto& missionIndex = Handlers().MissionIndexOfScene;
    return missionIndex ? missionIndex(LevelSceneName()) : LevelBackgroundChoice::NoMission;
}

// Being const, it searches without keeping the result when GetRoomCamera has not yet found the
// camera.
Platform::Camera* Level::HudRoomCamera() const {
    return CameraOf(_roomCameraInternal ? _roomCameraInternal.Get() : GetGameObject().GetComponentInChildren<Game::RoomCamera>(true));
}

// Only a found camera is kept; while there is none, each call searches the children again.
Game::RoomCamera* Level::GetRoomCamera() {
    if (!_roomCameraInternal) _roomCameraInternal = GetGameObject().GetComponentInChildren<Game::RoomCamera>(true);
    return _roomCameraInternal.Get();
}

RoomBounds* Level::GetRoomBounds() {
    if (!_roomBoundsInternal) _roomBoundsInternal = GetGameObject().GetComponentInChildren<RoomBounds>(true);
    return _roomBoundsInternal.Get();
}

Platform::Vector3 Level::CameraDirection() {
    auto* camera = RoomRealCamera();
    return camera ? camera->GetTransform().Forward() : Platform::Vector3::forward;
}

bool Level::IsScreenshotMode() const {
    const auto& mode = Handlers().IsRoomScreenshotMode;
    return mode && mode();
}

// --- the level's life ---

void Level::AwakeImmediate() {
    if (IsScreenshotMode()) return;
    _current = this;
    // Before the room's nodes are switched on: the shelves they wake build their grids at this size.
    GridCellSize::Set(CellSize);
    // The input and scene access points are set before the room nodes are activated, so objects
    // that wake with them already find this level.
    ILevelScene::SetCurrent(this);
    IInputLevel::SetCurrent(this);
    _userInput = GetGameObject().GetComponent<UserInputController>();
    if (_userInput)
        Game::RoomCamera::SetInputBlocker([input = _userInput](float seconds) {
            // The blocker is stored outside the level, so it holds a reference and does nothing
            // once the controller is gone.
            if (input) input->DisableInputForTime(seconds);
        });
    Platform::Console::Log("<color=green>" + LevelSceneName() + " Level.Current = this; </color>");
    ActivateRoomNodes();
    FindLevelUI();
}

// Scenes need not contain all these nodes; a path that is not found is skipped.
void Level::ActivateRoomNodes() {
    static const char* const nodes[] = {"ROOM/recycle",       "ROOM/redecor",  "ROOM/recycle_stage",
                                        "ROOM/redecor_stage", "ROOM/new_stuff", "ROOM/shelfs"};
    for (const char* path : nodes)
        if (auto* node = GetGameObject().Find(path)) node->SetActive(true);
}

// LevelUI is tried first because it needs the bridge and a link back to this level; any other
// ILevelUI is kept as it is. When neither is found, _levelUI stays empty, which FindLevelUI uses
// as its test.
void Level::TakeLevelUI(Platform::GameObject& holder, bool inChildren) {
    if (auto* hud = inChildren ? holder.GetComponentInChildren<Game::LevelUI>(true) : holder.GetComponent<Game::LevelUI>()) {
        _levelUI = hud;
        _levelUIBridge = std::make_unique<LevelUIBridge>(*hud);
        hud->SetLevel(this);
        return;
    }
    if (auto* ui = inChildren ? holder.GetComponentInChildren<ILevelUI>(true) : holder.GetComponent<ILevelUI>())
        _levelUI = dynamic_cast<Platform::Component*>(ui);
}

// A HUD placed on a root object of the scene wins, and the first one found ends the search. Only
// without one is the shared canvas template copied, where the HUD may sit on a child.
void Level::FindLevelUI() {
    for (auto* root : GetGameObject().GetScene().GetRootGameObjects()) {
        TakeLevelUI(*root, false);
        if (_levelUI) return;
    }
    auto* hud = GameHudManager::Instance();
    auto* levelCanvas = hud ? hud->LevelCanvasResourceObject() : nullptr;
    if (!levelCanvas) {
        Platform::Console::LogWarning("Level " + LevelSceneName() + " has no level HUD: the level canvas template is missing");
        return;
    }
    auto* parent = GetTransform().Parent();
    auto& copy = Platform::Object::Instantiate(*levelCanvas, parent);
    // A level without a parent gives the copy no place in the hierarchy, so it is moved explicitly
    // into the level's scene.
    if (!parent) Platform::SceneManager::MoveGameObjectToScene(copy, GetGameObject().GetScene());
    TakeLevelUI(copy, true);
}

// The description must be taken before the background, music, stage and analytics steps, since
// overrides and IsLiveOpsLevel read it. Without a current level the scene still runs, with default
// settings.
void Level::DeferredAwake() {
    if (IsScreenshotMode()) return;
    if (auto* save = GameSaveData::Instance()) SetSSAOEnabled(save->IsSSAOEnabled);
    if (const auto& tutorialCamera = Handlers().SetTutorialGameCamera) tutorialCamera(RoomRealCamera());
    if (const auto* current = GameFlow().CurrentLevel()) {
        _levelSettings = *current;
        _hasLevelSettings = true;
    }
    CreateLevelBackground();
    PlayLevelBgMusic();
    InitStages();
    SetActionsLocation();
    TrackLevelUserActivity();
}

void Level::SetActionsLocation() {
    const auto& handlers = Handlers();
    if (!handlers.SetActionsLocation) return;
    const auto scene = LevelSceneName();
    auto location = LevelActionsLocation::None;
    // The event house is asked first, so a scene that both handlers accept is reported as
    // EventHouse. A scene that neither accepts, or whose handlers are absent, gives None.
    if (handlers.IsGameEventLevelScene && handlers.IsGameEventLevelScene(scene))
        location = LevelActionsLocation::EventHouse;
    else if (handlers.MapHouseOfScene && handlers.MapHouseOfScene(scene))
        location = LevelActionsLocation::House;
    handlers.SetActionsLocation(location);
}

void Level::InitStages() {
    const auto stages = GetGameObject().GetComponentsInChildren<AbstractStage>(true);
    AbstractStage* chosen = nullptr;
    // The kind is the outer loop, so priority beats scene order: for stages found as sorting, then
    // renovation, the renovation stage is chosen. Among stages of one kind the first found wins.
    for (StageKind kind : {StageKind::Renovation, StageKind::Sorting}) {
        for (auto* stage : stages)
            if (stage->Kind() == kind) {
                chosen = stage;
                break;
            }
        if (chosen) break;
    }
    if (!chosen) {
        Platform::Console::LogError("Level " + LevelSceneName() + " has neither a renovation nor a sorting stage");
        return;
    }
    _currentStage = chosen;
    // The stage may be inactive in the scene, as the search includes inactive objects; it is
    // switched on before it is awoken.
    chosen->GetGameObject().SetActive(true);
    chosen->AwakeStage(this);
}

// The order carries dependencies: the stage prepares itself before the save is loaded into the
// scene, the camera is fitted before the room may be photographed, and the stage runs on restored
// objects. Without a stage only the HUD part is done, and neither the save nor OnLoaded follows.
void Level::DeferredStart() {
    if (IsScreenshotMode()) return;
    if (auto* hud = GameHudManager::Instance()) hud->SetAllCurrencyVisibility(true);
    PrepareProgressDisplay();
    if (!_currentStage) return;
    _currentStage->InitStageBeforeLoadFromSave();
    LoadLevelFromSave();
    FitCamera();
    // Read once after loading, as _saveData is null before that; a level without a save never
    // counts as fresh.
    const bool freshStart = _saveData && _saveData->GenerationData.FreshStart;
    if (freshStart) TrackLevelStarted();
    KeepBeforeRedecorScreenshot(freshStart);
    RunCurrentStage();
    // The contest room's panel counts the room's objects, so it is set up once they exist.
    if (auto* panel = IsLiveOpsLevel() ? ContestRoomProgress() : nullptr) panel->ShowForStage(*_currentStage);
    // Cleared only after the stage has started, so the flag still reads true while RunCurrentStage
    // works. The next load of this record then counts as a resumed level.
    if (_saveData) _saveData->GenerationData.FreshStart = false;
    OnLoaded();
}

// Runs before DeferredStart checks for a stage; a null stage is harmless here because its cast
// gives null. Contest levels hide the stars bar, while other levels start it at 0 until progress
// is reported.
void Level::PrepareProgressDisplay() {
    if (IsLiveOpsLevel()) PrepareContestRoomStage();
    auto* ui = LevelUI();
    if (!ui) return;
    if (IsLiveOpsLevel())
        ui->SetStarsBarVisible(false);
    else
        ui->InitStarsProgress(0.0f);
}

// A stage that is not a renovation stage is left as it is, without callbacks or a progress
// subscription.
void Level::PrepareContestRoomStage() {
    auto* renovation = dynamic_cast<ILevelRenovationStage*>(_currentStage);
    if (!renovation) return;
    renovation->SetHideTasksMenu(true);
    renovation->SetFinishRoomCallbacks(
        [] {
            if (auto* hud = GameHudManager::Instance()) hud->SetVisible(false);
        },
        [this] {
            // The stage is looked up when the effect ends rather than captured, so the callback
            // follows the level's current stage.
            if (_currentStage) CompleteStage(*_currentStage);
        });
    _stageProgressSubscription = renovation->StageProgressChanged().Subscribe([this, renovation](AbstractStage& stage) {
        // Must be read before the refresh, which overwrites the count. If a change completes the
        // third box, the report gets 2 and 3; read afterwards, both would be 3 and no step would
        // show.
        const auto before = renovation->CompletedDecorationBoxes();
        // The room panel's refresh recalculates the room's figures itself.
        auto* panel = ContestRoomProgress();
        const float progress = panel ? panel->RefreshRoomProgress(true) : stage.CalculateStageProgress();
        if (!panel) renovation->RecalculateHomeRoomProgress(true);
        if (_saveData) _saveData->PlayData.LevelProgress = progress;
        renovation->ReportHouseRoomChunkEventIfNeeded(before, renovation->CompletedDecorationBoxes());
    });
}

IHouseRoomProgress* Level::ContestRoomProgress() const {
    auto* hud = Hud();
    return hud ? hud->HouseRoomProgressPanel() : nullptr;
}

// The bounds are set before zooming, because the zoom fits the room to them. Without bounds the
// camera zooms with those it already has.
void Level::FitCamera() {
    auto* camera = GetRoomCamera();
    auto* bounds = GetRoomBounds();
    if (!camera) return;
    if (bounds) camera->SetCameraToBounds(bounds->Bounds());
    camera->ZoomToFitRoomBoundsNow(1.0f);
}

void Level::UpdateImmediate() {
    const float frameTime = Platform::FrameLoop::Instance().DeltaTime();
    // A contest room's entry leaves the save once its design is submitted, while the room is still
    // shown behind its result screen: the level looks it up again rather than keep a freed one.
    if (_saveData && IsLiveOpsLevel()) {
        auto* save = GameSaveData::Instance();
        const auto& contest = _levelSettings.LiveOpsEvent();
        // A plain lookup, unlike the get-or-create in GetLevelSaveData, so a submitted room's
        // entry is not brought back. With null, play time stops being counted while
        // TimeSinceLevelStarted goes on.
        _saveData = save && contest ? save->GetLiveOpsLevelSave(contest->LevelSaveKey()) : nullptr;
    }
    if (_saveData) _saveData->PlayData.PlayTime += frameTime;
    TimeSinceLevelStarted += frameTime;
}

// Each shared link is withdrawn only if it still belongs to this level: a HUD or current level
// taken over by another one stays untouched. The destructor repeats part of this for a level whose
// disable hook never ran.
void Level::DeferredOnDisable() {
    if (IsScreenshotMode()) return;
    if (const auto& location = Handlers().SetActionsLocation) location(LevelActionsLocation::None);
    ILevelScene::ClearCurrent(this);
    ReleaseInput();
    if (auto* hud = dynamic_cast<Game::LevelUI*>(_levelUI.Get()); hud && hud->GetLevel() == this) hud->SetLevel(nullptr);
    if (_current != this) return;
    _current = nullptr;
    Platform::Console::Log("<color=red>" + LevelSceneName() + " Level.Current = null; </color>");
}

// --- virtual hooks ---

void Level::CreateLevelBackground() { CreateRandomLevelBackground(); }

// The mission index steers the draw; the chosen path is logged before anything can fail. The
// background becomes a child of the room camera and so moves with it.
Platform::GameObject* Level::CreateRandomLevelBackground() {
    const auto missionIndex = HudMissionIndex();
    const auto path = LevelBackgroundChoice::Path(LevelBackgroundChoice::Draw(missionIndex));
    Platform::Console::Log("Level " + LevelSceneName() + ": mission index " + std::to_string(missionIndex) + ", background " + path);
    auto* camera = GetRoomCamera();
    if (!camera) {
        Platform::Console::LogWarning("Level " + LevelSceneName() + " has no room camera for its background " + path);
        return nullptr;
    }
    try {
        return &Platform::Assets::SceneObjectResources::Instantiate(path, &camera->GetTransform());
    } catch (const std::exception& error) {
        // Missing art must not stop the level.
        Platform::Console::LogError("Level background " + path + " could not be made: " + error.what());
        return nullptr;
    }
}

void Level::PlayLevelBgMusic() {
    auto* library = FeedbacksLibrary::Instance();
    if (!library) return;
    // Without a playlist of its own, the level leaves the choice to the library, which gets the
    // number of completed levels, or 0 without a save.
    if (_bgMusicPlaylist.empty()) {
        const auto* save = GameSaveData::Instance();
        library->PlayLevelBgMusic(save ? save->CompletedLevelsCount : 0);
        return;
    }
    const auto plan = LevelMusicPlan::For(_bgMusicPlaylist, _bgMusicLoopCount);
    library->PlayBgMusicPlaylist(plan.Tracks, plan.Order, plan.Transition);
}

// Contest levels have a record per event key, created on first use; other levels are looked up by
// type. The event is dereferenced unchecked, so a level marked as contest must carry one.
LevelData* Level::GetLevelSaveData() {
    auto* save = GameSaveData::Instance();
    if (!save) return nullptr;
    if (IsLiveOpsLevel()) return &save->GetOrCreateLiveOpsLevelSave(_levelSettings.LiveOpsEvent()->LevelSaveKey());
    return &save->GetLevelSave(LevelType());
}

// By default all saveables share the level's record; the parameter lets an override choose by
// object.
LevelData* Level::GetSaveData(const ISaveable& /*saveable*/) const { return _saveData; }

// Needs a current stage, which is dereferenced here; DeferredStart returns earlier without one.
// The shelf index is handed to the loading so that items can find their shelves by hash.
void Level::LoadLevelFromSave() {
    _saveData = GetLevelSaveData();
    if (!_saveData) {
        Platform::Console::LogError("Level " + LevelSceneName() + " runs without a player save: nothing is restored or kept");
        return;
    }
    LevelSaveLoading::LoadLevelFromSave(*_saveData, LevelSceneName(), *_currentStage, GetGameObject(),
                                        _shelfsSearchByHashIndex);
    TrackLevelWasLoadedFromSave();
}

// Buttons and tutorials are hidden before the stage runs; done afterwards, this would also hide
// what the stage has just shown.
void Level::RunCurrentStage() {
    if (auto* ui = LevelUI()) {
        ui->HideCompleteButton();
        ui->HideNextButton();
    }
    if (const auto& hide = Handlers().HideAllTutorials) hide();
    if (!_currentStage) return;
    _currentStage->ShowStageContent();
    _currentStage->RunStage();
}

void Level::OnLoaded() {
    if (IsScreenshotMode()) return;
    // Without a host (a scene played alone) there is no ads service to ask.
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr) {
        ads->ShowInterstitial(LevelStartInterstitialPlacement, {});
        ads->ShowBanner();
    }
    if (IsTutorialLiveOpsLevel())
        if (auto* renovation = dynamic_cast<ILevelRenovationStage*>(_currentStage)) renovation->ShowAutoHintsNow();
}

// The flag is kept apart from the controller, so IsUserInputEnable answers correctly even on a
// level without one.
void Level::EnableUserInput() {
    _userInputEnabled = true;
    if (auto* input = _userInput.Get()) input->SetEnabled(true);
}

void Level::DisableUserInput() {
    _userInputEnabled = false;
    if (auto* input = _userInput.Get()) input->SetEnabled(false);
}

void Level::ForDebugConsole_TryToAutoComplete(Platform::KeyCode key, bool almostComplete) {
    // The distance from Alpha0 is the digit: Alpha3 gives 3 and passes "3". Whatever falls outside
    // 1 to 9, Alpha0 included, becomes "0".
    const auto number = static_cast<std::int32_t>(key) - static_cast<std::int32_t>(Platform::KeyCode::Alpha0);
    ForDebugConsole_TryToAutoComplete(number >= 1 && number <= 9 ? std::to_string(number) : std::string("0"), almostComplete);
}

// A HUD that implements only ILevelUI has no such indicator and gives null.
ITapAndHoldIndicator* Level::TapAndHoldIndicator() const {
    auto* hud = dynamic_cast<Game::LevelUI*>(_levelUI.Get());
    return hud ? hud->TapAndHoldIndicator() : nullptr;
}

// --- the stage ---

void Level::UpdateLevelProgress(float progress, bool noAnimation) {
    if (auto* ui = LevelUI()) ui->SetStarsProgress(progress, noAnimation);
}

void Level::ShowHint() {
    if (_currentStage) _currentStage->ShowHint();
}

void Level::SkipStage() {
    if (_currentStage) _currentStage->SkipStage();
}

void Level::ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) {
    if (_currentStage) _currentStage->ForDebugConsole_TryToAutoComplete(key, almostComplete);
}

// Returns only shelves already in the index, which RebuildObjectsSearchIndex fills from the
// level's objects and AddShelfToSearchIndex extends one at a time.
IShelf* Level::FindShelfByHash(int idHash) const { return _shelfsSearchByHashIndex.FindShelfByHash(idHash); }

void Level::RebuildObjectsSearchIndex() { _shelfsSearchByHashIndex.RebuildObjectsSearchIndex(GetGameObject()); }

void Level::AddShelfToSearchIndex(const std::string& id, IShelf& shelf) {
    _shelfsSearchByHashIndex.AddShelfToSearchIndex(id, shelf);
}

void Level::MakeStuffVisibleOnCamera(const Platform::Transform& item) {
    if (auto* camera = GetRoomCamera()) camera->LookAt(item);
}

Platform::Camera* Level::RoomRealCamera() { return CameraOf(GetRoomCamera()); }

// The effect is looked up on the object of the real camera, which may differ from the room
// camera's own object.
void Level::SetSSAOEnabled(bool enabled) {
    auto* camera = RoomRealCamera();
    auto* effect = camera ? camera->GetGameObject().GetComponent<Platform::AmbientOcclusion>() : nullptr;
    if (effect) effect->SetEffectEnabled(enabled);
}

}  // namespace Game
