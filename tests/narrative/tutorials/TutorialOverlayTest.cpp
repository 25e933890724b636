// The tutorial overlay: the hands' timings and places, delayed shows, and the shade's hole that
// lets touches through only where it points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "narrative/tutorials/OverlayTestSupport.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace {

using OverlayTests::OverlayTest;
using Platform::Vector2;
using Platform::Vector3;

/// The times (seconds since the show) at which the hand's sprite turns to the pressed one.
std::vector<double> PressTimes(const Platform::Image& hand, const std::shared_ptr<Platform::Sprite>& pressed, double start,
                               double until, const std::function<void()>& step, const std::function<double()>& now) {
    // Only the change from unpressed to pressed is recorded, so a press held over many frames
    // counts once. As the flag starts false, a hand that is already pressed at the start is
    // recorded at the first step.
    std::vector<double> times;
    bool wasPressed = false;
    // The clock is tested before the step, so the last step may end a frame past the limit, and a
    // press seen there still counts. Times are read after the step and are thus late by up to a
    // frame.
    while (now() < until) {
        step();
        const bool isPressed = hand.GetSprite() == pressed;
        if (isPressed && !wasPressed) times.push_back(now() - start);
        wasPressed = isPressed;
    }
    return times;
}

class TutorialOverlayTest : public OverlayTest {
protected:
    // Steps the world for the given seconds and gives press times counted from this call, not from
    // the show. A test that has already stepped must take that time off what it expects.
    std::vector<double> Presses(const Platform::Image& hand, double seconds) {
        const double start = Now();
        return PressTimes(hand, _pressed, start, start + seconds, [this] { Step(); }, [this] { return Now(); });
    }
};

// The size check must be fatal, because the loop indexes both lists by the expected size. It
// leaves only this function, so the calling test goes on after a mismatch.
void ExpectTimes(const std::vector<double>& expected, const std::vector<double>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 0.025) << "press " << i;
}

// A cycle lasts 0.4 s for each click plus the 1 s pause. One click gives 1.4 s, so presses at 0.1,
// 1.5 and 2.9; two clicks give 1.8 s, so 0.1 and 0.5 come again at 1.9 and 2.3.
TEST_F(TutorialOverlayTest, TheTappingHandPressesClicksCountTimesThenPausesASecond) {
    struct Case {
        int clicks;
        std::vector<double> presses;  // within 3.2 s of the show
    };
    for (const Case& c : {Case{1, {0.1, 1.5, 2.9}}, Case{2, {0.1, 0.5, 1.9, 2.3}}}) {
        SCOPED_TRACE(c.clicks);
        auto params = std::make_shared<Game::ClickTutorial::BindToWorldPosition>();
        params->Position = {600.0f, 1100.0f, 0.0f};
        params->Offset = {0.0f, -40.0f, 0.0f};
        params->ClicksCount = c.clicks;
        _overlay.Click->Show(params);
        EXPECT_TRUE(_overlay.Click->IsVisible());
        // The sum of position and offset is (600, 1060). It lands on (100, 60) because the
        // fixture's world point (500, 1000) is the surface's origin, which the other tests use as
        // their base point.
        EXPECT_EQ(Vector2(100.0f, 60.0f), _overlay.Click->GetComponent<Platform::RectTransform>()->AnchoredPosition())
            << "world point plus offset, as a surface point";
        ExpectTimes(c.presses, Presses(*_clickHand, 3.2));
        _overlay.Click->Hide();
        EXPECT_FALSE(_overlay.Click->IsVisible());
    }
}

TEST_F(TutorialOverlayTest, TheTapAndHoldHandCyclesIn3Point2SecondsFillingItsRingWhilePressed) {
    _overlay.TapAndHold->ShowBindedToWorldPosition({500.0f, 1000.0f, 0.0f}, {}, 0.0f);
    const double start = Now();
    // The hand presses at 0.1 s, so 1.1 s is one second into the hold.
    StepUntil(start + 1.1);
    EXPECT_NEAR(0.5f, _holdProgress->FillAmount(), 0.02f) << "half of the 2 s hold";
    EXPECT_TRUE(_holdProgress->GetGameObject().ActiveSelf());
    StepUntil(start + 2.5);
    EXPECT_FALSE(_holdProgress->GetGameObject().ActiveSelf()) << "released: the ring hides";
    const auto* hand = _overlay.TapAndHold->HandImage();
    // Presses fall 3.2 s apart, at 0.1, 3.3 and 6.5 s after the show. 2.5 s have been stepped
    // already, so the list holds 0.8 and 4.0, and the 4.2 s window closes at 6.7 s, well before
    // the next press at 9.7 s.
    ExpectTimes({3.3 - 2.5, 6.5 - 2.5}, Presses(*hand, 4.2));
}

