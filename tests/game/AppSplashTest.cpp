/*
 * Checks the splash against stepped frame time: the staggered fade-in of three stripes, the
 * delayed support button, and the timed removal. The fixture builds one splash per test, and Wait
 * moves the clock in small steps, so each expectation is tied to the sum of the waits before it.
 * The button test needs its order: Show, then the static request, then HideAndDestroy.
 */
#include "game/AppSplash.h"

#include <gtest/gtest.h>

#include "framework/host/WenAppSplashConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;

class AppSplashTest : public TestSupport::FrameLoopTest {
protected:
    void Wait(double seconds) {
        // The 1e-9 margin keeps rounding in the running sum from adding a step: Wait(0.1) is four
        // steps of 25 ms.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.025) Advance(25);
    }
    float StripeAlpha(std::size_t index) const { return splash.Stripes()[index]->GetColor().a; }

    AppSplash& splash = AppSplash::Build(Platform::GameObject::Create("AppSplash"));
};

TEST_F(AppSplashTest, StripesFadeInOneAfterTheOtherAndTheHeadphonesWithTheFirst) {
    ASSERT_EQ(3u, splash.Stripes().size());
    const float target = 1.0f;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(0.0f, StripeAlpha(i)) << i;
    EXPECT_EQ(0.0f, splash.Headphones()->GetColor().a);
    RunFrames(1);
    Wait(0.05);
    EXPECT_GT(StripeAlpha(0), 0.0f);
    EXPECT_GT(splash.Headphones()->GetColor().a, 0.0f);
    EXPECT_GT(splash.HeadphonesText()->GetColor().a, 0.0f);
    EXPECT_EQ(0.0f, StripeAlpha(1)) << "starts at 0.1 s";
    Wait(0.1);
    EXPECT_GT(StripeAlpha(1), 0.0f);
    EXPECT_EQ(0.0f, StripeAlpha(2)) << "starts at 0.2 s";
    Wait(0.1);
    EXPECT_GT(StripeAlpha(2), 0.0f);
    Wait(0.6);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(target, StripeAlpha(i)) << "back to the scene's colour";
}

TEST_F(AppSplashTest, TheSupportButtonShowsOnlyOnceRequestedAndHideAndDestroyTakesItAllAway) {
    Wendax::WenAppSplashConfig config;
    splash.Show(config);
    RunFrames(5);
    EXPECT_FALSE(splash.SupportButton()->ActiveSelf());
    AppSplash::ShowSupportButton();
    RunFrames(1);
    EXPECT_TRUE(splash.SupportButton()->ActiveSelf());
    auto* button = splash.SupportButton()->GetComponent<Wendax::UI::WenButton>();
    Wait(0.35);
    EXPECT_EQ(1.0f, button->alpha()) << "faded in over 0.3 s";

    // The fixture's plain reference would dangle once the object is destroyed; this handle reads
    // as null instead, so the checks below go through it.
    Platform::ObjectRef<AppSplash> held(&splash);
    splash.HideAndDestroy(config);
    Wait(0.3);
    ASSERT_NE(nullptr, held.Get());
    EXPECT_LT(held->Background()->GetColor().a, 1.0f);
    Wait(0.35);
    EXPECT_EQ(nullptr, held.Get()) << "destroyed 0.6 s after the hide";
}

}  // namespace
