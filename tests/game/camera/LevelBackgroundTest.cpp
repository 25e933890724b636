// The level background scaling with the room camera's zoom, and a UI element following a world
// object.
#include "game/camera/LevelBackground.h"

#include <gtest/gtest.h>

#include "game/camera/BindToTransform.h"
#include "game/camera/RoomCamera.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

class LevelBackgroundTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        TestSupport::FrameLoopTest::SetUp();
        // The height of 1920 enters the world-to-screen sum in the binding test, so changing it
        // changes the 96 points expected there.
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    }
    Game::RoomCamera& MakeRoomCamera() {
        auto& object = GameObject::Create("RoomCamera");
        object.AddComponent<Platform::Camera>().SetOrthographic(true);
        return object.AddComponent<Game::RoomCamera>();
    }
    static Game::LevelBackground& MakeBackground(Game::RoomCamera& room) {
        auto& object = GameObject::Create("Background");
        object.GetTransform().SetParent(&room.GetGameObject().GetTransform());
        // A starting scale other than 1, and different in z, shows whether the zoom multiplies the
        // initial scale or overwrites it.
        object.GetTransform().SetLocalScale({2, 2, 1});
        return object.AddComponent<Game::LevelBackground>();
    }
    // Sets the size on the camera itself and raises the event by hand, so a background is told of
    // the zoom without going through the room camera's own zoom methods.
    static void Zoom(Game::RoomCamera& room, float size) {
        room.RealCamera()->SetOrthographicSize(size);
        room.CameraUpdated.Raise(room.RealCamera());
    }
    static void ExpectScale(const Game::LevelBackground& background, Vector3 expected) {
        const auto scale = background.GetGameObject().GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, expected.x);
        EXPECT_FLOAT_EQ(scale.y, expected.y);
        EXPECT_FLOAT_EQ(scale.z, expected.z);
    }
};

TEST_F(LevelBackgroundTest, TheBackgroundScalesWithTheCameraSizeFromItsScaleAtTheDefaultSize) {
    auto& room = MakeRoomCamera();
    auto& background = MakeBackground(room);
    // A frame has to pass before the background has started and taken its initial scale.
    RunFrames(1);
    ASSERT_TRUE(background.IsInitialized());
    ExpectScale(background, {2, 2, 1});
    const struct {
        float size;
        Vector3 scale;
    } cases[] = {{15, {3, 3, 1.5f}}, {6, {1.2f, 1.2f, 0.6f}}, {10, {2, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Zoom(room, c.size);
        ExpectScale(background, c.scale);
    }
}

TEST_F(LevelBackgroundTest, AForcedUpdateInitialisesANeverStartedBackgroundFirst) {
    auto& room = MakeRoomCamera();
    room.RealCamera()->SetOrthographicSize(15);
    auto& background = MakeBackground(room);
    // No frame has run, so the background has not started. The call must take the initial scale of
    // 2 itself before applying 15 / 10.
    background.ForceCameraUpdated();
    EXPECT_TRUE(background.IsInitialized());
    ExpectScale(background, {3, 3, 1.5f});
    // Taking the initial scale again here would start from 3 and give 4.5.
    background.ForceCameraUpdated();
    ExpectScale(background, {3, 3, 1.5f});  // the initial scale is taken once

    // Gone before the camera: the camera's later moves reach nothing.
    Platform::Object::DestroyImmediate(&background.GetGameObject());
    Zoom(room, 6);
}

TEST_F(LevelBackgroundTest, ABindingFollowsItsTargetOnlyOnceItHasOne) {
    auto& cameraObject = GameObject::Create("MainCamera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    camera.SetMain(true);
    // Moved back by 10 so that a target at z 0 lies in front of the camera.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Platform::RectTransform>();
    canvasObject.AddComponent<Platform::Canvas>();
    auto& element = GameObject::Create("Label");
    element.GetTransform().SetParent(&canvasObject.GetTransform());
    auto& rect = element.AddComponent<Platform::RectTransform>();
    // An arbitrary position that makes any move by the binding visible.
    rect.SetAnchoredPosition({7, 7});
    auto& binding = element.AddComponent<Game::BindToTransform>();

    RunFrames(1);
    EXPECT_TRUE(rect.AnchoredPosition() == Vector2(7, 7)) << "no target: stays";

    auto& target = GameObject::Create("Target");
    binding.SetBindTo(&target);
    RunFrames(1);
    // Later checks measure from this point, so they need not know where the anchors and the
    // default offset put the label.
    const Vector2 first = rect.AnchoredPosition();
    EXPECT_FALSE(first == Vector2(7, 7)) << "jumps to the target on the next frame";

    // One world unit right is 1920 / (2 × 10) = 96 screen points on an overlay canvas.
    target.GetTransform().SetPosition({1, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(rect.AnchoredPosition().x - first.x, 96.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y - first.y, 0.0f, 1e-3f);
    binding.SetOffset({0, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(rect.AnchoredPosition().y - first.y, -96.0f, 1e-3f) << "the default offset was one unit up";
}

}  // namespace