TEST_F(TutorialOverlayTest, TheSlidingHandMovesOverItsDistanceAt600UnitsASecondAndRepeatsAfter2Seconds) {
    // 300 units apart: 0.2 s fade in, 0.5 s move (out-quad), 0.2 s fade out, 2 s pause.
    _overlay.Slide->ShowBindedToWorldPosition({500.0f, 1000.0f, 0.0f}, {800.0f, 1000.0f, 0.0f});
    const double start = Now();
    const auto* rect = _overlay.Slide->GetComponent<Platform::RectTransform>();
    // Half-way through the fade-in the hand is already partly drawn but must not have left the
    // from-point.
    StepUntil(start + 0.1);
    EXPECT_NEAR(0.0f, rect->AnchoredPosition().x, 0.01f);
    EXPECT_GT(_slideHand->GetColor().a, 0.3f);
    // The move runs from 0.2 to 0.7 s, so 0.45 s is its middle. Out-quad gives 1 - (1 - 0.5)² =
    // 0.75, and 0.75 of 300 is 225. The hand moves at 600 units a second there, so the 4 units
    // allow for about 7 ms of frame timing.
    StepUntil(start + 0.45);
    EXPECT_NEAR(225.0f, rect->AnchoredPosition().x, 4.0f) << "half the time, three quarters of the way";
    StepUntil(start + 0.75);
    EXPECT_NEAR(300.0f, rect->AnchoredPosition().x, 0.01f);
    // Fades and move take 0.9 s and the pause runs to 2.9 s, so this looks just before the next
    // cycle.
    StepUntil(start + 2.85);
    EXPECT_NEAR(0.0f, _slideHand->GetColor().a, 0.001f) << "pausing, invisible";
    StepUntil(start + 3.0);
    EXPECT_NEAR(0.0f, rect->AnchoredPosition().x, 0.01f) << "the next cycle starts at the from-point at 2.9 s";
    EXPECT_GT(_slideHand->GetColor().a, 0.2f);

    _overlay.Slide->SetHandVisibility(false);
    EXPECT_FALSE(_slideHand->Enabled());
    // Hiding the hand switches off its image, not the overlay. The switch must not outlast the
    // show it was made for, or later hints would move an undrawn hand.
    _overlay.Slide->ShowBindedToWorldPosition({500.0f, 1000.0f, 0.0f}, {800.0f, 1000.0f, 0.0f});
    EXPECT_TRUE(_slideHand->Enabled()) << "a new show draws the hand again";
}

TEST_F(TutorialOverlayTest, AHintHiddenBeforeItsDelayEndsNeverShows) {
    _overlay.Click->ShowBindedToWorldPosition({500.0f, 1000.0f, 0.0f}, {}, 1.0f);
    _overlay.Rub->ShowBindedToWorldPosition({500.0f, 1000.0f, 0.0f}, {}, 1.0f);
    // StepUntil takes a point on the clock, not a duration. The value 0.5 falls inside the 1 s
    // delay because the hints are shown at the start of the test.
    StepUntil(0.5);
    EXPECT_FALSE(_overlay.Click->GetGameObject().ActiveSelf());
    // A pending show already holds its parameters while its object is inactive, so an inactive
    // object alone does not mean that nothing is due.
    ASSERT_NE(nullptr, _overlay.Click->CurrentParams()) << "pending";
    _overlay.Click->Hide();
    // The check runs on every frame, since a hint that flashed up briefly would escape a single
    // look at the end. The Rub hint, shown with the same delay and not hidden, proves that the
    // frames outlast that delay.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        ASSERT_FALSE(_overlay.Click->GetGameObject().ActiveSelf()) << "at " << Now();
    }
    EXPECT_TRUE(_overlay.Rub->GetGameObject().ActiveSelf()) << "the other hint's delay ran out";
    EXPECT_TRUE(_tutorials.SomeTutorialIsVisible());
    _tutorials.SetVisible(false);
    EXPECT_FALSE(_tutorials.SomeTutorialIsVisible()) << "the overlay as a whole hidden";
}

