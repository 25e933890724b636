// Camera projections over the screen and over a render target, view-volume visibility, and a
// render into a temporary target read back into an RGB24 picture.
#include "platform/ui/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Bounds;
using Platform::Camera;
using Platform::GameObject;
using Platform::Vector3;

class CameraTest : public TestSupport::FrameLoopTest {
protected:
    // The base SetUp runs first, then the display is made 2000 x 1000. That gives an aspect of 2
    // and a centre at pixel (1000, 500), on which the expected screen numbers rest.
    void SetUp() override {
        TestSupport::FrameLoopTest::SetUp();
        Platform::Screen::SetCurrentResolution({2000, 1000, {}});
    }
    // Sets the values of both projections, so a test picks one by the flag alone. The orthographic
    // size 5 is half the height, so the view reaches 5 up and, at aspect 2, 10 sideways. The 90
    // degree view reaches as far up as it is deep. The camera starts at the origin looking along
    // +z.
    Camera& Make(bool orthographic) {
        auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(5);
        camera.SetFieldOfView(90);
        return camera;
    }
};

TEST_F(CameraTest, OrthographicPointsMapBothWaysWithTheAspect) {
    auto& camera = Make(true);
    camera.GetTransform().SetPosition({10, 0, -10});
    EXPECT_FLOAT_EQ(2.0f, camera.Aspect());
    // The camera stands at x = 10 and sees 10 to each side, so x = 20 is the right edge and y = 5
    // the top. The third value is the depth from the camera, 0 - (-10) = 10.
    EXPECT_TRUE(Vector3(2000, 1000, 10) == camera.WorldToScreenPoint({20, 5, 0})) << "the top right corner, 10 ahead";
    // The way back: pixel x 1000 is the middle, hence world x 10, and a depth of 13 from z = -10
    // lands on z = 3.
    EXPECT_TRUE(Vector3(10, 5, 3) == camera.ScreenToWorldPoint({1000, 1000, 13}));
    const auto ray = camera.ScreenPointToRay({0, 500, 0});
    // An orthographic ray starts on the near plane under its own pixel: the left edge is 10 - 10 =
    // 0. Its direction is the same for any pixel.
    EXPECT_TRUE(Vector3(0, 0, -10 + camera.NearClipPlane()) == ray.origin);
    EXPECT_TRUE(Vector3(0, 0, 1) == ray.direction);
}

TEST_F(CameraTest, PerspectiveRaysFanOutFromTheEye) {
    auto& camera = Make(false);
    const auto centre = camera.ScreenPointToRay({1000, 500, 0});
    EXPECT_TRUE(Vector3(0, 0, 1) == centre.direction);
    // 90 degrees of view: the top edge rises 1 per unit ahead.
    const auto top = camera.ScreenPointToRay({1000, 1000, 0});
    EXPECT_TRUE(Vector3(0, 1, 1).Normalized() == top.direction);
    // At depth 4 the view reaches 4 up and 8 sideways. So x = 4 is half way to the right edge,
    // 1000 + 500 = 1500, and y = 2 half way to the top, 500 + 250 = 750.
    const Vector3 screen = camera.WorldToScreenPoint({4, 2, 4});
    EXPECT_NEAR(1500.0f, screen.x, 1e-2f);
    EXPECT_NEAR(750.0f, screen.y, 1e-2f);
}

TEST_F(CameraTest, VisibilityKeepsBoxesTouchingTheViewVolume) {
    for (bool orthographic : {true, false}) {
        auto& camera = Make(orthographic);
        struct Case {
            const char* name;
            Bounds box;
            bool visible;
        };
        // Bounds takes a centre and a full size. At z = 5 both projections reach 10 sideways, so
        // the box at -10.2 spans -10.7..-9.7 and crosses the edge, while the one at -12 ends at
        // -11.5 and stays outside even at its far face, where the perspective view reaches 11.
        const Case cases[] = {
            {"ahead", Bounds({0, 0, 10}, {1, 1, 1}), true},
            {"behind", Bounds({0, 0, -10}, {1, 1, 1}), false},
            {"past the far plane", Bounds({0, 0, 2000}, {1, 1, 1}), false},
            {"straddling the left edge", Bounds({-10.2f, 0, 5}, {1, 1, 1}), true},
            {"left of the view", Bounds({-12, 0, 5}, {1, 1, 1}), false},
            {"above", Bounds({0, 30, 10}, {1, 1, 1}), false},
            {"around the camera", Bounds({0, 0, 0}, {50, 50, 50}), true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(orthographic ? "orthographic " : "perspective ") + c.name);
            EXPECT_EQ(c.visible, camera.IsVisible(c.box));
        }
        GameObject::DestroyImmediate(&camera.GetGameObject());
    }
}

