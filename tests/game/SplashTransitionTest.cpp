/*
 * Drives a splash screen through simulated time and checks three things: that the background fades
 * in and out with its callbacks and awaitable tasks, that the reported stage, progress or error
 * chooses which parts show, and that look and tiling reach the background's material and mesh. The
 * tests share no splash, as the fixture builds a new one for each. A check straight after a call
 * sees the immediate state, while one after a wait sees what the fades have led to.
 */
#include "game/SplashTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/culture/CultureCatalog.h"
#include "platform/runtime/Cancellation.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;
using Wendax::Assets::OperationStage;

class SplashTransitionTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The default culture is static state, so it is set for each test and cleared in TearDown,
        // before the base class tears down, to keep it from reaching later tests.
        Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("en-US"));
    }
    void TearDown() override {
        Platform::CultureCatalog::SetDefaultCulture(nullptr);
        FrameLoopTest::TearDown();
    }
    /// Frames of 50 ms until `seconds` have passed.
    void Wait(double seconds) {
        // The small tolerance keeps a rounded sum that lands just under the target from adding a
        // frame. Part frames round up: 0.35 s takes 7 frames, and so would 0.32 s.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) Advance(50);
    }
    std::string HintKey() const { return splash.LocalizedRandomText()->Key(); }
    bool HintActive() const { return splash.RandomText()->GetGameObject().ActiveSelf(); }

    // A member initialiser runs before SetUp, so the splash already exists when the culture is
    // set.
    SplashTransition& splash = SplashTransition::Build(Platform::GameObject::Create("Splash"));
};

TEST_F(SplashTransitionTest, ShowAndHideFadeTheBackgroundAndCallBackAtOnceWhenNothingIsToDo) {
    auto& background = *splash.Background();
    EXPECT_FALSE(background.Enabled()) << "hidden when created";
    int hidden = 0;
    splash.Hide([&] { ++hidden; }, 0, 0);
    EXPECT_EQ(1, hidden) << "already hidden";
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&splash));

    int shown = 0;
    splash.Show([&] { ++shown; }, 0.1f, 0.2f);
    EXPECT_TRUE(splash.Visible());
    // After 0.5 s the 0.1 s delay is over and the 0.5 s fade has run for about 0.4 s, so the
    // background is partly visible. The callback is not due before 0.1 + 0.5 + 0.2 = 0.8 s.
    Wait(0.5);
    EXPECT_EQ(0, shown);
    EXPECT_TRUE(background.Enabled());
    EXPECT_GT(background.Fade(), 0.0f);
    // Brings the total to 0.85 s, one frame past the 0.8 s at which the callback is due.
    Wait(0.35);
    EXPECT_EQ(1, shown) << "after the delay, the 0.5 s fade and the 0.2 s after it";
    EXPECT_EQ(1.0f, background.Fade());
    // The fade has to reach the material that is drawn, not just the component's own property.
    EXPECT_EQ(1.0f, background.MaterialForRendering()->GetFloat(SplashTransitionBackground::FactorId));

    splash.Show([&] { ++shown; }, 0, 0);
    EXPECT_EQ(2, shown) << "already visible";
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&splash));

    splash.Hide([&] { ++hidden; }, 0, 0);
    // Visible gives the state aimed for as soon as Hide is called. The background is checked after
    // 0.6 s, when the fade-out has ended.
    EXPECT_FALSE(splash.Visible());
    Wait(0.6);
    EXPECT_EQ(2, hidden);
    EXPECT_FALSE(background.Enabled());
    EXPECT_EQ(0.0f, background.Fade());
}

