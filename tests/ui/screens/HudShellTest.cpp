/*
 * Drives the HUD, its transit shadow and the loading overlay through a simulated frame loop and
 * checks what is visible and when callbacks arrive. Delays are measured by stepping small frames
 * and reading the unscaled clock, so a result is exact only to one frame. The HUD comes either
 * from the fixture's own helper, with currency counters and no shadow, or from the inherited
 * CreateHud, with a shadow. Both build their objects inactive and activate them last, once the
 * references are set.
 */
#include "ui/screens/HudManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/screens/OverlayLoadingController.h"

namespace {

using namespace Wendax;
using Platform::GameObject;

/// Frames of `stepMs` until `done` or `untilMs` of time have passed; the unscaled time it held
/// at first, or -1.
double TimeWhen(Platform::FrameLoop& loop, const std::function<bool()>& done, double stepMs, double untilMs) {
    // The condition is tested before each step, so one that already holds returns the current time
    // without moving the loop. With a step of 10 and a limit of 2000, at most 201 frames are
    // played.
    for (double passed = 0; passed <= untilMs; passed += stepMs) {
        if (done()) return loop.UnscaledTime();
        loop.Advance(stepMs);
    }
    // The loop's last Advance has no test after it, so the condition gets one more look here
    // before -1 is returned.
    return done() ? loop.UnscaledTime() : -1;
}

class HudShellTest : public ScreensTests::ScreensTest {
protected:
    /// A HUD with two counters and `definitions` definitions.
    HudManager& HudWithCounters(std::size_t definitions) {
        auto& root = GameObject::Create("Hud");
        // Kept inactive until the currencies are set, because the HUD checks and initialises its
        // counters when it wakes.
        root.SetActive(false);
        auto& hud = root.AddComponent<HudManager>();
        std::vector<std::shared_ptr<CurrencyDefinition>> list;
        for (std::size_t i = 0; i < definitions; ++i)
            list.push_back(std::make_shared<CurrencyDefinition>(
                "currency" + std::to_string(i), std::make_shared<Platform::Sprite>("icon" + std::to_string(i))));
        std::vector<Platform::ObjectRef<CurrencyControl>> controls;
        // There are two controls whatever `definitions` is, so 2 gives a matching setup and 1 a
        // mismatch.
        for (const char* name : {"Gems", "Bucks"}) {
            auto& counter = root.CreateChild(name);
            auto& control = counter.AddComponent<CurrencyControl>();
            control.SetImage(&counter.AddComponent<Platform::Image>());
            auto& amount = counter.CreateChild("Amount");
            auto& value = amount.AddComponent<Wendax::UI::UIIntTextValue>();
            value.SetText(&amount.AddComponent<Platform::Text>());
            // The "?" shows whether the HUD has touched the counter: a paired setup turns it into
            // "0", a refused one leaves it.
            value.Text()->SetText("?");
            control.SetValueText(&value);
            controls.emplace_back(&control);
        }
        hud.SetCurrencies(std::move(list), std::move(controls));
        root.SetActive(true);
        return hud;
    }
};

TEST_F(HudShellTest, CountersArePairedWithTheirDefinitionsByIndexOrNotAtAll) {
    auto& hud = HudWithCounters(2);
    EXPECT_EQ(&hud, &HudManager::Instance());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* control = hud.GetCurrencyControl(i);
        ASSERT_NE(nullptr, control);
        EXPECT_EQ("icon" + std::to_string(i), control->Image()->SpriteName());
        EXPECT_EQ("0", control->ValueText()->Text()->GetText());
        EXPECT_EQ("currency" + std::to_string(i), hud.GetCurrencyDefinition(i)->Name());
    }
    // One index just past the end and one below zero; both give null instead of throwing.
    for (int idx : {2, -1}) {
        SCOPED_TRACE(idx);
        EXPECT_EQ(nullptr, hud.GetCurrencyDefinition(idx));
        EXPECT_EQ(nullptr, hud.GetCurrencyControl(idx));
    }
    // The first HUD is destroyed and a frame run before the mismatched one is built, so the two do
    // not overlap.
    Platform::Object::Destroy(&hud.GetGameObject());
    RunFrames(1);

    // Capturing starts before the HUD is built, since the message is logged while HudWithCounters
    // activates it.
    Platform::ConsoleCapture console;
    auto& wrong = HudWithCounters(1);
    EXPECT_EQ(1u,
              console.Count("HUD Manager: Wrong currencies setup. Each definition should be paired with a control!"));
    // Control 0 does have a definition at its index, yet it keeps its "?": one missing partner
    // stops the initialisation of all counters.
    EXPECT_EQ("?", wrong.GetCurrencyControl(0)->ValueText()->Text()->GetText()) << "none is initialised";
}

TEST_F(HudShellTest, WithoutAHudTheInstanceIsANullReferenceNamingTheType) {
    try {
        HudManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Platform::NullReferenceException& error) {
        // Only the type name is looked for, so the rest of the message may change freely.
        EXPECT_NE(std::string::npos, std::string(error.what()).find("Wendax.HudManager"));
    }
}

