// Scroll areas on the virtual clock: the zoom and its limits, the pan that keeps the content
// under the fingers, the pinch held at a limit, the rebase when a finger lifts, the glide after
// release and what stops it, switching the gesture off, and the 3D variant's plane.
#include "game/input/ScrollArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/input/GestureTestSupport.h"
#include "game/input/ScrollArea2D.h"
#include "game/input/ScrollArea3D.h"
#include "platform/core/TimeSpan.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::ScrollArea;
using Game::ScrollArea2D;
using Game::ScrollArea3D;
using GameInputTest::Fingers;
using Platform::GameObject;
using Platform::TimeSpan;
using Platform::Vector2;
using Platform::Vector3;

/// Vector3 == compares within 1e-5; content positions here are hundreds of pixels.
::testing::AssertionResult Near(Vector3 expected, Vector3 actual, float tolerance = 1e-3f) {
    // Measures the straight distance, not each axis by itself. A NaN in either vector makes the
    // comparison false and so fails the check.
    if ((expected - actual).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tests script finger moves, run them frame by frame and read the result from the content's rect.
// Screen pixels, surface points and anchored positions share one scale here, so a finger's travel
// can be compared with the content's directly.
class ScrollAreaTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The surface sits at the origin, so its local points are screen points.
        auto& surface = GameObject::Create("Surface");
        surface.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
        auto& content = surface.CreateChild("Content");
        rect = &content.AddComponent<Platform::RectTransform>();
        area = &content.AddComponent<ScrollArea2D>();
        // The gesture is attached before the first frame, so the area has its input source from
        // its first update on.
        area->SetGesture(&screen.Gesture());
        RunFrames(1);
    }
    /// The content's anchored position as written to it.
    Vector3 Content() const { return {rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0}; }
    // Reads x alone; the zoom test checks that all three axes get the same scale.
    float ContentScale() const { return rect->GetTransform().LocalScale().x; }
    /// One finger from (100, 100) moving 10 px right per frame for three frames.
    void Flick() {
        // The press frame moves nothing, so the content travels 3 × 10 = 30 px. The finger is
        // still down at (130, 100) afterwards, and the caller has to lift it.
        fingers.Down(1, {100, 100}).Frame();
        for (float x : {110.0f, 120.0f, 130.0f}) fingers.Move(1, {x, 100}).Frame();
    }

    GameInputTest::GestureScreen screen;
    Fingers fingers;
    Platform::RectTransform* rect = nullptr;
    ScrollArea2D* area = nullptr;
};

TEST_F(ScrollAreaTest, ZoomIsClampedToTheLimitsUnlessAskedNot) {
    struct Case {
        const char* name;
        float zoom;
        bool clamp;
        float applied;
    };
    const Case cases[] = {
        {"above the maximum", 5, true, 2},
        {"above the maximum, unclamped", 5, false, 5},
        {"below the minimum", 0.25f, true, 1},
        {"below the minimum, unclamped", 0.25f, false, 0.25f},
        {"within", 1.5f, true, 1.5f},
    };
    EXPECT_FLOAT_EQ(1, area->MinZoom());
    EXPECT_FLOAT_EQ(2, area->MaxZoom());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->SetZoom(c.zoom, c.clamp);
        EXPECT_FLOAT_EQ(c.applied, area->Zoom());
        // Read before any frame runs, so the setter itself must write the scale. The check after
        // the frame then shows that the area's own update does not clamp an unclamped zoom back.
        EXPECT_TRUE(Vector3(c.applied, c.applied, c.applied) == rect->GetTransform().LocalScale()) << "written at once";
        RunFrames(1);
        EXPECT_FLOAT_EQ(c.applied, ContentScale()) << "and kept by the frame";
    }
    // Without the second argument the zoom is clamped, here from 5 to 2.
    area->SetZoom(5);
    EXPECT_FLOAT_EQ(2, ContentScale());

    area->SetFocusPoint({30, 40, 0});
    EXPECT_TRUE(Vector3(30, 40, 0) == Content());
    EXPECT_TRUE(Vector3(30, 40, 0) == area->FocusPoint());
}

TEST_F(ScrollAreaTest, APanKeepsTheContentPointUnderTheFingerAtAnyZoom) {
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        area->SetZoom(zoom);
        // The previous pass left the content at (60, 50), so both zooms start again from the same
        // point.
        area->SetFocusPoint({10, 20, 0});
        fingers.Down(1, {100, 100}).Frame();
        EXPECT_TRUE(Near({10, 20, 0}, Content())) << "a finger down moves nothing";
        fingers.Move(1, {150, 130}).Frame();
        // The finger moved by (50, 30), and (10, 20) plus that is (60, 50). The result is the same
        // at zoom 2 because the pan is counted in screen pixels and is not multiplied by the zoom.
        EXPECT_TRUE(Near({60, 50, 0}, Content()));
        fingers.Up(1).Frame(TimeSpan::FromMilliseconds(100));  // a long frame: no glide
        EXPECT_TRUE(Near({60, 50, 0}, Content()));
    }
}