TEST_F(SplashTransitionTest, AShowOrHideStartedMidwayReplacesTheRunningOneWhoseCallbackStillRuns) {
    std::vector<std::string> calls;
    splash.Show([&] { calls.push_back("shown"); }, 0, 0.2f);
    Wait(0.2);
    // The show is only 0.2 s into its fade. Hide must run the pending callback before it returns,
    // while its own callback waits for the fade-out.
    splash.Hide([&] { calls.push_back("hidden"); }, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"shown"}, calls) << "the replaced show answers at once";
    Wait(1);
    EXPECT_EQ((std::vector<std::string>{"shown", "hidden"}), calls);
    EXPECT_FALSE(splash.Background()->Enabled());

    auto showing = splash.ShowAsync(SplashTransition::ViewStyle::Auto, 0, 0);
    Wait(0.1);
    auto hiding = splash.HideAsync(0, 0);
    // One frame is enough for the replaced show to complete, while the hide, which has only just
    // begun, must still be pending.
    RunFrames(1);
    EXPECT_TRUE(showing.IsCompletedSuccessfully()) << "an awaited show that was replaced does not hang";
    EXPECT_FALSE(hiding.IsCompleted());
    Wait(0.6);
    EXPECT_TRUE(hiding.IsCompletedSuccessfully());
    EXPECT_TRUE(splash.HideAsync(0, 0).IsCompletedSuccessfully()) << "already hidden";
}

TEST_F(SplashTransitionTest, ACancelledWaitEndsAsCancelledWhileTheFadeGoesOn) {
    Platform::CancellationTokenSource source;
    // The token belongs to the wait and not to the fade: cancelling it ends the task, but the
    // splash still becomes fully visible.
    auto showing = splash.ShowAsync(SplashTransition::ViewStyle::Normal, 0, 0, source.Token());
    Wait(0.1);
    source.Cancel();
    RunFrames(2);
    EXPECT_TRUE(showing.IsCanceled());
    Wait(0.6);
    EXPECT_EQ(1.0f, splash.Background()->Fade());
    // A new show completes at once, so the splash counts as visible although the first wait was
    // cancelled.
    EXPECT_TRUE(splash.ShowAsync(SplashTransition::ViewStyle::Normal, 0, 0).IsCompletedSuccessfully());
}

