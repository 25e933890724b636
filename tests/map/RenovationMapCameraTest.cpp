// The bounds-box map camera: its offset range, the fixed-width view of a static camera, the
// zoom's spring-back, the glide, following a transform, the double-tap zoom toggle and a static
// camera that ignores everything, on a 1080 x 1920 screen.
#include "map/scene/RenovationMapCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;

// Builds a bounds box and an orthographic camera with the rig on it, then drives the rig by direct
// calls or by running frames. On the 1080 x 1920 screen the aspect is 0.5625, so a size of 10
// shows 10 units up and 5.625 sideways from the centre.
class RenovationMapCameraTest : public TestSupport::FrameLoopTest {
protected:
    /// A camera 15 in front of a box of the extents at the origin.
    Game::RenovationMapCamera& Make(Vector3 extents, bool isStatic = false, bool fixWidth = false) {
        auto& box = Platform::GameObject::Create("Bounds");
        auto& collider = box.AddComponent<Platform::BoxCollider>();
        // Extents are half sizes, so the collider gets twice their value.
        collider.SetSize(extents * 2.0f);
        auto& object = Platform::GameObject::Create("Camera");
        // The object is kept inactive until the collider and both flags are set, so the rig finds
        // them in place when it is activated.
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 0, -15});
        _camera = &object.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(10);
        auto& rig = object.AddComponent<Game::RenovationMapCamera>();
        rig._visibleBoundsCollider = &collider;
        rig.StaticCamera = isStatic;
        rig.AdaptToFixWidth = fixWidth;
        object.SetActive(true);
        return rig;
    }
    Vector3 At() const { return _camera->GetGameObject().GetTransform().Position(); }
    float Size() const { return _camera->OrthographicSize(); }

    // Points to the camera of the latest Make call, which is the one At and Size read when a test
    // makes several.
    Platform::Camera* _camera = nullptr;
};

TEST_F(RenovationMapCameraTest, TheOffsetRangeIsWhatTheViewLeavesOfTheBoundsPlusTheExtraArea) {
    auto& rig = Make({10, 6, 1});
    EXPECT_FLOAT_EQ(10.0f, Size()) << "the default size";
    EXPECT_FLOAT_EQ(4.375f, rig.MaxMove().x) << "10 - 0.5625 x 10";
    // The view reaches 10 up against an extent of 6; the range stops at 0 and doesn't become -4.
    EXPECT_FLOAT_EQ(0.0f, rig.MaxMove().y) << "a view taller than the bounds";
    rig.LookAt({30, 20, 0}, true);
    EXPECT_FLOAT_EQ(4.375f, rig.TotalOffset().x);
    EXPECT_FLOAT_EQ(0.0f, rig.TotalOffset().y);
    EXPECT_FLOAT_EQ(4.375f, At().x);
    // The extra area widens the range on both axes: 4.375 + 1 = 5.375 and 0 + 2 = 2.
    rig.ExtraVisibleArea = {1, 2};
    rig.LookAt({30, 20, 0}, true);
    EXPECT_FLOAT_EQ(5.375f, rig.TotalOffset().x);
    EXPECT_FLOAT_EQ(2.0f, rig.TotalOffset().y) << "only the extra area on the axis without room";
    rig.LookAt({30, 0, 0}, false);
    EXPECT_FLOAT_EQ(30.0f, rig.TotalOffset().x) << "unclamped when not asked";
}

TEST_F(RenovationMapCameraTest, AStaticCameraWidensANarrowViewToANineBySixteenWidth) {
    // Has to come before Make, because the size is fitted to the screen as the camera starts. 960
    // / 1920 gives an aspect of 0.5.
    Platform::Screen::SetCurrentResolution({960, 1920});
    Make({10, 6, 1}, true, true);
    // The half width is kept: 11.25 x 0.5 = 5.625, the same as 10 x 0.5625.
    EXPECT_FLOAT_EQ(11.25f, Size()) << "0.5625 / 0.5 x 10";
}

TEST_F(RenovationMapCameraTest, AZoomOutsideTheRangeSpringsBackByAQuarterOfTheGap) {
    auto& rig = Make({10, 6, 1});
    // Starts 0.6 below the smallest size of 6. A quarter of that is 0.15, giving 5.55; a quarter
    // of the remaining 0.45 is 0.1125, giving 5.6625.
    rig.SetOrtographicSize(5.4f);
    std::vector<float> sizes;
    for (int call = 0; call < 8; ++call) {
        rig.UpdateWhileNoUserInput(1.0f / 60.0f);
        sizes.push_back(Size());
    }
    EXPECT_FLOAT_EQ(5.55f, sizes[0]);
    EXPECT_FLOAT_EQ(5.6625f, sizes[1]);
    // After six calls the gap is still about 0.107, just over the snapping distance; the seventh
    // brings it to about 0.08 and the size jumps to 6.
    EXPECT_LT(sizes[5], 6.0f);
    EXPECT_FLOAT_EQ(6.0f, sizes[6]) << "snapped within 0.1 at the seventh call";
    EXPECT_FLOAT_EQ(6.0f, sizes[7]);
}

TEST_F(RenovationMapCameraTest, AFlingGlidesWhileItsSquaredSpeedExceedsATenth) {
    auto& rig = Make({100, 100, 1});
    // The squared speed starts at 4, well above the limit, and the wide bounds leave room for the
    // glide to end by itself and not at an edge.
    rig.SetScrollOffsetSpeed({2, 0});
    int moves = 0;
    for (float before = rig.TotalOffset().x;; before = rig.TotalOffset().x) {
        rig.UpdateWhileNoUserInput(0.1f);
        // The first call that leaves the offset exactly as it was marks the end of the glide and
        // isn't counted.
        if (rig.TotalOffset().x == before) break;
        ++moves;
    }
    EXPECT_EQ(18, moves);
}

