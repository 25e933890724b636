// The celebrations: the stars row with its effect, the shine sweeping over an element and the
// group of shines, the good-job banner and smiles, and the random particle launcher.
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/FlareFx.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/StarsProgress.h"

namespace {

using Platform::GameObject;
using namespace Wendax::UI;

// Plays the celebration effects frame by frame and checks what is visible at chosen moments.
// Helpers build a row of stars or a target with a shine, and the tests start the effect, run 10 ms
// frames and read fill amounts, scales or active flags. Several objects are assembled while
// inactive, because the components begin work on activation and need their fields by then. The
// times checked lie close on either side of the expected changes, so they depend on the durations
// set in the helpers.
class CelebrationsTest : public TestSupport::FrameLoopTest {
protected:
    /// Frames of 10 ms for `seconds`.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Advance(10);
    }
    // The star template is an inactive child from which the row makes its items. Nothing is made
    // here: the caller still has to call Initialize, and a count of 0 gives a row without stars.
    StarsProgress& Stars(int count) {
        auto& row = GameObject::Create("Stars");
        row.AddComponent<Platform::RectTransform>();
        auto& templateObject = row.CreateChild("Star");
        templateObject.SetActive(false);
        auto& star = templateObject.AddComponent<StarsProgressItem>();
        star._fillImage = &templateObject.AddComponent<Platform::Image>();
        auto& stars = row.AddComponent<StarsProgress>();
        stars._progressItemTemplate = &star;
        stars._itemsCount = count;
        return stars;
    }
    static std::vector<float> Fills(const StarsProgress& stars) {
        std::vector<float> fills;
        for (const auto& item : stars.GetProgressItems()) fills.push_back(item->_fillImage->FillAmount());
        return fills;
    }
    /// A 200-wide target with a 20-wide shine at its left.
    UIFlareFx& Flare(GameObject& parent, float predelay) {
        auto& target = parent.CreateChild("Target");
        auto& rect = target.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta({200, 100});
        auto& shine = target.CreateChild("Shine").AddComponent<Platform::RectTransform>();
        shine.SetSizeDelta({20, 100});
        auto& flare = target.AddComponent<UIFlareFx>();
        flare._targetTransform = &rect;
        flare._flareTransform = &shine;
        flare._autoplayEnabled = false;
        flare._autoplayPredelay = predelay;
        flare._duration = 0.5f;
        flare._delay = 1;
        // Puts the shine at rest, hidden, so Sweeping starts out false and turns true only through
        // a play.
        flare.StopFx();
        return flare;
    }
    // A shine at rest is recognised by an x scale of 0; its object stays active, so the active
    // flag would tell nothing.
    static bool Sweeping(const UIFlareFx& flare) { return flare._flareTransform->GetTransform().LocalScale().x > 0; }
};

