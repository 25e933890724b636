// The level scene's root: current level, stage choice, start order, completion results, exit and
// restart, background, play time and the level analytics events.
#include "game/input/InputLinks.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "game/input/DragContracts.h"
#include "game/level/EmptyStage.h"
#include "game/level/LevelPresentation.h"
#include "game/level/LevelScenes.h"
#include "game/level/LevelUI.h"
#include "game/GameHudManager.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "services/analytics/AnalyticsTestSupport.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"

namespace {

using Game::AbstractStage;
using Game::Level;
using Game::StageKind;
using Platform::GameObject;

// Stands in for the game controller: it supplies the current level's settings and records the
// results handed back. Contest results are counted apart from normal ones, so a test can tell
// which way a level completed.
class RecordingFlow : public Game::ILevelGameFlow {
public:
    // Null means that no level was chosen. The pointer leads into the optional, so it holds only
    // until Current is reset or replaced.
    const Game::LevelSettings* CurrentLevel() const override { return Current ? &*Current : nullptr; }
    void CompleteLevel(const Game::LevelCompletion& completion) override { Completions.push_back(completion); }
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>,
                              std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>) override {
        ++LiveOpsCompletions;
    }

    std::optional<Game::LevelSettings> Current;
    std::vector<Game::LevelCompletion> Completions;
    int LiveOpsCompletions = 0;
};

// A stage of a chosen kind with set results; it records how far the level drove it.
class TestStage : public AbstractStage {
public:
    // The kind is fixed at creation because the level chooses its stage by it; the results below
    // can be changed at any time.
    explicit TestStage(StageKind kind = StageKind::Renovation) : _kind(kind) {}
    std::string StageName() const override { return "test"; }
    StageKind Kind() const override { return _kind; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }
    float QualityPercent() const override { return Quality; }
    float CalculateStageProgress() const override { return Progress; }
    std::int32_t CalculateStageXP() const override { return Xp; }
    std::int32_t GetStageSpentBudget() const override { return SpentBudget; }

    float Quality = 100.0f;
    float Progress = 0.0f;
    std::int32_t Xp = 0;
    std::int32_t SpentBudget = 0;
    // The hooks in the order they were called. An empty list means the level did not touch this
    // stage.
    std::vector<std::string> Steps;

protected:
    void OnAwakeStage() override { Steps.push_back("awake"); }
    void OnInitStageBeforeLoadFromSave() override { Steps.push_back("beforeLoad"); }
    void OnWasLoadedFromSave(bool) override { Steps.push_back("loaded"); }
    void OnRunStage() override { Steps.push_back("run"); }
    void OnCleanUpAfterComplete() override { Steps.push_back("cleanUp"); }

private:
    StageKind _kind;
};

// The in-level HUD as the level drives it.
class RecordingLevelUI : public Platform::Component, public Game::ILevelUI {
public:
    // A value is returned in every case, so a level with this HUD takes its stars from here and
    // not from its stage.
    std::optional<float> StarsProgress() const override { return Progress; }
    void InitStarsProgress(float progress) override {
        Progress = progress;
        // std::to_string prints six decimals, so the tests compare with text such as "stars init
        // 0.000000".
        Calls.push_back("stars init " + std::to_string(progress));
    }
    void SetStarsProgress(float progress, bool noAnimation) override {
        Progress = progress;
        Calls.push_back("stars " + std::to_string(progress) + (noAnimation ? " now" : ""));
    }
    void SetStarsBarVisible(bool visible) override { Calls.push_back(visible ? "bar shown" : "bar hidden"); }
    void HideCompleteButton() override { Calls.push_back("hide complete"); }
    void HideNextButton() override { Calls.push_back("hide next"); }

    float Progress = -1.0f;
    std::vector<std::string> Calls;

protected:
    // Needed where the HUD is copied from a template. The copy takes over Progress and Calls as
    // they stand at that moment.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecordingLevelUI>(*this); }
};

// A level that differs only in being a house level, which turns off the level events and the
// linear-level mark.
class HouseLevel : public Level {
public:
    bool IsHouseLevel() const override { return true; }
};

// An empty picture name means that no before photo is kept, so nothing is saved or loaded for it.
class HouseLevelWithoutBeforePhoto : public HouseLevel {
public:
    std::string Screenshot_LevelBeforeRedecor() const override { return {}; }
};

