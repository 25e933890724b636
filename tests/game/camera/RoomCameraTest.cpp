// The room camera: zoom limits and the fit size, the offset clamp, the pinch, spring-back, glide
// and edge scrolling, the double tap, fixed cameras, close-ups, the photo, and the room bounds.
#include "game/camera/RoomCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/camera/RoomBounds.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RoomCamera;
using Platform::Bounds;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Tweening::Ease;

// Drives a RoomCamera through its public calls on a simulated 1080 by 1920 screen and checks the
// size, offset and position that result. The fixture builds the camera, Frame gives it a room that
// sets the rest position and zoom limits, and the calls that follow are measured against those. A
// size is half the visible height in world units, so Aspect turns it into half the visible width,
// and 2 * size / 1920 is the world length of one pixel. Glide, edge scrolling and animated zooms
// depend on game time, which Advance and Frames move. The last test checks RoomBounds without a
// camera.
constexpr float Aspect = 1080.0f / 1920.0f;

class RoomCameraTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        TestSupport::FrameLoopTest::SetUp();
        // The resolution has to agree with Aspect and with the 1920 in the pixel-to-world factors
        // below, or the expected offsets no longer hold.
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    }
    RoomCamera& Make(bool fixed = false) {
        auto& object = GameObject::Create("RoomCamera");
        // The orthographic Camera is in place before RoomCamera joins the same object, since the
        // sizes read back below are orthographic sizes.
        auto& camera = object.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        // A fixed camera is configured before it wakes, as the scene does.
        auto& room = object.AddComponent<RoomCamera>();
        room.StaticCamera = fixed;
        return room;
    }
    /// A room `width` wide and `height` high, centred at the origin, framed by `room`.
    static void Frame(RoomCamera& room, float width, float height) { room.SetCameraToBounds(Bounds({0, 0, 0}, {width, height, 4})); }
    // Advance takes milliseconds, so Frames(20) lets one second of game time pass in steps of 0.05
    // s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Advance(50);
    }
};

