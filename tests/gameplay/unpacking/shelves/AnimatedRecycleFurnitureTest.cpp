// Old furniture broken in authored steps: taps closer than a tenth of a second count once; a step
// plays its clip on its own layer, drops its shelf's items, switches its collider off, hides its part
// after its clip and saves the count; the last drops what is left and hides the piece after its
// clip; a load shows the end poses of the done steps with their colliders off and their parts
// gone, dropping and crediting nothing; the hint, the skip and the replay, which ends with the piece
// gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/input/LateClickHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelSaveLoading.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::AnimatedRecycleFurniture;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;

// Builds a small level in memory around one breakable piece and drives it as a player would:
// clicks go through a click handler on a child object, and time moves when a test advances the
// frames. What a step did is then read back from the animation layers, the parts' colliders and
// active flags, the items' parents, the two event counters and the integer stored in the level's
// record. The fixture's raw pointers belong to the latest build, so a test that builds again
// destroys the old root first. A reload carries the record over to a fresh build and runs the
// level's load on it.
class FurnitureLevel : public Game::Level {
public:
    Game::LevelData data;
    // Hands the same in-memory record to whatever saveable asks, so a test can seed or read the
    // stored values directly. The cast is needed because the override is const yet returns a
    // pointer the caller may write through.
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

// Half a second is 25 frames of 20 ms; the waits in the tests are chosen to fall clearly before or
// after this length divided by the playing speed.
constexpr float ClipLength = 0.5f;

class AnimatedRecycleFurnitureTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Build();
    }

    /// A level with a stage holding "old_wardrobe" of `steps` steps: step i plays "break_i"
    /// (0.5 s), switches off the collider of its part "part_i", breaks that part away and, when i
    /// is in `withShelf`,
    /// drops the item "item_i" of its shelf "shelf_i"; "loose" stands on the piece itself.
    void Build(int steps = 3, std::vector<int> withShelf = {0}) {
        root = &GameObject::Create("Level");
        // The tree stays inactive until its steps are listed and its items are placed, so the
        // components wake on a finished piece and not on one with an empty step list.
        root->SetActive(false);
        level = &root->AddComponent<FurnitureLevel>();
        stage = &root->CreateChild("Stage").AddComponent<Game::RenovationStage>();
        stage->_tasks = Game::RenovationTaskType::Trash;
        auto& object = stage->GetGameObject().CreateChild("old_wardrobe");
        object.AddComponent<Platform::Animation>();
        piece = &object.AddComponent<AnimatedRecycleFurniture>();
        object.CreateChild("tap").AddComponent<Game::LateClickHandler>();
        // Build runs more than once in some tests, and the old entries would point into a
        // destroyed tree.
        parts.clear();
        items.clear();
        for (int i = 0; i < steps; ++i) {
            AnimatedRecycleFurniture::BreakStep step;
            // The index in the clip's name lets a test tell from a layer alone which step played
            // there.
            step.Animation = std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{"break_" + std::to_string(i), ClipLength});
            auto& part = object.CreateChild("part_" + std::to_string(i)).AddComponent<Platform::BoxCollider>();
            step.DisableCollider = &part;
            step.BrokenPart = &part.GetGameObject();
            parts.push_back(&part);
            // Items are added just for the steps that have a shelf, so an index into `items` is
            // not a step number: with shelves on steps 0 and 2, items[1] is "item_2". `parts`, in
            // contrast, has one entry per step.
            if (std::find(withShelf.begin(), withShelf.end(), i) != withShelf.end()) {
                // Shelves are stacked by height, step 0 at 0.5 and step 2 at 1.5, so that they do
                // not share a place on the piece.
                auto& shelf = ShelvesTest::MakeGridShelf("shelf_" + std::to_string(i), 4, 2, {}, &object, {0, 0.5f * static_cast<float>(i + 1), 0});
                items.push_back(&ShelvesTest::MakeSizedItem("item_" + std::to_string(i), {0.2f, 0.2f, 0.2f}, {}, &shelf.GetGameObject()));
                step.Shelf = &shelf;
            }
            piece->_steps.push_back(step);
        }
        loose = &ShelvesTest::MakeSizedItem("loose", {0.2f, 0.2f, 0.2f}, {}, &object, {0, 2, 0});
        root->SetActive(true);
        piece->SetStage(stage);
        piece->InitAfterGeneration();
        // The counters restart before the new subscriptions are made, so they count from a fresh
        // piece and events of an earlier build do not leak into a later case.
        steps_ = 0;
        completions = 0;
        stepSubscription = piece->StartRecyclingStep().Subscribe([this](Game::IRenovationObject&) { ++steps_; });
        completedSubscription = piece->OnCompleted().Subscribe([this](Game::IRenovationObject&) { ++completions; });
        level->data.LevelSceneName = level->LevelSceneName();
    }
    /// The level built again on the record of the one before, loaded as a level start does.
    void Reload(int steps = 3, std::vector<int> withShelf = {0}) {
        // The record is a member of the level component, which dies with the root, so it has to be
        // copied out before the tree is destroyed.
        const Game::LevelData kept = level->data;
        Platform::Object::DestroyImmediate(root);
        Build(steps, std::move(withShelf));
        // Put back after Build, because Build creates a new level component with a record of its
        // own. The stored count is found again as long as the rebuilt piece gets the same ID hash
        // as the old one.
        level->data = kept;
        Game::LevelSaveLoading::LoadLevelFromSave(level->data, level->LevelSceneName(), *stage, *root, level->ShelfIndex());
    }
    /// Game time in frames of 20 ms.
    void Wait(int ms) {
        // A time that is not a multiple of 20 is rounded up to whole frames: 50 ms runs three
        // frames, 60 ms.
        for (int t = 0; t < ms; t += 20) Advance(20);
    }
    // Goes through the click handler and not straight to the piece, so the limit on quick taps
    // applies. Two calls with no time between them count as one tap, which is why the tests
    // advance the clock between taps.
    void Tap() { piece->GetGameObject().Find("tap")->GetComponent<Game::LateClickHandler>()->OnClick({}, piece->GetTransform().Position()); }
    Platform::AnimationLayer* Layer(int i) { return piece->AnimationPlayer()->Layer(i); }
    // Reads the part's own flag, not whether it is visible in the scene, so the answer stays
    // meaningful while the whole piece is hidden.
    bool PartShown(int i) const { return parts.at(static_cast<std::size_t>(i))->GetGameObject().ActiveSelf(); }
    std::optional<int> Record() const {
        // An empty result means no record at all, which is different from a stored 0; comparing an
        // empty result with a number fails the check.
        const auto* stored = level->data.PlayData.IntDictionary.TryGetValue(piece->ID().HashCode());
        return stored ? std::optional<int>(*stored) : std::nullopt;
    }

    GameObject* root = nullptr;
    FurnitureLevel* level = nullptr;
    Game::RenovationStage* stage = nullptr;
    AnimatedRecycleFurniture* piece = nullptr;
    std::vector<Platform::BoxCollider*> parts;
    std::vector<Stuff*> items;
    Stuff* loose = nullptr;
    int steps_ = 0;
    int completions = 0;
    Platform::Subscription stepSubscription, completedSubscription;
};

