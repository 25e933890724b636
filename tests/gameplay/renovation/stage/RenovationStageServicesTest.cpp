// The renovation stage's services over a small room: recycling resources and the free gem, the
// room's analytics chunks, automatic hints and the boosters, the house-room figures, the
// before-and-after replay that ends in the level's completion, and the furniture sale.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/EconomyLinks.h"
#include "economy/IRecycling.h"
#include "framework/records/WenGameSettings.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/WaitAllFurnitureSold.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/render/Renderer.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::Currency;
using Game::RenovationStage;
using Chunk = RenovationStage::HouseRoomAnalitycsChunks;
using Type = Game::RenovationTaskType;
using Platform::GameObject;

/// Answers the stage's recycling questions and records what it is given.
class FakeRecycling final : public Game::IRecycling {
public:
    std::int32_t CompletedOrdersCount() const override { return 0; }
    std::int32_t CompletedPredefinedOrdersCount() const override { return 0; }
    std::int32_t GetPredefinedRecyclingOrdersCount() const override { return 0; }
    std::int32_t GetRecyclingObjectsCount(Game::RecyclingObjectState, const StateComparison&) const override { return 0; }
    void UnlockRecyclingObject(const std::string&) override {}
    std::int32_t GetAvailableRecyclingObjectsCount() const override { return available; }
    // The position is dropped, so the comparisons in the tests cover the currency, the amount and
    // the placement.
    void AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2, const std::string& placement) override {
        added.push_back({currency, diff, placement});
    }
    bool IsFreeGemRewardClaimed() const override { return claimed; }
    // Changes the same flag that IsFreeGemRewardClaimed returns, so the stage sees its own claim
    // on the next question.
    void SetFreeGemRewardClaimed() override { claimed = true; }
    void TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>&, const std::string&) override {}

    struct Added {
        Currency currency;
        std::int32_t diff;
        std::string placement;
        // Lets a test compare the whole recorded vector with the expected one in a single check.
        friend bool operator==(const Added&, const Added&) = default;
    };
    std::int32_t available = 0;
    bool claimed = false;
    std::vector<Added> added;
};

/// A level whose save record is the test's own.
class ServicesLevel : public Game::Level {
public:
    // The stage works on this record through GetLevelSaveData, so a test can prepare play data
    // here and read back what the stage saved.
    Game::LevelData record;

protected:
    Game::LevelData* GetLevelSaveData() override { return &record; }
};

/// A house room's decoration with a settable number of boxes.
class ProbeDecoration final : public Game::AbstractRenovationObject, public Game::IHouseRoomDecoration {
public:
    // The decoration is never finished, whatever its box counts say.
    bool IsCompleted() const override { return false; }
    bool NeedsUserConfirmation() const override { return false; }
    void AutoComplete(Platform::KeyCode) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }
    std::int32_t GetCompletedBoxesCount() const override { return completedBoxes; }
    // This value and the next differ, so a stage that mixed up the two figures would be noticed.
    float DecorationProgress() const override { return 0.5f; }
    float DecorationExtraProgress() const override { return 0.25f; }
    std::int32_t BoxSlots() const override { return 10; }
    std::int32_t BoxesCount() const override { return boxes; }
    // The count depends on the index, so a result names the box it came from: the first has 10
    // items and the second 11. An index past the boxes made so far gives 0.
    std::int32_t BoxItemsCount(std::int32_t index) const override { return index < boxes ? 10 + index : 0; }
    void AddBox(Game::DecorationBox&) override { ++boxes; }

    std::int32_t boxes = 0;
    std::int32_t completedBoxes = 0;
};

/// A stain that may show an automatic hint, and says so until told otherwise.
class HintProbe final : public Game::RemovableStain {
public:
    bool AllowAutohint() const override { return true; }
    bool CanShowHint() const override { return true; }
    bool CanSkip() const override { return false; }
    bool IsHintShown() const override { return shown; }
    // The hint stays up until the test clears the flag. The argument is kept too, since it
    // separates an automatic hint from one the player asked for with a booster.
    void ShowHint(bool autohint) override {
        shown = true;
        hints.push_back(autohint);
    }
    /// A useful action of the player on it.
    void Act() { RaiseGoodUserActionEvent(); }
    bool shown = false;
    std::vector<bool> hints;
};