TEST_F(RoomCameraTest, TheRoomSetsTheRestPositionAndTheZoomLimits) {
    auto& room = Make();
    EXPECT_FLOAT_EQ(10.0f, room.OrthographicSize()) << "a moving camera starts at the default size";
    Frame(room, 8, 10);
    EXPECT_TRUE(Vector3(0, 0, -15) == room.RoomBB().center) << "behind the centre along the view";
    EXPECT_TRUE(Vector3(4, 5, 0) == room.RoomBB().extents);
    EXPECT_TRUE(Vector3(0, 0, -15) == room.GetTransform().Position());
    EXPECT_FLOAT_EQ(6.0f, room.MinOrtoSize());
    EXPECT_FLOAT_EQ(15.0f, room.MaxOrtoSize()) << "a small room keeps the maximum";

    // Fit size 20: the width over the aspect decides.
    Frame(room, 40 * Aspect, 10);
    // Half the width is 11.25, and 11.25 / 0.5625 = 20, which beats the half height of 5 and the
    // usual maximum of 15.
    EXPECT_NEAR(20.0f, room.MaxOrtoSize(), 1e-4f);
    // The fingers close from 100 pixels to 1, which asks for 100 times the size, so the result
    // shows the limit: 20 * 1.1 = 22.
    room.ZoomCameraStart({0, 0}, {100, 0});
    room.ZoomCameraUpdate({0, 0}, {1, 0});
    EXPECT_NEAR(22.0f, room.OrthographicSize(), 1e-4f) << "pinching out stops 10 % past the fit size";

    const Bounds before = room.RoomBB();
    const float inf = std::numeric_limits<float>::infinity();
    // One box has an infinite side and the other a NaN centre; accepting either would spread
    // non-finite numbers into the limits and the position.
    room.SetRoomBounds(Bounds({0, 0, 0}, {inf, 1, 1}));
    room.SetRoomBounds(Bounds({std::nanf(""), 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(before == room.RoomBB()) << "an infinite box changes nothing";
    EXPECT_NEAR(20.0f, room.MaxOrtoSize(), 1e-4f);
}

TEST_F(RoomCameraTest, PinchHoldsTenPercentPastTheLimitsAndSkipsFingersOnOneSpot) {
    auto& room = Make();
    Frame(room, 8, 10);
    struct Case {
        const char* name;
        Vector2 a, b;
        float size;
    };
    // The raw size is 10 * 100 / new distance, then held between 6 * 0.9 = 5.4 and 15 * 1.1 =
    // 16.5. At 80 pixels that gives 12.5, inside the range; at 50 it gives 20 and is cut to 16.5;
    // at 200 it gives 5 and is raised to 5.4.
    const Case cases[] = {
        {"pinched far out", {0, 0}, {1, 0}, 16.5f},
        {"spread far apart", {0, 0}, {10000, 0}, 5.4f},
        {"twice as far apart", {0, 0}, {200, 0}, 5.4f},
        {"half as far", {0, 0}, {50, 0}, 16.5f},
        {"a little closer", {0, 0}, {80, 0}, 12.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the size back to 10, because a pinch scales from the size at its start and the case
        // before has changed it.
        room.SetOrtographicSize(10);
        room.ZoomCameraStart({0, 0}, {100, 0});
        room.ZoomCameraUpdate(c.a, c.b);
        EXPECT_NEAR(c.size, room.OrthographicSize(), 1e-4f);
        EXPECT_TRUE(std::isfinite(room.GetTransform().Position().x));
    }
    room.SetOrtographicSize(10);
    // With both fingers on one point the start distance is 0, so a plain ratio would be 0 / 0. The
    // size has to stay put while the shared movement still pans.
    room.ZoomCameraStart({300, 300}, {300, 300});  // the mouse-and-key stand-in: both at the pointer
    room.ZoomCameraUpdate({320, 300}, {320, 300});
    EXPECT_FLOAT_EQ(10.0f, room.OrthographicSize());
    const Vector2 offset = room.TotalOffset();
    EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
    // At size 10 one pixel is 20 / 1920 units, so 20 pixels to the right shift the camera by about
    // -0.208.
    EXPECT_NEAR(-20.0f * 20.0f / 1920.0f, offset.x, 1e-4f) << "both moved right: the room follows them";
}

TEST_F(RoomCameraTest, OffsetsAreClampedToTheRoomPlusTheMargin) {
    auto& room = Make();
    Frame(room, 30, 40);
    room.SetOrtographicSize(10);
    // x: max(0, 15 - aspect * 10) + 4; y: max(0, 20 - 10) + 4.
    const float x = 15.0f - Aspect * 10.0f + 4.0f;
    EXPECT_TRUE(Vector2(x, 14) == room.ClampedOffset({100, 100}));
    EXPECT_TRUE(Vector2(-x, -14) == room.ClampedOffset({-100, -100}));
    // At size 30 the view is 16.875 units to each side and 30 up and down, more than the room's 15
    // and 20, so both differences fall to 0 and the margin of 4 remains.
    room.SetOrtographicSize(30);
    EXPECT_TRUE(Vector2(4, 4) == room.ClampedOffset({100, 100})) << "a zoom wider than the room leaves the margin";
    // The z of 7 is dropped: the camera keeps its own depth of -15.
    room.LookAt({100, 100, 7});
    EXPECT_TRUE(Vector2(4, 4) == room.TotalOffset());
    EXPECT_TRUE(Vector3(4, 4, -15) == room.GetTransform().Position()) << "the camera stays in its plane";
}

// Each call closes a quarter of the gap to the nearer limit: from 16.5 the gap of 1.5 shrinks to
// 1.125, then 0.84375. Without the snap the size would approach 15 and not reach it. The last part
// shows the same rule from below: 5.4 + 0.6 / 4 = 5.55.
TEST_F(RoomCameraTest, TheZoomSpringsBackByAQuarterOfTheGapAndSnaps) {
    auto& room = Make();
    Frame(room, 8, 10);
    room.SetOrtographicSize(16.5f);
    std::vector<float> sizes;
    for (int i = 0; i < 12; ++i) {
        room.UpdateWhileNoUserInput();
        sizes.push_back(room.OrthographicSize());
    }
    EXPECT_FLOAT_EQ(16.125f, sizes[0]);
    EXPECT_FLOAT_EQ(15.84375f, sizes[1]);
    EXPECT_FLOAT_EQ(15.0f, sizes.back());
    // 16.5, 16.125, 15.84, 15.63, 15.47, 15.36, 15.27, 15.2, 15.15, 15.11 -> the next step lands within 0.1.
    EXPECT_GT(sizes[8], 15.1f);
    EXPECT_FLOAT_EQ(15.0f, sizes[9]) << "snapped";
    room.SetOrtographicSize(5.4f);
    room.UpdateWhileNoUserInput();
    EXPECT_FLOAT_EQ(5.55f, room.OrthographicSize());
}

TEST_F(RoomCameraTest, APanGlidesOnAndAFrameWithoutTimeGivesNoSpeed) {
    auto& room = Make();
    Frame(room, 40, 40);
    room.DragCameraStart({500, 500, 0});
    // No time has passed since the drag began, so dividing the move by the elapsed time would be a
    // division by zero. The offset still has to follow.
    room.DragCamera({400, 500, 0});  // same game time: no speed, but the move itself
    EXPECT_TRUE(Vector2::zero == room.ScrollOffsetSpeed());
    const float w = 20.0f / 1920.0f;
    EXPECT_NEAR(100 * w, room.TotalOffset().x, 1e-5f) << "the content follows the finger";

    Advance(100);
    // Another 100 pixels, about 1.04 units, in 0.1 s give a speed of about 10.4 units per second.
    room.DragCamera({300, 500, 0});
    EXPECT_NEAR(100 * w / 0.1f, room.ScrollOffsetSpeed().x, 1e-3f);
    room.DragCameraStop();
    const float before = room.TotalOffset().x;
    Advance(50);
    // One glide step moves by speed * 0.05 s and then keeps 90 % of the speed. The order matters:
    // the offset expected below uses the speed from before the damping.
    room.UpdateWhileNoUserInput();
    EXPECT_NEAR(before + 100 * w / 0.1f * 0.05f, room.TotalOffset().x, 1e-4f);
    EXPECT_NEAR(100 * w / 0.1f * 0.9f, room.ScrollOffsetSpeed().x, 1e-3f);
    // The squared speed falls by a factor of 0.81 a step and drops under 0.1 after some 34 steps,
    // so 100 are plenty. The whole glide adds about 5.2 units and stays clear of the room's clamp
    // at 18.375.
    for (int i = 0; i < 100; ++i) {
        Advance(50);
        room.UpdateWhileNoUserInput();
    }
    EXPECT_LE(room.ScrollOffsetSpeed().SqrMagnitude(), 0.1f) << "stops once slow";
    // The speed is left at the first value under the threshold instead of being zeroed, so its
    // square still lies above 0.1 * 0.81.
    EXPECT_GT(room.ScrollOffsetSpeed().SqrMagnitude(), 0.1f * 0.81f);
}

TEST_F(RoomCameraTest, EdgeScrollingPullsAtTheEdgesOnly) {
    auto& room = Make();
    Frame(room, 40, 40);
    // Makes the frame's time 0.02 s, the factor in the expected steps.
    Advance(20);
    struct Case {
        const char* name;
        Vector3 at;
        Vector2 step;
    };
    // The band is the outer 15 % on each side. A tenth of the way in, the step is 3.0 * 1.5 * 0.02
    // = 0.09 against 0.3 at the very edge, so the pull grows towards the edge. The axes are
    // independent, and a corner pulls on both.
    const Case cases[] = {
        {"left edge", {0, 960, 0}, {-0.3f, 0}},
        {"top right corner", {1080, 1920, 0}, {0.3f, 0.3f}},
        {"inside the central 70 %", {1080 * 0.16f, 1920 * 0.84f, 0}, {0, 0}},
        {"in the band", {1080 * 0.1f, 960, 0}, {-3.0f * 1.5f * 0.02f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Offsets add up from case to case, so the step is taken as a difference. The 40-unit room
        // leaves enough space that the clamp doesn't cut any of them.
        const Vector2 before = room.TotalOffset();
        room.MoveCameraIfNeededWhileDragSomething(c.at);
        const Vector2 step = room.TotalOffset() - before;
        EXPECT_NEAR(c.step.x, step.x, 1e-5f);
        EXPECT_NEAR(c.step.y, step.y, 1e-5f);
    }
    Advance(0);
    room.MoveCameraIfNeededWhileDragSomething({0, 0, 0});
    EXPECT_TRUE(std::isfinite(room.TotalOffset().x)) << "no time and an edge make no NaN";
}

TEST_F(RoomCameraTest, ADoubleTapZoomsInWhenZoomedOutAndFitsOtherwise) {
    auto& room = Make();
    Frame(room, 8, 10);
    // Here too the width decides: 4 / 0.5625 is about 7.11, more than the half height of 5.
    const float fit = 4.0f / Aspect;
    room.SetOrtographicSize(10);
    room.ToggleMaxMinScale({540, 960, 0});
    // The zoom is animated; ten frames give it 0.5 s to finish before the size is read.
    Frames(10);
    EXPECT_NEAR(fit, room.OrthographicSize(), 1e-4f) << "any other double tap fits the room";
    EXPECT_TRUE(room.CameraClampEnabled());

    // 14.5 is close to the maximum of 15 and counts as zoomed out, whereas 10 above did not.
    room.SetOrtographicSize(14.5f);
    // The tap lands 2 world units right of the centre at size 14.5.
    room.ToggleMaxMinScale({540 + 2.0f / (29.0f / 1920.0f), 960, 0});
    Frames(10);
    EXPECT_NEAR(6.0f, room.OrthographicSize(), 1e-4f);
    EXPECT_NEAR(2.0f, room.TotalOffset().x, 1e-3f) << "zoomed in at the tap";
    EXPECT_TRUE(room.ExtraVisibleArea == room.ExtraVisibleAreaWhileZoomInProgress);
}

TEST_F(RoomCameraTest, AFixedCameraNeverMoves) {
    auto& room = Make(true);
    Frame(room, 40 * Aspect, 10);
    EXPECT_NEAR(20.0f, room.OrthographicSize(), 1e-4f) << "takes the fit size";
    const Vector3 at = room.GetTransform().Position();
    // A size is still returned for a fixed camera, but it isn't applied: the last check finds 20
    // after a full second of frames.
    EXPECT_FLOAT_EQ(10.0f, room.ZoomToFitRoomBounds(0.5f, 1));
    room.LookAt({5, 5, 0});
    room.DragCameraStart({0, 0, 0});
    room.DragCamera({500, 500, 0});
    room.MoveCameraIfNeededWhileDragSomething({0, 0, 0});
    Frames(20);
    EXPECT_TRUE(at == room.GetTransform().Position());
    EXPECT_NEAR(20.0f, room.OrthographicSize(), 1e-4f);
}

TEST_F(RoomCameraTest, CloseUpsRestoreOnlyWhatWasSavedAndBlockInput) {
    auto& room = Make();
    Frame(room, 40, 40);
    std::vector<float> blocked;
    // Records how long input is blocked by each animation, so an empty list also proves that no
    // animation was started.
    RoomCamera::SetInputBlocker([&](float seconds) { blocked.push_back(seconds); });
    const Vector3 start = room.GetTransform().Position();
    room.RestoreCameraTransform(0.5f, Ease::Linear);
    Frames(20);
    EXPECT_TRUE(start == room.GetTransform().Position()) << "never saved: nothing";
    EXPECT_TRUE(blocked.empty());

    room.SaveCameraTransform();
    // The block is shorter than the animation, 0.75 s for 1 s here and 0.45 s for 0.5 s on the way
    // back, so input returns before the movement ends.
    room.TransformCameraWithAnimation({3, 2, 0}, {0, 0, 0}, 8, 1.0f, Ease::Linear);
    ASSERT_EQ(1u, blocked.size());
    EXPECT_FLOAT_EQ(0.75f, blocked[0]);
    Frames(30);
    EXPECT_NEAR(8.0f, room.OrthographicSize(), 1e-4f);
    EXPECT_TRUE(Vector2(3, 2) == room.TotalOffset());
    room.RestoreCameraTransform(0.5f, Ease::Linear);
    EXPECT_FLOAT_EQ(0.45f, blocked.back());
    Frames(20);
    EXPECT_NEAR(10.0f, room.OrthographicSize(), 1e-4f);
    EXPECT_TRUE(start == room.GetTransform().Position());
}

TEST_F(RoomCameraTest, PhotosAreSquareRgbPicturesOfTheWidthTheScreenShows) {
    auto& room = Make();
    Frame(room, 8, 10);
    // Stands in for the renderer. It copies the camera's values during the call because
    // MakeRoomPhoto puts them back before it returns, and it fills the target with a known colour
    // to follow into the photo.
    struct Recorder : Platform::IRenderer {
        float size = 0;
        Vector3 position;
        int width = 0, depth = 0, samples = 0;
        void RenderCamera(const Platform::CameraView& view, Platform::RenderTexture* target) override {
            ASSERT_NE(nullptr, view.camera);
            ASSERT_NE(nullptr, target);
            size = view.camera->OrthographicSize();
            position = view.camera->GetTransform().Position();
            width = target->Width();
            depth = target->Depth();
            samples = target->AntiAliasing();
            target->Fill({10, 20, 30, 40});
        }
        void Blit(const Platform::RenderTexture&, Platform::RenderTexture&, const Platform::Material*, int) override {}
    };
    auto recorder = std::make_shared<Recorder>();
    Platform::Graphics::SetRenderer(recorder);
    const Vector3 before = room.GetTransform().Position();
    room.MakeRoomPhoto({1, 0, 0});
    const auto photo = room.RoomPhoto();
    ASSERT_NE(nullptr, photo);
    EXPECT_EQ(1024, photo->Width());
    EXPECT_EQ(1024, photo->Height());
    EXPECT_EQ(Platform::TextureFormat::RGB24, photo->Format());
    EXPECT_FALSE(photo->MipChain());
    const auto pixel = photo->GetPixel(512, 512);
    EXPECT_EQ(30, pixel.b);
    // The target was filled with alpha 40, but an RGB24 picture stores no alpha and reads back as
    // opaque.
    EXPECT_EQ(255, pixel.a);
    // A square picture is as wide as it is high, so half its height must equal the screen's half
    // width, 10 * 0.5625 = 5.625, to show the same width.
    EXPECT_NEAR(10.0f * Aspect, recorder->size, 1e-4f);
    EXPECT_TRUE(before + Vector3(1, 0, 0) == recorder->position);
    EXPECT_EQ(1024, recorder->width);
    EXPECT_EQ(16, recorder->depth);
    EXPECT_EQ(2, recorder->samples);
    EXPECT_TRUE(before == room.GetTransform().Position()) << "put back";
    EXPECT_FLOAT_EQ(10.0f, room.OrthographicSize());
    // A target left on the camera would send later frames into the photo's texture, and an
    // unreturned temporary would show in the count below.
    EXPECT_EQ(nullptr, room.RealCamera()->TargetTexture());
    EXPECT_EQ(0u, Platform::RenderTexture::OutstandingTemporaries());
}

TEST_F(RoomCameraTest, RoomBoundsComeFromTheBoxColliderAndLeaveItOff) {
    auto& object = GameObject::Create("Room");
    object.GetTransform().SetPosition({1, 2, 3});
    auto& box = object.AddComponent<Platform::BoxCollider>();
    box.SetSize({6, 4, 2});
    auto& bounds = object.AddComponent<Game::RoomBounds>();
    EXPECT_TRUE(Vector3(1, 2, 3) == bounds.Bounds().center);
    // A box 4 high has a half height of 2; the added 2 units of height make it 3, while the centre
    // stays where it was.
    EXPECT_TRUE(Vector3(3, 3, 1) == bounds.Bounds().extents) << "2 taller without a banner";
    EXPECT_FALSE(box.Enabled());

    // Without a collider the room still gets usable bounds, 10 by 12 by 10.
    auto& bare = GameObject::Create("Bare").AddComponent<Game::RoomBounds>();
    EXPECT_TRUE(Vector3(5, 6, 5) == bare.Bounds().extents);
}

}  // namespace
