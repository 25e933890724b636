// The map camera (limits, drag with its glide, pinch with its spring-back and pan, animated
// look-at) and the map's touch input (click or drag by the finger's travel, ignored touches,
// double taps), on a 1080 x 1920 screen at 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/input/GestureTargets.h"
#include "game/input/InputLinks.h"
#include "map/MapSceneTestSupport.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;

// The same frame length in two units: milliseconds for Advance and RunFor, which move the loop's
// clock, and seconds for the step handed straight to the controller.
constexpr double FrameMs = 1000.0 / 60.0;
constexpr float FrameSeconds = 1.0f / 60.0f;

// Builds a fresh map object and camera rig for each test. The camera tests call the controller
// directly, while the touch tests further down extend this fixture and reach the same controller
// through simulated touches.
class MapCameraTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before any object is created, and the rig needs the
        // root made just after it.
        FrameLoopTest::SetUp();
        root = &Platform::GameObject::Create("Map");
        rig = MapSceneTests::MakeRig(*root);
    }

    // The position the controller aims for, which is not always where the camera stands: during an
    // animated look-at the camera moves while this stays put until arrival. CameraAt reads the
    // camera itself.
    Vector2 Target() const { return rig.controller->TargetPosition(); }
    Vector3 CameraAt() const { return rig.camera->GetGameObject().GetTransform().LocalPosition(); }
    /// Frames of the no-input step until the camera stops; how many moved it.
    int GlideFrames() {
        int frames = 0;
        // The comparison is exact, so the count ends at the first step that leaves the target
        // where it was, and that step is not counted. The controller is stepped by hand and the
        // loop's clock stands still meanwhile.
        for (Vector2 before = Target();; ++frames) {
            rig.controller->UpdateWhileNoUserInput(FrameSeconds);
            if (Target() == before) return frames;
            before = Target();
        }
    }

    Platform::GameObject* root = nullptr;
    MapSceneTests::Rig rig;
};