/// Replay log lines: "<frame> start|end <name>".
std::vector<std::string>& ReplayLog() {
    // One log for all replays, so their lines stand in the order in which they happened even when
    // several run side by side. MakeRoom empties it, which keeps the cases of one test apart.
    static std::vector<std::string> log;
    return log;
}

// Builds a replay that wants the given number of calls. It returns true while it has more to do
// and false on its last call. With 3 frames, started in frame 100 and called once a frame, it logs
// "100 start w1" and "102 end w1"; with 1 it logs both lines in the same call.
std::function<bool()> LoggedReplay(const std::string& name, int frames) {
    // The counter lives inside the lambda, hence mutable, and each replay gets its own.
    return [name, frames, calls = 0]() mutable {
        const auto frame = std::to_string(Platform::FrameLoop::Instance().FrameCount());
        if (calls == 0) ReplayLog().push_back(frame + " start " + name);
        if (++calls < frames) return true;
        ReplayLog().push_back(frame + " end " + name);
        return false;
    };
}

// Walls take 3 calls, floors 2 and pins 1. The walls are the longest, so when they run beside the
// floor they are still going after the floor and the pin have ended, and the log shows the
// overlap.
class ReplayWall final : public Game::RedecorWall {
public:
    std::function<bool()> Replay() override { return LoggedReplay(Name(), 3); }
};
class ReplayFloor final : public Game::RedecorFloor {
public:
    std::function<bool()> Replay() override { return LoggedReplay(Name(), 2); }
};
class ReplayPin final : public Game::RenovationPlaceholder {
public:
    std::function<bool()> Replay() override { return LoggedReplay(Name(), 1); }
};

class RecordingFlow final : public Game::ILevelGameFlow {
public:
    const Game::LevelSettings* CurrentLevel() const override { return nullptr; }
    // Counts instead of completing anything, so a test can tell one completion from none or from
    // two.
    void CompleteLevel(const Game::LevelCompletion&) override { ++completions; }
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}
    int completions = 0;
};

// Does nothing; being registered as an open screen is enough to hold back the automatic hints.
class TestScreen final : public Wendax::IUIScreen {
public:
    int Order() const override { return 0; }
    void SetOrder(int) override {}
    float PlaneDistance() const override { return 1.0f; }
    void SetPlaneDistance(float) override {}
};

class VisibleTutorial final : public Game::ITutorialFlow {
public:
    void HideAll() override {}
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    bool SomeTutorialIsVisible() const override { return visible; }
    // Set directly by the hint test to stand for a tutorial on screen.
    bool visible = false;
};

class StageServicesTest : public TestSupport::FrameLoopTest {
protected:
    // The save data, the recycling link and the game flow are in place before the room is made, so
    // the stage finds them from the start.
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Game::EconomyLinks::Subsystems links;
        links.Recycling = recycling;
        Game::EconomyLinks::Install(links);
        Game::Level::SetGameFlow(flow);
        MakeRoom();
    }
    /// A level with an empty stage "Room" (an earlier one goes).
    void MakeRoom() {
        // Destroys at once rather than later, so the old level and its stage are gone before the
        // new ones are created. The raw pointers to them are then replaced below.
        if (root) Platform::Object::DestroyImmediate(root);
        root = &GameObject::Create("Level");
        level = &root->AddComponent<ServicesLevel>();
        // This name is also the key under which the tests look up the currency earned in the room.
        auto& stageObject = GameObject::Create("Room");
        stageObject.GetTransform().SetParent(&root->GetTransform());
        stage = &stageObject.AddComponent<RenovationStage>();
        ReplayLog().clear();
    }
    void TearDown() override {
        // The links are global, so they are cleared here to keep this test's fakes out of the next
        // one.
        Game::EconomyLinks::Reset();
        Game::GameFlowLinks::Reset();
        FrameLoopTest::TearDown();
    }

    // Puts the component on a new object of its own under the stage. Call it before Start, since
    // the stage gathers its pieces there. A piece completed between the two calls counts as done
    // before the stage began.
    template <class T>
    T& Add(const std::string& name) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetParent(&stage->GetTransform());
        return object.AddComponent<T>();
    }

    /// Awake, generation, the save's load, after-load and run, as the level drives them.
    void Start(Type tasks) {
        // The tasks go in first because the calls below build the phases from them. The order of
        // those calls matters as well: the room is generated before the save is applied to it, and
        // it runs last.
        stage->_tasks = tasks;
        level->InitStages();
        stage->GenerateOrLoad(level->record.GenerationData);
        level->LoadLevelFromSave();
        stage->WasLoadedFromSave(true);
        stage->RunStage();
    }
    Game::PlayData& Play() { return level->record.PlayData; }
    // The chunk kept in the save, which is None until the first report. GetHouseRoomActiveStage,
    // by contrast, works out an answer even when none is saved.
    Chunk Saved() { return stage->GetHouseRoomChunkState(); }

    std::shared_ptr<FakeRecycling> recycling = std::make_shared<FakeRecycling>();
    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
    GameObject* root = nullptr;
    ServicesLevel* level = nullptr;
    RenovationStage* stage = nullptr;
};