// Runs a level in a small scene with a real save, a recording game flow and recorded analytics
// calls. MakeLevel() stops before the deferred start, so a test can still change the scene;
// StartLevel() also runs the frame in which the start happens.
class LevelTest : public AnalyticsTests::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTests::AnalyticsTest::SetUp();
        // The provider must be set before the first use of Save(), which the next line checks.
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        ASSERT_NE(Save(), nullptr);
        Level::SetGameFlow(_flow);
        // Releases held start hooks, so that one frame is enough to start a level. Tests that need
        // them held raise the flag again.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
    }

    static Game::GameSaveData* Save() { return Game::GameSaveData::Instance(); }

    /// A level scene "room_7" with a root "Level" holding "ROOM", the stages and a room camera;
    /// the level component is added last, as a scene's content is awake before its root's.
    template <class L = Level>
    L& MakeLevel(std::vector<StageKind> stageKinds = {StageKind::Renovation}, const std::string& sceneName = "room_7") {
        // A test may have made the scene already, for example to place a HUD in it; the level then
        // joins that scene.
        auto* existing = Platform::SceneManager::GetSceneByName(sceneName);
        auto& scene = existing ? *existing : Platform::SceneManager::CreateScene(sceneName);
        Platform::SceneManager::SetActiveScene(scene);
        auto& root = GameObject::Create("Level", scene);
        root.CreateChild("ROOM");
        // The pointers belong to the scene of an earlier call and may dangle after its unload.
        _stages.clear();
        // The order of the kinds is the order of the child objects, so Stage(i) matches the i-th
        // kind given. The object name "Stage" is also the key under which the tests book the
        // stage's earnings.
        for (auto kind : stageKinds) _stages.push_back(&root.CreateChild("Stage").AddComponent<TestStage>(kind));
        auto& cameraObject = root.CreateChild("RoomCamera");
        cameraObject.AddComponent<Platform::Camera>().SetOrthographic(true);
        _ambientOcclusion = &cameraObject.AddComponent<Platform::AmbientOcclusion>();
        cameraObject.AddComponent<Game::RoomCamera>();
        return root.AddComponent<L>();
    }

    /// The level runs its deferred start on the next frame.
    template <class L = Level>
    L& StartLevel(std::vector<StageKind> stageKinds = {StageKind::Renovation}) {
        auto& level = MakeLevel<L>(std::move(stageKinds));
        RunFrames(1);
        return level;
    }

    // at() makes a wrong index fail with an exception instead of reading outside the list.
    TestStage& Stage(std::size_t index = 0) { return *_stages.at(index); }

    static void Unload(const std::string& sceneName = "room_7") { Platform::SceneManager::UnloadScene(sceneName); }

    std::vector<std::string> SentMatching(const std::string& prefix) {
        auto sent = Sent();
        // Searching backwards from position 0 can match only at the start, so calls that contain
        // the prefix further on are dropped.
        std::erase_if(sent, [&](const std::string& call) { return call.rfind(prefix, 0) != 0; });
        return sent;
    }

    std::shared_ptr<RecordingFlow> _flow = std::make_shared<RecordingFlow>();
    std::vector<TestStage*> _stages;
    Platform::AmbientOcclusion* _ambientOcclusion = nullptr;
};

TEST_F(LevelTest, IsCurrentFromCreationUntilItsSceneUnloads) {
    // Capturing starts before the level is made, because the message is written during its
    // creation.
    Platform::ConsoleCapture console;
    auto& level = MakeLevel();
    EXPECT_EQ(Level::Current(), &level);
    EXPECT_EQ(Game::ILevelScene::Current(), &level) << "the game controller reaches it too";
    EXPECT_EQ(console.Count("<color=green>room_7 Level.Current = this; </color>"), 1u);

    Unload();
    // The level is gone only after a frame has passed, so the pointers are checked after it.
    RunFrames(1);
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_EQ(Game::ILevelScene::Current(), nullptr);
    EXPECT_EQ(console.Count("<color=red>room_7 Level.Current = null; </color>"), 1u);
}

/// Notes the grid cell size when it wakes, as a shelf building its grid does.
class CellSizeProbe : public Platform::Component {
public:
    float seen = 0.0f;

protected:
    void Awake() override { seen = Game::GridCellSize::Current(); }
};

TEST_F(LevelTest, TheRoomsShelvesWakeWithTheLevelsCellSize) {
    auto& scene = Platform::SceneManager::CreateScene("room_7");
    Platform::SceneManager::SetActiveScene(scene);
    auto& root = GameObject::Create("Level", scene);
    // While root is inactive the level does not wake, which leaves time to set CellSize first.
    root.SetActive(false);
    auto& shelfs = root.CreateChild("ROOM").CreateChild("shelfs");
    auto& probe = shelfs.AddComponent<CellSizeProbe>();
    // The shelf node is off in its own right, so waking root does not wake it. Only the level can
    // switch it on, and the probe then notes the size in force at that moment.
    shelfs.SetActive(false);
    auto& level = root.AddComponent<Level>();
    level.CellSize = 0.5f;
    root.SetActive(true);
    EXPECT_EQ(0.5f, Game::GridCellSize::Current());
    EXPECT_EQ(0.5f, probe.seen) << "set before the room's shelf node is switched on";
}

TEST_F(LevelTest, ALevelFreedWhileItsHooksWereHeldLeavesNoCurrentBehind) {
    // With the hooks held, the level becomes current but does not start before it is unloaded. It
    // must still clear both pointers, or they would point to a freed object.
    Wendax::DeferredBehaviour::SetDeferredFlag();
    MakeLevel();
    ASSERT_NE(Level::Current(), nullptr);
    Unload();
    RunFrames(1);
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_EQ(Game::ILevelScene::Current(), nullptr);
}

