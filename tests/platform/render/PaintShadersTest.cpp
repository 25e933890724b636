// The two paint programs of an RGBA target: a tinted brush stamp blended over what is there (its
// coverage from the brush picture, turned with its quad) and a solid fill that replaces the quad's
// texels, alpha included; pixels outside the quad stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/math/Matrix4x4.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PaintShaders.h"
#include "platform/render/Texture2D.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Color;
using Platform::Color32;
using Platform::Matrix4x4;
using Platform::Quaternion;

class PaintShadersTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Shader::Register("Test/Brush", Platform::PaintShaders::BlendTintedBrush);
        Platform::Shader::Register("Test/Solid", Platform::PaintShaders::FillSolidColor);
        target = std::make_shared<Platform::RenderTexture>(100, 100, 0, Platform::RenderTextureFormat::ARGB32);
        target->Fill(Color32(0, 0, 0, 0));
    }
    /// A square of `side` drawing units centred on its origin.
    static std::shared_ptr<Platform::Mesh> Square(float side) {
        auto mesh = std::make_shared<Platform::Mesh>();
        const float h = side / 2;
        mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        return mesh;
    }
    std::shared_ptr<Platform::Material> Of(const char* shader, Color color) {
        auto material = std::make_shared<Platform::Material>(Platform::Shader::Find(shader));
        material->SetColor(Platform::Material::PropertyToID("_Color"), color);
        return material;
    }
    void Draw(const std::shared_ptr<Platform::Material>& material, float side, Platform::Vector2 at, float degrees = 0) {
        Platform::CommandBuffer commands;
        commands.SetRenderTarget(target);
        commands.DrawMesh(Square(side), Matrix4x4::TRS({at.x, at.y, 0}, Quaternion::Euler(0, 0, degrees), {1, 1, 1}), material);
        Platform::Graphics::ExecuteCommandBuffer(commands);
    }
    std::shared_ptr<Platform::RenderTexture> target;
};

TEST_F(PaintShadersTest, ASolidFillReplacesTheQuadsTexelsAlphaIncludedAndNothingElse) {
    target->Fill(Color32(10, 20, 30, 255));
    // 0.2 drawing units of a 100-pixel target: the 10 × 10 pixels 45..54.
    Draw(Of("Test/Solid", Color(0, 0, 0, 0)), 0.2f, {0, 0});
    EXPECT_EQ(target->GetPixel(45, 45), Color32(0, 0, 0, 0));
    EXPECT_EQ(target->GetPixel(54, 54), Color32(0, 0, 0, 0));
    EXPECT_EQ(target->GetPixel(44, 50), Color32(10, 20, 30, 255)) << "left of the quad";
    EXPECT_EQ(target->GetPixel(50, 55), Color32(10, 20, 30, 255)) << "above the quad";
    Draw(Of("Test/Solid", Color(1, 0.5f, 0, 1)), 0.2f, {0, 0});
    EXPECT_EQ(target->GetPixel(50, 50), Color32(255, 128, 0, 255)) << "replaced, not blended";
}

TEST_F(PaintShadersTest, AStampBlendsItsTintByTheBrushCoverageAndRepeatedStampsAddUp) {
    auto brush = Of("Test/Brush", Color(1, 0, 0, 1));
    // A brush picture: full on its left half, none on its right.
    auto picture = std::make_shared<Platform::Texture2D>(2, 1);
    picture->SetPixel(0, 0, Color32(255, 255, 255, 255));
    picture->SetPixel(1, 0, Color32(255, 255, 255, 0));
    brush->SetMainTexture(picture);
    target->Fill(Color32(0, 0, 255, 255));
    Draw(brush, 0.4f, {0, 0});
    EXPECT_EQ(target->GetPixel(45, 50), Color32(255, 0, 0, 255)) << "full coverage takes the tint";
    EXPECT_EQ(target->GetPixel(55, 50), Color32(0, 0, 255, 255)) << "no coverage leaves the pixel";
    // The brush picture changed between stamps: the next stamp reads its new pixels.
    picture->SetPixel(1, 0, Color32(255, 255, 255, 255));
    Draw(brush, 0.4f, {0, 0});
    EXPECT_EQ(target->GetPixel(55, 50), Color32(255, 0, 0, 255)) << "the changed half covers now";
    picture->SetPixel(1, 0, Color32(255, 255, 255, 0));

    // Half the tint's alpha over a transparent target, twice.
    target->Fill(Color32(0, 0, 0, 0));
    auto half = Of("Test/Brush", Color(0, 1, 0, 0.5f));
    Draw(half, 0.4f, {0, 0});
    const auto once = target->GetPixel(50, 50);
    EXPECT_NEAR(once.a, 128, 1);
    EXPECT_NEAR(once.g, 128, 1);
    Draw(half, 0.4f, {0, 0});
    EXPECT_NEAR(target->GetPixel(50, 50).a, 192, 1) << "a second stamp adds coverage";
}

TEST_F(PaintShadersTest, AStampIsTurnedWithItsQuad) {
    auto brush = Of("Test/Brush", Color(1, 1, 1, 1));
    // Turned by 45°, a square of 0.4 reaches 0.28 along the axes but not its unturned corners.
    Draw(brush, 0.4f, {0, 0}, 45);
    EXPECT_EQ(target->GetPixel(50 + 12, 50).a, 255) << "on the axis beyond the unturned edge";
    EXPECT_EQ(target->GetPixel(50 + 9, 50 + 9).a, 0) << "the unturned corner";
}

TEST_F(PaintShadersTest, TheRoundBrushIsFullInTheMiddleAndEmptyInItsCorners) {
    const auto round = Platform::PaintShaders::RoundBrush(16);
    EXPECT_EQ(round->GetPixel(8, 8).a, 255);
    EXPECT_EQ(round->GetPixel(0, 0).a, 0);
}

}  // namespace