TEST_F(RenovationMapCameraTest, FollowingClosesATenthOfTheGapAndStopsSpringAndGlide) {
    auto& rig = Make({100, 100, 1});
    auto& followed = Platform::GameObject::Create("Followed");
    followed.GetTransform().SetPosition({10, 0, 0});
    rig.StartFollowTransformMode(&followed.GetTransform(), Vector3::zero);
    // A size above the range and a fling are both set while following, so either would show in the
    // results if following didn't hold it back.
    rig.SetOrtographicSize(20.0f);
    rig.SetScrollOffsetSpeed({0, 50});
    std::vector<float> offsets;
    for (int call = 0; call < 3; ++call) {
        rig.UpdateWhileNoUserInput(0.1f);
        offsets.push_back(rig.TotalOffset().x);
    }
    // The target is at 10: 0 + 1 = 1, then 1 + 0.9 = 1.9, then 1.9 + 0.81 = 2.71.
    EXPECT_NEAR(1.0f, offsets[0], 1e-4);
    EXPECT_NEAR(1.9f, offsets[1], 1e-4);
    EXPECT_NEAR(2.71f, offsets[2], 1e-4);
    EXPECT_NEAR(0.0f, rig.TotalOffset().y, 1e-4) << "no glide";
    EXPECT_FLOAT_EQ(20.0f, Size()) << "no spring-back";
    rig.StopFollowTransformMode();
    // The size was left out of range all along, so the first update after following ends starts
    // pulling it back.
    rig.UpdateWhileNoUserInput(0.1f);
    EXPECT_LT(Size(), 20.0f);
}

TEST_F(RenovationMapCameraTest, TheDoubleTapToggleZoomsOutUnlessNearlyOutAlready) {
    struct Case {
        const char* name;
        float from, to;
    };
    // The largest size is 15 and the smallest 6. From 10 the toggle goes out to 15; 14 counts as
    // nearly out, so it goes in to 6.
    for (const Case c : {Case{"from the default", 10, 15}, Case{"within 1 of the largest", 14, 6}}) {
        SCOPED_TRACE(c.name);
        auto& rig = Make({30, 30, 1});
        rig.SetOrtographicSize(c.from);
        rig.ToggleMaxMinScale({540, 960, 0});
        EXPECT_EQ(rig.ZoomExtraVisibleArea, rig.ExtraVisibleArea);
        // The zoom is animated, so the size is read after enough frames for it to finish.
        RunFrames(30);
        EXPECT_FLOAT_EQ(c.to, Size());
    }
}

TEST_F(RenovationMapCameraTest, ADragWithoutGameTimeBetweenMovesMeasuresNoSpeedAndFingersOnOnePointKeepTheSize) {
    auto& rig = Make({100, 100, 1});
    rig.DragCameraStart({500, 500, 0});
    // Dragging to the left moves the camera to the right. Both calls fall in the same frame, so
    // there is no elapsed time to divide by and the speed must stay zero.
    rig.DragCamera({400, 500, 0});
    EXPECT_GT(rig.TotalOffset().x, 0.0f) << "the drag moves the camera";
    EXPECT_EQ(Vector2::zero, rig.ScrollOffsetSpeed()) << "no game time passed";
    RunFrames(1);
    rig.DragCamera({300, 500, 0});
    EXPECT_GT(rig.ScrollOffsetSpeed().x, 0.0f);

    // The fingers start 200 apart, and later distances are measured against that.
    rig.ZoomCameraStart({100, 100}, {300, 100});
    // A finger distance of zero would mean dividing by zero, so the size is left at 10.
    rig.ZoomCameraUpdate({200, 100}, {200, 100});
    EXPECT_FLOAT_EQ(10.0f, Size());
    // Half the starting distance asks for 10 x 200 / 100 = 20, which is held at 1.1 x 15 = 16.5.
    rig.ZoomCameraUpdate({150, 100}, {250, 100});
    EXPECT_FLOAT_EQ(16.5f, Size()) << "twice the size, within 1.1 x the largest";
}

TEST_F(RenovationMapCameraTest, AStaticCameraIgnoresEveryMoveZoomLookAndFollow) {
    auto& rig = Make({100, 100, 1}, true);
    auto& followed = Platform::GameObject::Create("Followed");
    followed.GetTransform().SetPosition({10, 0, 0});
    // Position and size are noted before any request, to be compared after all of them.
    const Vector3 at = At();
    const float size = Size();
    const std::vector<std::function<void()>> requests = {
        [&] { rig.DragCameraStart({500, 500, 0}); rig.DragCamera({100, 100, 0}); },
        [&] { rig.ZoomCameraStart({100, 100}, {300, 100}); rig.ZoomCameraUpdate({190, 100}, {210, 100}); },
        [&] { rig.LookAt({20, 20, 0}, false); },
        [&] { rig.StartFollowTransformMode(&followed.GetTransform(), Vector3::zero); rig.UpdateWhileNoUserInput(0.1f); },
        [&] { rig.ToggleMaxMinScale({540, 960, 0}); },
        [&] { rig.LookAtAndZoomWithAnimation({20, 20, 0}, 6, 0.2f); },
        [&] { rig.ZoomToDefaultZoomNow(); },
    };
    // The requests run one after another on the same camera with no reset, so a shift caused by
    // one of them remains to be seen at the end.
    for (const auto& request : requests) request();
    // Gives an animated look or zoom time to take effect, had one been started.
    RunFrames(30);
    EXPECT_EQ(at, At());
    EXPECT_FLOAT_EQ(size, Size());
}

}  // namespace
