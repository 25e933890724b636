// The level start screen and the premium box screen from their content documents.
#include "screens/StartScreens.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/culture/CultureCatalog.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "platform/runtime/FrameLoop.h"
#include "screens/SettingsContent.h"
#include "services/ads/AdsImpressionResult.h"

namespace {

// A finished ad with only the watched flag chosen by the test. The result code is left at its
// default value, so the tests say nothing about how it is treated.
class Impression final : public Wendax::IAdsImpressionResult {
public:
    explicit Impression(bool watched) : _watched(watched) {}
    Wendax::AdsImpressionResultCode ResultCode() const override { return {}; }
    bool IsWatched() const override { return _watched; }

private:
    bool _watched;
};

class StartScreensTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::SettingsContent::Register(nullptr);
    }
    // Waits for the screen to exist and also to accept input, since a button raised during the
    // opening could be ignored. The result is null if no such screen ever appeared, so callers
    // assert on it before use.
    template <class T>
    T* Loaded() {
        T* found = nullptr;
        StepUntil([&] { return (found = Platform::SceneManager::FindFirstObjectByType<T>()) != nullptr && found->Interactable(); });
        return found;
    }
    template <class T>
    static bool Open() {
        return Platform::SceneManager::FindFirstObjectByType<T>() != nullptr;
    }
    double Now() const { return Platform::FrameLoop::Instance().Time(); }
};

TEST_F(StartScreensTest, TheStartScreenShowsTheLevelOnlyAboveZeroAndClosesHalfASecondAfterItsButton) {
    struct Case {
        const char* name;
        int level;
        bool caption;
        double closeTime;
    };
    // Level 0 hides the caption and closes 0.5 s after the press. Level 3 shows it and takes 0.6
    // s, so the visible caption goes with 0.1 s more of closing.
    for (const Case c : {Case{"level 0", 0, false, 0.5}, Case{"level 3", 3, true, 0.6}}) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        Game::StartScreen::Show(Game::StartScreen::Input{c.level}, [&](const std::any&) { closed = true; });
        auto* screen = Loaded<Game::StartScreen>();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.caption, screen->_caption->GetGameObject().ActiveSelf());
        // Calls the text's own formatter with the bare pattern "{0}", which leaves just the level
        // number, "3" for level 3. The number is set even for level 0, where the caption is
        // hidden.
        EXPECT_EQ(std::to_string(c.level), screen->_level->GetFormatter()(Platform::CultureCatalog::CurrentCulture(), "{0}"));
        StepUntil(Elapsed() + 1.0);
        EXPECT_GT(screen->_startButtonText->GetTransform().LocalScale().x, 0.9f) << "the text is in and pulses";
        screen->_startButton->OnClick().Raise();
        // The time is taken right after the press. For level 3 the screen must still be closing at
        // 0.55 s and be closed by 0.65 s, a margin of 0.05 s on either side that also absorbs the
        // length of a frame.
        const double pressed = Now();
        while (Now() < pressed + c.closeTime - 0.05) Step();
        EXPECT_FALSE(closed) << "still closing";
        EXPECT_TRUE(StepUntil([&] { return closed; }));
        EXPECT_LE(Now(), pressed + c.closeTime + 0.05);
    }
}

TEST_F(StartScreensTest, ThePremiumBoxIgnoresCloseAndBackForThreeSecondsThenClosesWithoutTheBox) {
    // An optional keeps three states apart: no answer yet, closed without the box, and closed with
    // it.
    std::optional<bool> openBox;
    Game::OpenPremiumBoxScreen::Show([&](const Game::OpenPremiumBoxScreen::Output& output) { openBox = output.ShouldOpenBox; });
    auto* screen = Loaded<Game::OpenPremiumBoxScreen>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(Game::OpenPremiumBoxScreen::AdsPlacement, screen->_openBoxButton->AdsPlacement());
    const double loaded = Elapsed();
    // Back is pressed on every frame up to 2.9 s. None of these presses may close the screen, nor
    // be remembered and carried out once the 3 s are over.
    while (Elapsed() < loaded + 2.9) {
        PressBack();
        EXPECT_FALSE(screen->_closeButton->IsInteractable()) << "a tap on the close button does nothing yet";
        Step();
    }
    EXPECT_TRUE(Open<Game::OpenPremiumBoxScreen>());
    EXPECT_FALSE(openBox.has_value());
    StepUntil(loaded + 3.1);
    EXPECT_TRUE(screen->_closeButton->IsInteractable());
    // The same key press that was ignored before now closes the screen, and the answer has to be
    // false because no video was watched.
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return openBox.has_value(); }));
    EXPECT_FALSE(*openBox);
}

TEST_F(StartScreensTest, APremiumBoxVideoWatchedToTheEndClosesWithTheBoxAndASkippedOneLeavesItOpen) {
    std::optional<bool> openBox;
    Game::OpenPremiumBoxScreen::Show([&](const Game::OpenPremiumBoxScreen::Output& output) { openBox = output.ShouldOpenBox; });
    auto* screen = Loaded<Game::OpenPremiumBoxScreen>();
    ASSERT_NE(nullptr, screen);
    StepUntil(Elapsed() + 0.1);
    auto& button = *screen->_openBoxButton;
    // Raises the button's completion event directly, so no ad is shown. The Impression is a
    // temporary that lives only until this call returns.
    button.AdImpressionCompleted().Raise(button, Impression(false));
    // A full second without an answer shows that the skipped video did not just start a slow
    // closing. The same screen then still accepts the second, watched video.
    StepUntil(Elapsed() + 1.0);
    EXPECT_FALSE(openBox.has_value()) << "a skipped video leaves the screen open";
    button.AdImpressionCompleted().Raise(button, Impression(true));
    ASSERT_TRUE(StepUntil([&] { return openBox.has_value(); }));
    EXPECT_TRUE(*openBox);
}

}  // namespace
