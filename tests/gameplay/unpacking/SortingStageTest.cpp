// The sorting stage: its pure rules (camera scale by screen ratio, quality and stars, completion
// delay), then the shipped sorting level as the game starts it: its items made from the library
// (an unknown one left out), the judging of the last snap with reveals 0.2 s apart, completion
// after the sad emojis, an emptied physics container thrown into the stage's trash shelf.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "game/LevelSettings.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/SortingStage.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"
#include "gameplay/unpacking/shelves/ShippedLevelFixture.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "state/GameSettings.h"
#include "state/MissionsSettings.h"

namespace {

using Game::SortingStage;
using Game::Stuff;

// Checks the stage's static rules by plain calls, then plays the shipped sorting level frame by
// frame. For the level tests, the fixture installs a recording game flow, opens the scene, lets a
// hook change the stage, and only then fires the deferred start. Items are moved by freeing their
// old cells and snapping them anew, as a drop would, and the tests read emojis, quality, stars and
// the recorded completion. Times are measured on the frame loop's clock, so delays are compared
// with a small tolerance for whole frames.
TEST(SortingStageRules, TheCameraScalesByTheScreensWidthToHeightRatio) {
    Game::GameSettings settings;
    // The values sit on both sides of each step: size changes between 0.5599 and 0.5625 and again
    // between 0.62 and 0.63, while height drops at the first step and stays at 0.97.
    const struct {
        float ratio, size, height;
    } cases[] = {{0.5f, 1.0f, 1.0f}, {0.5599f, 1.0f, 1.0f}, {0.5625f, 1.075f, 0.97f}, {0.62f, 1.075f, 0.97f}, {0.63f, 1.24f, 0.97f}, {0.75f, 1.24f, 0.97f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const auto scale = SortingStage::CameraScaleForRatio(c.ratio, &settings);
        EXPECT_FLOAT_EQ(c.size, scale.size);
        EXPECT_FLOAT_EQ(c.height, scale.height);
    }
    const auto none = SortingStage::CameraScaleForRatio(0.75f, nullptr);
    EXPECT_EQ(1.0f, none.size) << "without settings the camera stays";
}

// 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38: both land on the even
// neighbour, which neither truncation nor rounding halves up would give for the pair. 0 of 0
// yields 0 instead of a division by zero.
TEST(SortingStageRules, QualityIsTheWellPlacedShareRoundedHalfToEvenAndCompletionWaitsForTheSadEmojis) {
    const struct {
        int well, total;
        float quality;
    } cases[] = {{7, 10, 70.0f}, {9, 10, 90.0f}, {10, 10, 100.0f}, {0, 0, 0.0f}, {1, 8, 12.0f} /* 12.5 */, {3, 8, 38.0f} /* 37.5 */};
    for (const auto& c : cases) EXPECT_EQ(c.quality, SortingStage::QualityFor(c.well, c.total)) << c.well << " of " << c.total;
    // With no sad emoji there is no wait at all, not even the closing half second; with three it
    // is 3 x 0.05 + 0.5 = 0.65.
    EXPECT_FLOAT_EQ(0.0f, SortingStage::CompletionDelay(0));
    EXPECT_FLOAT_EQ(0.65f, SortingStage::CompletionDelay(3));
}

// Stands in for the game around the level: it hands out one level's settings and records
// completions instead of leaving the level, so a test can count them and read their stars.
class SortingLevelFlow final : public Game::ILevelGameFlow {
public:
    explicit SortingLevelFlow(Game::LevelSettings level) : _level(std::move(level)) {}
    // Points into this object, so the flow has to outlive the level's use of it; the fixture holds
    // it in `_flow`.
    const Game::LevelSettings* CurrentLevel() const override { return &_level; }
    void CompleteLevel(const Game::LevelCompletion& completion) override { Completions.push_back(completion); }
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}
    std::vector<Game::LevelCompletion> Completions;

private:
    Game::LevelSettings _level;
};

class ShippedSortingLevelTest : public ShelvesTest::ShippedLevelTest {
protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        Download("Level_Sorting");
        const auto& missions = Game::GameSettings::Instance()->MissionsSettings().PredefinedMissions();
        // Indexes 2 and 3 are read next, so fewer than four missions must stop the set-up here.
        ASSERT_GE(missions.size(), 4u);
        ASSERT_EQ("Level_3", missions[2].config.levelSettings.PredefinedScene);
        ASSERT_EQ("Level_Sorting", missions[3].config.levelSettings.PredefinedScene) << "the mission after Level_3";
        _flow = std::make_shared<SortingLevelFlow>(Game::LevelSettings(
            "Level_Sorting", std::make_shared<const Game::RenovationLevelSettings>(missions[3].config.levelSettings)));
        // Set before any test calls Open, so the level already finds its settings when it starts.
        Game::Level::SetGameFlow(_flow);
    }
    void TearDown() override {
        // The flow is registered through a static call and would carry over into the next test; it
        // is cleared before the base fixture tears the level down.
        Game::Level::SetGameFlow(nullptr);
        ShippedLevelTest::TearDown();
    }