TEST_F(LevelTest, TakesTheRenovationStageFirstElseTheSortingStage) {
    const struct {
        const char* name;
        std::vector<StageKind> kinds;
        // The index of the expected stage in the list of kinds, not a count.
        int chosen;
    } cases[] = {{"renovation after sorting", {StageKind::Sorting, StageKind::Renovation}, 1},
                 {"sorting alone", {StageKind::HomeRenovation, StageKind::Sorting}, 1},
                 {"first renovation of two", {StageKind::Renovation, StageKind::Renovation}, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto& level = MakeLevel(row.kinds);
        EXPECT_EQ(level.CurrentStage(), &Stage(static_cast<std::size_t>(row.chosen)));
        EXPECT_EQ(Stage(static_cast<std::size_t>(row.chosen)).GetLevel(), &level);
        // With two stages, 1 - chosen is the other one: 1 gives 0 and 0 gives 1. The stage not
        // taken gets no hook at all, not even "awake".
        EXPECT_EQ(Stage(static_cast<std::size_t>(1 - row.chosen)).Steps.size(), 0u);
        Unload();
        RunFrames(1);
    }
}

TEST_F(LevelTest, AStageThatCannotCompleteOnDemandRefuses) {
    auto& level = StartLevel();
    // TestStage does not override completion on demand, so the refusal is the base class's answer.
    EXPECT_FALSE(level.TryCompleteOnDemand());
    // Results arrive a frame after completion, so an empty list proves something only after this
    // frame.
    RunFrames(1);
    EXPECT_TRUE(_flow->Completions.empty());
}

TEST_F(LevelTest, StartsItsStageInOrderAndMarksTheRecordResumed) {
    auto& level = StartLevel();
    EXPECT_EQ(Stage().Steps, (std::vector<std::string>{"awake", "beforeLoad", "loaded", "run"}));
    // Compares addresses: the level works directly on the record inside the save, so its changes
    // need no copying back.
    ASSERT_EQ(level.SaveData(), &Save()->GetLevelSave(Game::LevelType::Default));
    EXPECT_EQ(level.SaveData()->LevelSceneName, "room_7");
    // The first start clears the mark, so the next start on this record counts as a resume.
    EXPECT_FALSE(level.SaveData()->GenerationData.FreshStart);
}

TEST_F(LevelTest, CountsPlayTimeOnlyWhileASaveIsAttachedAndTimeSinceCreation) {
    // Holding the hooks keeps the level from attaching its save, which separates the two clocks.
    Wendax::DeferredBehaviour::SetDeferredFlag();
    auto& level = MakeLevel();
    Advance(100);
    // Advance() takes milliseconds, so 100 is 0.1 seconds. This clock runs although no save is
    // attached.
    EXPECT_NEAR(level.TimeSinceLevelStarted, 0.1f, 1e-4f);
    EXPECT_EQ(level.SaveData(), nullptr);
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(1);
    ASSERT_NE(level.SaveData(), nullptr);
    // The frames run so far have already added time, so the checks compare differences and not
    // totals.
    const float playedBefore = level.SaveData()->PlayData.PlayTime;
    const float sinceBefore = level.TimeSinceLevelStarted;
    Advance(250);
    EXPECT_NEAR(level.SaveData()->PlayData.PlayTime - playedBefore, 0.25f, 1e-4f);
    EXPECT_NEAR(level.TimeSinceLevelStarted - sinceBefore, 0.25f, 1e-4f);
}

TEST_F(LevelTest, StarsAreTheWholePartOfProgressTimesThreeOrTheSortingStagesOwnCount) {
    // Progress is cut, not rounded: 0.999 * 3 = 2.997 gives 2, and 0.34 * 3 = 1.02 gives 1. A
    // sorting stage ignores progress: quality 70 gives 2 stars at progress 0.2, and 69 gives 1 at
    // full progress.
    const struct {
        const char* name;
        StageKind kind;
        float progress;
        float quality;
        std::int32_t stars;
    } cases[] = {{"0.999", StageKind::Renovation, 0.999f, 100, 2}, {"1.0", StageKind::Renovation, 1.0f, 100, 3},
                 {"0.34", StageKind::Renovation, 0.34f, 100, 1},   {"0.0", StageKind::Renovation, 0.0f, 100, 0},
                 {"sorting 70%", StageKind::Sorting, 0.2f, 70, 2},  {"sorting 69%", StageKind::Sorting, 1.0f, 69, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The function is static and takes the stage as a pointer, so no scene or level is needed.
        TestStage stage(row.kind);
        stage.Quality = row.quality;
        EXPECT_EQ(Level::StarsFor(&stage, row.progress), row.stars);
    }
}

TEST_F(LevelTest, CompletionHandsStarsExperienceBudgetAndEarnedCurrencyToTheGameController) {
    auto& level = StartLevel();
    Stage().Progress = 0.999f;
    Stage().Xp = 40;
    Stage().SpentBudget = 120;
    // Booked under the stage's object name from MakeLevel(), not under StageName(), which is
    // "test" here.
    level.SaveData()->PlayData.AddGameplayEarnedCurrency("Stage", Game::Currency::Bucks, 30);
    level.CompleteStage(Stage());
    // Input goes off within the call itself, so the player cannot change the room between the
    // report and the photo.
    EXPECT_FALSE(level.IsUserInputEnable()) << "input is off from the routine's first step";
    EXPECT_TRUE(_flow->Completions.empty()) << "the photo waits until the frame's updates are done";
    RunFrames(1);

    ASSERT_EQ(_flow->Completions.size(), 1u);
    const auto& result = _flow->Completions.front();
    EXPECT_EQ(result.QualityStars, 2);
    // The stage's own 40 plus 25 for each of the 2 stars makes 90.
    EXPECT_EQ(result.Xp, 40 + 2 * 25);
    EXPECT_EQ(result.SpentBudget, 120);
    EXPECT_TRUE(result.ShowResult);
    EXPECT_TRUE(result.IsLinearLevel);
    EXPECT_EQ(result.EarnedCurrency, (std::map<Game::Currency, std::int32_t>{{Game::Currency::Bucks, 30}}));
    ASSERT_NE(result.PhotoAfter, nullptr);
    EXPECT_EQ(result.PhotoAfter->Pivot(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(result.PhotoAfter->PixelsPerUnit(), 100.0f);
    // The sprite covers the full width of its texture, so the photo is not cropped sideways.
    EXPECT_EQ(result.PhotoAfter->Width(), static_cast<float>(result.PhotoAfter->GetTexture()->Width()));
    EXPECT_NE(result.PhotoBefore, nullptr) << "the room as it was when the level started";
    EXPECT_EQ(Stage().Steps.back(), "cleanUp");

    // The level completes once; a stage reporting again must not pay out a second time.
    level.CompleteStage(Stage());
    RunFrames(1);
    EXPECT_EQ(_flow->Completions.size(), 1u) << "a second report hands no second result";
}

TEST_F(LevelTest, WithoutAGameFlowNoLevelIsCurrentAndACompletedLevelsResultIsReportedLost) {
    // Without a flow, GameFlow() still returns a usable object whose CurrentLevel() is null, so
    // callers need no check of their own.
    Level::SetGameFlow(nullptr);
    EXPECT_FALSE(Level::HasGameFlow());
    EXPECT_EQ(Level::GameFlow().CurrentLevel(), nullptr);
    auto& level = StartLevel();
    Platform::ConsoleCapture console;
    level.CompleteStage(Stage());
    RunFrames(1);
    // The result cannot be delivered later, so the loss is logged rather than passed over in
    // silence.
    EXPECT_EQ(console.Count("A level completed without a game flow: its result is lost"), 1u);
    EXPECT_TRUE(_flow->Completions.empty());

    Level::SetGameFlow(_flow);
    EXPECT_TRUE(Level::HasGameFlow());
    EXPECT_EQ(&Level::GameFlow(), _flow.get());
}

TEST_F(LevelTest, AFreshLevelKeepsItsBeforePhotoAndAResumedOneReadsItBackForItsResult) {
    // Plays the part of the stored pictures. It lives outside the scene, so a photo survives the
    // unload just as it would survive a restart of the game.
    std::map<std::string, std::shared_ptr<Platform::Texture2D>> gallery;
    std::vector<std::string> loads;
    // The handlers write to the local containers while a picture is being stored, so the test
    // reads them only after the worker pool is idle.
    Level::SetHandlers({.SaveScreenshot = [&](const std::string& name, const std::shared_ptr<Platform::Texture2D>& photo) { gallery[name] = photo; },
                        .LoadScreenshot = [&](const std::string& name) -> std::shared_ptr<Platform::Texture2D> {
                            loads.push_back(name);
                            const auto found = gallery.find(name);
                            return found == gallery.end() ? nullptr : found->second;
                        }});
    StartLevel();
    // The picture is written beside the level's frames: its writing is waited for.
    Platform::WorkerPool::Instance().WaitIdle();
    ASSERT_EQ(gallery.size(), 1u);
    ASSERT_EQ(gallery.count("last_level_before_redecor"), 1u) << "the untouched room, at the fresh start";
    EXPECT_TRUE(loads.empty());
    // Kept to compare by identity later: a new photo of the same room would be a different
    // texture.
    const auto before = gallery["last_level_before_redecor"];
    Unload();
    RunFrames(1);

    // The game restarted in the middle of the level: its room camera is a new one.
    auto& resumed = StartLevel();
    Platform::WorkerPool::Instance().WaitIdle();
    // The start read the photo back exactly once, which also shows that the level took itself for
    // a resumed one.
    EXPECT_EQ(loads, (std::vector<std::string>{"last_level_before_redecor"}));
    EXPECT_EQ(gallery["last_level_before_redecor"], before) << "a resume takes no new before photo";
    resumed.CompleteStage(Stage());
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    const auto& result = _flow->Completions.front();
    ASSERT_NE(result.PhotoBefore, nullptr);
    // The photo must be the stored texture itself, since the room has changed since the level was
    // first started.
    EXPECT_EQ(result.PhotoBefore->GetTexture(), before) << "the resumed level shows the photo of its start";
    EXPECT_NE(result.PhotoAfter, nullptr);
    Unload();
    RunFrames(1);

    // Emptied so that the last part shows only what the house level does.
    gallery.clear();
    loads.clear();
    StartLevel<HouseLevelWithoutBeforePhoto>();
    Platform::WorkerPool::Instance().WaitIdle();
    EXPECT_TRUE(gallery.empty()) << "a house keeps no before photo";
    EXPECT_TRUE(loads.empty());
}

TEST_F(LevelTest, AContestLevelCompletesWithoutStarsOrTheNormalCompletion) {
    // A contest level is known by its settings, which are built from an event. The event's room
    // name also selects the save record, as the address comparison below shows.
    auto event = std::make_shared<Game::LiveOpsEvent>();
    event->roomName = "room_7";
    _flow->Current = Game::LevelSettings(event);
    auto& level = StartLevel();
    EXPECT_EQ(level.SaveData(), Save()->GetLiveOpsLevelSave("room_7"));
    level.CompleteStage(Stage());
    RunFrames(1);
    // The result goes through the contest call alone, so the normal list stays empty and no
    // completed event is sent.
    EXPECT_EQ(_flow->LiveOpsCompletions, 1);
    EXPECT_TRUE(_flow->Completions.empty());
    EXPECT_TRUE(SentMatching("trackLevelCompleted").empty());
}

TEST_F(LevelTest, OnlyAContestRenovationRoomReportsItsOpeningWithTheSavedChunkStage) {
    // The handler reports chunk state 3, which the event must carry as "floor_walls".
    Level::SetHandlers({.HouseRoomChunkState = [](AbstractStage&) { return 3; }});
    struct Case {
        const char* name;
        bool contest;
        StageKind stage;
        bool reported;
    };
    for (const Case& c : {Case{"contest renovation room", true, StageKind::Renovation, true},
                          Case{"contest sorting room", true, StageKind::Sorting, false},
                          Case{"mission level", false, StageKind::Renovation, false}}) {
        SCOPED_TRACE(c.name);
        auto event = std::make_shared<Game::LiveOpsEvent>();
        event->roomName = "room_7";
        if (c.contest)
            _flow->Current = Game::LevelSettings(event);
        else
            _flow->Current.reset();
        // Counts only openings that also name the chunk stage, so an event with the wrong stage is
        // not counted.
        auto openings = [&] {
            const auto events = SentMatching("trackEvent");
            return std::count_if(events.begin(), events.end(), [](const std::string& call) {
                return call.find("event_room_open") != std::string::npos && call.find("floor_walls") != std::string::npos;
            });
        };
        // The recorded calls pile up over the cases, so each case is judged by the difference.
        const auto before = openings();
        StartLevel({c.stage});
        EXPECT_EQ(openings() - before, c.reported ? 1 : 0);
        Unload();
        RunFrames(1);
    }
}

TEST_F(LevelTest, UsesTheScenesOwnHudForTheStarsBarAndItsButtons) {
    // The scene is made ahead of the level so that the HUD is already in it when the level looks
    // for one.
    auto& scene = Platform::SceneManager::CreateScene("room_7");
    auto& ui = GameObject::Create("LevelCanvas", scene).AddComponent<RecordingLevelUI>();
    auto& level = StartLevel();
    ASSERT_EQ(level.LevelUI(), &ui);
    // These three calls are the whole of what the level asks of its HUD at the start, in this
    // order.
    EXPECT_EQ(ui.Calls, (std::vector<std::string>{"stars init 0.000000", "hide complete", "hide next"}));

    // The two sources disagree on purpose: the bar gives 0.7 * 3 = 2.1, so 2 stars, while the
    // stage's 1.0 would give 3.
    ui.Progress = 0.7f;
    Stage().Progress = 1.0f;
    level.CompleteStage(Stage());
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    EXPECT_EQ(_flow->Completions.front().QualityStars, 2) << "the stars bar's progress counts, not the stage's";
    EXPECT_FLOAT_EQ(_flow->Completions.front().Progress, 0.7f);
}

TEST_F(LevelTest, TheLevelHudKnowsItsLevelAndWithoutAStarsBarTheStageProgressCounts) {
    auto& scene = Platform::SceneManager::CreateScene("room_7");
    auto& hud = GameObject::Create("LevelCanvas", scene).AddComponent<Game::LevelUI>();
    // Set before the level starts, since the level asks for its mission index by scene name.
    Level::SetHandlers({.MissionIndexOfScene = [](const std::string&) { return 1; }});
    auto& level = StartLevel();
    ASSERT_NE(level.LevelUI(), nullptr);
    EXPECT_EQ(hud.GetLevel(), &level);
    EXPECT_EQ(level.HudMissionIndex(), 1);
    EXPECT_NE(level.HudRoomCamera(), nullptr);
    // No value is different from 0: it tells the level to fall back on the stage's progress, and
    // 0.7 * 3 = 2.1 then gives 2 stars.
    EXPECT_EQ(level.LevelUI()->StarsProgress(), std::nullopt) << "no stars bar in this HUD";
    Stage().Progress = 0.7f;
    level.CompleteStage(Stage());
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    EXPECT_EQ(_flow->Completions.front().QualityStars, 2);
}

TEST_F(LevelTest, WithoutAHudInItsSceneTheLevelMakesOneFromTheLevelCanvasTemplate) {
    // The builder makes the template's content when the path is requested. Without it there would
    // be no HUD to copy.
    Platform::Assets::SceneObjectResources::RegisterBuilder(Game::GameHudManager::LevelCanvasPath,
                                                            [](GameObject& root) { root.AddComponent<RecordingLevelUI>(); });
    // The level gets its HUD through this manager, so it must exist before the level starts.
    GameObject::Create("GameHud").AddComponent<Game::GameHudManager>();
    ASSERT_NE(Game::GameHudManager::Instance(), nullptr);
    auto& level = StartLevel();
    auto* ui = dynamic_cast<RecordingLevelUI*>(level.LevelUI());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(&ui->GetGameObject().GetScene(), &level.GetGameObject().GetScene()) << "the copy belongs to the level's scene";
    EXPECT_EQ(ui->GetGameObject().Name(), "LevelCanvas(Clone)");
    // The first call on the copy is the star setup, so the level drives the copy and the template
    // was left untouched before it.
    EXPECT_EQ(ui->Calls.front(), "stars init 0.000000");
}

TEST_F(LevelTest, TheEmptyStageCompletesOnDemandWithFullStars) {
    // Registering comes first, because the scene can be loaded by name only once it is known.
    Game::LevelScenes::RegisterEmptyTestLevel();
    Platform::SceneManager::LoadScene(Game::LevelScenes::EmptyTestLevel);
    RunFrames(1);
    auto* level = Level::Current();
    ASSERT_NE(level, nullptr);
    auto* stage = level->GetStage<Game::EmptyStage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsRunning());
    // Called through the interface, which is how the game controller reaches the level.
    Game::ILevelScene* scene = level;
    EXPECT_TRUE(scene->TryCompleteOnDemand());
    // The result is still a frame away, yet the second request is refused, so the level must note
    // its completion at once.
    EXPECT_FALSE(scene->TryCompleteOnDemand()) << "already completing";
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    EXPECT_EQ(_flow->Completions.front().QualityStars, 3) << "without a HUD the stage's own progress counts";
    EXPECT_EQ(SentMatching("trackLevelStarted").size(), 1u);
    EXPECT_EQ(SentMatching("trackLevelCompleted").size(), 1u);
}

TEST_F(LevelTest, TheLevelIsItsInputsCurrentLevelAndSwitchesItsInputControllerOffAtCompletion) {
    Game::LevelScenes::RegisterEmptyTestLevel();
    Platform::SceneManager::LoadScene(Game::LevelScenes::EmptyTestLevel);
    RunFrames(1);
    auto* level = Level::Current();
    ASSERT_NE(level, nullptr);
    // The input code knows the level only through this interface, and it must be the same object
    // as Level::Current().
    EXPECT_EQ(Game::IInputLevel::Current(), level);
    EXPECT_EQ(Game::IInputLevel::Current()->RoomCamera(), level->GetRoomCamera());
    EXPECT_FALSE(Game::IInputLevel::Current()->AllowRemoveStuffWithTapAndHold()) << "a line level";
    auto* input = level->UserInput();
    ASSERT_NE(input, nullptr) << "taken from the level's object";
    // The controller and the level must share one camera, or gestures would move a view the player
    // does not see.
    EXPECT_EQ(input->RoomCamera(), level->GetRoomCamera());
    EXPECT_TRUE(input->Enabled());

    // The input's development shortcut reaches the stage, and completion switches input off.
    Game::IInputLevel::Current()->ForDebugConsole_TryToAutoComplete(Platform::KeyCode::Space, false);
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    // Both switches are checked: the controller component itself, and the level's own answer to
    // whether input is allowed.
    EXPECT_FALSE(input->Enabled());
    EXPECT_FALSE(level->IsUserInputEnable());

    // The unload is finished by later frames, so two are run before the pointer is checked. The
    // returned handle is not needed.
    [[maybe_unused]] auto unload = Platform::SceneManager::UnloadSceneAsync(level->GetGameObject().GetScene());
    RunFrames(2);
    EXPECT_EQ(Game::IInputLevel::Current(), nullptr);
}

// Tried as a new user would, on the shipped empty test level: a finger pans the room camera and
// it glides on after release; two fingers pinch it past its closest zoom and it springs back.
TEST_F(LevelTest, OnTheTestLevelAFingerPansTheRoomAndTwoFingersPinchItWithinItsLimits) {
    // Gesture distances are in screen pixels, so the size is fixed to make the drags below mean
    // the same on every run.
    Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    Game::LevelScenes::RegisterEmptyTestLevel();
    Platform::SceneManager::LoadScene(Game::LevelScenes::EmptyTestLevel);
    RunFrames(2);
    auto* level = Level::Current();
    ASSERT_NE(level, nullptr);
    auto* room = level->GetRoomCamera();
    ASSERT_NE(room, nullptr);
    // One call is one frame of 20 ms with exactly the given fingers on the screen.
    const auto frame = [&](std::vector<Platform::Touch> touches) {
        Platform::Input::SetTouches(std::move(touches));
        Advance(20);
    };
    const Platform::Vector2 centre{540, 960};
    frame({{0, centre, Platform::TouchPhase::Began}});
    // Ten steps of 10 pixels to the left make a drag of 100, and the camera's offset grows to the
    // right.
    for (int i = 1; i <= 10; ++i) frame({{0, centre + Platform::Vector2(-10.0f * i, 0), Platform::TouchPhase::Moved}});
    const float panned = room->TotalOffset().x;
    EXPECT_GT(panned, 0.0f) << "the room follows the finger";
    // The finger is lifted where it last was, so the gliding that follows comes from the earlier
    // movement and not from a jump at release.
    frame({{0, centre + Platform::Vector2(-100, 0), Platform::TouchPhase::Ended}});
    Platform::Input::SetTouches({});
    for (int i = 0; i < 5; ++i) Advance(20);
    EXPECT_GT(room->TotalOffset().x, panned) << "it glides on after release";
    // 150 frames are 3 seconds, enough for the glide to run out before the pinch begins.
    for (int i = 0; i < 150; ++i) Advance(20);

    // The fingers start 100 pixels apart and move 400 each, ending 900 apart at x = 90 and x =
    // 990, still on the 1080 wide screen.
    const Platform::Vector2 a = centre - Platform::Vector2(50, 0), b = centre + Platform::Vector2(50, 0);
    frame({{0, a, Platform::TouchPhase::Began}});
    // The second finger lands a frame after the first, so the gesture must turn from a possible
    // pan into a pinch.
    frame({{0, a, Platform::TouchPhase::Stationary}, {1, b, Platform::TouchPhase::Began}});
    for (int i = 1; i <= 10; ++i)
        frame({{0, a - Platform::Vector2(40.0f * i, 0), Platform::TouchPhase::Moved},
               {1, b + Platform::Vector2(40.0f * i, 0), Platform::TouchPhase::Moved}});
    EXPECT_LT(room->OrthographicSize(), room->MinOrtoSize()) << "held a little past the closest zoom";
    // The fingers leave one after the other, so a single finger remains for a moment without its
    // movement counting as a new drag.
    frame({{0, a - Platform::Vector2(400, 0), Platform::TouchPhase::Moved}, {1, b + Platform::Vector2(400, 0), Platform::TouchPhase::Ended}});
    frame({{0, a - Platform::Vector2(400, 0), Platform::TouchPhase::Ended}});
    Platform::Input::SetTouches({});
    // 2 seconds for the zoom to return. While the fingers were down it was allowed below the
    // minimum size.
    for (int i = 0; i < 100; ++i) Advance(20);
    EXPECT_FLOAT_EQ(room->MinOrtoSize(), room->OrthographicSize()) << "sprung back to the limit";
    // Input is shared by all tests, so the touches must not stay behind.
    Platform::Input::Reset();
}

TEST_F(LevelTest, ARestartTakesBackEveryCurrencyEarnedInTheStage) {
    // The balances stand for money that already includes the earnings: 500 - 120 = 380 and 20 - 5
    // = 15.
    Save()->SetBucks(500, "test");
    Save()->SetGems(20, "test");
    auto& level = StartLevel();
    level.SaveData()->PlayData.AddGameplayEarnedCurrency("Stage", Game::Currency::Bucks, 120);
    level.SaveData()->PlayData.AddGameplayEarnedCurrency("Stage", Game::Currency::Gems, 5);
    // Booked under a different name than the stage, so the restart must leave it alone. Otherwise
    // the gems would end at 8.
    level.SaveData()->PlayData.AddGameplayEarnedCurrency("OtherRoom", Game::Currency::Gems, 7);
    // Taking back a negative amount would add keys, so the balance has to stay at 0.
    level.SaveData()->PlayData.AddGameplayEarnedCurrency("Stage", Game::Currency::Keys, -4);
    std::vector<std::string> placements;
    // Counts the changes by their reason: one for bucks and one for gems. The damaged keys entry
    // causes none.
    auto subscription = Save()->CurrencyChanged.Subscribe(
        [&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) { placements.push_back(placement); });

    level.OnExitLevelFromSettingScreen(true);
    EXPECT_EQ(Save()->GetBucks(), 380);
    EXPECT_EQ(Save()->GetGems(), 15) << "another room's earnings stay";
    EXPECT_EQ(Save()->GetKeys(), 0) << "a damaged negative amount pays nothing out";
    EXPECT_EQ(placements, (std::vector<std::string>{"level_restart", "level_restart"}));

    // The first restart used up the earnings, so this one changes no balance, yet it is still
    // reported as a failure.
    level.OnExitLevelFromSettingScreen(true);
    EXPECT_EQ(Save()->GetBucks(), 380) << "what was taken back is not taken twice";
    EXPECT_EQ(SentMatching("trackLevelFailed").size(), 2u);
}

TEST_F(LevelTest, AnExitWithoutRestartOrAHouseLevelRestartTakesBackNothing) {
    const struct {
        const char* name;
        bool house;
        bool restart;
        std::size_t failedEvents;
    } cases[] = {{"exit", false, false, 0}, {"house level restart", true, true, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Save()->SetBucks(500, "test");
        // The cast gives both branches the type Level&, without which the conditional would not
        // yield a common reference.
        Level& level = row.house ? static_cast<Level&>(StartLevel<HouseLevel>()) : StartLevel();
        level.SaveData()->PlayData.AddGameplayEarnedCurrency("Stage", Game::Currency::Bucks, 120);
        level.OnExitLevelFromSettingScreen(row.restart);
        EXPECT_EQ(Save()->GetBucks(), 500);
        EXPECT_EQ(SentMatching("trackLevelFailed").size(), row.failedEvents);
        Unload();
        RunFrames(1);
    }
}

TEST_F(LevelTest, ReportsPlayTimeInWholeSecondsRoundedHalfToEven) {
    const struct {
        float playTime;
        // The name is included in the search text, so a matching number in some other field cannot
        // pass for the time.
        const char* time;
    } cases[] = {{12.5f, R"("time":12)"}, {13.5f, R"("time":14)"}, {12.49f, R"("time":12)"}};
    Save()->SetGems(3, "test");
    auto& level = StartLevel();
    std::size_t sent = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.time);
        // No frame runs between this line and the report, so the level's clock cannot add to the
        // value.
        level.SaveData()->PlayData.PlayTime = row.playTime;
        level.OnExitLevelFromSettingScreen(true);
        const auto failed = SentMatching("trackLevelFailed");
        // Each exit adds one event, so the newest is at the back and the count grows by one per
        // case.
        ASSERT_EQ(failed.size(), ++sent) << "the journal keeps every call since start-up";
        EXPECT_NE(failed.back().find(row.time), std::string::npos) << failed.back();
        EXPECT_NE(failed.back().find(R"("hard_currency":3)"), std::string::npos) << failed.back();
        EXPECT_NE(failed.back().find(R"("stars_achieved":0,"spent_balance":0)"), std::string::npos) << failed.back();
    }
}

TEST_F(LevelTest, HouseLevelsSendNoLevelEvents) {
    auto& level = StartLevel<HouseLevel>();
    level.OnExitLevelFromSettingScreen(true);
    // The result still reaches the game flow, only marked not to be shown, whereas CompleteStage()
    // marks its result for showing.
    level.CompleteLevelWithoutUI();
    RunFrames(1);
    ASSERT_EQ(_flow->Completions.size(), 1u);
    EXPECT_FALSE(_flow->Completions.front().IsLinearLevel);
    EXPECT_FALSE(_flow->Completions.front().ShowResult);
    // Covers a start, a failed try and a completion in one run, so none of the three may be sent
    // for a house.
    for (const char* event : {"trackLevelStarted", "trackLevelCompleted", "trackLevelFailed"}) {
        SCOPED_TRACE(event);
        EXPECT_TRUE(SentMatching(event).empty());
    }
}

TEST_F(LevelTest, TheStartedEventCarriesTheSaveFactsAsIndentedJson) {
    // The facts are read when the level starts, so the save is filled before StartLevel().
    Save()->SetGems(7, "test");
    Save()->SetBucks(250, "test");
    Save()->CompletedLevelsCount = 4;
    Save()->LevelSource = "map";
    Sent();
    StartLevel();
    const auto started = SentMatching("trackLevelStarted");
    ASSERT_EQ(started.size(), 1u);
    // With 4 levels completed, the one being started is number 5.
    EXPECT_EQ(started.front().rfind("trackLevelStarted(5, 0, 0, ", 0), 0u) << started.front();
    // Compared as text, so the order of the keys, the two-space indent and "0.0" for the energy
    // all count.
    const std::string expected =
        "{\n  \"source\": \"map\",\n  \"hard_currency\": 7,\n  \"soft_currency\": 250,\n  \"level\": 1,\n"
        "  \"energy_type\": \"\",\n  \"energy\": 0.0\n}";
    EXPECT_NE(started.front().find(expected), std::string::npos) << started.front();
    EXPECT_NE(started.front().find("\"catalog\": {}"), std::string::npos) << started.front();
    EXPECT_NE(started.front().find("room_7"), std::string::npos);
}

TEST_F(LevelTest, ALevelLeftAndEnteredAgainAfterARestartResumesWithoutASecondStartedEvent) {
    auto& first = StartLevel();
    // This is the one exit with a restart, and so the one failed event expected at the end.
    first.OnExitLevelFromSettingScreen(true);
    // The game controller restarts from a fresh record.
    Save()->ClearLevelSave(Game::LevelType::Default);
    Unload();
    RunFrames(1);

    auto& restarted = StartLevel();
    // A mark in the record: it is found again later only if the third start picks up this same
    // record.
    restarted.SaveData()->PlayData.IntDictionary[42] = 1;
    // Leaving without a restart keeps the record, so the next start is a resume.
    restarted.OnExitLevelFromSettingScreen(false);
    Unload();
    RunFrames(1);

    auto& resumed = StartLevel();
    EXPECT_EQ(resumed.SaveData()->PlayData.IntDictionary[42], 1) << "the record resumes";
    // Three starts but two events: the first and the one on the cleared record are fresh, the
    // third resumes.
    EXPECT_EQ(SentMatching("trackLevelStarted").size(), 2u) << "one for the first start, one after the restart";
    EXPECT_EQ(SentMatching("trackLevelFailed").size(), 1u);
}

TEST_F(LevelTest, AppliesTheSavedAmbientOcclusionSettingToTheRoomCamera) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // Set before the level is made and checked without running a frame, so the level must
        // apply it while it is being created.
        Save()->IsSSAOEnabled = enabled;
        MakeLevel();
        EXPECT_EQ(_ambientOcclusion->EffectEnabled(), enabled);
        Unload();
        RunFrames(1);
    }
}