// At size 10 the view is 10 units high and 5.625 wide from its centre (10 * 1080 / 1920). The
// expected bounds fit limits of 20 units sideways and 12 up and down: 20 - 5.625 = 14.375 and 12 -
// 10 = 2. At size 15 the bounds cross over, the lower being -12 + 15 = 3 and the upper 12 - 15 =
// -3. The lower one is tested first, so 0 gives 3, while 4 passes it and falls to -3.
TEST_F(MapCameraTest, TheViewStaysInsideTheLimitsAndALargerViewSitsAtABound) {
    struct Case {
        const char* name;
        float size;
        Vector2 asked, expected;
    } cases[] = {
        {"left of the limits", 10, {-30, 0}, {-14.375f, 0}},
        {"right and above", 10, {30, 5}, {14.375f, 2}},
        {"below", 10, {0, -5}, {0, -2}},
        {"inside", 10, {3, 1}, {3, 1}},
        {"taller than the limits, below the lower bound", 15, {0, 0}, {0, 3}},
        {"taller than the limits, above it", 15, {0, 4}, {0, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size has to be set before the clamp, because the bounds depend on how much the view
        // covers.
        rig.controller->SetOrthographicSize(c.size);
        const Vector2 clamped = rig.controller->GetClampedPosition(c.asked);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-4f);
    }
}

TEST_F(MapCameraTest, ADragMovesWithTheFingerAndGlidesOnUntilItsSpeedIsSpent) {
    rig.controller->DragCameraStart({540, 960, 0});
    // A frame must pass between the start and the move, since the glide's speed comes from
    // distance over elapsed time: here 0.5 units in 1/60 s, or 30 units per second.
    Advance(FrameMs);
    // The screen shows 20 units over 1920 px, or 96 px per unit. The finger goes 48 px left, so
    // the camera goes 0.5 units right.
    rig.controller->DragCamera({492, 960, 0});
    EXPECT_NEAR(Target().x, 0.5f, 1e-4f) << "48 px at size 10 is half a unit, the map following the finger";
    EXPECT_NEAR(CameraAt().x, 0.5f, 1e-4f);
    // Frames and distance are both pinned, so a change to the slowdown shows up here even if the
    // glide still ends.
    const int frames = GlideFrames();
    EXPECT_EQ(frames, 44);
    EXPECT_NEAR(Target().x - 0.5f, 4.9515f, 1e-3f);

    // A finger that stopped before the release leaves no glide.
    rig.controller->DragCameraStart({540, 960, 0});
    Advance(FrameMs);
    rig.controller->DragCamera({492, 960, 0});
    Advance(FrameMs);
    // The finger reports the same place one frame later. That move of zero length replaces the
    // earlier speed, so nothing is left to glide on.
    rig.controller->DragCamera({492, 960, 0});
    EXPECT_EQ(GlideFrames(), 0);
}

// No time passes between the start and the move, so dividing the distance by the elapsed time
// would give an infinite speed. The camera must still follow the finger, but the speed stays
// finite and no glide follows.
TEST_F(MapCameraTest, TwoMovesInOneInstantGiveNoSpeed) {
    rig.controller->DragCameraStart({540, 960, 0});
    rig.controller->DragCamera({492, 960, 0});
    EXPECT_NEAR(Target().x, 0.5f, 1e-4f);
    EXPECT_TRUE(std::isfinite(rig.controller->ScrollOffsetSpeed().x));
    EXPECT_EQ(GlideFrames(), 0);
}

// The fingers start 400 px apart at size 10, and the size scales by the start distance over the
// new one. 500 px gives 10 * 400 / 500 = 8. 200 px would give 20 and is held at 1.1 * 15 = 16.5;
// 800 px would give 5 and is held at 0.9 * 6 = 5.4. Once the fingers are gone, a size in the
// margin returns to 15 or 6.
TEST_F(MapCameraTest, APinchZoomsWithinItsMarginsAndSpringsBack) {
    struct Case {
        const char* name;
        float distance;
        float size;
        int springFrames;
        float springsTo;
    } cases[] = {
        {"fingers closer: out to 1.1 x max", 200, 16.5f, 10, 15},
        {"fingers apart", 500, 8, 0, 8},
        {"far apart: in to 0.9 x min", 800, 5.4f, 7, 6},
        {"on one point: the size stays", 0, 10, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from size 10, as the one before leaves the camera at its own
        // final size.
        rig.controller->SetOrthographicSize(10);
        rig.controller->ZoomCameraStart({340, 960}, {740, 960});
        // Opposite moves: a zoom without pan.
        rig.controller->ZoomCameraUpdate({540 - c.distance / 2, 960}, {540 + c.distance / 2, 960});
        // A distance of 0 cannot be divided by, so that case checks that the size is kept and,
        // below, that the target stays finite.
        EXPECT_NEAR(rig.camera->OrthographicSize(), c.size, 1e-4f);
        EXPECT_TRUE(std::isfinite(Target().x) && std::isfinite(Target().y));
        int frames = 0;
        // Counts the steps that changed the size, leaving out the last one that did not. The cap
        // of 100 ends the loop even if the size never settles, and the count then fails the check.
        for (float before = rig.camera->OrthographicSize(); frames < 100; ++frames) {
            rig.controller->UpdateWhileNoUserInput(FrameSeconds);
            if (rig.camera->OrthographicSize() == before) break;
            before = rig.camera->OrthographicSize();
        }
        EXPECT_EQ(frames, c.springFrames);
        EXPECT_FLOAT_EQ(rig.camera->OrthographicSize(), c.springsTo);
    }
}

TEST_F(MapCameraTest, FingersMovingTogetherPanByTheSmallerMove) {
    rig.controller->ZoomCameraStart({340, 960}, {740, 960});
    // Both fingers go 10 px right and their distance stays 400 px, so the size holds and the
    // target moves 10 / 96 = 0.1042 units left.
    rig.controller->ZoomCameraUpdate({350, 960}, {750, 960});
    EXPECT_NEAR(rig.camera->OrthographicSize(), 10, 1e-4f);
    EXPECT_NEAR(Target().x, -0.1042f, 1e-4f);
    // From the previous update one finger moves 10 px down and the other 20 px. The pan takes the
    // 10, again 0.1042 units. The distance grows only to about 400.1 px, which the wider tolerance
    // below leaves room for.
    rig.controller->ZoomCameraUpdate({350, 950}, {750, 940});
    EXPECT_NEAR(Target().y, 0.1042f, 1e-3f) << "the smaller finger move, 10 px, down";
}

TEST_F(MapCameraTest, AnAnimatedLookAtEasesOutAndSetsTheTargetOnArrival) {
    int arrived = 0;
    rig.controller->LookAtWithAnimation({8, 0, 5}, 0.5f, 0.5f, true, [&] { ++arrived; });
    Advance(500);
    EXPECT_NEAR(CameraAt().x, 0, 1e-4f) << "still in its delay";
    // Half of the 0.5 s move is now done: 1 - 0.5 * 0.5 = 0.75, and 0.75 * 8 = 6.
    Advance(250);
    EXPECT_NEAR(CameraAt().x, 6, 0.05f) << "OutQuad is at 75 % half-way";
    EXPECT_EQ(Target(), Vector2(0, 0));
    EXPECT_EQ(arrived, 0);
    // 1050 ms have passed in all, beyond the 1000 ms of delay and move together, so the camera has
    // arrived and the callback has run exactly once.
    Advance(300);
    EXPECT_NEAR(CameraAt().x, 8, 1e-4f);
    EXPECT_NEAR(Target().x, 8, 1e-4f);
    EXPECT_EQ(arrived, 1);
}

// Code that waits for the callback must go on even when there is nothing to move, so it runs
// inside the call, with no frame in between.
TEST_F(MapCameraTest, ALookAtWithoutACameraCallsBackAtOnce) {
    rig.controller->_camera.Reset();
    int arrived = 0;
    rig.controller->LookAtWithAnimation({8, 0, 5}, 0.5f, 0, true, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    // Nothing is asserted about these two calls: a pinch without a camera only has to return.
    rig.controller->ZoomCameraStart({0, 0}, {100, 0});
    rig.controller->ZoomCameraUpdate({0, 0}, {10, 0});
}

// --- touch input ---

/// A collider in front of the camera that notes its pointer calls.
class Clickable final : public Platform::Component, public Game::IClickable {
public:
    std::vector<std::string> calls;
    Vector2 clickedAt;

    void OnPointerDown(Vector2) override { calls.push_back("Down"); }
    void OnPointerUp(Vector2) override { calls.push_back("Up"); }
    // Keeps the screen position passed with the click, so a test can tell the start of the touch
    // from its release.
    void OnClick(Vector2 at, Vector3) override {
        calls.push_back("Click");
        clickedAt = at;
    }
    bool CanBeClicked() const override { return true; }
};

class Blockers final : public Game::ITouchBlockers {
public:
    bool ShadeIsActive() const override { return false; }
    // The answer ignores the position, so the flag blocks the whole screen.
    bool BlockTouch(Vector2) const override { return block; }
    bool block = false;
};

class Screen final : public Wendax::IUIScreen {
public:
    int Order() const override { return 0; }
    void SetOrder(int) override {}
    float PlaneDistance() const override { return 0; }
    void SetPlaneDistance(float) override {}
};

class MapTouchTest : public MapCameraTest {
protected:
    void SetUp() override {
        MapCameraTest::SetUp();
        input = &root->AddComponent<Game::RenovationMapInputController>();
        input->Init(*rig.controller);
        Game::ITouchBlockers::SetCurrent(&blockers);
        doubleTapped = input->DoubleTap().Subscribe([this](Vector2 at) { doubleTaps.push_back(at); });
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        Game::ITouchBlockers::SetCurrent(nullptr);
        MapCameraTest::TearDown();
    }

    Clickable& MakeClickable() {
        auto& object = root->CreateChild("Clickable");
        // Centred on the view's axis, the 4-unit box covers 384 px each way at size 10, so a touch
        // at (540, 960) lands in its middle.
        object.GetTransform().SetPosition({0, 0, 10});
        object.AddComponent<Platform::BoxCollider>().SetSize({4, 4, 1});
        return object.AddComponent<Clickable>();
    }
    void Touch(Vector2 at, Platform::TouchPhase phase) {
        Platform::Input::SetTouches({{0, at, phase}});
        Advance(FrameMs);
        // The release is visible for one frame only. Without this the next frames would still find
        // an ended touch.
        if (phase == Platform::TouchPhase::Ended) Platform::Input::SetTouches({});
    }
    void Tap(Vector2 at) {
        Touch(at, Platform::TouchPhase::Began);
        Touch(at, Platform::TouchPhase::Ended);
    }

    Game::RenovationMapInputController* input = nullptr;
    Blockers blockers;
    std::vector<Vector2> doubleTaps;
    // Declared after doubleTaps and so destroyed before it, because the subscribed lambda writes
    // into that vector.
    Platform::Subscription doubleTapped;
};

TEST_F(MapTouchTest, AShortTravelClicksAtTheStartAndALongerOneDragsTheCamera) {
    auto& clickable = MakeClickable();
    struct Case {
        const char* name;
        float travel;
        std::vector<std::string> calls;
        // 21 px / 96 = 0.21875 units: once the limit is passed, the whole travel counts and not
        // just the part beyond 20 px.
        float cameraX;
    } cases[] = {
        {"19 px: a click", 19, {"Down", "Click"}, 0},
        {"20 px: neither a click nor a move", 20, {"Down", "Up"}, 0},
        {"21 px: a drag", 21, {"Down", "Up"}, -0.21875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clickable.calls.clear();
        rig.controller->LookAt({0, 0, 0}, true);
        Touch({540, 960}, Platform::TouchPhase::Began);
        // The gesture counts as a camera drag from the first touch, even when it ends as a click.
        EXPECT_EQ(input->TouchType(), Game::UserInputType::DragCamera);
        Touch({540 + c.travel, 960}, Platform::TouchPhase::Moved);
        EXPECT_NEAR(Target().x, c.cameraX, 1e-4f);
        Touch({540 + c.travel, 960}, Platform::TouchPhase::Ended);
        EXPECT_EQ(clickable.calls, c.calls);
        EXPECT_EQ(input->TouchType(), Game::UserInputType::None);
        if (c.travel < 20) {
            EXPECT_EQ(clickable.clickedAt, Vector2(540, 960));
        }
        // A quiet second separates the cases, so the next touch does not follow closely on this
        // release.
        Loop().RunFor(1000);
    }
}

TEST_F(MapTouchTest, TouchesUnderAnotherScreenOrABlockerAreIgnoredToTheirRelease) {
    auto& clickable = MakeClickable();
    Screen hub, popup;
    struct Case {
        const char* name;
        int screens;
        bool blocked;
    } cases[] = {{"a popup over the map", 2, false}, {"a touch blocker", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.screens) {
            Wendax::UIScreenLayout::AddScreen(hub);
            Wendax::UIScreenLayout::AddScreen(popup);
        }
        blockers.block = c.blocked;
        Touch({540, 960}, Platform::TouchPhase::Began);
        // 100 px is far past the click limit, so a touch that was let through would move the
        // camera.
        Touch({640, 960}, Platform::TouchPhase::Moved);
        Touch({640, 960}, Platform::TouchPhase::Ended);
        EXPECT_TRUE(clickable.calls.empty());
        EXPECT_EQ(Target(), Vector2(0, 0));
        EXPECT_EQ(input->TouchType(), Game::UserInputType::None);
        // Runs for the blocker case too, where neither screen was added. Both screens are locals
        // and must be out of the layout before the test returns.
        Wendax::UIScreenLayout::RemoveScreen(popup);
        Wendax::UIScreenLayout::RemoveScreen(hub);
    }
}

TEST_F(MapTouchTest, TwoQuickNearReleasesMakeADoubleTap) {
    struct Case {
        const char* name;
        double gapMs;
        float apart;
        bool doubleTap;
    } cases[] = {
        {"0.3 s and 40 px apart", 300, 40, true},
        {"0.5 s apart", 500, 40, false},
        {"60 px apart", 300, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubleTaps.clear();
        Tap({300, 500});
        // The gap is measured from release to release. The second tap takes two frames to reach
        // its own release, so they are taken off: 300 ms leaves about 266.7 ms of waiting.
        Loop().RunFor(c.gapMs - FrameMs * 2);
        Tap({300 + c.apart, 500});
        EXPECT_EQ(doubleTaps.size(), c.doubleTap ? 1u : 0u);
        if (c.doubleTap) {
            // The double tap is reported at the second release, not at the first or between the
            // two.
            EXPECT_EQ(doubleTaps.front(), Vector2(300 + c.apart, 500));
        }
        // Keeps the last release of one case from pairing with the first tap of the next.
        Loop().RunFor(2000);
    }
}

// The same 100 px drag is made twice. While disabled it is still recognised as a drag but leaves
// the target alone; once enabled again it moves the target left.
TEST_F(MapTouchTest, DisabledDragAndZoomKeepTheGestureButNotTheCamera) {
    input->DisableCameraDragAndZoom();
    Touch({540, 960}, Platform::TouchPhase::Began);
    Touch({640, 960}, Platform::TouchPhase::Moved);
    EXPECT_EQ(input->TouchType(), Game::UserInputType::DragCamera);
    EXPECT_EQ(Target(), Vector2(0, 0));
    Touch({640, 960}, Platform::TouchPhase::Ended);
    input->EnableCameraDragAndZoom();
    Touch({540, 960}, Platform::TouchPhase::Began);
    Touch({640, 960}, Platform::TouchPhase::Moved);
    EXPECT_LT(Target().x, 0);
}

}  // namespace