TEST_F(CelebrationsTest, StarsFillInOrderRiseWithTheEffectAtTheStarReachedAndFallAtOnce) {
    std::vector<Platform::Transform*> effects;
    StarsProgress::SetStarEffect([&](Platform::Transform& star) { effects.push_back(&star); });
    auto& stars = Stars(3);
    stars.Initialize();
    ASSERT_EQ(stars.GetProgressItems().size(), 3u);
    EXPECT_EQ(Fills(stars), (std::vector<float>{0, 0, 0}));
    // Half of three stars is 1.5 stars: the first full, the second half full, the third empty.
    stars.SetProgress(0.5f);
    Run(0.35);
    const auto half = Fills(stars);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_FLOAT_EQ(half[0], 1);
    EXPECT_NEAR(half[1], 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(half[2], 0);
    stars.SetProgress(1.0f);
    // One call per rise, not per star filled. At 1.0 the position reached is 3, one past the last
    // index, so the last star has to be named instead.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects.back(), &stars.GetProgressItems()[2]->GetTransform()) << "a full row names the last star";
    Run(0.6);
    for (const float fill : Fills(stars)) EXPECT_NEAR(fill, 1, 1e-5);
    // No frame runs between this call and the check, so a fall that was animated would still show
    // the old progress.
    stars.SetProgress(0.2f);
    EXPECT_NEAR(stars.Progress(), 0.2f, 1e-6) << "a fall shows at once";
    EXPECT_EQ(effects.size(), 2u) << "without the effect";

    auto& empty = Stars(0);
    empty.Initialize();
    empty.SetProgress(0.7f);
    Run(0.4);
    EXPECT_EQ(empty.Progress(), 0) << "no star to rise on: nothing";
}

TEST_F(CelebrationsTest, AShineSweepsOnceAfterItsPreDelayAndALoopResumesWithoutIt) {
    auto& root = GameObject::Create("Root");
    auto& once = Flare(root, 1.0f);
    once.PlayOnce();
    Run(0.9);
    EXPECT_FALSE(Sweeping(once)) << "waiting its pre-delay";
    Run(0.2);
    EXPECT_TRUE(Sweeping(once));
    // Reaches 2.7 s: the 1 s pre-delay, the 0.5 s sweep and the 1 s delay after it are all over by
    // 2.5 s.
    Run(1.6);
    EXPECT_FALSE(Sweeping(once)) << "rests hidden after its one sweep";
    EXPECT_FALSE(once.IsRunning());
    // Longer than pre-delay, sweep and delay together, so a loop would have been seen running
    // again.
    Run(3);
    EXPECT_FALSE(Sweeping(once));

    auto& looping = Flare(root, 1.0f);
    looping.PlayFx();
    // At 1.2 s the shine is inside its first sweep, which lasts from 1.0 to 1.5 s.
    Run(1.2);
    ASSERT_TRUE(Sweeping(looping));
    looping.GetGameObject().SetActive(false);
    looping.GetGameObject().SetActive(true);
    // Only 0.05 s after waking the shine must be visible; with the pre-delay it would stay hidden
    // for another second.
    Run(0.05);
    EXPECT_TRUE(Sweeping(looping)) << "resumed at once, without the pre-delay";

    auto& bare = root.CreateChild("Bare").AddComponent<UIFlareFx>();
    bare.PlayFx(0);
    Run(0.1);
    EXPECT_EQ(bare.RoutineCount(), 0u) << "no target: nothing plays";
}

TEST_F(CelebrationsTest, AGroupSweepsItsActiveMembersOneAfterAnother) {
    auto& root = GameObject::Create("Group");
    // The group starts its cycle on activation, so the root stays inactive until members and
    // delays are set.
    root.SetActive(false);
    std::vector<UIFlareFx*> members;
    for (int i = 0; i < 3; ++i) members.push_back(&Flare(root, 0));
    // Switched off on its own, so it remains inactive when the root is activated.
    members[1]->GetGameObject().SetActive(false);
    auto& group = root.AddComponent<UIGroupFlareFx>();
    for (auto* member : members) group._fsx.emplace_back(member);
    group._cycleDelay = 1;
    group._inGroupDelay = 0.3f;
    root.SetActive(true);
    // Just short of the 1 s cycle delay. The first member starts at 1.0 s and the third at 1.3 s,
    // hence the checks at 1.05 and 1.35 s; had the skipped member cost a wait, the third would
    // start only at 1.6 s.
    Run(0.95);
    EXPECT_FALSE(Sweeping(*members[0]));
    Run(0.1);
    EXPECT_TRUE(Sweeping(*members[0]));
    EXPECT_FALSE(Sweeping(*members[2])) << "the inactive member is skipped without a wait, the next waits 0.3 s";
    Run(0.3);
    EXPECT_TRUE(Sweeping(*members[2]));
    Run(2);
    EXPECT_FALSE(members[0]->IsRunning()) << "group members play once";
}

TEST_F(CelebrationsTest, TheGoodJobBannerCallsBackAboutTwoSecondsLaterAndTheSmilesWhenAllAreOut) {
    auto& root = GameObject::Create("GoodJob");
    auto& handler = root.AddComponent<GoodJobHandler>();
    auto& caption = root.CreateChild("Caption");
    caption.AddComponent<Platform::RectTransform>();
    handler.caption = &caption.AddComponent<Platform::Text>();
    handler.captionKeys = {"good_job_key"};
    auto& smiles = root.CreateChild("Smiles");
    // The area is 400 by 200, so positions around its centre stay within 200 across and 100 up or
    // down, the limits checked below.
    smiles.AddComponent<Platform::RectTransform>().SetSizeDelta({400, 200});
    for (int i = 0; i < 4; ++i) {
        auto& smile = smiles.CreateChild("Smile");
        smile.AddComponent<Platform::RectTransform>();
        handler.smiles.emplace_back(&smile);
    }
    bool called = false;
    handler.ShowGoodJob([&] { called = true; });
    EXPECT_TRUE(caption.ActiveSelf());
    Run(1.9);
    EXPECT_FALSE(called);
    Run(0.2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(caption.ActiveSelf());

    called = false;
    handler.ShowSmiles([&] { called = true; });
    int shown = 0;
    for (auto& smile : handler.smiles) {
        if (!smile->ActiveSelf()) continue;
        ++shown;
        const auto at = smile->GetComponent<Platform::RectTransform>()->AnchoredPosition();
        EXPECT_LE(std::abs(at.x), 200);
        EXPECT_LE(std::abs(at.y), 100);
    }
    // How many smiles appear varies from run to run, three or all four, so only the range is
    // checked.
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 4);
    // Each starts within 0.5 s and is out 1.5 s after its start.
    Run(1.45);
    // The last smile to start is out between 1.5 and 2.0 s. At 1.45 s none can be finished, and at
    // 2.05 s all must be.
    EXPECT_FALSE(called);
    Run(0.6);
    EXPECT_TRUE(called);
    for (auto& smile : handler.smiles) EXPECT_FALSE(smile->ActiveSelf());

    int feedback = 0;
    GoodJobHandler::SetConfettiFeedback([&] { ++feedback; });
    handler.PlayConfetti();
    EXPECT_EQ(feedback, 1);
}

TEST_F(CelebrationsTest, TheLauncherPlaysOnRealTimeAlsoWhileTheGameStandsStill) {
    auto& root = GameObject::Create("Launcher");
    root.SetActive(false);
    auto& system = root.AddComponent<Platform::ParticleSystem>();
    // Without play on awake, the launcher is the only one that can start the system.
    system.PlayOnAwake = false;
    system.Loop = false;
    system.Duration = 0.1f;
    system.StartLifetime = 0.1f;
    int plays = 0;
    auto& launcher = root.AddComponent<RandomParticleLauncher>();
    launcher._particleSystems.emplace_back(&system);
    launcher._minDelay = 1;
    launcher._maxDelay = 2;
    // Scaled time now stands still, so a launcher counting it would never reach its next delay.
    Loop().SetTimeScale(0);
    root.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(system.IsPlaying()) << "the first plays at once";
    // Stopped by hand so that IsPlaying can become true again only through a new launch.
    system.Stop();
    system.Clear();
    ASSERT_FALSE(system.IsPlaying());
    // 210 frames are 2.1 s, a little over the longest delay of 2 s; the loop ends early at the
    // first play.
    for (int i = 0; i < 210 && !system.IsPlaying(); ++i) Advance(10);
    plays += system.IsPlaying();
    EXPECT_EQ(plays, 1) << "again within 2 s of real time";
    // Puts the scale back so that the standstill does not outlast this test.
    Loop().SetTimeScale(1);
}

}  // namespace
