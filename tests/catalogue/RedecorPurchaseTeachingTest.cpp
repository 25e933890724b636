// The catalogue's purchase hint (its opening steps, a tap anywhere hiding it, repeated calls doing
// nothing) and the purchase tutorial (the blocker's edge on the touch area's top at any canvas
// scale, the hole on the target whatever the scales above it).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogue/RedecorObjectsCatalogPurchaseHint.h"
#include "catalogue/RedecorPurchaseObjectTutorial.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/RectHoleImage.h"

namespace {

using Game::GameSettings;
using Game::RedecorObjectsCatalogPurchaseHint;
using Game::RedecorPurchaseObjectTutorial;
using Platform::Vector3;

// Compares each component with a tolerance of 1e-3, since scales read in mid-tween or at a step's
// end carry rounding; `what` only labels the failure.
void ExpectScale(Vector3 expected, Vector3 actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-3f) << what;
}

// Builds one hint by hand: an object with a root under it, and the header and description under
// the root, so that the root's scale and the texts' scales can be read apart. Times in the tests
// are absolute, counted by `elapsed` from the start of the test, and each Show is made at a known
// mark so that the expected step can be worked out from it.
class PurchaseHintTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        auto& game = Platform::GameObject::Create("GameManager").AddComponent<Game::GameManager>();
        game.Input().Enable();
        auto& object = Platform::GameObject::Create("Hint");
        // Switched off before the hint is added, so a later ActiveSelf() of true can only come
        // from Show.
        object.SetActive(false);
        object.AddComponent<Platform::RectTransform>();
        hint = &object.AddComponent<RedecorObjectsCatalogPurchaseHint>();
        auto& root = object.CreateChild("Root");
        rootRect = &root.AddComponent<Platform::RectTransform>();
        // The place is set before the first Show; the opening test moves the root away and expects
        // exactly (40, 300) again.
        rootRect->SetAnchoredPosition({40, 300});
        hint->_root = &root.AddComponent<Platform::CanvasGroup>();
        hint->_header = &root.CreateChild("Header").AddComponent<Platform::RectTransform>();
        hint->_description = &root.CreateChild("Description").AddComponent<Platform::RectTransform>();
        controller = &Platform::GameObject::Create("Tutorials").AddComponent<Game::RedecorTutorialsController>();
        controller->_purchaseHint = hint;
    }
    /// Frames of 10 ms up to `seconds` after the clock's mark.
    void RunTo(double seconds) {
        // The margin of half a frame absorbs the rounding that builds up in `elapsed`, which could
        // otherwise add a frame. For 0.14 from zero it runs 14 frames: at 0.13, 0.135 is still
        // below 0.14, and at 0.14, 0.145 is not. A mark already reached runs nothing. Frames run
        // through RunFrames are not counted here.
        while (elapsed + 0.005 < seconds) {
            Advance(10);
            elapsed += 0.01;
        }
    }
    Vector3 Scale(const Platform::RectTransform& rect) const { return rect.GetTransform().LocalScale(); }
    Vector3 RootScale() const { return Scale(*rootRect); }

    RedecorObjectsCatalogPurchaseHint* hint = nullptr;
    Game::RedecorTutorialsController* controller = nullptr;
    Platform::RectTransform* rootRect = nullptr;
    double elapsed = 0;
};

TEST_F(PurchaseHintTest, OpensAtItsFirstPlaceWithTheRootPoppingAndTheTextsScalingInAfterIt) {
    // Goes through the controller, which passes the call on to the hint; the state checked next is
    // there at once, before a frame has run.
    controller->ShowPurchaseHint();
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hint->IsActive());
    EXPECT_FLOAT_EQ(hint->_root->Alpha(), 1.0f);
    ExpectScale(GameSettings::OpenStartScale, RootScale(), "the root starts small");

    // One frame short of the header's start at 0.15 s; the next mark, 0.17 s, is 20 ms past it.
    RunTo(0.14);
    ExpectScale(Vector3::zero, Scale(*hint->_header), "the header waits 0.15 s");
    RunTo(0.17);
    EXPECT_GT(Scale(*hint->_header).x, 0.0f) << "the header is under way";
    // At 0.2 s two timelines are read together: the root has just ended its first step, while the
    // description is still 25 ms from its start.
    RunTo(0.2);
    ExpectScale(GameSettings::OpenScale1, RootScale(), "the root's first step ends at 0.2 s");
    ExpectScale(Vector3::zero, Scale(*hint->_description), "the description waits 0.225 s");
    RunTo(0.24);
    EXPECT_GT(Scale(*hint->_description).x, 0.0f) << "the description is under way";
    RunTo(0.25);
    // Half way through the second step, which runs from 0.2 s to 0.3 s. The two bounds on y keep
    // 1e-3 clear of both ends, so neither a step that has not begun nor one already finished
    // passes.
    const auto between = RootScale();
    EXPECT_LT(between.y, GameSettings::OpenScale1.y - 1e-3f);
    EXPECT_GT(between.y, 1.0f + 1e-3f) << "the second step is under way";
    RunTo(0.3);
    ExpectScale(Vector3::one, RootScale(), "the root is whole at 0.3 s");
    RunTo(0.6);
    ExpectScale(Vector3::one, Scale(*hint->_header), "header");
    ExpectScale(Vector3::one, Scale(*hint->_description), "description");

    // Moved while hidden, the root comes back to where it was when the hint was made.
    controller->HidePurchaseHint();
    // 0.4 s after the hide, past the 0.3 s fade, so the object is off before its root is moved.
    RunTo(1.0);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    rootRect->SetAnchoredPosition({-500, -500});
    hint->Show();
    EXPECT_EQ(rootRect->AnchoredPosition(), (Platform::Vector2{40, 300}));
}