TEST_F(ScrollAreaTest, APinchHoldsAtTheMaximumAndZoomsBackAtOnce) {
    // Around (500, 500), 200 px apart: the content point under the fingers stays under them.
    fingers.Down(1, {400, 500}).Down(2, {600, 500}).Frame();
    fingers.Move(1, {300, 500}).Move(2, {700, 500}).Frame();
    EXPECT_FLOAT_EQ(2, area->Zoom());
    EXPECT_FLOAT_EQ(2, ContentScale());
    // The gap went from 200 to 400 px, so the zoom is 2. The content point at 500 would now lie at
    // 1000, and the content shifts by 500 - 2 × 500 = -500 to keep it under the fingers.
    EXPECT_TRUE(Near({-500, -500, 0}, Content()));

    fingers.Move(1, {200, 500}).Move(2, {800, 500}).Frame();
    // A gap of 600 px asks for 3. Holding at 2 also rebases the start zoom to 2 / 3, so that 600 /
    // 200 × 2 / 3 gives exactly 2.
    EXPECT_FLOAT_EQ(2, area->Zoom()) << "held at the maximum";

    fingers.Move(1, {250, 500}).Move(2, {750, 500}).Frame();
    // The gap is now 500 px, 2.5 times the first one, which gives 2.5 × 2 / 3 = 1.667. Without the
    // rebase it would ask for 2.5 and stay stuck at the maximum until the fingers had come back to
    // 400 px.
    EXPECT_NEAR(2.0f / 3.0f * 2.5f, area->Zoom(), 1e-5f) << "back from the limit at once";
    // The same anchor rule as before: 500 - 1.667 × 500 = -333.33.
    EXPECT_TRUE(Near({-333.333f, -333.333f, 0}, Content(), 0.01f));

    // Far below the minimum and one step back out: the same from the other side.
    fingers.Move(1, {495, 500}).Move(2, {505, 500}).Frame();
    EXPECT_FLOAT_EQ(1, area->Zoom());
    fingers.Move(1, {400, 500}).Move(2, {600, 500}).Frame();
    EXPECT_NEAR(2.0f, area->Zoom(), 1e-5f) << "the floor of 100 px rebased the start zoom to 0.5";

    // Both fingers lift in the same frame, so no single-finger pan follows the pinch.
    fingers.Up(1).Up(2).Frame();
    EXPECT_NEAR(2.0f, ContentScale(), 1e-5f) << "the end of the pinch keeps the zoom";
}

// The gesture's focus is the midpoint of the fingers, here (220, 130), and becomes the remaining
// finger at (340, 160) when the other lifts. Taken as a pan, that would throw the content by (120,
// 30), so the drag has to be rebased in that frame.
TEST_F(ScrollAreaTest, LiftingOneOfTwoFingersKeepsTheContentStillThenTheOtherPans) {
    fingers.Down(1, {100, 100}).Down(2, {300, 100}).Frame();
    fingers.Move(2, {340, 160}).Frame();
    const Vector3 before = Content();
    const float zoom = area->Zoom();

    fingers.Up(1).Frame();
    EXPECT_TRUE(Near(before, Content())) << "the focus jumped to the other finger; the content did not";
    EXPECT_FLOAT_EQ(zoom, ContentScale());

    fingers.Move(2, {360, 170}).Frame();
    // Finger 2 moved by (20, 10) from where it was at the lift, and the content follows by just
    // that much.
    EXPECT_TRUE(Near(before + Vector3(20, 10, 0), Content()));
}

