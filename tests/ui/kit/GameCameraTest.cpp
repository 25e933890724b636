// The game camera's fit to the screen and its events, sprites facing it, and per-camera fog.
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Screen.h"
#include "platform/render/RenderSettings.h"
#include "ui/kit/CameraFogModule.h"

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "ui/kit/GameCamera.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Platform::Quaternion;
using Wendax::UI::CameraFogModule;
using Wendax::UI::FogMode;
using Wendax::UI::GameCamera;
using Wendax::UI::SpriteGameCameraFollower;

class GameCameraTest : public KitTests::KitTest {
protected:
    Platform::Camera& MakeCamera(const char* name, Quaternion rotation, bool main) {
        auto& object = Platform::GameObject::Create(name);
        object.GetTransform().SetRotation(rotation);
        auto& camera = object.AddComponent<Platform::Camera>();
        camera.SetMain(main);
        return camera;
    }
    // Compares by angle, since a quaternion and its negative are the same rotation and computed
    // ones carry rounding.
    static bool Same(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.01f; }
    static void SetScreen(int width, int height) { Platform::Screen::SetCurrentResolution({width, height, {60, 1}}); }
};

TEST_F(GameCameraTest, FitsTheFieldOfViewAndSizeToTheScreenWhenCreated) {
    struct Case {
        const char* name;
        int width, height;
        float fieldOfView, orthographicSize;
        bool fovRaised;
    };
    // With the reference aspect 0.5625, tan 30° * 0.5625 = 0.32476 is the half-width to keep. At
    // 1080 / 2400 = 0.45 that needs 2 * atan(0.32476 / 0.45) = 71.635 degrees. At 1536 / 2048 =
    // 0.75 the size becomes 960 * 0.5625 / 0.75 = 720, and the angle stays at 45 although the same
    // formula would give about 46.8.
    const Case cases[] = {
        // Narrower than 1080 x 1920: the horizontal 35.9834 degrees are kept.
        {"narrower", 1080, 2400, 71.635f, 960.0f, true},
        // The reference itself: 60 degrees vertically, as the horizontal angle was made from.
        {"reference", 1080, 1920, 60.0f, 960.0f, true},
        // Wider: the scene's field of view stays, the size keeps the reference's visible width.
        {"wider", 1536, 2048, 45.0f, 720.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreen(c.width, c.height);
        auto& object = Platform::GameObject::Create("Camera");
        // An inactive object holds back the start-up of its components, so the field of view is
        // set and both handlers are subscribed before the fit runs on SetActive. On an active
        // object the events could be raised with nobody listening.
        object.SetActive(false);
        object.AddComponent<Platform::Camera>().SetFieldOfView(45.0f);
        auto& game = object.AddComponent<GameCamera>();
        std::vector<float> fov, sizes;
        auto fovSubscription = game.FovChanged().Subscribe([&](float value) { fov.push_back(value); });
        auto sizeSubscription = game.OrthographicSizeChanged().Subscribe([&](float value) { sizes.push_back(value); });
        object.SetActive(true);
        auto* camera = object.GetComponent<Platform::Camera>();
        EXPECT_NEAR(camera->FieldOfView(), c.fieldOfView, 0.001f);
        EXPECT_NEAR(camera->OrthographicSize(), c.orthographicSize, 0.001f);
        // Exactly one event, carrying the value the camera ended with, and none on the wider
        // screen, where the angle was left alone. The size event comes in all three rows, even
        // where the size is 960.
        EXPECT_EQ(fov, c.fovRaised ? std::vector<float>{camera->FieldOfView()} : std::vector<float>{});
        EXPECT_EQ(sizes, std::vector<float>{camera->OrthographicSize()});
        // Destroyed while the vectors its handlers write to still exist, and before the next row
        // makes its own game camera.
        Platform::Object::DestroyImmediate(&object);
    }
}

TEST_F(GameCameraTest, ConvertsFieldsOfViewBothWaysAndRemembersTheHorizontalOne) {
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(60.0f, 1080.0f / 1920.0f), 35.9834f, 0.0001f);
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(35.9834f, 1080.0f / 1920.0f), 60.0f, 0.0001f);
    // A square screen leaves the reference aspect as the whole factor of the size: 100 * 0.5625 /
    // 1 = 56.25.
    SetScreen(1000, 1000);
    auto& object = Platform::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Platform::Camera>();
    auto& game = object.AddComponent<GameCamera>();
    EXPECT_FLOAT_EQ(game.ReferenceScreenAspect(), 0.5625f);
    EXPECT_FLOAT_EQ(game.CalculateOrthographicSize(100.0f), 56.25f);
    camera.SetFieldOfView(90.0f);
    // Takes the stored angle anew from the camera's present field of view and the screen.
    game.RecalculateHorizontalFov();
    EXPECT_NEAR(game._horizontalFov, 90.0f, 0.0001f) << "square screen: both angles agree";
}