TEST_F(AnimatedRecycleFurnitureTest, TapsCloserThanATenthOfASecondBreakOneStep) {
    struct Case {
        double gapMs;
        // Steps expected to be broken after both taps. The gaps 99 and 100 pin the edge: exactly
        // 100 ms already counts as a second tap.
        int broken;
    } cases[] = {{50, 1}, {99, 1}, {100, 2}, {300, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapMs);
        // Each case needs an unbroken piece with no earlier tap, so even the level made by SetUp
        // is replaced.
        Platform::Object::DestroyImmediate(root);
        Build();
        RunFrames(1);
        Tap();
        Advance(c.gapMs);
        Tap();
        EXPECT_EQ(piece->CompletedStepsCount(), c.broken);
        EXPECT_EQ(steps_, c.broken);
    }
}

TEST_F(AnimatedRecycleFurnitureTest, AStepPlaysItsClipOnItsLayerDropsItsShelfsItemsAndSaves) {
    // At double speed the 0.5 s clip lasts 0.25 s. The checks below fall at 0, 120 and 320 ms:
    // before the physics starts, after it starts but with the clip still running, and after the
    // clip has ended.
    piece->_animationSpeed = 2.0f;
    Game::GridShelf* shelf = piece->Steps()[0].Shelf.Get();
    Tap();
    EXPECT_EQ(piece->CurrentStep(), 1);
    ASSERT_NE(Layer(0)->Clip(), nullptr);
    EXPECT_EQ(Layer(0)->Clip()->name, "break_0");
    EXPECT_FLOAT_EQ(Layer(0)->Speed(), 2.0f);
    EXPECT_EQ(Layer(1)->Clip(), nullptr);
    EXPECT_FALSE(parts[0]->Enabled());
    EXPECT_TRUE(parts[1]->Enabled());
    EXPECT_EQ(items[0]->GetTransform().Parent(), &stage->GetTransform()) << "dropped where it was, below the stage";
    EXPECT_FALSE(items[0]->IsSnapped());
    EXPECT_TRUE(items[0]->GetComponent<Platform::Collider>()->Enabled()) << "the item keeps its own collider";
    EXPECT_FALSE(shelf->GetComponent<Platform::Collider>()->Enabled()) << "the emptied shelf takes nothing more";
    EXPECT_EQ(loose->GetTransform().Parent(), &piece->GetTransform()) << "only the last step drops the rest";
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(PartShown(0)) << "while its clip plays";

    EXPECT_EQ(items[0]->GetComponent<Platform::Rigidbody>(), nullptr) << "physics starts a tenth of a second later";
    Advance(120);
    EXPECT_NE(items[0]->GetComponent<Platform::Rigidbody>(), nullptr);
    EXPECT_TRUE(items[0]->ShownAsInvalid());
    Advance(200);
    EXPECT_FALSE(Layer(0)->IsPlaying()) << "a quarter second at double speed";
    EXPECT_FLOAT_EQ(Layer(0)->NormalizedTime(), 1.0f);

    EXPECT_FALSE(PartShown(0)) << "its part is gone once its clip has played";
    EXPECT_TRUE(PartShown(1));

    // A step with neither shelf, collider nor part plays its clip and saves.
    piece->_steps[1].DisableCollider = nullptr;
    // Clears the step's references while the part itself stays in the scene, so the checks on
    // parts[1] below show that a step touches just what it refers to. The tap that follows comes
    // 320 ms after the first and therefore counts.
    piece->_steps[1].BrokenPart = nullptr;
    Tap();
    EXPECT_EQ(Layer(1)->Clip()->name, "break_1");
    EXPECT_TRUE(parts[1]->Enabled());
    // Well past the 250 ms of the second clip, so a part that was going to be hidden would be gone
    // by now.
    Wait(400);
    EXPECT_TRUE(PartShown(1));
    EXPECT_EQ(Record(), 2);
    EXPECT_EQ(steps_, 2);
}