TEST_F(SplashTransitionTest, TheReportedStageChoosesTheBarOrTheIconWithHintsBeneath) {
    splash.Show(nullptr, 0, 0);
    splash.SetStage(OperationStage::Downloading);
    EXPECT_TRUE(splash.ProgressVisible());
    EXPECT_TRUE(splash.ProgressGroup()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(splash.RandomTextRunning());
    const auto firstHint = HintKey();
    EXPECT_FALSE(firstHint.empty());

    // Moving from downloading to loading swaps the bar for the icon. The flags change at once, and
    // the objects follow after a short fade, hence the 0.3 s wait below.
    splash.SetStage(OperationStage::Loading);
    EXPECT_FALSE(splash.ProgressVisible());
    EXPECT_TRUE(splash.LoadingIndicatorVisible());
    EXPECT_TRUE(splash.RandomTextRunning());
    Wait(0.3);
    EXPECT_FALSE(splash.ProgressGroup()->GetGameObject().ActiveSelf()) << "faded out, then deactivated";
    EXPECT_EQ(1.0f, splash.LoadingIcon()->GetColor().a);

    const auto& keys = splash.RandomTextKeys();
    // Gives the position of a key in the list. The test compares positions, so it need not know
    // which hint came first.
    const auto at = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    const auto before = at(HintKey());
    Wait(3.5);
    // The modulo covers a start on the last hint: with 4 keys and position 3, the next is (3 + 1)
    // % 4 = 0.
    EXPECT_EQ((before + 1) % static_cast<long>(keys.size()), at(HintKey())) << "the next hint after 3 s and the gap";

    splash.SetStage(OperationStage::None);
    EXPECT_FALSE(splash.LoadingIndicatorVisible());
    EXPECT_FALSE(splash.RandomTextRunning());
    // The flags drop at once, but the hint and the icon are deactivated only after they have faded
    // out.
    Wait(0.3);
    EXPECT_FALSE(HintActive());
    EXPECT_FALSE(splash.LoadingIcon()->GetGameObject().ActiveSelf());
}

TEST_F(SplashTransitionTest, EveryShowStartsCleanSoTheNextOperationsStageShowsItsPart) {
    splash.Show(nullptr, 0, 0);
    splash.SetStage(OperationStage::Downloading);
    splash.SetProgress(0.4f);
    splash.Hide(nullptr, 0, 0);
    // Lets the hide finish, so that the second Show starts from a hidden splash and does not
    // replace a running hide.
    Wait(1);
    splash.Show(nullptr, 0, 0);
    EXPECT_EQ(OperationStage::None, splash.Stage()) << "a stale stage would keep the next report from showing";
    // A value of -1 lies outside the clamped range of 0 to 1, so it cannot be mistaken for real
    // progress.
    EXPECT_EQ(-1.0f, splash.Progress());
    EXPECT_FALSE(splash.ProgressVisible());
    splash.SetStage(OperationStage::Downloading);
    EXPECT_TRUE(splash.ProgressVisible());
}

TEST_F(SplashTransitionTest, ProgressIsClampedAndDrawnAsAWholePercentOnlyWhileTheBarShows) {
    EXPECT_EQ("0%", splash.ProgressPercent()->GetText());
    splash.SetProgress(0.5f);
    EXPECT_EQ(0.5f, splash.Progress()) << "remembered";
    EXPECT_EQ(0.0f, splash.ProgressBar()->FillAmount()) << "but not drawn while the bar is hidden";
    splash.ShowProgressBar(false);
    struct Case {
        float value;
        float fill;
        const char* text;
    };
    // The fill keeps the exact clamped value while the text is rounded: 0.256 fills 0.256 but
    // reads 26%. Values of 1.5 and -0.2 are clamped to 1 and 0.
    for (const Case c : {Case{1.5f, 1.0f, "100%"}, Case{0.256f, 0.256f, "26%"}, Case{-0.2f, 0.0f, "0%"}}) {
        SCOPED_TRACE(c.value);
        splash.SetProgress(c.value);
        EXPECT_EQ(c.fill, splash.ProgressBar()->FillAmount());
        EXPECT_EQ(c.text, splash.ProgressPercent()->GetText());
    }
    // The marker would be overwritten by any redraw. The last case was clamped to 0, so setting 0
    // again is a repeat and must leave the marker alone.
    splash.ProgressPercent()->SetText("marker");
    splash.SetProgress(0.0f);
    EXPECT_EQ("marker", splash.ProgressPercent()->GetText()) << "a repeated value changes nothing";
    // A reset must redraw the label even though the bar already stands at 0, so the marker gives
    // way to 0%.
    splash.ResetProgress();
    EXPECT_EQ("0%", splash.ProgressPercent()->GetText());
    EXPECT_EQ(-1.0f, splash.Progress());
}

TEST_F(SplashTransitionTest, AnErrorShowsItsMessageAndNoneHidesIt) {
    splash.SetException(std::make_exception_ptr(std::runtime_error("Bundle 'Music' failed.")));
    EXPECT_TRUE(splash.ErrorVisible());
    EXPECT_TRUE(splash.ErrorGroup()->GetGameObject().ActiveSelf());
    EXPECT_EQ(nullptr, splash.Exception()) << "shown, not kept";
    // With a key given, the label is localised by that key and the plain message is kept only as
    // its inactive service text.
    splash.ShowError("No connection", "no_internet_connection", false);
    EXPECT_EQ("no_internet_connection", splash.LocalizedError()->Key());
    EXPECT_FALSE(splash.LocalizedError()->HasCustomText());
    EXPECT_EQ("No connection", splash.LocalizedError()->InactiveServiceText());
    // No frame has run since the error was set, so it must appear at full alpha without fading in.
    EXPECT_EQ(1.0f, splash.ErrorGroup()->Alpha());
    splash.SetException(nullptr);
    EXPECT_FALSE(splash.ErrorVisible());
    Wait(0.3);
    EXPECT_FALSE(splash.ErrorGroup()->GetGameObject().ActiveSelf());
}

TEST_F(SplashTransitionTest, WithoutHintKeysTheBarShowsWithoutHints) {
    splash.SetRandomTextKeys({});
    splash.SetStage(OperationStage::Downloading);
    EXPECT_TRUE(splash.ProgressVisible());
    EXPECT_FALSE(splash.RandomTextRunning());
    // Longer than the 3 s a hint stays up, so a hint that started late would be noticed.
    Wait(4);
    EXPECT_FALSE(HintActive());
}

TEST_F(SplashTransitionTest, TheStyleChoosesTheLookAndThePatternTilesTheRectangle) {
    SplashTransition::ViewData normal{nullptr, {64, 64}, SplashTransitionViewMode::TwoColors,
                                      Platform::Color(1, 1, 0, 1), Platform::Color(0, 1, 1, 1), Platform::Color(1, 0, 1, 1)};
    SplashTransition::ViewData special = normal;
    special._viewMode = SplashTransitionViewMode::ThreeColors;
    special._color1 = Platform::Color(0.5f, 0.5f, 0.5f, 1);
    splash.SetNormalView(normal);
    splash.SetSpecialEventView(special);
    auto& background = *splash.Background();
    // With both anchors on one point the size delta is the whole size, which makes the rectangle
    // exactly 640 by 320.
    background.GetComponent<Platform::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    background.GetComponent<Platform::RectTransform>()->SetSizeDelta({640, 320});

    struct Case {
        SplashTransition::ViewStyle style;
        SplashTransitionViewMode mode;
        Platform::Color color1;
    };
    // The special look comes first, so that Auto has to change back to the normal one and cannot
    // pass by leaving things as they were.
    for (const Case c : {Case{SplashTransition::ViewStyle::SpecialEvent, special._viewMode, special._color1},
                         Case{SplashTransition::ViewStyle::Auto, normal._viewMode, normal._color1},
                         Case{SplashTransition::ViewStyle::Normal, normal._viewMode, normal._color1}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        splash.SetViewStyle(c.style);
        EXPECT_EQ(c.mode, background.ViewMode());
        const auto& material = *background.MaterialForRendering();
        EXPECT_EQ(c.color1, material.GetColor(SplashTransitionBackground::Color1Id));
        EXPECT_EQ(static_cast<int>(c.mode), material.GetInt(SplashTransitionBackground::ViewModeId));
        EXPECT_EQ(Platform::Color(0, 0, 0, 1), material.GetColor(SplashTransitionBackground::Color4Id))
            << "colour 4 is not part of a look";
    }
    const auto& mesh = background.GetMesh();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3}), mesh.Triangles());
    // The pattern repeats once per 64 units, so the far corner gets 640 / 64 = 10 across and 320 /
    // 64 = 5 up.
    EXPECT_EQ((std::vector<Platform::Vector2>{{0, 0}, {0, 5}, {10, 5}, {10, 0}}), mesh.Uv());
    EXPECT_EQ(Platform::Vector3(-320, -160, 0), mesh.Vertices()[0]);
    EXPECT_NE(Platform::Material::Default(), background.MaterialForRendering()) << "a copy of its own";
}

