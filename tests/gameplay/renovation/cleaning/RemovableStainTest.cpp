// Rubbing a stain: the distance a stain needs from its size, the progress curve up to its end at
// 0.8, leaving and coming back, the save (with stored values out of range), the rub tutorial, the
// clean effect, auto-completion and the replay.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "framework/records/WenGameSaveData.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "platform/physics/Collider.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RemovableStain;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// Holds the level's save record in `data`, which outlives any single stain. A test can destroy a
// stain, build another and load the same record, or plant a value directly.
class StainLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

// Records whether the rub hand is showing and on which transform. Hiding leaves `on` unchanged, so
// it is meaningful only while `shown` is true.
class RubTutorial final : public Game::ITutorialFlow {
public:
    void HideAll() override { shown = false; }
    void HideAllImmediate() override { shown = false; }
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowRubHand(Platform::Transform* target, const Vector3&, float) override {
        shown = true;
        on = target;
    }
    bool shown = false;
    Platform::Transform* on = nullptr;
};

// Builds a level with a room for the stains and offers helpers that rub a stain and read its
// progress back from the renderer and from the save.
class RemovableStainTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& root = GameObject::Create("Level");
        level = &root.AddComponent<StainLevel>();
        room = &root.CreateChild("Room");
    }
    void TearDown() override {
        // The links are global and outlive a test. Without the reset, the tutorial flow installed
        // by one test would still be there for the next.
        Game::GameFlowLinks::Reset();
        FrameLoopTest::TearDown();
    }
    /// A stain whose collider's box has the diagonal `diagonal` (a 3-4-5 box in x and y).
    RemovableStain& MakeStain(float diagonal, const std::string& name = "stain") {
        auto& object = room->CreateChild(name);
        object.AddComponent<Platform::SpriteRenderer>();
        // A diagonal of 0.01 gives sides of 0.006 and 0.008, and the root of their squares is 0.01
        // again. The depth is zero so that it adds nothing. The size is set before the stain is
        // initialised.
        object.AddComponent<Platform::BoxCollider>().SetSize({diagonal * 0.6f, diagonal * 0.8f, 0.0f});
        auto& stain = object.AddComponent<RemovableStain>();
        stain.InitAfterGeneration();
        return stain;
    }
    /// Rubs `pixels` in moves of `step` along x.
    static void Rub(RemovableStain& stain, float pixels, float step = 4.0f) {
        // Every call starts a new touch at the same point, so the jump back from the last position
        // isn't counted as rubbing and separate calls add up.
        stain.OnTouchStart({100.0f, 100.0f}, {}, {});
        float done = 0.0f, x = 100.0f;
        while (done < pixels) {
            // The last move is cut to what is left, so the total is exact: 12.5 pixels in steps of
            // 4 are moves of 4, 4, 4 and 0.5.
            const float move = std::min(step, pixels - done);
            x += move;
            done += move;
            stain.OnTouchMove({x, 100.0f}, {}, {});
        }
    }
    // Reads the value the renderer holds, not the stain's own progress, so a progress that changes
    // without reaching the picture is noticed.
    static float DissolveShown(const RemovableStain& stain) {
        Platform::MaterialPropertyBlock block;
        stain.GetComponent<Platform::SpriteRenderer>()->GetPropertyBlock(block);
        return block.GetFloat("_DisolveK");
    }
    // `at` throws when there is no record, so reading the value also checks that something was
    // saved.
    float Stored(const RemovableStain& stain) const { return level->data.PlayData.FloatDictionary.at(stain.ID().HashCode()); }

    StainLevel* level = nullptr;
    GameObject* room = nullptr;
};

TEST_F(RemovableStainTest, ASmallStainNeeds32PixelsAndTheProgressIsTheRootOfTheShareRubbed) {
    auto& stain = MakeStain(0.01f);
    // 0.01 × 5000 = 50 pixels for a full share of 1. The stain ends at a progress of 0.8, and 0.8²
    // × 50 = 32, so 32 pixels are enough.
    EXPECT_NEAR(stain.DragDistanceToComplete(), 50.0f, 1e-3f) << "the diagonal times 5000";
    int completions = 0;
    auto subscription = stain.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
    stain.StartRemovingStain();
    ASSERT_TRUE(stain.InRemoveMode());
    EXPECT_FALSE(stain.CanBeClicked()) << "not while rubbing";
    EXPECT_TRUE(stain.CanBeTouched());

    struct Step {
        float pixels, progress;
        bool completed;
    } steps[] = {{8.0f, std::sqrt(8.0f / 50.0f), false}, {12.5f, 0.5f, false}, {31.0f, std::sqrt(31.0f / 50.0f), false}, {32.0f, 0.8f, true}};
    float rubbed = 0.0f;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pixels);
        // The table holds running totals, so only the difference is rubbed: 8, then 4.5, 18.5 and
        // 1. At 31 pixels the progress is about 0.787, just short of the end.
        Rub(stain, step.pixels - rubbed);
        rubbed = step.pixels;
        EXPECT_NEAR(stain.RemovingProgress(), step.progress, 1e-5f);
        EXPECT_FLOAT_EQ(DissolveShown(stain), stain.RemovingProgress());
        EXPECT_FLOAT_EQ(Stored(stain), stain.RemovingProgress()) << "saved on every move";
        EXPECT_EQ(stain.IsCompleted(), step.completed);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(stain.InRemoveMode()) << "rubbing ends with the stain";
    EXPECT_FALSE(stain.GetGameObject().ActiveSelf());
    // The effect is a child of the room, not of the stain. The stain is switched off on completion
    // and would hide an effect placed under it.
    ASSERT_NE(room->Find("fx_clean_stain(Clone)"), nullptr) << "the clean effect beside the stain";
    Loop().RunFor(2100.0);
    EXPECT_EQ(room->Find("fx_clean_stain(Clone)"), nullptr) << "gone after 2 s";
}