// Both halves repeat a call in mid-animation and check it twice: at once, where a restart would
// jump the value, and later, where a restart would shift the end.
TEST_F(PurchaseHintTest, ShowingTwiceAnimatesOnceAndHidingTwiceFadesOnce) {
    hint->Show();
    RunTo(0.1);
    const auto midway = RootScale();
    hint->Show();
    // Exact equality holds because no frame runs between the two reads.
    EXPECT_EQ(RootScale(), midway) << "the second show starts nothing";
    // Had the second show restarted the run at 0.1 s, the root would be only half way through its
    // first step here instead of at OpenScale1.
    RunTo(0.2);
    ExpectScale(GameSettings::OpenScale1, RootScale(), "the first run goes on");
    RunTo(0.5);

    hint->Hide();
    // Input is turned off at the call itself, not when the fade ends.
    EXPECT_FALSE(hint->_root->Interactable());
    RunTo(0.65);
    const float fading = hint->_root->Alpha();
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    hint->Hide();
    EXPECT_FLOAT_EQ(hint->_root->Alpha(), fading) << "the second hide starts nothing";
    // The fade starts at 0.5 s and so ends at 0.8 s; 0.79 and 0.81 bracket it. A fade restarted by
    // the second hide at 0.65 s would last until 0.95 s and fail the later check.
    RunTo(0.79);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf()) << "the fade lasts 0.3 s";
    RunTo(0.81);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_NEAR(hint->_root->Alpha(), 0.0f, 1e-4f);
    ExpectScale(Vector3::zero, RootScale(), "shrunk away");
}

TEST_F(PurchaseHintTest, AnyTapThatStartsWhileItIsShownHidesIt) {
    struct Case {
        const char* what;
        bool touch;
        Platform::Vector2 where;
    };
    const std::vector<Case> cases = {
        {"a click far from the hint", false, {5, 5}},
        {"a click over the hint", false, {40, 300}},
        {"a finger", true, {300, 200}},
    };
    // The same hint goes through every case, so each one has to leave it hidden and the input
    // released, or the next tap would not count as a new one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hint->Show();
        // The mark is relative because `elapsed` keeps growing over the cases; half a second
        // outlasts the root's 0.3 s opening.
        RunTo(elapsed + 0.5);
        ASSERT_TRUE(hint->IsActive());
        if (c.touch) {
            Platform::Input::SetTouches({Platform::Touch{0, c.where, Platform::TouchPhase::Began}});
        } else {
            Platform::Input::SetMousePosition(c.where);
            Platform::Input::PressMouseButton(0);
        }
        // The press is seen when a frame runs. The check comes before the release, so it is the
        // start of the tap that must hide the hint, not its end.
        RunFrames(1);
        EXPECT_FALSE(hint->IsActive()) << "the tap's start hides it";
        if (c.touch)
            Platform::Input::SetTouches({});
        else
            Platform::Input::ReleaseMouseButton(0);
        // Longer than the 0.3 s fade, after which the object itself is switched off.
        RunTo(elapsed + 0.5);
        EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    }

    // Hidden, it no longer listens: a tap does nothing to it.
    Platform::Input::PressMouseButton(0);
    // Press and release each get a frame of their own, so neither edge may bring the hint back.
    RunFrames(1);
    Platform::Input::ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(PurchaseHintTest, AShownHintSwitchedOffAndOnAgainStillGoesAtATap) {
    auto& parent = Platform::GameObject::Create("Catalogue");
    // Under a parent the hint can be switched off by the hierarchy without Hide being called, so
    // it still counts as shown.
    hint->GetTransform().SetParent(&parent.GetTransform(), false);
    hint->Show();
    RunTo(0.5);
    parent.SetActive(false);
    Platform::Input::PressMouseButton(0);
    // A full press and release pass while the parent is off; the release matters too, since the
    // press after switching on must be a fresh one.
    RunFrames(1);
    Platform::Input::ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_TRUE(hint->IsActive()) << "switched off, it does not listen";
    parent.SetActive(true);
    Platform::Input::PressMouseButton(0);
    RunFrames(1);
    EXPECT_FALSE(hint->IsActive()) << "back on and still shown, it listens again";
}