    /// The level loaded; `beforeStart` runs on the stage before it awakes.
    SortingStage* Open(const std::function<void(SortingStage&)>& beforeStart = {}) {
        auto scene = LoadLevelScene("Level_Sorting");
        _started.load = scene.load;
        _started.root = scene.root;
        if (!scene.root) return nullptr;
        _started.level = scene.root->GetComponent<Game::Level>();
        auto* stageObject = scene.root->Find("Stage");
        auto* stage = stageObject ? stageObject->GetComponent<SortingStage>() : nullptr;
        if (stage && beforeStart) beforeStart(*stage);
        // The deferred events run after the hook, which is why an item added there is handled like
        // the level's own.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        return stage;
    }
    /// The item taken off its place and snapped where `snap` says, as a drop ends.
    static void Move(Stuff& item, const std::optional<Game::SnapResult>& snap) {
        ASSERT_TRUE(snap) << item.GetGameObject().Name();
        // The old shelf has to give up the cells first, or it would go on counting an item that
        // now stands elsewhere. An item without a snap or shelf has nothing to free.
        if (const auto& current = item.CurrentSnap(); current && current->shelf) current->shelf->FreeCells(*current, &item);
        item.GetGameObject().SetParent(nullptr, true);
        ASSERT_TRUE(item.SnapToResult(snap));
    }
    static Game::GridShelf* Floor(Platform::GameObject& root) {
        auto* floor = root.Find("ROOM/shelfs/floor");
        return floor ? floor->GetComponent<Game::GridShelf>() : nullptr;
    }
    /// Every line item but the last `bad` goes to a valid place; those go onto the floor, where
    /// they are not allowed.
    void PlaceLine(SortingStage& stage, int bad) {
        // Works on a copy of the list, so the loop keeps its order and length while items leave
        // the line.
        auto lineItems = stage.LineStuff();
        auto* floor = Floor(*_started.root);
        ASSERT_TRUE(floor);
        for (std::size_t i = 0; i < lineItems.size(); ++i) {
            auto& item = *lineItems[i];
            SCOPED_TRACE(item.GetGameObject().Name());
            // With ten items and `bad` 3, indexes 7, 8 and 9 go to the floor. The comparison is
            // done in int, since an unsigned subtraction would wrap if `bad` exceeded the number
            // of items. The misplaced items come last, so with any of them the final snap is a bad
            // one.
            if (static_cast<int>(i) >= static_cast<int>(lineItems.size()) - bad)
                Move(item, floor->FindHintSnapping(item, false, true));
            else
                Move(item, item.TargetPlaces().FindValidSnap(item, false, false));
            RunFrames(1);
        }
    }
    // Game time, which moves only as frames are run.
    double Now() const { return Platform::FrameLoop::Instance().Time(); }

    StartedLevel _started;
    std::shared_ptr<SortingLevelFlow> _flow;
};

TEST_F(ShippedSortingLevelTest, ItsItemsComeFromTheLibraryAnUnknownOneIsLeftOutAndTheFixedOnesStandOnShelves) {
    // Capturing starts before Open, since the message about the unknown item is logged during the
    // level's start.
    Platform::ConsoleCapture console;
    // The extra entry has a valid parent but an unknown id, so the id alone is the reason it is
    // dropped. The counts of 10 and 12 below then show that the rest of the list is still made.
    auto* stage = Open([](SortingStage& s) { s._items.push_back({.Guid = "no_such_item", .Name = "ghost", .Parent = s._static}); });
    ASSERT_TRUE(stage);
    EXPECT_EQ(1u, console.Count("the item 'ghost' names no known item 'no_such_item'; it is left out"));
    EXPECT_EQ(10u, stage->LineStuff().size());
    EXPECT_EQ(12u, stage->AllStuff().size()) << "the line's ten and the two placed in advance";
    ASSERT_TRUE(stage->Trash());
    EXPECT_EQ(SortingStage::TrashShelfName, stage->Trash()->GetGameObject().Name());
    for (auto* item : stage->AllStuff()) {
        SCOPED_TRACE(item->GetGameObject().Name());
        EXPECT_TRUE(item->IsSnapped()) << "on the line or on a shelf";
    }
    for (const char* fixed : {"tech_radio_01", "plant_06"}) {
        const auto& all = stage->AllStuff();
        const auto found = std::find_if(all.begin(), all.end(), [&](Stuff* item) { return item->GetGameObject().Name() == fixed; });
        ASSERT_NE(all.end(), found) << fixed;
        EXPECT_TRUE((*found)->IsOnValidPlace()) << fixed << " snapped onto the closest shelf at the run";
        // Being snapped is also true of items on the line, so the parent is checked to tell that
        // these two stand on a shelf instead.
        EXPECT_EQ(nullptr, (*found)->GetTransform().Parent()->GetGameObject().GetComponent<Game::StuffLine>());
    }
    // Zero although two fixed items already stand well: progress counts only items that came from
    // the line.
    EXPECT_FLOAT_EQ(0.0f, stage->CalculateStageProgress());
    EXPECT_EQ(Game::GestureState::Impossible, _started.level->UserInput()->DragInvalidStuff.State()) << "dragging invalid items is on";
    EXPECT_EQ(0, console.Count("names no object of the level"));
}