TEST_F(LevelTest, AMissionLevelHasItsFixedBackgroundAndNoDrawnBackgroundIsEleven) {
    // The mission levels' backgrounds by their index in the missions list.
    const char* const missionBackgrounds[] = {"level_bg/08", "level_bg/08", "level_bg/06", "level_bg/07",
                                              "level_bg/13", "level_bg/10", "level_bg/05", "level_bg/09"};
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        // Several seeds show that a mission's background does not depend on the random state.
        for (int seed : {1, 2, 3}) {
            Tovik::Random::InitState(static_cast<std::uint32_t>(seed));
            EXPECT_EQ(Game::LevelBackgroundChoice::Path(Game::LevelBackgroundChoice::Draw(index)), missionBackgrounds[index]);
        }
    }
    // Slots 0 to 13. A number outside them would make at() throw and fail the test.
    std::vector<int> seen(14, 0);
    // A fixed seed makes the 2000 draws the same on every run, so the checks below cannot fail by
    // chance.
    Tovik::Random::InitState(7);
    // An index of -1 means no mission level, which is the case where the background is drawn at
    // random.
    for (int draw = 0; draw < 2000; ++draw) ++seen.at(static_cast<std::size_t>(Game::LevelBackgroundChoice::Draw(-1)));
    EXPECT_EQ(seen[11], 0);
    EXPECT_EQ(seen[0], 0);
    // Every number except 11 must turn up, so no other background is left out by mistake.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) EXPECT_GT(seen[static_cast<std::size_t>(number)], 0) << number;

    // Mission index 3 belongs to "level_bg/07" in the table above, hence the object name
    // "07(Clone)" below.
    Level::SetHandlers({.MissionIndexOfScene = [](const std::string&) { return 3; }});
    auto& level = MakeLevel();
    auto* camera = level.GetRoomCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetGameObject().Find("07(Clone)"), nullptr) << "the background hangs under the room camera";
}