TEST_F(AnimatedRecycleFurnitureTest, TheLastStepDropsTheRestCompletesAtOnceAndHidesThePieceAfterItsClip) {
    for (int i = 0; i < 3; ++i) {
        Tap();
        // Above the 100 ms tap limit but far below the clip's 500 ms, so the clips of the three
        // steps overlap.
        Advance(150);
    }
    EXPECT_TRUE(piece->IsCompleted());
    // Checked 150 ms into the last clip: completion is raised without waiting for the clip, while
    // the hiding of the piece does wait.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loose->GetTransform().Parent(), &stage->GetTransform());
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf()) << "until its last clip has played";
    // With the 150 ms already passed this makes 550 ms since the last tap, just beyond the 500 ms
    // clip.
    Wait(400);
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    // The item was moved under the stage before the piece was hidden; had it stayed a child, it
    // would have vanished with its parent.
    EXPECT_TRUE(loose->GetGameObject().ActiveInHierarchy()) << "the dropped items stay in the room";
    Tap();
    EXPECT_EQ(steps_, 3) << "nothing is left to break";
}

TEST_F(AnimatedRecycleFurnitureTest, SkipBreaksEveryStepLeftAtOnce) {
    Tap();
    ASSERT_TRUE(piece->CanSkip());
    // Follows the tap with no time between, so skipping is not held back by the limit on quick
    // taps.
    piece->Skip();
    EXPECT_TRUE(piece->IsCompleted());
    EXPECT_FALSE(piece->CanSkip());
    EXPECT_EQ(steps_, 3) << "one step, so one resource, each";
    // Starts at 1 because step 0 was broken by the tap; the skip accounts for layers 1 and 2 and
    // for two of the three counted steps.
    for (int i = 1; i < 3; ++i) {
        ASSERT_NE(Layer(i)->Clip(), nullptr);
        EXPECT_FLOAT_EQ(Layer(i)->Time(), 0.0f) << "the clips start together";
        EXPECT_TRUE(Layer(i)->IsPlaying());
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Record(), 3);
}

