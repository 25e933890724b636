// Room buttons (presses, clicks, the inactive look), the panel that keeps them on screen, and
// the fading room shade.
#include "game/camera/RoomButtons.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/camera/RoomCamera.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Game::RoomButton;
using Platform::GameObject;
using Platform::Vector3;

class RoomButtonsTest : public KitTests::KitTest {
protected:
    RoomButton& Button() {
        auto& object = GameObject::Create("Button");
        object.AddComponent<Platform::BoxCollider>();
        auto& button = object.AddComponent<RoomButton>();
        button.icon = &object.AddComponent<Platform::SpriteRenderer>();
        subscriptions.push_back(button.PressedDown.Subscribe([this](RoomButton*, Platform::PointerEventData&) { events.push_back("down"); }));
        subscriptions.push_back(button.GoesUp.Subscribe([this](RoomButton*, Platform::PointerEventData&) { events.push_back("up"); }));
        subscriptions.push_back(button.Clicked.Subscribe([this](RoomButton*, Platform::PointerEventData&) { events.push_back("click"); }));
        return button;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Advance(20);
    }
    std::vector<std::string> events;
    // Declared after the events list, so the subscriptions are destroyed before the list their
    // handlers write to.
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(RoomButtonsTest, AnInactiveButtonNeitherScalesNorPressesButStillClicks) {
    auto& button = Button();
    button.ShowAsActive(false);
    EXPECT_FLOAT_EQ(0.25f, button.icon.Get()->Color().a);
    auto data = Pointer();
    button.OnPointerDown(data);
    // Ten frames make 200 ms, in which an active button reaches its full pressed scale, so a press
    // that took effect would show.
    Frames(10);
    EXPECT_TRUE(Vector3::one == button.GetTransform().LocalScale());
    button.OnPointerUp(data);
    button.OnPointerClick(data);
    // Neither the press nor the release is reported, but the click is, with one light haptic and
    // one sound.
    EXPECT_EQ((std::vector<std::string>{"click"}), events);
    ASSERT_EQ(1u, _haptics->feedback.size());
    EXPECT_EQ(Wendax::HapticFeedbackType::LightImpact, _haptics->feedback[0]);
    EXPECT_EQ(1u, _audio->sfx.size());

    button.StuffOverTheButtonBegin();
    Frames(10);
    EXPECT_TRUE(Vector3::one == button.GetTransform().LocalScale()) << "items hovering do not press it either";
    button._muteSfx = true;
    button.ShowAsActive(true);
    EXPECT_FLOAT_EQ(1.0f, button.icon.Get()->Color().a);
    button.OnPointerClick(data);
    EXPECT_EQ(1u, _audio->sfx.size()) << "muted";
}

TEST_F(RoomButtonsTest, PressingScalesUpAndAQuickSecondPressRestartsFromWhereItIs) {
    auto& button = Button();
    auto data = Pointer();
    button.OnPointerDown(data);
    Frames(10);
    EXPECT_TRUE(Vector3(1.1f, 1.1f, 1) == button.GetTransform().LocalScale());
    button.OnPointerUp(data);
    // The release is only partly played back, which leaves the scale somewhere between 1 and 1.1
    // for the next press to start from.
    Advance(50);  // half way back
    const float midway = button.GetTransform().LocalScale().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.1f);
    button.OnPointerDown(data);
    // Runs a frame without letting time pass, so the new press shows its starting scale. A restart
    // from 1 would be seen here.
    Advance(0);
    EXPECT_NEAR(midway, button.GetTransform().LocalScale().x, 1e-4f) << "no jump back to 1";
    Frames(10);
    EXPECT_TRUE(Vector3(1.1f, 1.1f, 1) == button.GetTransform().LocalScale());
    EXPECT_EQ((std::vector<std::string>{"down", "up", "down"}), events);
}

TEST_F(RoomButtonsTest, ThePanelKeepsItsScreenPlaceAndSizeAtEveryZoom) {
    Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    auto& cameraObject = GameObject::Create("RoomCamera");
    cameraObject.AddComponent<Platform::Camera>().SetOrthographic(true);
    auto& room = cameraObject.AddComponent<Game::RoomCamera>();
    room.SetCameraToBounds(Platform::Bounds({0, 0, 0}, {40, 40, 4}));
    auto& panel = GameObject::Create("Panel").AddComponent<Game::RoomButtonsPanel>();
    panel.GetTransform().SetLocalScale({2, 2, 2});
    panel.Init(room);
    panel.Init(room);
    EXPECT_EQ(1u, room.CameraUpdated.ListenerCount()) << "a second Init does not subscribe twice";

    room.SetOrtographicSize(20);
    // The panel's scale of 2 belongs to a camera size of 10, so size 20 gives 2 × 20 / 10 = 4.
    EXPECT_TRUE(Vector3(4, 4, 4) == panel.GetTransform().LocalScale()) << "twice the size, twice the scale";
    const auto* camera = room.RealCamera();
    const Vector3 screen = camera->WorldToScreenPoint(panel.GetTransform().Position());
    // The view is 1920 × 0.5625 = 1080 points wide, so x is 540 and y is 1920 / 2 = 960, the
    // middle of the screen.
    EXPECT_NEAR(1920 * 0.5f * 0.5625f, screen.x, 1e-2f);
    EXPECT_NEAR(960.0f, screen.y, 1e-2f);
    EXPECT_NEAR(5.0f, screen.z, 1e-4f) << "5 in front of the camera";

    GameObject::DestroyImmediate(&panel.GetGameObject());
    EXPECT_EQ(0u, room.CameraUpdated.ListenerCount()) << "a destroyed panel stops listening";
    // Zooming once more checks that the camera no longer reaches the destroyed panel.
    room.SetOrtographicSize(12);
}

TEST_F(RoomButtonsTest, AFadingShadeShowsHalfItsAlphaHalfWayAndNoneAtTheEnd) {
    auto& object = GameObject::Create("Shade");
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    auto& shade = object.AddComponent<Game::RoomShade>();
    // Reads the alpha from the renderer's property block, which is what gets drawn, and not from
    // the shade's own setting.
    const auto alpha = [&] {
        Platform::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetColor(Game::RoomShade::ColorID()).a;
    };
    EXPECT_FLOAT_EQ(0.5f, alpha()) << "the colour setting shows when created";
    shade._shadeColor = {0.2f, 0.2f, 0.2f, 0.6f};
    shade.SetShadeColor(shade._shadeColor);
    shade.FadeOut(1.0f);
    // A frame of no length lets the fade begin, so that the time added next counts from its start.
    Advance(0);
    // The default ease (out-quad) reaches progress one half after 1 - sqrt(0.5) of the time.
    Advance(1000.0 * (1.0 - std::sqrt(0.5)));
    EXPECT_NEAR(0.3f, alpha(), 2e-3f);
    // Sixty frames of 20 ms make 1.2 s, more than the 0.71 s or so that the fade has left.
    Frames(60);
    EXPECT_FLOAT_EQ(0.0f, alpha());
    EXPECT_FLOAT_EQ(0.6f, shade._shadeColor.a) << "the setting itself stays";
    // The fade changed only what is drawn, so applying the untouched setting brings the alpha back
    // to 0.6.
    shade.SetShadeColor(shade._shadeColor);
    EXPECT_FLOAT_EQ(0.6f, alpha());
}

}  // namespace