// What is left, available minus earned, is divided by the steps left plus one, as the current step
// counts too: 10 available, 4 earned and 5 steps left give 6 / 6 = 1. A half goes to the even
// number, so 3.5 becomes 4 and 2.5 becomes 2. A share that rounds to 0 still gives one while fewer
// than 2 were earned; after that a draw decides, with the share as its percentage.
TEST(RecycleResourceAmount, SharesWhatIsLeftOverTheStepsLeft) {
    struct Case {
        const char* name;
        std::int32_t available, earned, stepsLeft;
        bool chance;
        std::int32_t expected;
        std::int32_t askedPercent;  // -1: the chance is not asked
    } cases[] = {
        {"6 / 6", 10, 4, 5, false, 1, -1},
        {"7 / 2 = 3.5 rounds to 4", 10, 3, 1, false, 4, -1},
        {"5 / 2 = 2.5 rounds to even", 7, 2, 1, false, 2, -1},
        {"no recycling object yet still gives one", 0, 9, 4, false, 1, -1},
        {"all earned", 5, 5, 2, true, 0, -1},
        {"more earned than available", 5, 7, 2, true, 0, -1},
        {"0.25 rounds to 0: one while fewer than 2 were earned", 1, 0, 3, false, 1, -1},
        {"0.25 with 1 earned", 2, 1, 3, false, 1, -1},
        {"0.25 with 2 earned: the chance of 25 fails", 3, 2, 3, false, 0, 25},
        {"0.25 with 2 earned: the chance of 25 passes", 3, 2, 3, true, 1, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays at -1 unless the callback runs, so the check below also catches a draw made where
        // the amount was already settled.
        std::int32_t asked = -1;
        const auto amount = RenovationStage::RecycleResourceAmount(c.available, c.earned, c.stepsLeft, [&](std::int32_t percent) {
            asked = percent;
            return c.chance;
        });
        EXPECT_EQ(amount, c.expected);
        EXPECT_EQ(asked, c.askedPercent);
    }
}

TEST_F(StageServicesTest, ARecyclingStepCreditsTheRecyclableShareAndTheRoom) {
    // Five pieces of one part each (the renderer on their own object).
    for (int i = 0; i < 5; ++i) Add<Game::RecycleFurniture>("old_" + std::to_string(i)).GetGameObject().AddComponent<Platform::MeshRenderer>();
    // The pieces are complete with their renderers by now; each counts as one step, which gives
    // the 5 steps left below.
    Start(Type::Trash);
    recycling->available = 10;
    Play().AddGameplayEarnedCurrency("Room", Currency::Paper, 3);
    Play().AddGameplayEarnedCurrency("Room", Currency::Metal, 1);
    Play().AddGameplayEarnedCurrency("Room", Currency::Gems, 7);  // not a recyclable resource
    Play().AddGameplayEarnedCurrency("OtherRoom", Currency::Paper, 9);
    // 3 paper and 1 metal. The 7 gems are left out because they can't be recycled for, and the 9
    // paper because they belong to another room.
    EXPECT_EQ(stage->EarnedRecycleResources(), 4);
    EXPECT_EQ(stage->RecycleStepsLeft(), 5);

    // The amount isn't passed in but worked out: (10 - 4) / (5 + 1) = 1. It goes both to the
    // recycling system and to the room's own tally, where paper rises from 3 to 4.
    stage->AddRecycleResource(Currency::Paper, {1, 1, 1});
    EXPECT_EQ(recycling->added, (std::vector<FakeRecycling::Added>{{Currency::Paper, 1, "recycle_step"}}));
    EXPECT_EQ(Play().GetGameplayEarnedCurrency("Room")[Currency::Paper], 4);
}

// Starting the room marks one piece for the gem. The wardrobe gets the mark although both pieces
// could be recycled.
TEST_F(StageServicesTest, TheFreeGemIsGivenAtMostOncePerLevelSave) {
    auto& animated = Add<Game::AnimatedRecycleFurniture>("wardrobe");
    auto& plain = Add<Game::RecycleFurniture>("chair");
    Start(Type::Trash);
    EXPECT_TRUE(animated.FreeGemReward) << "never claimed: an animated piece takes the mark first";
    EXPECT_FALSE(plain.FreeGemReward);

    auto* player = Game::GameSaveData::Instance();
    // Taken before the gem is given, so the check compares a difference and doesn't depend on what
    // a new save starts with.
    const auto gems = player->GetCurrency(Currency::Gems);
    stage->AddFreeGemWhileRecycling(1, {0, 0, 0});
    // Repeats the call on purpose: the second one must leave the balance and the room's tally as
    // they are.
    stage->AddFreeGemWhileRecycling(1, {0, 0, 0});
    EXPECT_EQ(player->GetCurrency(Currency::Gems), gems + 1);
    // Two marks are set: one in this level's save, and one in the recycling system that outlasts
    // the level.
    EXPECT_TRUE(Play().UserGotFreeGemOnRecycling);
    EXPECT_TRUE(recycling->claimed);
    EXPECT_EQ(Play().GetGameplayEarnedCurrency("Room")[Currency::Gems], 1);
    EXPECT_FALSE(stage->IsFreeGemAvailable()) << "claimed, and this save gave it";
}

TEST_F(StageServicesTest, TheRoomChunksFollowTheOpenListsAndTheDecorationBoxes) {
    auto& trash = Add<Game::TrashBox>("trash");
    auto& trashPackBox = trash.GetGameObject().AddComponent<Game::PackBox>();
    trashPackBox.AddTargetStuff(trash.GetGameObject().CreateChild("item").AddComponent<Game::Stuff>());
    auto& stain = Add<Game::RemovableStain>("stain");
    auto& wall = Add<Game::RedecorWall>("wall");
    auto& pin = Add<Game::RenovationPlaceholder>("pin");
    auto& decoration = Add<ProbeDecoration>("decoration");
    Start(Type::Trash | Type::Stains | Type::Wall_Paint | Type::Furniture);
    ASSERT_EQ(Saved(), Chunk::None);
    // Asking for the active stage names the first open list without saving it, so the first report
    // below still has a change to make.
    EXPECT_EQ(stage->GetHouseRoomActiveStage(), Chunk::Trash_Started) << "none saved";

    struct Step {
        const char* name;
        std::function<void()> act;
        // The finished box count before and after the step. An unpacking is completed when the
        // count passes from its number less one to its number: 0 to 1 for the first box and 1 to 2
        // for the second. A jump from 0 to 2 completes nothing.
        std::int32_t oldBoxes, newBoxes;
        Chunk expected;
    };
    // The rows are one continuous story, not separate cases: each starts from the chunk the row
    // before left in the save. Rows without an action show that a repeated report doesn't move the
    // chunk on by itself.
    const Step steps[] = {
        {"the first report starts the first open list", [] {}, 0, 0, Chunk::Trash_Started},
        {"trash still open", [] {}, 0, 0, Chunk::Trash_Started},
        {"trash done: stains start", [&] { trashPackBox.IsPackedAndRemoved = true; }  /* as the tap on the taped box leaves it */, 0, 0, Chunk::Stains_Started},
        {"stains done: walls and floor start", [&] { stain.AutoComplete(Platform::KeyCode::None); }, 0, 0, Chunk::FloorWall_Started},
        {"walls done: furniture starts", [&] { wall.Complete(); }, 0, 0, Chunk::Furniture_Started},
        {"furniture done", [&] { pin.Complete(); }, 0, 0, Chunk::Furniture_Completed},
        {"no decoration box yet", [] {}, 0, 0, Chunk::Furniture_Completed},
        {"one box: the first unpacking starts", [&] { decoration.boxes = 1; }, 0, 0, Chunk::Unpacking1_Started},
        {"its box not finished", [] {}, 0, 0, Chunk::Unpacking1_Started},
        {"its box finished", [] {}, 0, 1, Chunk::Unpacking1_Completed},
        {"a second box", [&] { decoration.boxes = 2; }, 1, 1, Chunk::Unpacking2_Started},
        {"a count that did not step from 1 to 2", [] {}, 0, 2, Chunk::Unpacking2_Started},
        {"the second finished", [] {}, 1, 2, Chunk::Unpacking2_Completed},
        {"a third box", [&] { decoration.boxes = 3; }, 2, 2, Chunk::Unpacking3_Started},
        {"the third finished", [] {}, 2, 3, Chunk::Unpacking3_Completed},
        {"nothing after the last", [] {}, 2, 3, Chunk::Unpacking3_Completed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The change comes before the report, because the report looks at the lists and boxes as
        // they are at that moment.
        step.act();
        stage->ReportHouseRoomChunkEventIfNeeded(step.oldBoxes, step.newBoxes);
        EXPECT_EQ(Saved(), step.expected);
    }
    // The chunk is stored as its integer, and 14 is the value of the last one reached.
    EXPECT_EQ(Play().IntDictionary[stage->RoomID().HashCode()], 14) << "kept under the room id's hash";
    // The second box has index 1, for which the decoration answers 10 + 1 items.
    EXPECT_EQ(stage->ChunkItemsCount(Chunk::Unpacking2_Started), 11);
    // The wall is the one piece of this phase, as the room has no floor.
    EXPECT_EQ(stage->ChunkItemsCount(Chunk::FloorWall_Started), 1);
}

TEST_F(StageServicesTest, ARoomWithNothingOpenStartsWithTheFirstUnpacking) {
    Add<ProbeDecoration>("decoration");
    Start(Type::None);
    // With no list left to finish, the first report goes straight to the unpacking, even though
    // the decoration has no box yet.
    stage->ReportHouseRoomChunkEventIfNeeded(0, 0);
    EXPECT_EQ(Saved(), Chunk::Unpacking1_Started);
}

TEST_F(StageServicesTest, AutomaticHintsWaitForAnIdlePlayerAndAFreeRoom) {
    auto tutorials = std::make_shared<VisibleTutorial>();
    Game::GameFlowLinks::Subsystems links;
    links.Tutorials = tutorials;
    Game::GameFlowLinks::Install(links);
    auto& probe = Add<HintProbe>("stain");
    // Ten seconds of loop time, given in milliseconds, pass before the room starts, so the clock
    // is well above zero when the waits begin.
    Loop().RunFor(10000.0);
    Start(Type::Stains);
    // Puts the level back at its very start, so the first row falls within the opening 0.25 s in
    // which no hint may show.
    level->TimeSinceLevelStarted = 0.0f;
    TestScreen screen;

    struct Step {
        const char* name;
        std::function<void()> before;
        double seconds;
        // The total number of hints so far, not the number shown in this row.
        std::size_t hints;
        std::function<void()> after;
    };
    const auto nothing = [] {};
    // Time runs on from row to row, so a wait can span two of them: 4.5 s stays under the interval
    // of 5 s, and the 1 s after it makes 5.5 s and lets the hint through. The blocking rows last 6
    // s, long enough for a hint to appear if the block failed.
    const Step steps[] = {
        {"the level's first 0.25 s, even with the hints asked at once", [&] { stage->ShowAutoHintsNow(); }, 0.1, 0, nothing},
        {"past them the asked hint shows at once", [&] { level->TimeSinceLevelStarted = 100.0f; }, 0.05, 1, [&] { probe.shown = false; }},
        {"under 5 s after the last hint", nothing, 4.5, 1, nothing},
        {"a screen is open", [&] { Wendax::UIScreenLayout::AddScreen(screen); }, 6, 1, [&] { Wendax::UIScreenLayout::RemoveScreen(screen); }},
        {"a tutorial shows", [&] { tutorials->visible = true; }, 6, 1, [&] { tutorials->visible = false; }},
        {"an edit is open", [&] { stage->StartObjectEditMode(); }, 6, 1, [&] { stage->EndObjectEditMode(); }},
        {"under 5 s after the edit ended", nothing, 4.5, 1, nothing},
        {"idle for the interval", nothing, 1, 2, nothing},
        {"the hint still shows", nothing, 6, 2, [&] { probe.shown = false; }},
        {"a useful action restarts the wait", [&] { probe.Act(); }, 4.5, 2, nothing},
        {"idle for the rest of the interval", nothing, 1, 3, nothing},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        Loop().RunFor(step.seconds * 1000.0);
        EXPECT_EQ(probe.hints.size(), step.hints);
        // Runs after the check, so a screen, tutorial or edit stays open for the row's whole time.
        // Clearing the shown flag here ends the hint, which would otherwise hold back the next
        // one.
        step.after();
    }
    EXPECT_EQ(probe.hints, (std::vector<bool>{true, true, true})) << "shown as automatic hints";
}

TEST_F(StageServicesTest, BoostersAnswerForTheOpenListsAndNotWhileEditing) {
    auto& probe = Add<HintProbe>("stain");
    Add<Game::RedecorFloor>("floor");
    Start(Type::Stains | Type::Floor);
    EXPECT_TRUE(stage->CanShowHint());
    stage->ShowHint();
    // The recorded false is the autohint argument: a hint from the booster is not an automatic
    // one.
    EXPECT_EQ(probe.hints, (std::vector<bool>{false})) << "the booster's hint moves the camera";
    // An open edit turns off both boosters, though the same stain allowed a hint a moment ago.
    stage->StartObjectEditMode();
    EXPECT_FALSE(stage->CanShowHint());
    EXPECT_FALSE(stage->CanSkipStage());
    stage->EndObjectEditMode();
    // The edit is over, so this answer comes from the open objects themselves: the probe in the
    // first list refuses to be skipped.
    EXPECT_FALSE(stage->CanSkipStage()) << "no open object can be skipped";
}

TEST_F(StageServicesTest, HouseRoomProgressCountsStepsOutsidePredefinedPins) {
    auto& stain = Add<Game::RemovableStain>("stain");
    // Stays dirty throughout, so one stain of two is the most this room reaches.
    Add<Game::RemovableStain>("stain2");
    auto& predefined = Add<Game::RenovationPlaceholder>("predefined");
    // Marks the pin as predefined. If it were counted, one cleaned stain would give 1/3 instead of
    // the 0.5 expected below.
    predefined.PredefinedObjectGuid = "old_sofa_01";
    auto& decoration = Add<ProbeDecoration>("decoration");
    decoration.completedBoxes = 2;
    Start(Type::Stains);
    stage->RecalculateHomeRoomProgress(true);
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 0.0f);
    stain.AutoComplete(Platform::KeyCode::None);
    stage->RecalculateHomeRoomProgress(true);
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 0.5f) << "the predefined pin is left out";
    EXPECT_EQ(stage->CompletedDecorationBoxes(), 2);
    // The decoration's own figures, passed on unchanged and kept apart from the progress in steps.
    EXPECT_FLOAT_EQ(stage->HomeRoomDecorationProgress(), 0.5f);
    EXPECT_FLOAT_EQ(stage->HomeRoomExtraDecorationProgress(), 0.25f);
    // With false the figures here are not taken from the counts: progress is full although one
    // stain is still dirty, and the boxes are 3 although the decoration reports 2.
    stage->RecalculateHomeRoomProgress(false);
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 1.0f);
    EXPECT_EQ(stage->CompletedDecorationBoxes(), 3);
}