TEST_F(PurchaseHintTest, DestroyedWhileOpeningItLeavesNothingRunning) {
    hint->Show();
    RunTo(0.1);
    // Tweens are looked up by the hint's address. Kept as a plain pointer, it can still serve as
    // the key once the hint is gone.
    const void* id = hint;
    // Makes sure there is a tween to stop at 0.1 s; without this the check after the destruction
    // would pass for nothing.
    ASSERT_TRUE(Platform::Tweening::Tweens::IsTweening(id));
    Platform::Object::Destroy(&hint->GetGameObject());
    // Gives the destruction a frame to take effect before the tweens are asked for again.
    RunFrames(1);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(id));
    // The tap reaches no destroyed hint (the sanitizers watch this).
    Platform::Input::PressMouseButton(0);
    RunFrames(1);
    Platform::Input::ReleaseMouseButton(0);
    RunFrames(1);
}

// Lays out a canvas with the tutorial stretched over it, so that world positions can be worked out
// by hand: the canvas's lower left corner sits at the world origin and one canvas unit is `scale`
// world units.
class PurchaseTutorialTest : public TestSupport::FrameLoopTest {
protected:
    /// A 1080 x 1920 canvas at `scale`; the tutorial and its blocker stretched over it.
    void Build(float scale) {
        auto& canvas = Platform::GameObject::Create("Canvas");
        canvasRect = &canvas.AddComponent<Platform::RectTransform>();
        canvasRect->SetSizeDelta({1080, 1920});
        canvas.GetTransform().SetLocalScale({scale, scale, 1});
        // Puts the centre half a scaled canvas from the origin: at 0.5 that is (270, 480), which
        // brings the bottom edge to world y 0. The expected height of 500 * scale rests on this.
        canvas.GetTransform().SetLocalPosition({540 * scale, 960 * scale, 0});
        auto& object = canvas.CreateChild("Tutorial");
        Stretch(object.AddComponent<Platform::RectTransform>());
        tutorial = &object.AddComponent<RedecorPurchaseObjectTutorial>();
        tutorial->_shade = &object.AddComponent<Wendax::UI::RectHoleImage>();
        auto& blocker = object.CreateChild("TouchBlocker");
        tutorial->_touchBlocker = &Stretch(blocker.AddComponent<Platform::RectTransform>());
        // Switched off last, with all parts wired, so that Show has to switch it on.
        object.SetActive(false);
    }
    // Anchors on the parent's corners with no size of its own make the rectangle equal to the
    // parent's, whose offsets are then zero. Returns the same rectangle so the call can be nested.
    static Platform::RectTransform& Stretch(Platform::RectTransform& rect) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
    // Makes a child whose position is counted from the parent's centre; the anchored and the local
    // position get the same numbers.
    Platform::RectTransform& Rect(Platform::GameObject& parent, const char* name, Platform::Vector2 position, Platform::Vector2 size) {
        auto& rect = parent.CreateChild(name).AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetTransform().SetLocalPosition({position.x, position.y, 0});
        return rect;
    }
    // Corner 0 lies on the bottom edge and corner 1 on the top edge, both on the left.
    static float WorldY(const Platform::RectTransform& rect, int corner) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[corner].y;
    }

    Platform::RectTransform* canvasRect = nullptr;
    RedecorPurchaseObjectTutorial* tutorial = nullptr;
};