TEST_F(CameraTest, ABoxIsSeenByAnyCameraOnlyThroughEnabledCamerasOnActiveObjects) {
    const Bounds ahead({0, 0, 10}, {1, 1, 1});
    EXPECT_FALSE(Camera::SeenByAnyCamera(ahead));
    auto& behind = Make(false);
    // From z = 20 looking along +z, the box at z = 10 lies behind this camera.
    behind.GetTransform().SetPosition({0, 0, 20});
    EXPECT_FALSE(Camera::SeenByAnyCamera(ahead));
    auto& looking = Make(false);
    EXPECT_TRUE(Camera::SeenByAnyCamera(ahead));
    looking.SetEnabled(false);
    EXPECT_FALSE(Camera::SeenByAnyCamera(ahead));
    // Enabled again before the object is switched off, so the next result can come from the
    // inactive object alone.
    looking.SetEnabled(true);
    looking.GetGameObject().SetActive(false);
    EXPECT_FALSE(Camera::SeenByAnyCamera(ahead));
}

TEST_F(CameraTest, RenderingOnceIntoATemporaryTargetReadsBackAsAnOpaquePicture) {
    auto& camera = Make(true);
    // The alpha of 0 makes the later check meaningful: an opaque pixel can then come from the
    // RGB24 format only, not from the background.
    camera.SetBackgroundColor({1, 0.5f, 0, 0});
    auto target = Platform::RenderTexture::GetTemporary(64, 32, 16, 2);
    EXPECT_EQ(16, target->Depth());
    EXPECT_EQ(2, target->AntiAliasing());
    EXPECT_EQ(1u, Platform::RenderTexture::OutstandingTemporaries());
    camera.SetTargetTexture(target);
    EXPECT_FLOAT_EQ(2.0f, camera.Aspect()) << "the target's shape";
    camera.Render();

    // ReadPixels takes its pixels from the active target, so the target is made active first and
    // released only after the copy. The picture owns its pixels and can be examined once the
    // target is gone.
    Platform::RenderTexture::SetActive(target);
    Platform::Texture2D picture(64, 32, Platform::TextureFormat::RGB24, false);
    picture.ReadPixels({0, 0, 64, 32}, 0, 0);
    Platform::RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(nullptr, Platform::RenderTexture::Active()) << "a released target is no longer read";
    EXPECT_EQ(0u, Platform::RenderTexture::OutstandingTemporaries());
    // The last pixel of the 64 x 32 picture shows that the copy reached the far corner. The green
    // 0.5 becomes 0.5 * 255 = 127.5, stored as 128.
    const auto pixel = picture.GetPixel(63, 31);
    EXPECT_EQ(255, pixel.r);
    EXPECT_EQ(128, pixel.g);
    EXPECT_EQ(0, pixel.b);
    EXPECT_EQ(255, pixel.a) << "RGB24 keeps no alpha";
    EXPECT_FALSE(picture.MipChain());
}

}  // namespace

namespace {

/// A renderer that fails every camera it is asked to draw.
class FailingRenderer final : public Platform::IRenderer {
public:
    // Throws in the middle of Camera::Render, after the listeners before drawing and ahead of
    // those after it.
    void RenderCamera(const Platform::CameraView&, Platform::RenderTexture*) override { throw Platform::InvalidOperationException("device lost"); }
    void Blit(const Platform::RenderTexture&, Platform::RenderTexture&, const Platform::Material*, int) override {}
};

TEST_F(CameraTest, RenderTellsItsListenersBeforeAndAfterEvenWhenDrawingFails) {
    auto& camera = Make(true);
    camera.SetTargetTexture(std::make_shared<Platform::RenderTexture>(4, 4, 24));
    std::vector<std::string> calls;
    auto before = camera.PreRender().Subscribe([&](Camera& c) { calls.push_back("pre " + c.Name()); });
    auto after = camera.PostRender().Subscribe([&](Camera& c) { calls.push_back("post " + c.Name()); });
    camera.Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"pre Camera", "post Camera"}));

    calls.clear();
    Platform::Graphics::SetRenderer(std::make_shared<FailingRenderer>());
    // The exception must still reach the caller; the listeners after drawing are told on the way
    // out.
    EXPECT_THROW(camera.Render(), Platform::InvalidOperationException);
    // The renderer belongs to Graphics, not to this camera, so the failing one is taken out before
    // the copy below renders.
    Platform::Graphics::SetRenderer(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"pre Camera", "post Camera"}));

    calls.clear();
    // The listeners write into the same vector, so a subscription carried over to the copy would
    // show up as lines in it.
    auto& copy = Platform::Object::Instantiate(camera.GetGameObject());
    copy.GetComponent<Camera>()->Render();
    EXPECT_TRUE(calls.empty()) << "a copied camera starts without listeners";
}

}  // namespace