TEST_F(GameCameraTest, FogModuleSwitchesTheFogForItsOwnCameraOnly) {
    struct Seen {
        const char* camera;
        bool fog;
    };
    std::vector<Seen> seen;
    std::vector<Platform::Subscription> watches;
    const auto watch = [&](Platform::Camera& camera, const char* name) {
        // Subscribed after the module's, so these see the flag the module left for the drawing.
        watches.push_back(camera.PreRender().Subscribe([&seen, name](Platform::Camera&) { seen.push_back({name, Platform::RenderSettings::Fog()}); }));
    };
    auto& plain = MakeCamera("Plain", Quaternion::identity, false);
    auto& foggy = MakeCamera("Foggy", Quaternion::identity, false);
    auto& clear = MakeCamera("Clear", Quaternion::identity, false);
    foggy.GetGameObject().AddComponent<CameraFogModule>().SetMode(FogMode::Enabled);
    clear.GetGameObject().AddComponent<CameraFogModule>().SetMode(FogMode::Disabled);
    watch(plain, "plain");
    watch(foggy, "foggy");
    watch(clear, "clear");
    // With both global values, each module has a round in which its mode differs from the flag it
    // finds: Foggy when it is off, Clear when it is on. Otherwise a module that did nothing could
    // pass.
    for (bool global : {true, false}) {
        SCOPED_TRACE(global ? "global fog on" : "global fog off");
        Platform::RenderSettings::SetFog(global);
        seen.clear();
        for (auto* camera : {&plain, &foggy, &clear}) {
            camera->Render();
            // The flag is shared by all cameras, so a module that did not put it back would change
            // what the next camera draws.
            EXPECT_EQ(Platform::RenderSettings::Fog(), global) << "restored after " << camera->Name();
        }
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].fog, global);
        EXPECT_TRUE(seen[1].fog);
        EXPECT_FALSE(seen[2].fog);
    }
    auto* module = clear.GetGameObject().GetComponent<CameraFogModule>();
    EXPECT_EQ(module->Camera(), &clear);
    module->SetEnabled(false);
    // Global fog is on, the value Clear overrode earlier, so seeing it on now shows that the
    // module stayed out.
    Platform::RenderSettings::SetFog(true);
    seen.clear();
    clear.Render();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].fog) << "a disabled module leaves the fog alone";
}

TEST_F(GameCameraTest, ASpriteFacesTheGameCameraThenTheAssignedOrMainOne) {
    // Three turns about different axes, so that a match with one cannot be mistaken for another.
    const Quaternion mainTurn = Quaternion::Euler(0, 90, 0), gameTurn = Quaternion::Euler(30, 0, 0),
                     assignedTurn = Quaternion::Euler(0, 0, 45);
    auto& sprite = Platform::GameObject::Create("Sprite").AddComponent<SpriteGameCameraFollower>();
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), Quaternion::identity)) << "no camera: left as it is";

    MakeCamera("Main", mainTurn, true);
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), mainTurn));

    auto& assigned = MakeCamera("Assigned", assignedTurn, false);
    sprite.SetCamera(&assigned);
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), assignedTurn));

    auto& game = MakeCamera("Game", gameTurn, false);
    game.GetGameObject().AddComponent<GameCamera>();
    Advance(16);
    EXPECT_EQ(GameCamera::Instance()->Camera(), &game);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), gameTurn)) << "the game camera comes first";

    // Main and Assigned both still exist, so the fallback also shows that the assigned camera wins
    // over the main one. Instance must be empty by then, or the follower could keep using the
    // destroyed camera.
    Platform::Object::DestroyImmediate(&game.GetGameObject());
    Advance(16);
    EXPECT_EQ(GameCamera::Instance(), nullptr);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), assignedTurn)) << "back to the base class's camera";
}

}  // namespace