TEST_F(TutorialOverlayTest, TouchesPassOnlyThroughTheHoleItself) {
    auto& target = _root->CreateChild("Target");
    auto& rect = target.AddComponent<Platform::RectTransform>();
    // With the pivot at zero the anchored position is the rect's lowest corner, so position and
    // size can be read straight off as the hole.
    rect.SetPivot(Vector2::zero);
    rect.SetAnchoredPosition({100.0f, 200.0f});
    rect.SetSizeDelta({50.0f, 40.0f});
    _overlay.Shade->ShowBindedToRectTransform(&rect, true, 0.0f);
    EXPECT_EQ(Platform::Rect(100.0f, 200.0f, 50.0f, 40.0f), _holeImage->FocusedRect());
    struct Case {
        Vector2 local;
        bool passes;
    };
    // The low edges belong to the hole and the high edges do not: x runs from 100 up to but not
    // including 150, y from 200 up to but not including 240. Hence (149.9, 239.9) passes while
    // (150, 220) and (120, 240) do not.
    for (const Case& c : {Case{{100.0f, 200.0f}, true}, Case{{149.9f, 239.9f}, true}, Case{{105.0f, 205.0f}, true},
                          Case{{150.0f, 220.0f}, false}, Case{{120.0f, 240.0f}, false}, Case{{95.0f, 220.0f}, false},
                          Case{{-300.0f, 0.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.local.x << ", " << c.local.y);
        // The click count carries over from case to case, so each tap is judged by its difference.
        const int before = _underClicks;
        EXPECT_EQ(!c.passes, _tutorials.BlockTouch(OverlayTest::PixelOf(c.local))) << "the map's gestures ask the same";
        Tap(OverlayTest::PixelOf(c.local));
        EXPECT_EQ(c.passes ? before + 1 : before, _underClicks);
    }
    // The hole follows its target.
    rect.SetAnchoredPosition({-200.0f, -300.0f});
    // The hole takes up its target's new place during a frame, so a step is needed between the
    // move and the look.
    Step();
    EXPECT_EQ(Platform::Rect(-200.0f, -300.0f, 50.0f, 40.0f), _holeImage->FocusedRect());
    _overlay.Shade->HideImmediate();
    const int before = _underClicks;
    EXPECT_FALSE(_tutorials.BlockTouch(OverlayTest::PixelOf({-300.0f, 0.0f})));
    Tap(OverlayTest::PixelOf({-300.0f, 0.0f}));
    EXPECT_EQ(before + 1, _underClicks) << "no shade, nothing swallowed";
}

TEST_F(TutorialOverlayTest, ADelayedShadeSwallowsTouchesAndSuppressesBackWhileStillTransparent) {
    auto& target = _root->CreateChild("Target");
    auto& rect = target.AddComponent<Platform::RectTransform>();
    rect.SetSizeDelta({100.0f, 100.0f});
    auto params = std::make_shared<Game::TutorialShade::BindToRectTransform>();
    params->Target = &rect;
    params->Delay = 1.0f;
    params->Margin = 0.0f;
    _overlay.Shade->Show(params);
    EXPECT_EQ(0.0f, _holeImage->Margin()) << "0 is taken as 0";
    EXPECT_EQ(10.0f, _holeImage->Padding()) << "-1 keeps the image's own";
    // Half of the delay has passed. Nothing is drawn yet, but the shade must already hold back
    // input, or the player could tap or go back before the hint appears.
    StepUntil(0.5);
    EXPECT_EQ(0.0f, _holeImage->Alpha());
    EXPECT_EQ(0.0f, _holeImage->RectLerp());
    EXPECT_TRUE(_tutorials.ShadeIsActive()) << "level gestures stop";
    EXPECT_TRUE(_tutorials.BlockTouch(OverlayTest::PixelOf({300.0f, 300.0f}))) << "and the map's";
    const int before = _underClicks;
    Tap(OverlayTest::PixelOf({300.0f, 300.0f}));
    EXPECT_EQ(before, _underClicks);
    Wendax::BackButtonPressedEventArgs press;
    _overlay.Shade->OnBackButtonPressed(press);
    EXPECT_EQ(Wendax::BackButtonPressedEventResult::Suppress, press.Result());
    // The delay ends at 1.0 s, which leaves 0.45 s for the fade-in to finish.
    StepUntil(1.45);
    EXPECT_NEAR(0.6f, _holeImage->Alpha(), 0.001f) << "faded in to the image's own alpha";
    EXPECT_NEAR(1.0f, _holeImage->RectLerp(), 0.001f);

    // Hiding everything: the shade fades out over 0.4 s, the hands go at once.
    _overlay.Click->ShowBindedToUiObject(&target.GetTransform(), {}, true, 0.0f);
    // Called at about 1.45 s, so the 0.4 s fade ends at about 1.85 s. The looks at 1.75 and 1.9 s
    // lie on either side of that.
    _tutorials.HideAll();
    EXPECT_FALSE(_overlay.Click->GetGameObject().ActiveSelf());
    StepUntil(1.75);
    EXPECT_TRUE(_overlay.Shade->GetGameObject().ActiveSelf());
    StepUntil(1.9);
    EXPECT_FALSE(_overlay.Shade->GetGameObject().ActiveSelf());
    EXPECT_EQ(0.0f, _holeImage->Alpha());
}

TEST_F(TutorialOverlayTest, AShadeOverAUiObjectReportsATapInItsHoleOnce) {
    auto& target = _root->CreateChild("Play");
    auto& rect = target.AddComponent<Platform::RectTransform>();
    // The hole lies around the surface's origin and reaches 100 to each side, so x = 150 is
    // outside while 0 and 10 are inside.
    rect.SetSizeDelta({200.0f, 100.0f});
    int tapped = 0;
    _tutorials.ShowShadeOver(&target.GetTransform(), [&] { ++tapped; });
    Tap(OverlayTest::PixelOf({150.0f, 0.0f}));
    EXPECT_EQ(0, tapped) << "outside the hole";
    Tap(OverlayTest::PixelOf({0.0f, 0.0f}));
    // The shade is still up for this second tap inside the hole, yet the callback must not run
    // again.
    Tap(OverlayTest::PixelOf({10.0f, 0.0f}));
    EXPECT_EQ(1, tapped);
    _tutorials.HideShade();
    // Half a second leaves room for a fade-out of 0.4 s before the shade is expected to be
    // inactive.
    StepUntil(Now() + 0.5);
    EXPECT_FALSE(_tutorials.ShadeIsActive());
}

}  // namespace