TEST_F(AnimatedRecycleFurnitureTest, AStoredCountIsLimitedToTheSteps) {
    struct Case {
        const char* name;
        // The count placed in the record, or empty to leave the record without an entry.
        std::optional<int> stored;
        // Whether the load reports that it found a record. A stored -2 still counts as found
        // although it is cut to 0 steps; a missing entry gives false.
        bool loaded;
        int steps;
        bool active;
    } cases[] = {{"above the steps", 5, true, 3, false}, {"negative", -2, true, 0, true}, {"no record", std::nullopt, false, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Object::DestroyImmediate(root);
        Build();
        // Written under the ID hash that Record reads, so the load sees it as a count saved
        // earlier.
        if (c.stored) level->data.PlayData.IntDictionary[piece->ID().HashCode()] = *c.stored;
        EXPECT_EQ(piece->TryLoadFromSaveData(), c.loaded);
        EXPECT_EQ(piece->CompletedStepsCount(), c.steps);
        EXPECT_EQ(piece->IsCompleted(), c.steps == 3);
        EXPECT_EQ(piece->GetGameObject().ActiveSelf(), c.active);
        // A stored 5 is cut to 3 and poses all three layers; a stored -2 poses none. No index
        // outside the step list is reached in either case.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Layer(i)->Clip() != nullptr, i < c.steps) << "layer " << i;
        EXPECT_EQ(steps_, 0);
        EXPECT_EQ(completions, 0) << "a load raises nothing";
    }
}

TEST_F(AnimatedRecycleFurnitureTest, AReloadAfterTwoOfFourStepsShowsTheirEndPosesWithTheirCollidersOff) {
    Platform::Object::DestroyImmediate(root);
    Build(4, {0, 2});
    Tap();
    Advance(150);
    Tap();
    // No time has passed since the second tap, so the count is saved with the tap and a level left
    // in mid-clip keeps the step.
    ASSERT_EQ(Record(), 2);

    Reload(4, {0, 2});
    EXPECT_EQ(piece->CompletedStepsCount(), 2);
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i < 2) {
            ASSERT_NE(Layer(i)->Clip(), nullptr);
            // No frame is advanced after the reload: the layer is put at the clip's end directly
            // and does not play up to it.
            EXPECT_FLOAT_EQ(Layer(i)->Time(), ClipLength) << "its end pose at once";
        } else {
            EXPECT_EQ(Layer(i)->Clip(), nullptr);
        }
        EXPECT_EQ(parts[static_cast<std::size_t>(i)]->Enabled(), i >= 2);
        EXPECT_EQ(PartShown(i), i >= 2) << "a broken part is gone at once";
    }
    // Loading drops nothing and credits nothing: the dropped items have records of their own.
    EXPECT_EQ(items[1]->GetTransform().Parent(), &piece->Steps()[2].Shelf.Get()->GetTransform());
    EXPECT_EQ(items[1]->GetComponent<Platform::Rigidbody>(), nullptr);
    EXPECT_EQ(steps_, 0);
    EXPECT_EQ(completions, 0);

    // The rebuilt piece takes this tap although the test advances no time after the old piece's
    // last one, so the tap limit does not carry over to a new piece.
    Tap();
    EXPECT_EQ(Layer(2)->Clip()->name, "break_2") << "the next tap breaks the third step";
    EXPECT_EQ(items[1]->GetTransform().Parent(), &stage->GetTransform());
}