TEST_F(StageServicesTest, ARoomWithoutCountedStepsHasFullProgress) {
    Add<ProbeDecoration>("decoration");
    Start(Type::None);
    // The decoration adds no steps, so there is nothing to divide by, and a room without steps
    // counts as finished.
    stage->RecalculateHomeRoomProgress(true);
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 1.0f);
}

TEST_F(StageServicesTest, PinCategoriesAreTheUnfinishedOnesUnlessAtMostOneIsLeft) {
    auto& wall = Add<Game::RedecorWall>("wall");
    auto& floor = Add<Game::RedecorFloor>("floor");
    auto& pin = Add<Game::RenovationPlaceholder>("pin");
    pin._categoryType = Game::RedecorCategoryType::Sofa;
    Add<Game::RemovableStain>("stain");
    Start(Type::None);
    using C = Game::RedecorCategoryType;
    wall.Complete();
    // Two categories are open, which is enough for a choice, so the finished wall is left out. The
    // stain has no category and appears in neither list.
    EXPECT_EQ(stage->CollectPinCategories(), (std::vector<C>{C::Floor, C::Sofa}));
    // Leaves the sofa as the one open category. The answer then widens to all pins, finished ones
    // included.
    floor.Complete();
    EXPECT_EQ(stage->CollectPinCategories(), (std::vector<C>{C::Wall, C::Floor, C::Sofa})) << "one left: all pins";
    EXPECT_EQ(stage->LevelSceneName(), level->LevelSceneName());
}