TEST_F(ScrollAreaTest, ReleaseGlidesOnTheLastFrameOfMotionUnlessTheFingerStoodStill) {
    Flick();
    const Vector3 released = Content();
    EXPECT_TRUE(Near({30, 0, 0}, released));
    EXPECT_TRUE(Near({600, 0, 0}, area->Inertia(), 0.01f)) << "10 px in a frame of 1/60 s";

    // Each frame the speed falls by a sixth, starting with the frame of the release.
    fingers.Up(1).Frame();
    EXPECT_TRUE(Near({500, 0, 0}, area->Inertia(), 0.01f));
    // The brake comes before the step: 600 falls to 500 px/s first, and the content then moves 500
    // / 60 = 8.33 px in the release frame.
    EXPECT_TRUE(Near(released + Vector3(500.0f / 60, 0, 0), Content()));
    RunFrames(1);
    EXPECT_TRUE(Near(released + Vector3((500.0f + 500.0f * 5 / 6) / 60, 0, 0), Content()));
    // Long enough for the shrinking steps to add up to their limit within the tolerance.
    RunFrames(300);
    EXPECT_TRUE(Near(released + Vector3(50, 0, 0), Content(), 0.01f)) << "10 px × (5/6 + (5/6)² + …) = 50 px";

    // Moved, then held still for a frame before lifting: the last frame had no motion.
    Flick();
    // A frame with the finger down but unmoved sets the speed to zero, replacing the 600 px/s of
    // the flick.
    fingers.Frame();
    const Vector3 still = Content();
    fingers.Up(1).Frame();
    RunFrames(30);
    EXPECT_TRUE(Near(still, Content()));
    EXPECT_TRUE(Vector3::zero == area->Inertia());
}

TEST_F(ScrollAreaTest, ALongFrameOrInertiaSwitchedOffStopsTheGlide) {
    Flick();
    fingers.Up(1).Frame();
    const Vector3 gliding = Content();
    // Braking grows with the frame time: 1/60 s takes a sixth of the speed, 0.1 s takes all of it.
    // As the brake comes before the step, the content does not move in this frame either.
    Advance(100);
    EXPECT_TRUE(Vector3::zero == area->Inertia()) << "a step of 0.1 s brakes the whole speed";
    EXPECT_TRUE(Near(gliding, Content()));

    Flick();
    // Switched off while the finger is still down and the flick's speed is already measured, so
    // the release must not use that speed.
    area->SetInertiaEnabled(false);
    const Vector3 released = Content();
    fingers.Up(1).Frame();
    RunFrames(10);
    EXPECT_TRUE(Near(released, Content()));
}

// Speed is distance over frame time, so 10 px in a frame of zero length would divide by zero. An
// infinity or NaN would then spread into the content's position and stay there.
TEST_F(ScrollAreaTest, AFrameOfNoTimeNeverGivesInfiniteInertia) {
    struct Case {
        const char* name;
        bool releaseInTheEmptyFrame;
    };
    const Case cases[] = {{"moved in a frame of no time, released in the next", false},
                          {"moved and released in a frame of no time", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flick();
        fingers.Move(1, {140, 100});
        // Without a frame in between, the move and the release reach the area together in the
        // empty frame.
        if (c.releaseInTheEmptyFrame) fingers.Up(1);
        fingers.Frame(TimeSpan::Zero());
        EXPECT_TRUE(Finite(area->Inertia()));
        if (!c.releaseInTheEmptyFrame) fingers.Up(1).Frame();
        RunFrames(5);
        EXPECT_TRUE(Finite(area->Inertia()));
        EXPECT_TRUE(Finite(Content()));
        // An ordinary flick gives 600 px/s, so this bound also catches a speed that is finite but
        // far too large.
        EXPECT_LT(area->Inertia().Magnitude(), 1000.0f);
        // Puts the content back at the origin for the next case; speed left from this one is not
        // cleared here.
        area->SetFocusPoint(Vector3::zero);
    }
}

TEST_F(ScrollAreaTest, SwitchingTheGestureOffEndsTheDragWhereItWasWithoutGlide) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*stop)(ScrollArea&);
    };
    const Case cases[] = {{"Interactable off", [](ScrollArea& a) { a.SetInteractable(false); }},
                          {"CancelGesture", [](ScrollArea& a) { a.CancelGesture(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->SetFocusPoint(Vector3::zero);
        Flick();
        const Vector3 dragged = Content();
        c.stop(*area);
        // The finger never lifted, so this is the old drag going on: 170 px further right, none of
        // which may reach the content.
        fingers.Move(1, {300, 100}).Frame();
        fingers.Up(1).Frame();
        RunFrames(10);
        EXPECT_TRUE(Near(dragged, Content()));
        // The first case leaves the area switched off, and the next case's flick would otherwise
        // not move it.
        area->SetInteractable(true);
        EXPECT_TRUE(area->Interactable());
    }
}

/// Bounds the panning to x <= 40 through the clamp hook.
class BoundedArea : public ScrollArea2D {
public:
    // Caps x from above and leaves y, z and negative x free, so a test can tell a bounded axis
    // from an unbounded one.
    Vector3 ClampFocusPoint(Vector3 point) const override { return {std::min(point.x, 40.0f), point.y, point.z}; }
};

TEST_F(ScrollAreaTest, TheClampHookBoundsTheDragAndTheGlide) {
    Platform::Object::Destroy(area);
    // The new area goes on the same object, so `rect` and Content() still read the right content.
    // The gesture belonged to the old component and has to be attached again.
    area = &rect->GetGameObject().AddComponent<BoundedArea>();
    area->SetGesture(&screen.Gesture());
    area->SetFocusPoint(Vector3::zero);
    RunFrames(1);

    Flick();
    EXPECT_TRUE(Near({30, 0, 0}, Content()));
    fingers.Up(1).Frame();
    RunFrames(60);
    EXPECT_TRUE(Near({40, 0, 0}, Content())) << "the glide of 50 px stops at the bound";

    fingers.Down(1, {100, 100}).Frame();
    fingers.Move(1, {300, 150}).Frame();
    // The finger moved by (200, 50). On x the content was already at the bound and stays at 40,
    // while y takes its full 50 px.
    EXPECT_TRUE(Near({40, 50, 0}, Content()));
}

/// Exposes where a screen point lies on the plane.
class PlaneProbe : public ScrollArea3D {
public:
    using ScrollArea3D::ScreenPointToScroll;
};

// The camera and the content are placed in world units, and the area turns screen points into
// points on a horizontal plane. The tests aim the camera with Look before they touch or probe.
class ScrollArea3DTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        camera = &GameObject::Create("Camera").AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);  // 5 units up from the centre: 192 px a unit
        auto& content = GameObject::Create("Content");
        // The height has to be set before the area is added, because the area takes its plane from
        // where the object is when it wakes.
        content.GetTransform().SetPosition({0, 2, 0});
        area = &content.AddComponent<PlaneProbe>();
        area->SetCamera(camera);
        area->SetGesture(&screen.Gesture());
    }
    void Look(Vector3 position, Vector3 eulerAngles) {
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetEulerAngles(eulerAngles);
    }

    GameInputTest::GestureScreen screen;
    Fingers fingers;
    Platform::Camera* camera = nullptr;
    PlaneProbe* area = nullptr;
};

