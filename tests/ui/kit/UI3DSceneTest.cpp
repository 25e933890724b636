// The 3D scene in the interface: its camera renders into its texture once the first frame has
// ended, once per call in one-frame mode, and each outline setting adds two blur passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/UI3DScene.h"

namespace {

using Wendax::UI::UI3DScene;

// Draws nothing; it counts camera renders and writes each blit down as its pass number and
// direction.
class CountingRenderer final : public Platform::IRenderer {
public:
    void RenderCamera(const Platform::CameraView&, Platform::RenderTexture*) override { ++cameras; }
    void Blit(const Platform::RenderTexture&, Platform::RenderTexture&, const Platform::Material* material, int pass) override {
        // The material is read without a null test, so each blit sent to this renderer must carry
        // one.
        const auto direction = material->GetVector(Platform::Material::PropertyToID("_Direction"));
        blits.push_back(std::to_string(pass) + (direction.y > 0 ? " vertical" : " horizontal"));
    }
    int cameras = 0;
    std::vector<std::string> blits;
};

class UI3DSceneTest : public TestSupport::FrameLoopTest {
protected:
    UI3DScene& Scene(bool oneFrame, int outlines) {
        // The renderer is installed before the scene wakes, so even the first render goes to the
        // counter.
        Platform::Graphics::SetRenderer(renderer);
        auto& cameraObject = Platform::GameObject::Create("Camera");
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        auto& object = Platform::GameObject::Create("Preview");
        // Kept off while the fields are filled in, so that waking sees the camera, the mode and
        // the outlines together.
        object.SetActive(false);
        object.AddComponent<Platform::RectTransform>();
        auto& scene = object.AddComponent<UI3DScene>();
        scene._camera = &camera;
        scene._oneFrameCamera = oneFrame;
        scene._postprocessingOutline = std::make_shared<Platform::Material>("Outline");
        for (int i = 0; i < outlines; ++i) scene._outlineSettings.push_back({});
        object.SetActive(true);
        return scene;
    }
    std::shared_ptr<CountingRenderer> renderer = std::make_shared<CountingRenderer>();
};

TEST_F(UI3DSceneTest, OneFrameModeRendersOncePerCallWithTwoBlurPassesPerOutline) {
    auto& scene = Scene(true, 2);
    // Waking already creates the texture, but the scene is not ready until a first frame has been
    // rendered into it.
    EXPECT_FALSE(scene.IsReady());
    ASSERT_TRUE(scene.Texture());
    EXPECT_EQ(scene.Texture()->Width(), 512);
    EXPECT_EQ(scene.GetTexture(), scene.Texture());
    RunFrames(2);
    EXPECT_TRUE(scene.IsReady());
    EXPECT_EQ(renderer->cameras, 1) << "the first frame rendered";
    // One render with two outlines makes 8 blits, 4 for each outline. The next render brings the
    // total to 16, and the one with outlines switched off adds none.
    EXPECT_EQ(renderer->blits.size(), 8u);
    EXPECT_EQ(renderer->blits[0], "0 vertical");
    EXPECT_EQ(renderer->blits[1], "0 horizontal");
    // Half of the 512 texture height at scale 1, since an orthographic size measures half the
    // view.
    EXPECT_FLOAT_EQ(scene._camera->OrthographicSize(), 256) << "no canvas scaler: scale 1";

    scene.RenderOneFrame();
    EXPECT_EQ(renderer->cameras, 2);
    EXPECT_FALSE(scene._camera->Enabled()) << "off between calls";
    scene.IsOutlineEnabled = false;
    scene.RenderOneFrame();
    EXPECT_EQ(renderer->blits.size(), 16u) << "no outline passes";
    scene.SetOneFrameCamera(false);
    EXPECT_TRUE(scene._camera->Enabled());
    scene.RenderOneFrame();
    // The three are the first frame and the two one-frame calls before the mode was left; the call
    // just made adds nothing.
    EXPECT_EQ(renderer->cameras, 3) << "outside one-frame mode a call does nothing";
}

TEST_F(UI3DSceneTest, TheOutlineListIsCutToItsLimitAndTheLastOneRecolouredAndTheTextureGoesBack) {
    auto& scene = Scene(true, 3);
    // Three outlines are cut to one, so the last one, which SetOutlineColor changes, is now index
    // 0.
    scene.SetOutlineColorLimit(1);
    ASSERT_EQ(scene.Outlines().size(), 1u);
    scene.SetOutlineColor({1, 0, 0, 1});
    EXPECT_EQ(scene.Outlines()[0].color, Platform::Color(1, 0, 0, 1));
    // Taken as a baseline before the destroy, so the check is about this scene's one texture and
    // not about the absolute number.
    const auto outstanding = Platform::RenderTexture::OutstandingTemporaries();
    Platform::Object::Destroy(&scene.GetGameObject());
    // Destroy is deferred, so a frame has to run before the texture is counted as returned.
    RunFrames(1);
    EXPECT_EQ(Platform::RenderTexture::OutstandingTemporaries(), outstanding - 1);
}

}  // namespace
