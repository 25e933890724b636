// The map objects' visual state machine (immediate and delayed switches, the unlock feedbacks
// and their effects) and the outfit skins of a house.
#include <gtest/gtest.h>

#include "map/MapSceneTestSupport.h"
#include "map/scene/MapVfx.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::MapObjectStateType;
using Platform::Vector3;

// Fixture with one set of state views under a "Map" object, driven by the frame loop's manual
// time. Tests ask the states controller for a state, advance the time in milliseconds and compare
// the flags of ShownViews, one for each view in the order of `_states`: Locked is index 0,
// Unlocked 1 and Reconstructing 2. Effects come from templates that a test registers with
// AddTemplate, and Effects() counts the spawned ones.
class MapObjectStatesTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        root = &Platform::GameObject::Create("Map");
        // The 0.5 is the delay of an animated switch in seconds: the tests below still see the old
        // view after 400 ms and the new one after 550 ms.
        states = &MapSceneTests::MakeObjectStates(*root, 0.5f);
        states->Initialize();
    }

    /// An effect template of `type` under the scene's factory.
    Game::MapVfx& AddTemplate(Game::MapVfxType type, float lifeTime) {
        // The factory is made with the first template, so a test without effects has none in its
        // scene.
        if (!factory) factory = &root->CreateChild("Factory").AddComponent<Game::MapVfxFactory>();
        auto& object = factory->GetGameObject().CreateChild("Fx" + std::to_string(static_cast<int>(type)));
        // The template stays inactive, so Effects() does not count it among the spawned effects.
        object.SetActive(false);
        auto& vfx = object.AddComponent<Game::MapVfx>();
        vfx._vfxType = type;
        vfx._lifeTime = lifeTime;
        factory->_vfxes.emplace_back(&vfx);
        return vfx;
    }
    // The false leaves out inactive objects and with them the templates. Passing true, as the
    // hidden-root test does, counts the templates too.
    static int Effects() { return static_cast<int>(Platform::SceneManager::FindObjectsByType<Game::MapVfx>(false).size()); }

    Platform::GameObject* root = nullptr;
    Game::MapObjectStatesController* states = nullptr;
    Game::MapVfxFactory* factory = nullptr;
};

TEST_F(MapObjectStatesTest, AnImmediateSwitchShowsExactlyItsViewAndRefusesTheCurrentState) {
    EXPECT_TRUE(states->TrySetStateImmediate(MapObjectStateType::Unlocked));
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{false, true, false, false}));
    states->_states[0]->GetGameObject().SetActive(true);  // a view shown by someone else
    // The refusal must come before any view is touched. A call that set the views again would hide
    // view 0, which was switched on by hand.
    EXPECT_FALSE(states->TrySetStateImmediate(MapObjectStateType::Unlocked));
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{true, true, false, false})) << "nothing is touched";
}

TEST_F(MapObjectStatesTest, AnAnimatedSwitchReportsTheStateAtOnceAndShowsItWithFeedbackAfterTheDelay) {
    states->TrySetStateImmediate(MapObjectStateType::Locked);
    auto& view = *states->_states[1];
    auto& feedback = view.GetGameObject().AddComponent<Game::MapObjectTweenUnlockFeedback>();
    feedback._vfxRoot = root;
    feedback._vfxTypes = {Game::MapVfxType::FxCellUnlock, Game::MapVfxType::FxCellUnlockPuff};
    view._unlockFeedback = &feedback;
    // A lifetime of 3 s against one of 0: the first effect removes itself, while zero means that
    // the effect is not removed by time.
    AddTemplate(Game::MapVfxType::FxCellUnlock, 3);
    AddTemplate(Game::MapVfxType::FxCellUnlockPuff, 0);

    EXPECT_TRUE(states->TrySetState(MapObjectStateType::Unlocked));
    EXPECT_EQ(states->State, MapObjectStateType::Unlocked);
    // The state has already changed although the old view is still on show, so a second request
    // for it is refused during the delay too.
    EXPECT_FALSE(states->TrySetState(MapObjectStateType::Unlocked));
    Advance(400);
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{true, false, false, false}));
    // 550 ms after the request the delay of 500 ms is over. The view appears at the first pose of
    // its feedback: flat and 2 units below its place.
    Advance(150);
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{false, true, false, false}));
    const auto& shown = view.GetGameObject().GetTransform();
    EXPECT_NEAR(shown.LocalScale().y, 0, 1e-4f) << "the feedback starts flat";
    EXPECT_NEAR(shown.Position().y, -2, 1e-4f);
    Advance(20);
    EXPECT_EQ(Effects(), 2);
    // By now the tween has ended, with full height and the view back at its own position.
    Advance(400);
    EXPECT_NEAR(shown.LocalScale().y, 1, 1e-4f);
    EXPECT_NEAR(shown.Position().y, 0, 1e-4f);
    // These 3000 ms cover the whole life of the first effect by themselves, and the frames after
    // them let its removal finish.
    Loop().RunFor(3000);
    RunFrames(2);
    EXPECT_EQ(Effects(), 1) << "the effect with a lifetime is gone, the one without stays";
}