TEST_F(ScrollArea3DTest, AScreenPointIsWhereTheCameraRayMeetsTheHorizontalPlane) {
    struct Case {
        const char* name;
        Vector3 position, euler;
        Vector2 screen;
        Vector3 expected;
    };
    // At 192 px per unit, (732, 1152) is one unit right of and above the centre (540, 960).
    // Looking straight down, up on the screen is +z, hence (1, 2, 1). In the last case the camera
    // looks up from y = 10, and the ray's line is followed backwards to the plane at y = 2.
    const Case cases[] = {
        {"straight down, centre", {0, 10, 0}, {90, 0, 0}, {540, 960}, {0, 2, 0}},
        {"straight down, one unit right and up", {0, 10, 0}, {90, 0, 0}, {732, 1152}, {1, 2, 1}},
        {"plane behind the camera", {3, 10, 0}, {-90, 0, 0}, {540, 960}, {3, 2, 0}},
    };
    // A plane's points satisfy normal · point + distance = 0, so with the normal pointing up, a
    // height of 2 gives -2.
    EXPECT_FLOAT_EQ(-2, area->GetPlane().distance) << "the plane through the object where it woke";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Look(c.position, c.euler);
        EXPECT_TRUE(Near(c.expected, area->ScreenPointToScroll(c.screen)));
    }
    Look({0, 10, -5}, {0, 0, 0});
    // Looking level at y = 10, the ray never meets the plane. The expected point is taken from the
    // camera itself, so the test need not assume where its rays begin.
    const Vector3 origin = camera->ScreenPointToRay(Vector3{540, 960, 0}).origin;
    EXPECT_TRUE(Near(origin, area->ScreenPointToScroll({540, 960}))) << "a ray along the plane gives its origin";
}

TEST_F(ScrollArea3DTest, DraggingMovesTheObjectOnThePlaneUnderTheFinger) {
    Look({0, 10, 0}, {90, 0, 0});
    RunFrames(1);
    fingers.Down(1, {540, 960}).Frame();
    fingers.Move(1, {540 + 192, 960 - 384}).Frame();
    // 192 px right is one unit of +x, and 384 px down the screen is two units of -z. The height
    // stays 2, as the object slides on its plane.
    EXPECT_TRUE(Near({1, 2, -2}, area->GetTransform().Position()));
    area->SetZoom(1.5f);
    EXPECT_TRUE(Vector3(1.5f, 1.5f, 1.5f) == area->GetTransform().LocalScale());
}

}  // namespace