TEST_F(LevelTest, AtItsStartTheCameraIsSetToTheRoomAndZoomedToFitIt) {
    struct Case {
        const char* name;
        bool staticCamera;
    };
    for (const Case& c : {Case{"moving", false}, Case{"fixed", true}}) {
        SCOPED_TRACE(c.name);
        auto& level = MakeLevel();
        auto* room = level.GetGameObject().Find("ROOM");
        ASSERT_NE(room, nullptr);
        // The bounds are added after the level but before its first frame, because the start reads
        // them.
        auto& bounds = room->AddComponent<Game::RoomBounds>();
        auto* camera = level.GetRoomCamera();
        ASSERT_NE(camera, nullptr);
        camera->StaticCamera = c.staticCamera;
        RunFrames(1);
        // Worked out by the camera itself from the same bounds, so the test does not depend on the
        // room's actual size.
        const float fit = camera->GetZoomToFitBB(bounds.Bounds());
        ASSERT_NE(fit, Game::RoomCamera::DefaultOrtoSize) << "the room must not fit the default size by chance";
        // The fixed camera is fitted as well: StaticCamera does not exempt it from the setup at
        // the start.
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), fit);
        EXPECT_EQ(camera->CameraWorldBB().center, bounds.Bounds().center) << "the camera frames the room";
        Unload();
        RunFrames(1);
    }
}