TEST_F(PurchaseTutorialTest, TheBlockersBottomEdgeMeetsTheTouchAreasTopAtAnyCanvasScale) {
    for (float scale : {1.0f, 0.5f, 2.0f, 0.37f}) {
        SCOPED_TRACE(scale);
        Build(scale);
        // The touch area: the lower 500 units of the canvas, its top 460 below the centre.
        auto& touchArea = Rect(canvasRect->GetGameObject(), "Catalogue", {0, -710}, {1080, 500});
        auto& target = Rect(touchArea.GetGameObject(), "Item", {0, 0}, {200, 200});
        // Read before Show, which may move only the bottom edge.
        const float topBefore = WorldY(*tutorial->_touchBlocker, 1);
        tutorial->Show(target, touchArea);
        EXPECT_TRUE(tutorial->GetGameObject().ActiveSelf());
        EXPECT_NEAR(WorldY(*tutorial->_touchBlocker, 0), WorldY(touchArea, 1), 1e-3f);
        // The area's top is at -710 + 250 = -460 from the centre, and the canvas's bottom at -960,
        // so the edge is 500 units up: 250 in the world at scale 0.5, 185 at 0.37.
        EXPECT_NEAR(WorldY(*tutorial->_touchBlocker, 0), 500 * scale, 1e-3f);
        EXPECT_NEAR(WorldY(*tutorial->_touchBlocker, 1), topBefore, 1e-3f) << "the top edge stays";
        // An offset left in world units would read 250 at scale 0.5, and would agree with this
        // only at scale 1.
        EXPECT_NEAR(tutorial->_touchBlocker->OffsetMin().y, 500.0f, 1e-3f) << "in canvas units whatever the scale";
        EXPECT_NEAR(tutorial->_touchBlocker->OffsetMax().y, 0.0f, 1e-3f);
        // Removed at once, since no frame runs before the next Build replaces the pointers.
        Platform::Object::DestroyImmediate(&canvasRect->GetGameObject());
    }
}

TEST_F(PurchaseTutorialTest, TheHoleIsTheTargetsRectangleInTheOverlayWhateverTheScalesAboveIt) {
    Build(0.5f);
    // A group at (100, 200) from the centre, stretched twice wide and half high.
    auto& group = Rect(canvasRect->GetGameObject(), "Group", {100, 200}, {10, 10});
    group.GetTransform().SetLocalScale({2, 0.5f, 1});
    auto& target = Rect(group.GetGameObject(), "Item", {0, 0}, {100, 40});
    auto& touchArea = Rect(canvasRect->GetGameObject(), "Catalogue", {0, -710}, {1080, 500});
    tutorial->Show(target, touchArea);
    // The rectangle is its lower left corner, from the overlay's centre, and its size. The group's
    // scale makes the 100 x 40 item 200 x 20 around (100, 200), so the corner is (100 - 100, 200 -
    // 10) = (0, 190). The canvas's 0.5 drops out because the overlay lies under the same canvas.
    const auto hole = tutorial->_shade->FocusedRect();
    EXPECT_NEAR(hole.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hole.y, 190.0f, 1e-3f);
    EXPECT_NEAR(hole.width, 200.0f, 1e-3f);
    EXPECT_NEAR(hole.height, 20.0f, 1e-3f);
}

TEST_F(PurchaseTutorialTest, TheHoleClosesInOverAThirdOfASecondAndStartsAgainOnTheNextShow) {
    Build(1.0f);
    auto& touchArea = Rect(canvasRect->GetGameObject(), "Catalogue", {0, -710}, {1080, 500});
    auto& target = Rect(touchArea.GetGameObject(), "Item", {0, 0}, {200, 200});
    tutorial->Show(target, touchArea);
    EXPECT_FLOAT_EQ(tutorial->_shade->RectLerp(), 0.0f);
    // 15 frames of 10 ms are half of a 0.3 s run, where ease out-cubic gives 1 - 0.5 * 0.5 * 0.5 =
    // 0.875.
    for (int i = 0; i < 15; ++i) Advance(10);
    const float half = tutorial->_shade->RectLerp();
    EXPECT_NEAR(half, 0.875f, 0.05f) << "ease out-cubic at half time";
    tutorial->Show(target, touchArea);
    EXPECT_FLOAT_EQ(tutorial->_shade->RectLerp(), 0.0f) << "the earlier tween is stopped";
    // 0.25 s after the second Show the run is not yet over. The first one, had it gone on, would
    // be 0.4 s old and already at 1.
    for (int i = 0; i < 25; ++i) Advance(10);
    EXPECT_LT(tutorial->_shade->RectLerp(), 1.0f);
    // Brings the second run to 0.35 s, past its end, where the value must be exactly 1.
    for (int i = 0; i < 10; ++i) Advance(10);
    EXPECT_FLOAT_EQ(tutorial->_shade->RectLerp(), 1.0f);
}

}  // namespace
