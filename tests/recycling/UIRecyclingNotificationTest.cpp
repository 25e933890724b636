// The HUD's recycling badge and bouncing button: Free while tools wait (before New for slots the
// holdings can fill), else nothing; the bounce's loop on real time and its stop.
#include "recycling/UIRecyclingNotificationBadge.h"
#include "recycling/UIRecyclingNotificationController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RecyclingTestSupport.h"
#include "economy/EconomyLinks.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;
using State = RecyclingObjectState;
using Wendax::UI::NotificationType;

// Each test gets fresh save data and an installed recycling set-up with two objects. Time is
// driven by hand through the tween engine, which lets the bounce be sampled at exact moments.
class UIRecyclingNotificationTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The save data provider is in place before the recycling set-up is built, and the tests
        // then read and write currencies through that save.
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        auto settings = RecyclingTests::TutorialSettings();
        settings._recyclingObjectsSettings = {{"recycling_object_0"}, {"recycling_object_1"}};
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>(std::move(settings));
    }
    void TearDown() override {
        // Taken down in the reverse order of the set-up: recycling goes first, while the economy
        // links and the frame loop still exist.
        recycling.reset();
        EconomyLinks::Reset();
        FrameLoopTest::TearDown();
    }
    /// Unscaled seconds in ticks of 10 ms while the game's time stands still.
    static void Tick(double seconds) {
        // The 1e-9 absorbs the rounding of repeated 0.01 additions: Tick(0.18) is meant to be 18
        // ticks, and a sum landing just under 0.18 would otherwise add a 19th. The first argument,
        // the scaled time, stays 0, so a tween running on game time would not move.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Platform::Tweening::TweenEngine::Instance().Tick(0.0f, 0.01f);
    }
    // Returns the live record, so a test can put an object into a state without playing up to it;
    // at() throws for an unknown id.
    RecyclingObject& Record(const char* id) { return recycling->_data.RecyclingObjects.at(id); }

    std::unique_ptr<RecyclingTests::InstalledRecycling> recycling;
};

TEST_F(UIRecyclingNotificationTest, TheBadgeShowsFreeWhileToolsWaitBeforeNewForSlotsTheHoldingsFillElseNothing) {
    auto& root = Platform::GameObject::Create("Badge");
    auto& badge = root.AddComponent<UIRecyclingNotificationBadge>();
    // Both views are parented under the badge before the deferred events run, so they exist by the
    // time the badge is initialised.
    for (auto type : {NotificationType::Free, NotificationType::New}) {
        auto& view = Platform::GameObject::Create("View");
        view.GetTransform().SetParent(&root.GetTransform());
        view.AddComponent<Wendax::UI::NotificationBadgeView>()._notificationType = type;
    }
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "every object locked";

    auto& controller = recycling->Controller();
    controller.UnlockRecyclingObject("recycling_object_0");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "the order asks for paper 4 and plastic 6; none held";
    // Exactly the 4 paper the order asks for; the plastic slot stays empty, so one slot that can
    // be filled is enough for New.
    controller.AddRecyclingResource(Currency::Paper, 4, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "the paper slot can be filled";

    // The second object's tools wait as well: Free wins.
    auto& second = Record("recycling_object_1");
    // The state and tools are written straight into the record. The metal added afterwards, which
    // the order does not ask for, is the change that makes the badge look again.
    second.State = State::ReadyToClaim;
    second.Tools = {{Currency::Saw, 1}};
    controller.AddRecyclingResource(Currency::Metal, 1, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::Free);

    // Loading resources is heard too: the paper goes in, nothing is left to fill.
    second.State = State::Locked;
    auto& first = *controller.FindRecyclingObject("recycling_object_0");
    // The 4 paper leave the holdings and go into slot 0 on the next line. Only the 1 metal is
    // left, and the remaining slot wants plastic, so nothing can be filled.
    GameSaveData::Instance()->SetCurrency(Currency::Paper, 0, "test");
    controller.LoadResources(first, 0, 4);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);
}

TEST_F(UIRecyclingNotificationTest, TheButtonBouncesOnRealTimeWhileSomethingWaitsAndSettlesWhenItStops) {
    auto& root = Platform::GameObject::Create("Button");
    auto& rect = root.AddComponent<Platform::RectTransform>();
    auto& bounce = Platform::GameObject::Create("Hud").AddComponent<UIRecyclingNotificationController>();
    // The rect has to be assigned before the deferred events initialise the controller that will
    // scale it.
    bounce._buttonRoot = &rect;
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(1);
    EXPECT_FALSE(bounce.IsBouncing());

    recycling->Controller().UnlockRecyclingObject("recycling_object_0");
    EXPECT_FALSE(bounce.IsBouncing()) << "nothing held to load";
    recycling->Controller().AddRecyclingResource(Currency::Plastic, 6, "test");
    ASSERT_TRUE(bounce.IsBouncing());
    const auto scale = [&] { return root.GetTransform().LocalScale().x; };
    // Two periods of 1.42 s: 1.03 at 0.18 s, 0.97 at 0.54 s, 1 at 0.72 s, held until 1.42 s.
    for (double period : {0.0, 1.42}) {
        SCOPED_TRACE(period);
        // The ticks add up within a period: 0.18, 0.54, 0.72, 1.32 and 1.42 s. The last one
        // completes the period, so the second pass starts exactly on the loop's restart.
        Tick(0.18);
        EXPECT_NEAR(scale(), 1.03f, 5e-3);
        Tick(0.36);
        EXPECT_NEAR(scale(), 0.97f, 5e-3);
        Tick(0.18);
        EXPECT_NEAR(scale(), 1.0f, 5e-3);
        Tick(0.6);
        EXPECT_NEAR(scale(), 1.0f, 5e-3) << "the pause";
        Tick(0.1);
    }
    // Now 2.94 s in, 0.1 s into the third period and on the way up to 1.03, so the stop below
    // happens while the scale is above 1.
    Tick(0.1);
    EXPECT_GT(scale(), 1.0f) << "the third period";

    // The plastic goes: no bounce, back to 1 in 0.18 s.
    recycling->Controller().AddRecyclingResource(Currency::Plastic, -6, "test");
    EXPECT_FALSE(bounce.IsBouncing());
    // Half of the 0.18 s settling time: the scale is still above 1, so it eases back and does not
    // jump.
    Tick(0.09);
    EXPECT_GT(scale(), 1.0f);
    // 0.19 s since the stop, just past the end of the settling.
    Tick(0.1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Longer than a whole 1.42 s period, so a pause in the loop cannot account for the still
    // button.
    Tick(1.5);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "no loop left";
}

}  // namespace