TEST_F(SplashTransitionTest, BackgroundSettersStoreOnlyRealChangesAndClampTheFade) {
    auto& background = Platform::GameObject::Create("Background").AddComponent<SplashTransitionBackground>();
    (void)background.GetMesh();
    background.SetColor2(Platform::Color(0, 1, 0, 1.000001f));
    background.SetPatternResolution({128, 128.000001f});
    EXPECT_FALSE(background.IsMaterialDirty()) << "differences below the threshold are no change";
    EXPECT_FALSE(background.IsVerticesDirty());
    background.SetViewMode(SplashTransitionViewMode::ThreeColors);
    EXPECT_TRUE(background.IsMaterialDirty());
    EXPECT_FALSE(background.IsVerticesDirty()) << "the view mode is a material setting";
    // The resolution sets how often the pattern repeats, which is stored in the mesh's texture
    // coordinates, so the vertices must be rebuilt.
    background.SetPatternResolution({32, 32});
    EXPECT_TRUE(background.IsVerticesDirty());
    background.SetFade(3);
    EXPECT_EQ(1.0f, background.Fade());
    background.SetFade(-1);
    EXPECT_EQ(0.0f, background.Fade());
    // Without a pattern the background falls back to the shared white texture.
    EXPECT_EQ(Platform::Texture2D::WhiteTexture(), background.MainTexture());
    auto pattern = std::make_shared<Platform::Texture2D>(8, 8);
    background.SetPattern(pattern);
    EXPECT_EQ(pattern, background.MainTexture());
}

}  // namespace
