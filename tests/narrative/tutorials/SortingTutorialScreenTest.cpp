// The sorting tutorial screen over its shipped scene document: the pictures' timing, taps that
// finish a picture or close the screen, and the back button in each state.
#include "narrative/tutorials/SortingTutorialScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "narrative/tutorials/TutorialSceneTypes.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tween/Tweens.h"
#include "screens/ResultScreenTestSupport.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace {

using Game::SortingTutorialScreen;
using Type = Game::SortingTutorialType;

// Times the screen in unscaled seconds counted from the moment it became current, so loading does
// not enter into the expected numbers.
class SortingTutorialScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::TutorialSceneTypes::Register();
    }
    void TearDown() override {
        // Tests can end with animations still running, so these are dropped before the base
        // fixture is torn down.
        Platform::Tweening::Tweens::KillAll();
        ResultScreenTest::TearDown();
    }
    SortingTutorialScreen& Open(Type type) {
        // The callback reads _loadedAt when it runs, not when it is made, so _closedAt too is
        // counted from the moment the screen was up.
        SortingTutorialScreen::Open(type, [this] { _closedAt = Since(); });
        EXPECT_TRUE(StepUntil([] { return SortingTutorialScreen::Current() != nullptr; }));
        _loadedAt = Platform::FrameLoop::Instance().UnscaledTime();
        return *SortingTutorialScreen::Current();
    }
    double Since() const { return Platform::FrameLoop::Instance().UnscaledTime() - _loadedAt; }
    // Tests the condition before stepping, so one that already holds costs no frame. The limit is
    // a time since load, not a length of wait: called at 4.5, the default leaves 5.5 seconds.
    // Running out gives -1.
    double When(const std::function<bool()>& done, double limit = 10.0) {
        while (!done() && Since() < limit) Step();
        return done() ? Since() : -1.0;
    }
    // Being active is not enough, as the picture grows in by its scale. The bound just under 1
    // allows for rounding at the end of the growth.
    static bool Shown(const SortingTutorialScreen::Item& item) {
        auto* content = item.Content.Get();
        return content && content->ActiveSelf() && content->GetTransform().LocalScale().x > 0.999f;
    }
    static Wendax::BackButtonPressedEventResult Back(SortingTutorialScreen& screen) {
        Wendax::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }

    double _loadedAt = 0;
    // Negative until the close callback has run, which is what the tests wait on.
    double _closedAt = -1;
};

TEST_F(SortingTutorialScreenTest, ThreePicturesFollowEachOtherThenTheCloseTextAndATapCloses) {
    auto& screen = Open(Type::Bakery);
    ASSERT_EQ(screen._items.size(), 3u);
    EXPECT_TRUE(screen.Interactable());
    // The pictures are due at 0, 1.5 and 3 seconds, with allowances of 0.011, 0.022 and 0.033
    // because the late frames add up.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Each wait is seen a frame late at most.
        EXPECT_NEAR(When([&] { return screen.CurrentItem() == k; }), 1.5 * k, 0.011 * (k + 1));
        const auto children = screen._items[static_cast<std::size_t>(k)].Content->Children();
        ASSERT_EQ(children.size(), 6u);
        for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->ActiveSelf(), i == 3) << "only the theme's picture";
    }
    auto* text = screen._closeText.Get();
    ASSERT_NE(text, nullptr);
    // A negative item means the pictures are over: three of 1.5 seconds each end at 4.5.
    EXPECT_NEAR(When([&] { return screen.CurrentItem() < 0; }), 4.5, 0.031);
    EXPECT_FALSE(screen.Interactable());
    // This tap comes too early and must not keep the screen from becoming interactable, 0.7 to
    // 1.15 seconds after the last picture.
    screen.Tap();
    EXPECT_EQ(Back(screen), Wendax::BackButtonPressedEventResult::Suppress) << "swallowed while the text fades in";
    const double interactable = When([&] { return screen.Interactable(); });
    EXPECT_GT(interactable, 5.2);
    EXPECT_LT(interactable, 5.65);
    EXPECT_GT(text->GetColor().a, 0.0f);

    const double tapped = Since();
    screen.Tap();
    // If the screen never closed, When would give -1 and the difference would be far below 0.3, so
    // the check fails then too.
    EXPECT_NEAR(When([&] { return _closedAt >= 0; }) - tapped, 0.3, 0.05);
}

TEST_F(SortingTutorialScreenTest, ATapFinishesTheAnimatingPictureAndTheNextFollowsInTheNextFrame) {
    auto& screen = Open(Type::Fridge);
    // A condition that never holds turns When into a plain wait until 0.2 seconds.
    When([] { return false; }, 0.2);
    EXPECT_FALSE(Shown(screen._items[0])) << "still in its start delay";
    screen.Tap();
    EXPECT_TRUE(Shown(screen._items[0]));
    EXPECT_TRUE(screen._items[0].Sign->ActiveSelf());
    Step();
    EXPECT_EQ(screen.CurrentItem(), 1);
    // 0.2 seconds plus the single frame above; left alone, the second picture would come only at
    // 1.5.
    EXPECT_NEAR(Since(), 0.21, 0.011);
}

TEST_F(SortingTutorialScreenTest, TheBackButtonFinishesAPictureClosesAfterThemAndIsSwallowedWhileNotInteractable) {
    auto& screen = Open(Type::Sewing);
    EXPECT_EQ(Back(screen), Wendax::BackButtonPressedEventResult::Suppress);
    EXPECT_TRUE(Shown(screen._items[0]));
    // One skip and one frame for each picture. The cap of ten frames keeps a picture that will not
    // finish from hanging the test.
    for (int frame = 0; frame < 10 && screen.CurrentItem() >= 0; ++frame) {
        screen.SkipStep();
        Step();
    }
    EXPECT_LT(Since(), 0.1) << "three pictures finished in three frames";
    EXPECT_FALSE(screen.SkipStep());
    EXPECT_EQ(Back(screen), Wendax::BackButtonPressedEventResult::Suppress) << "not interactable while the text fades in";
    // Above zero also rules out the -1 of a wait that ran out.
    ASSERT_GT(When([&] { return screen.Interactable(); }), 0.0);
    EXPECT_EQ(Back(screen), Wendax::BackButtonPressedEventResult::None) << "it closes, the press not suppressed";
    EXPECT_GT(When([&] { return _closedAt >= 0; }), 0.0);
}

}  // namespace
