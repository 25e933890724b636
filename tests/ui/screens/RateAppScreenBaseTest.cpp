/*
 * Shows a rate screen through the screen framework and follows its ways out: the rate button,
 * which opens the store page of the package id, and the close button and back button, which depend
 * on a delayed fade. A counter raised by the closing callback tells the tests that the screen has
 * closed. Time is played in short frames to compare the fade with the answers given to the back
 * button.
 */
#include "ui/screens/RateAppScreenBase.h"

#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/UrlLauncher.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace Wendax;
using namespace ScreensTests;

/// A game's rate screen: it reveals its close button after two seconds.
class RateScreen : public RateAppScreenBase<RateScreen> {
public:
    // The times played in the fade test are built on this value; changing it means recomputing
    // them.
    static constexpr float CloseDelay = 2.0f;

protected:
    void OnLoaded(const std::any& parameters) override {
        ShowCloseButtonAfterDelay(CloseDelay);
        RateAppScreenBase::OnLoaded(parameters);
    }
};

class RateAppScreenBaseTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Platform::ApplicationInfo::SetPackageId("com.studio.mover");
        // The buttons are assigned while the root is still inactive, so the screen finds them when
        // it wakes.
        RegisterScreen<RateScreen>([](RateScreen& screen, Platform::GameObject& root) {
            screen._rateButton = &AddButton(root, "Rate");
            screen._closeButton = &AddButton(root, "Close");
        });
    }
    static UI::WenButton& AddButton(Platform::GameObject& root, const char* name) {
        auto& object = Platform::GameObject::Create(name);
        object.GetTransform().SetParent(&root.GetTransform());
        object.AddComponent<Platform::CanvasGroup>();
        auto& button = object.AddComponent<UI::WenButton>();
        button.Reset();
        return button;
    }
    RateScreen& Shown() {
        RateScreen::ShowIfRequired([this](const std::any&) { ++_closed; });
        RateScreen* screen = nullptr;
        // Finding the screen is not enough: it must also accept input before a test presses
        // anything.
        EXPECT_TRUE(RunUntil([&] { return (screen = Find<RateScreen>()) && screen->Interactable(); }));
        return *screen;
    }
    BackButtonPressedEventResult PressBack(RateScreen& screen) {
        // Each press gets fresh arguments, so the result read back belongs to that press alone.
        BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }
    /// Game time moves in frames of 25 ms (a frame's step is bounded).
    void Play(int ms) {
        // A time that is not a multiple of 25 is rounded up to the next whole frame; 375 ms is
        // exactly 15 frames.
        for (int played = 0; played < ms; played += 25) Advance(25);
    }
    int _closed = 0;
};

TEST_F(RateAppScreenBaseTest, TheRateButtonOpensTheStorePageAndCloses) {
    auto& screen = Shown();
    screen._rateButton->OnClick().Raise();
    EXPECT_EQ(Platform::UrlLauncher::OpenedUrls(), std::vector<std::string>{"market://details?id=com.studio.mover"});
    EXPECT_TRUE(RunUntil([&] { return _closed == 1; })) << "closed whether or not the store opened";
}

// The close button fades in from 0 to 1 over 0.55 s (out-quad) after the delay; until the fade
// starts it cannot be used and the back button is suppressed, not passed on.
TEST_F(RateAppScreenBaseTest, TheCloseButtonFadesInAfterItsDelayAndOnlyThenTheBackButtonCloses) {
    auto& screen = Shown();
    auto& close = *screen._closeButton;
    EXPECT_EQ(close.alpha(), 0.0f);
    EXPECT_FALSE(close.Interactable());
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    Play(1900);
    EXPECT_FALSE(close.Interactable());
    EXPECT_EQ(close.alpha(), 0.0f);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    EXPECT_EQ(_closed, 0);

    // With the 1900 ms above this makes 2275 ms: the 2000 ms delay and 275 of the fade's 550 ms.
    // Out-quad at one half is 1 - 0.5 * 0.5 = 0.75, and one frame shifts it by about 0.045, which
    // the tolerance covers.
    Play(100 + 275);  // halfway through the fade
    EXPECT_TRUE(close.Interactable());
    EXPECT_NEAR(close.alpha(), 0.75f, 0.05f) << "out-quad at half time";
    Play(400);
    EXPECT_EQ(close.alpha(), 1.0f);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::None) << "closes, the press handled here";
    EXPECT_TRUE(RunUntil([&] { return _closed == 1; }));
}

TEST_F(RateAppScreenBaseTest, TheCloseButtonCloses) {
    auto& screen = Shown();
    // Raising the event directly skips the button's own input checks, so the delay need not be
    // played first.
    screen._closeButton->OnClick().Raise();
    EXPECT_TRUE(RunUntil([&] { return _closed == 1; }));
    EXPECT_TRUE(Platform::UrlLauncher::OpenedUrls().empty());
}

}  // namespace