// The replay's order: phases in order, each object's replay to its end before the next, walls in
// parallel only when walls and an animated floor are both there, 1 s before furniture without an
// animated floor; then the done effect, and the level completes once it has all run.
TEST_F(StageServicesTest, CompleteReplaysThePhasesThenCompletesTheLevel) {
    struct Case {
        const char* name;
        // keepWall is set on the second wall alone; one kept wall is enough to make both run one
        // after the other.
        bool keepWall, withFloor;
        std::vector<std::string> order;
        bool wallsTogether;
        bool waitBeforePin;
    } cases[] = {
        {"walls in parallel with an animated floor", false, true, {"start w1", "start w2", "start floor", "end floor", "start pin", "end pin", "end w1", "end w2"}, true, false},
        {"a kept wall runs the walls one after another", true, true, {"start w1", "end w1", "start w2", "end w2", "start floor", "end floor", "start pin", "end pin"}, false, false},
        {"without a floor the furniture waits 1 s", false, false, {"start w1", "end w1", "start w2", "end w2", "start pin", "end pin"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRoom();
        // The flow is shared by the cases while the room is new for each, so its count has to be
        // cleared by hand.
        flow->completions = 0;
        auto& w1 = Add<ReplayWall>("w1");
        auto& w2 = Add<ReplayWall>("w2");
        w2.KeepPredefinedWall = c.keepWall;
        if (c.withFloor) Add<ReplayFloor>("floor").Complete();
        auto& pin = Add<ReplayPin>("pin");
        w1.Complete();
        w2.Complete();
        pin.Complete();
        // Everything was completed before the start, so no work is open and the test can go
        // directly to the confirm buttons.
        Start(Type::None);
        stage->PressNext();
        ASSERT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Complete);

        stage->PressComplete();
        EXPECT_TRUE(stage->ReplayIsRunning());
        EXPECT_TRUE(stage->CompletionPending());
        // The limit of 400 frames, 8 s of game time, makes a replay that never ends fail the check
        // below instead of hanging the test.
        for (int frame = 0; frame < 400 && stage->ReplayIsRunning(); ++frame) Advance(20);
        EXPECT_FALSE(stage->ReplayIsRunning());
        EXPECT_EQ(flow->completions, 1);

        std::vector<std::string> order;
        std::map<std::string, long> frameOf;
        // Splits a line such as "120 start w1" at its first space into the frame, 120, and the
        // event, "start w1". Each name occurs once in a room, so no entry of the map is
        // overwritten.
        for (const auto& line : ReplayLog()) {
            const auto space = line.find(' ');
            order.push_back(line.substr(space + 1));
            frameOf[line.substr(space + 1)] = std::stol(line.substr(0, space));
        }
        EXPECT_EQ(order, c.order);
        // The order alone can't prove that the walls run together; starting in the same frame
        // does.
        EXPECT_EQ(frameOf["start w1"] == frameOf["start w2"], c.wallsTogether);
        // Frames are 20 ms apart: a 1 s wait is 50 of them.
        const auto gap = frameOf["start pin"] - frameOf[c.withFloor ? "end floor" : "end w2"];
        // The gap is counted from the end of the step before the furniture: the floor if there is
        // one, otherwise the second wall.
        EXPECT_EQ(gap >= 50, c.waitBeforePin) << gap;
    }
}

// A hidden stage runs no routines, and game time does not pass inside a call: what would wait on
// it ends at once instead.
TEST_F(StageServicesTest, OnAHiddenStageTheReplayAndTheDoneEffectEndAtOnceAndTheActionRunsOnce) {
    auto& pin = Add<ReplayPin>("pin");
    pin.Complete();
    Start(Type::None);
    // Hidden after the start, so the stage is fully set up and lacks nothing but the ability to
    // run routines.
    stage->GetGameObject().SetActive(false);
    Platform::Bounds room;
    room.extents = {2, 1, 2};
    stage->ShowDoneFX(room);

    int actions = 0;
    stage->ShowLevelReplay([&] { ++actions; });
    // Checked before a frame has passed: the action must have run by the time the call returns, or
    // the level would never get its completion.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(stage->ReplayIsRunning());
    // A few frames more would reveal a second run of the action or a replay that had been put off.
    RunFrames(3);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(ReplayLog().empty()) << "the room stays as the player finished it";
}

TEST_F(StageServicesTest, TheSaleHoldsTheFirstPhaseUntilEveryMarkedPinIsSold) {
    auto& stain = Add<Game::RemovableStain>("stain");
    auto& first = Add<Game::RenovationPlaceholder>("sofa");
    auto& second = Add<Game::RenovationPlaceholder>("table");
    first.NeedToSell = second.NeedToSell = true;
    Start(Type::Stains | Type::Sell_Furniture | Type::Furniture);
    // The wait for the sale is the last entry of the first list, behind the stain. The cast gives
    // null if something else stands there, and the next line stops the test in that case.
    auto* wait = dynamic_cast<Game::WaitAllFurnitureSold*>(stage->UserControlObjects()[0].back());
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->AllowEdit()) << "never returned by the queries for user-controlled objects";
    // One step for each pin marked for sale.
    EXPECT_EQ(wait->StepsCount(), 2);

    auto* task = stage->GetTask(Type::Sell_Furniture);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Total, 2);
    // The stain is done first, so from here on the sale alone holds the phase back.
    stain.AutoComplete(Platform::KeyCode::None);
    first.SellFurniture(false, false);
    EXPECT_EQ(wait->CompletedStepsCount(), 1);
    EXPECT_EQ(task->Completed, 1);
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0) << "one piece is still to sell";
    second.SellFurniture(false, false);
    EXPECT_TRUE(wait->IsCompleted());
    EXPECT_EQ(task->Completed, 2);
    // The second sale moves the stage on without a press of Next.
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 1);
}