TEST_F(AnimatedRecycleFurnitureTest, KindsByResourceAndModelIgnoreLetterCase) {
    auto& model = piece->GetGameObject().AddComponent<Game::RedecorModel>();
    struct Case {
        Game::Currency resource;
        const char* guid;
        const char* category;
        bool door, brickWall, wallpaper;
    } cases[] = {
        {Game::Currency::Wood, "OLD_DOOR_02", "", true, false, false},
        {Game::Currency::Brick, "OLD_DOOR_02", "", false, false, false},
        {Game::Currency::Brick, "old_brick_wall_01", "", false, true, false},
        {Game::Currency::Wood, "old_brick_wall_01", "", false, false, false},
        {Game::Currency::Paper, "old_wallpaper_01", "Wallpapers", false, false, true},
        {Game::Currency::Wood, "old_wallpaper_01", "Wallpapers", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid);
        // The resource and the model's fields change on one living piece, and the model was added
        // after its initialisation, so the kinds have to be worked out from the current values and
        // not kept from an earlier call. The same model with another resource turns the answer to
        // false.
        piece->Resource = c.resource;
        model._guid = c.guid;
        model._categoryName = c.category;
        EXPECT_EQ(piece->IsDoor(), c.door);
        EXPECT_EQ(piece->IsBrickWall(), c.brickWall);
        EXPECT_EQ(piece->IsWallpaper(), c.wallpaper);
    }
}

/// Counts what the overlay was asked to do.
class CountingTutorials : public Game::ITutorialFlow {
public:
    void HideAll() override { ++hides; }
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtWorld(const Platform::Vector3&, const Platform::Vector3&, float) override { ++hands; }
    int hides = 0;
    int hands = 0;
};

TEST_F(AnimatedRecycleFurnitureTest, TheHintOfAStepGoesWithTheStep) {
    auto tutorials = std::make_shared<CountingTutorials>();
    // Has to be in place before a hint is shown, since the counts are read from this object; the
    // test keeps its own shared pointer for that.
    Game::GameFlowLinks::Install({.Tutorials = tutorials});
    Tap();
    // Lets the tap limit run out, so that the tap further down breaks the second step.
    Advance(150);
    ASSERT_TRUE(piece->CanShowHint());
    piece->ShowHint(true);
    EXPECT_TRUE(piece->IsHintShown());
    EXPECT_FALSE(piece->CanShowHint());
    EXPECT_EQ(tutorials->hands, 1);
    piece->ShowHint(true);
    EXPECT_EQ(tutorials->hands, 1) << "shown once";

    // Earlier steps may already have asked for hiding, so the check compares with this value and
    // leaves open how many requests one step makes.
    const int hidesBefore = tutorials->hides;
    Tap();
    EXPECT_FALSE(piece->IsHintShown());
    // One step of three is still left, so a new hint may be offered once the old one is gone.
    EXPECT_TRUE(piece->CanShowHint());
    EXPECT_GT(tutorials->hides, hidesBefore);
    piece->ShowHint(true);
    EXPECT_EQ(tutorials->hands, 2) << "the next step's hint";
}

TEST_F(AnimatedRecycleFurnitureTest, TheReplayFreezesThePieceWholeThenBreaksEveryStepTogetherAndEndsWithItGone) {
    piece->Skip();
    // Runs 30 frames, past the 500 ms clips that the skip started together, so the replay begins
    // from a hidden piece with its parts gone.
    Wait(600);
    ASSERT_FALSE(piece->GetGameObject().ActiveSelf());
    piece->PrepareForReplay();
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Layer(i)->Time(), 0.0f);
        // Speed 0 holds the clips at their start pose, so frames may pass between the preparation
        // and the replay without anything moving.
        EXPECT_FLOAT_EQ(Layer(i)->Speed(), 0.0f);
        EXPECT_TRUE(PartShown(i)) << "whole again";
    }
    Advance(100);
    EXPECT_FLOAT_EQ(Layer(0)->Time(), 0.0f) << "frozen";

    // The routine is stepped by hand: a call runs it to its next pause and returns true while
    // there is more to do.
    auto routine = piece->Replay();
    ASSERT_TRUE(routine);
    EXPECT_TRUE(routine()) << "the first frame starts the clips";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Layer(i)->IsPlaying());
    EXPECT_FALSE(routine()) << "then one frame and done";
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf()) << "while the clips play";
    // 26 frames, one more than the 25 the clips need at normal speed.
    Wait(520);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(PartShown(i)) << i;
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf()) << "the replay ends with the piece gone";
}

}  // namespace