TEST_F(HudShellTest, TheTransitShadowCoversThenCallsBackAfterItsPostDelay) {
    auto& hud = CreateHud(0.5f);
    auto& shadow = *hud.GetComponentInChildren<UIShadow>();
    EXPECT_NE(Platform::Material::Default(), shadow.Shadow()->GetMaterial()) << "a material of its own";
    bool called = false;
    const double start = Loop().UnscaledTime();
    Loop().SetTimeScale(0);  // the shadow runs on unscaled time
    hud.ShowTransitShadow([&] { called = true; }, 0);
    // Frames of 10 ms: each time is known to within one frame.
    const double covered = TimeWhen(
        Loop(), [&] { return shadow.FadeValue() == 1.0f; }, 10, 2000);
    // The fade may end just after a frame's test and be seen one frame late, hence a tolerance of
    // 10 ms plus a little for rounding.
    EXPECT_NEAR(0.5, covered - start, 0.0101);
    EXPECT_FALSE(called);
    const double calledAt = TimeWhen(
        Loop(), [&] { return called; }, 10, 2000);
    // Measured from the start, not from the moment of cover: 0.5 s of fade plus 0.2 s of post
    // delay gives 0.7 s.
    EXPECT_NEAR(0.7, calledAt - start, 0.0101) << "0.2 s after the fade";
    EXPECT_FALSE(Platform::Material::Default()->HasProperty(UIShadow::Fade)) << "the shared material is untouched";
}

TEST_F(HudShellTest, HidingAClearScreenCoversItAtOnceThenFadesOut) {
    auto& hud = CreateHud(0.5f);
    auto& shadow = *hud.GetComponentInChildren<UIShadow>();
    bool called = false;
    const double start = Loop().UnscaledTime();
    hud.HideTransitShadow([&] { called = true; }, 0);
    // No frame has run since the call, so the jump from clear to fully covered must happen inside
    // HideTransitShadow itself.
    EXPECT_EQ(1.0f, shadow.FadeValue());
    EXPECT_TRUE(shadow.Shadow()->Enabled());
    const double calledAt = TimeWhen(
        Loop(), [&] { return called; }, 10, 2000);
    EXPECT_NEAR(0.55, calledAt - start, 0.0101) << "a fixed fade, not the shadow's duration";
    EXPECT_EQ(0.0f, shadow.FadeValue());
    // At the end of the fade the image is switched off too, not just left fully transparent.
    EXPECT_FALSE(shadow.Shadow()->Enabled());
}

TEST_F(HudShellTest, EnablingSwitchesTheShadowsGroupWithoutStoppingItsFade) {
    auto& hud = CreateHud(0.5f);
    auto& shadow = *hud.GetComponentInChildren<UIShadow>();
    hud.EnableTransitShadow(false);  // no group yet: nothing happens
    auto& group = shadow.GetGameObject().AddComponent<Platform::CanvasGroup>();
    shadow.SetCanvasGroup(&group);
    hud.ShowTransitShadow({}, 0);
    // The fade lasts 500 ms. The group is switched at 200 ms and the value compared again at 300
    // ms, so it is still rising at both points.
    Advance(200);
    hud.EnableTransitShadow(false);
    // Hiding works through the group's alpha alone, which is why the shadow's own fade value can
    // keep changing meanwhile.
    EXPECT_EQ(0.0f, group.Alpha());
    const float during = shadow.FadeValue();
    Advance(100);
    EXPECT_GT(shadow.FadeValue(), during) << "the fade goes on";
    hud.EnableTransitShadow(true);
    EXPECT_EQ(1.0f, group.Alpha());

    hud.SetCanvasVisible(false);
    EXPECT_FALSE(hud.Canvas()->Enabled());
}

TEST_F(HudShellTest, AShadowedShowRequestsTheSceneOnceCoveredAndUncoversOnceLoaded) {
    auto& hud = CreateHud(0.5f);
    auto& shadow = *hud.GetComponentInChildren<UIShadow>();
    RegisterScreen<ScreensTests::ResultScreen>();
    const double start = Loop().UnscaledTime();
    double transitAt = -1;
    ScreensTests::ResultScreen::Show(1, {}, true, [&] { transitAt = Loop().UnscaledTime(); }, {});
    // The time starts at -1 and is overwritten by the callback, so a negative value means that the
    // callback has not run.
    EXPECT_LT(transitAt, 0) << "nothing is requested before the shadow covers the display";
    RunUntil([&] { return Find<ScreensTests::ResultScreen>() != nullptr; });
    // Again 0.5 s of fade plus 0.2 s of post delay. The tolerance is wider than in the tests above
    // because RunUntil steps in frames of 1/60 s, about 0.017 s.
    EXPECT_NEAR(0.7, transitAt - start, 0.02);
    RunUntil([&] { return !shadow.Shadow()->Enabled(); });
    EXPECT_EQ(0.0f, shadow.FadeValue()) << "hidden after the screen was set up";
}

TEST_F(HudShellTest, TheLoadingOverlayStaysAtLeastItsMinimumTime) {
    auto& object = GameObject::Create("Overlay");
    auto& overlay = object.AddComponent<OverlayLoadingController>();
    object.SetActive(false);
    bool called = false;

    overlay.Activate();
    EXPECT_TRUE(object.ActiveSelf()) << "visible at once";
    Advance(500);
    overlay.Deactivate([&] { called = true; });
    // The minimum counts from Activate, not from Deactivate: 500 + 1490 = 1990 ms is just short of
    // 2000 ms, and the next 20 ms reach 2010 ms and pass it.
    Advance(1490);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(called);
    Advance(20);
    EXPECT_FALSE(object.ActiveSelf()) << "1500 ms after a Deactivate 500 ms in";
    EXPECT_TRUE(called);

    called = false;
    overlay.Activate();
    Advance(3000);
    overlay.Deactivate([&] { called = true; });
    // After 3000 ms the minimum of 2000 ms is over, so the overlay hides and calls back inside
    // Deactivate, with no frame in between.
    EXPECT_FALSE(object.ActiveSelf()) << "past the minimum: at once";
    EXPECT_TRUE(called);
}

}  // namespace