TEST_F(MapObjectStatesTest, ASwitchReplacingAPendingOneEndsWithItsViewAlone) {
    states->TrySetStateImmediate(MapObjectStateType::Locked);
    states->TrySetState(MapObjectStateType::Unlocked);
    Advance(200);
    states->TrySetState(MapObjectStateType::Reconstructing);
    // 600 ms after the first request, which would have ended at 500 ms, but only 400 ms after the
    // second. A first switch that was not cancelled would show view 1 here.
    Advance(400);
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{true, false, false, false})) << "the delay starts again";
    // Now 600 ms after the second request: its view alone is shown, and the Unlocked view in
    // between never appeared.
    Advance(200);
    EXPECT_EQ(MapSceneTests::ShownViews(*states), (std::vector<bool>{false, false, true, false}));
}

TEST_F(MapObjectStatesTest, EffectsNeedTheirTemplateAndGoAtOnceUnderAnInactiveRoot) {
    AddTemplate(Game::MapVfxType::FxHouseUnlock, 3);
    // Only FxHouseUnlock has a template, so asking for another type throws instead of quietly
    // spawning nothing.
    EXPECT_THROW(Game::MapVfxFactory::Spawn(Game::MapVfxType::FxCellUnlock, *root), Platform::KeyNotFoundException);
    auto& hidden = root->CreateChild("Hidden");
    hidden.SetActive(false);
    Game::MapVfxFactory::Spawn(Game::MapVfxType::FxHouseUnlock, hidden);
    RunFrames(1);
    // The search includes inactive objects, so an effect left behind under the hidden root would
    // be counted as a second one.
    EXPECT_TRUE(Platform::SceneManager::FindObjectsByType<Game::MapVfx>(true).size() == 1u) << "only the template is left";
}

TEST_F(MapObjectStatesTest, TheAnimationFeedbackPlaysItsClipAfterItsDelay) {
    auto& player = root->AddComponent<Platform::AnimationPlayer>();
    auto& feedback = root->AddComponent<Game::MapObjectAnimationPlayerUnlockFeedback>();
    feedback._animationPlayer = &player;
    feedback._bounceClip = {"bounce", 0.5f, Platform::WrapMode::Once};
    feedback._delay = 0.3f;
    feedback._vfxRoot = root;
    feedback._vfxType = Game::MapVfxType::FxHouseUnlock;
    // The feedback's effect type needs its template in the scene, as spawning a type without one
    // throws.
    AddTemplate(Game::MapVfxType::FxHouseUnlock, 3);
    feedback.Play();
    Advance(200);
    EXPECT_EQ(player.CurrentState(), nullptr);
    // 350 ms after Play the delay of 0.3 s is over, and both the clip and its effect have started.
    // At 200 ms there was no current state yet.
    Advance(150);
    ASSERT_NE(player.CurrentState(), nullptr);
    EXPECT_EQ(player.CurrentState()->Clip().name, "bounce");
    EXPECT_EQ(Effects(), 1);
}

}  // namespace