TEST_F(ShippedSortingLevelTest, TheLastSnapRevealsNewlyInvalidItemsAFifthOfASecondApart) {
    auto* stage = Open();
    ASSERT_TRUE(stage);
    std::vector<std::pair<std::string, double>> sad;
    auto shown = stage->EmojiShown.Subscribe([&](Stuff& item, bool good) {
        if (!good) sad.emplace_back(item.GetGameObject().Name(), Now());
    });
    PlaceLine(*stage, 4);
    ASSERT_TRUE(stage->_stuffLine->IsEmpty());
    // Read one frame after the last snap, as PlaceLine ends with a frame; the tolerance of 0.03
    // takes up that difference.
    const double last = Now();
    for (int i = 0; i < 50; ++i) RunFrames(1);
    ASSERT_EQ(4u, sad.size());
    for (std::size_t i = 0; i < sad.size(); ++i) {
        SCOPED_TRACE(sad[i].first);
        EXPECT_NEAR(0.2 * static_cast<double>(i), sad[i].second - last, 0.03);
    }
    for (auto* item : stage->LineStuff()) EXPECT_EQ(!item->IsOnValidPlace(), item->ShownAsInvalid()) << item->GetGameObject().Name();
    EXPECT_FLOAT_EQ(0.6f, stage->CalculateStageProgress()) << "six of ten left the line onto a valid place";
    // Judged again: an item already shown invalid gets no second sad emoji.
    stage->ValidateVisibleStuff(nullptr);
    for (int i = 0; i < 50; ++i) RunFrames(1);
    EXPECT_EQ(4u, sad.size());
}

TEST_F(ShippedSortingLevelTest, CompleteJudgesEveryItemAndCompletesAfterTheSadEmojisWithItsStars) {
    auto* stage = Open();
    ASSERT_TRUE(stage);
    PlaceLine(*stage, 3);
    // Lets the reveals started by the last snap run out, so the time measured from the press
    // belongs to completion alone.
    for (int i = 0; i < 50; ++i) RunFrames(1);
    const double pressed = Now();
    stage->CompleteStage();
    // The two items placed in advance count too: 10 + 2 = 12, less the 3 on the floor, gives 9 of
    // 12.
    EXPECT_EQ(75.0f, stage->QualityPercent()) << "9 of the 12 items placed well";
    EXPECT_EQ(2, stage->GetStarsCount());
    EXPECT_TRUE(stage->CompletionPending());
    while (stage->CompletionPending() && Now() - pressed < 5.0) RunFrames(1);
    EXPECT_NEAR(0.65, Now() - pressed, 0.03) << "three sad emojis 0.05 s apart, then half a second";
    // The flow hears of the completion some time after the pending state ends, so the loop waits
    // for the record itself, for at most 600 frames.
    for (int i = 0; i < 600 && _flow->Completions.empty(); ++i) RunFrames(1);
    ASSERT_EQ(1u, _flow->Completions.size());
    EXPECT_EQ(2, _flow->Completions.front().QualityStars);
    for (auto* item : stage->AllStuff()) EXPECT_FALSE(item->ShownAsInvalid()) << item->GetGameObject().Name() << " shown valid again";
}

// Two snaps tell the cases apart: the first moves an unrelated item while the crate is still full,
// the second takes out the held item. The carrier itself is not moved by the test, so its arrival
// in the trash is the stage's doing.
TEST_F(ShippedSortingLevelTest, AnEmptiedPhysicsContainerGoesToTheStagesTrashShelfAtTheNextSnap) {
    auto* stage = Open();
    ASSERT_TRUE(stage);
    // The first line item carries a box that holds the second.
    const auto line = stage->LineStuff();
    auto& carrier = *line[0];
    auto& held = *line[1];
    auto& crate = carrier.GetGameObject().CreateChild("crate");
    crate.AddComponent<Game::PhysicsContainerShelf>();
    held.GetGameObject().SetParent(&crate, true);
    // Called once the crate and its content are in place, so the stage meets the carrier as a
    // filled container.
    stage->WasLoadedFromSave(true);
    // An unsnapped carrier gives false. The trash is cast to IShelf because the snap stores its
    // shelf as that base type.
    const auto inTrash = [&] { return carrier.CurrentSnap() && carrier.CurrentSnap()->shelf == static_cast<Game::IShelf*>(stage->Trash()); };

    Move(*line[2], line[2]->TargetPlaces().FindValidSnap(*line[2], false, false));
    RunFrames(1);
    EXPECT_FALSE(inTrash()) << "the box still holds an item";
    // Move detaches the held item from the crate before snapping it, so the crate is already empty
    // when the stage reacts to this snap.
    Move(held, held.TargetPlaces().FindValidSnap(held, false, false));
    RunFrames(1);
    EXPECT_TRUE(inTrash()) << "emptied by that snap";
    EXPECT_EQ(&stage->Trash()->GetGameObject(), carrier.GetGameObject().Parent());
}

}  // namespace