TEST_F(StageServicesTest, AResumePastTheTrashPhaseSellsTheRestAtOnce) {
    auto& sold = Add<Game::RenovationPlaceholder>("sofa");
    auto& unsold = Add<Game::RenovationPlaceholder>("table");
    sold.NeedToSell = unsold.NeedToSell = true;
    sold.WasSold = true;  // restored
    // A finished wall belongs to the phase after the sale, so the stage starts beyond it. With the
    // sale behind it, a piece still marked could no longer be sold by the player, so the start
    // sells it.
    Add<Game::RedecorWall>("wall").Complete();  // the walls were done before the resume
    Start(Type::Sell_Furniture | Type::Wall_Paint);
    EXPECT_TRUE(unsold.WasSold);
    // The wait counts both sales, the restored one and the one just made, and so doesn't hold up a
    // phase that is over.
    EXPECT_TRUE(stage->UserControlObjects()[0].back()->IsCompleted());
}

// Once claimed in an earlier level, the free gem is offered again only to a player with fewer
// gems than the limit; the draw always wins here (a chance of 100 %), so only the limit decides.
TEST_F(StageServicesTest, AClaimedFreeGemIsOfferedAgainOnlyBelowTheGemLimit) {
    // Drops settings read earlier, so that the text registered next is the one the stage uses.
    Wendax::WenGameSettings<>::ResetForTests();
    Platform::Resources::RegisterText("GameSettings", R"({"_recycleSettings": {"FreeGemProbability": 100, "MaxFreeGems": 6}})");
    // Marks the gem as claimed before. Without this the first-claim rule would offer it and the
    // limit would not be tested.
    recycling->claimed = true;
    // The limit is 6 and 5 gems still qualify while 6 do not, so the comparison is strictly less
    // than.
    for (const auto& [gems, offered] : {std::pair{0, true}, std::pair{5, true}, std::pair{6, false}, std::pair{7, false}}) {
        SCOPED_TRACE(std::to_string(gems) + " gems");
        Game::GameSaveData::Instance()->SetCurrency(Currency::Gems, gems, "test");
        EXPECT_EQ(offered, stage->IsFreeGemAvailable());
    }
}

}  // namespace