TEST_F(LevelTest, AOneTrackPlaylistIsShuffledNotRepeated) {
    // A single track is listed once although 3 repeats are asked for, and it gets a transition of
    // 1.5.
    const auto one = Game::LevelMusicPlan::For({"a"}, 3);
    EXPECT_EQ(one.Tracks, (std::vector<std::string>{"a"}));
    EXPECT_EQ(one.Order, Tovik::Audio::PlayingOrder::Shuffle);
    EXPECT_EQ(one.Transition, 1.5f);

    // Two tracks with 2 repeats make four entries. The order is then Default, since shuffling
    // would tear the repeats apart.
    const auto looped = Game::LevelMusicPlan::For({"a", "b"}, 2);
    EXPECT_EQ(looped.Order, Tovik::Audio::PlayingOrder::Default);
    EXPECT_EQ(looped.Transition, 0.0f);
    ASSERT_EQ(looped.Tracks.size(), 4u);
    // Repeats stand next to each other, as in a, a, b, b. Which track comes first is left open;
    // the last check only asks that the pairs differ.
    EXPECT_EQ(looped.Tracks[0], looped.Tracks[1]);
    EXPECT_EQ(looped.Tracks[2], looped.Tracks[3]);
    EXPECT_NE(looped.Tracks[0], looped.Tracks[2]);
}

}  // namespace