TEST_F(RemovableStainTest, RubbingPastTheEndNeverShowsMoreThanTheRootOfPointEight) {
    auto& stain = MakeStain(0.01f);
    stain.StartRemovingStain();
    // One long move: far past the distance needed.
    stain.OnTouchStart({0, 0}, {}, {});
    stain.OnTouchMove({500, 0}, {}, {});
    // Progress is the root of the share, and the share stops at 0.8: 500 pixels count as 40 of the
    // 50, and the root of 0.8 is about 0.894. A single long move can therefore end above 0.8 but
    // not reach 1.
    EXPECT_FLOAT_EQ(stain.RemovingProgress(), std::sqrt(0.8f));
    EXPECT_TRUE(stain.IsCompleted());
}

TEST_F(RemovableStainTest, LeavingKeepsThePartialDissolveAlsoAfterAReload) {
    auto& stain = MakeStain(0.01f);
    stain.StartRemovingStain();
    Rub(stain, 12.5f);
    // Leaving changes only the mode. Touches are refused and taps accepted again, and the progress
    // stays for the next visit.
    stain.ForceExit();
    EXPECT_FALSE(stain.InRemoveMode());
    EXPECT_FALSE(stain.CanBeTouched());
    EXPECT_TRUE(stain.CanBeClicked());
    EXPECT_FLOAT_EQ(stain.RemovingProgress(), 0.5f);

    // The level opened again: a new stain object at the same path.
    Platform::Object::DestroyImmediate(&stain.GetGameObject());
    auto& again = MakeStain(0.01f);
    ASSERT_TRUE(again.TryLoadFromSaveData());
    EXPECT_FLOAT_EQ(again.RemovingProgress(), 0.5f);
    // Only the progress is saved; the distance is worked back from it by squaring: 0.5² × 50 =
    // 12.5.
    EXPECT_NEAR(again.DragDistance(), 12.5f, 1e-4f) << "progress² × the distance needed";
    EXPECT_FLOAT_EQ(DissolveShown(again), 0.5f);
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
    // The rest of the rubbing finishes it.
    again.StartRemovingStain();
    // 12.5 + 19.5 = 32, exactly the distance at which the stain ends, so the restored distance
    // must count in full.
    Rub(again, 19.5f);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(RemovableStainTest, AStoredProgressIsKeptWithinZeroAndOne) {
    struct Case {
        const char* name;
        float stored, loaded;
        bool active;
    } cases[] = {
        {"a partial one", 0.3f, 0.3f, true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
        {"below zero", -2.0f, 0.0f, true},
        {"above one", 7.0f, 1.0f, false},
        {"complete", 0.8f, 0.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& stain = MakeStain(0.01f, c.name);
        // Each stain bears the name of its case, so its ID gives it a record of its own.
        level->data.PlayData.FloatDictionary[stain.ID().HashCode()] = c.stored;
        // A value out of range still counts as a record found: the load corrects it and returns
        // true. NaN needs special care, as every ordered comparison with it is false and a plain
        // range check can let it through.
        ASSERT_TRUE(stain.TryLoadFromSaveData());
        EXPECT_FLOAT_EQ(stain.RemovingProgress(), c.loaded);
        EXPECT_TRUE(std::isfinite(stain.DragDistance()));
        // A loaded stain is hidden from 0.8 upwards, not only at 1, the same end as when rubbing.
        EXPECT_EQ(stain.GetGameObject().ActiveSelf(), c.active);
    }
    auto& fresh = MakeStain(0.01f, "fresh");
    EXPECT_FALSE(fresh.TryLoadFromSaveData()) << "no record";
    EXPECT_FLOAT_EQ(fresh.RemovingProgress(), 0.0f);
}

TEST_F(RemovableStainTest, TheRubTutorialShowsWhileItsFlagIsSetAndClearsItAtAFifth) {
    // The provider must be set before Instance() is asked for, since the player's data comes from
    // it.
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    auto* player = Game::GameSaveData::Instance();
    ASSERT_NE(player, nullptr);
    // The test keeps its own shared pointer, so it can look at the flow after handing it to the
    // links.
    auto tutorials = std::make_shared<RubTutorial>();
    Game::GameFlowLinks::Subsystems links;
    links.Tutorials = tutorials;
    Game::GameFlowLinks::Install(links);

    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "flag set" : "flag cleared");
        // The flag is set before rubbing starts, because it decides whether the hand appears once
        // the camera has arrived.
        player->Tutorials().StainTutorial = flag;
        auto& stain = MakeStain(0.01f, flag ? "first" : "second");
        stain.StartRemovingStain();
        EXPECT_FALSE(tutorials->shown) << "not before the camera arrived";
        Loop().RunFor(550.0);
        EXPECT_EQ(tutorials->shown, flag);
        EXPECT_EQ(stain.TutorialShown(), flag);
        if (flag) {
            EXPECT_EQ(tutorials->on, &stain.GetTransform());
        }
        Rub(stain, 1.5f, 0.5f);  // progress sqrt(0.03) ≈ 0.17
        // Below a progress of 0.2 nothing changes: the hand and the flag both stay as they were in
        // either round.
        EXPECT_EQ(tutorials->shown, flag);
        EXPECT_EQ(player->Tutorials().StainTutorial, flag);
        Rub(stain, 1.0f, 0.5f);  // sqrt(0.05) ≈ 0.22
        EXPECT_FALSE(tutorials->shown);
        EXPECT_FALSE(player->Tutorials().StainTutorial) << "cleared once a stain is rubbed to 0.2";
        // The stain is only at about 0.22, so it is still in remove mode and has to be left before
        // the next round starts another one.
        stain.ForceExit();
    }
}

TEST_F(RemovableStainTest, AutoCompletionFinishesWithoutTheEffectAndTheReplayDissolvesItAgain) {
    auto& stain = MakeStain(0.01f);
    int completions = 0;
    auto subscription = stain.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
    ASSERT_TRUE(stain.CanSkip());
    stain.Skip();
    EXPECT_FALSE(stain.CanSkip());
    // Unlike rubbing, skipping sets the progress to 1 rather than 0.8. The completion is raised
    // within the call, with no frames to wait for.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(stain.RemovingProgress(), 1.0f);
    EXPECT_FLOAT_EQ(Stored(stain), 1.0f);
    EXPECT_FALSE(stain.GetGameObject().ActiveSelf());
    EXPECT_EQ(room->Find("fx_clean_stain(Clone)"), nullptr) << "no clean effect";

    // Makes the stain visible again and clears the dissolve; without this the replay would start
    // on a hidden, fully dissolved stain.
    stain.PrepareForReplay();
    EXPECT_TRUE(stain.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(DissolveShown(stain), 0.0f);
    auto replay = stain.Replay();
    int frames = 0;
    // The routine is called once before each frame. The limit of 100 makes a replay that never
    // ends fail the test instead of hanging it.
    while (replay() && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(stain.GetGameObject().ActiveSelf());
    EXPECT_GE(DissolveShown(stain), 0.8f);
    // 5 a second: about 0.16 s of frames.
    EXPECT_NEAR(static_cast<double>(frames) * Loop().DeltaTime(), 0.16, 0.05);
}

TEST_F(RemovableStainTest, EditingSwitchesTapsAndTheCameraAnglesFollowTheOrientation) {
    auto& stain = MakeStain(0.5f);
    stain.EnableEdit(false, false);
    EXPECT_FALSE(stain.CanBeClicked());
    // The collider is switched along with the tap flag, so a stain that can't be edited doesn't
    // catch rays meant for things behind it.
    EXPECT_FALSE(stain.Collider()->Enabled());
    stain.EnableEdit(true, true);
    EXPECT_TRUE(stain.CanBeClicked());
    EXPECT_TRUE(stain.Collider()->Enabled());
    using O = Game::StainOrientation;
    struct Case {
        O orientation;
        Vector3 angles;
    } cases[] = {{O::Floor, {75, 45, 0}}, {O::Wall_XY, {30, 10, 0}}, {O::Wall_ZY, {30, 80, 0}}, {O::Unknown, {30, 45, 0}}};
    // The two walls turn the camera 35 degrees to either side of 45, to 10 and 80. An unknown
    // orientation keeps the walls' tilt of 30 and looks along the middle, at 45.
    for (const auto& c : cases) EXPECT_EQ(RemovableStain::GetStainCameraRotation(c.orientation), c.angles);
}

}  // namespace
