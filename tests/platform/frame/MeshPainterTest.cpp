// Graphics drawn by their own triangles: vertex colours blended across a triangle, texture
// coordinates into a sprite's texture, no seam where two translucent triangles meet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/frame/ScreenFrame.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnMeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// A quad over its rectangle made of two triangles, in given corner colours and uvs.
class QuadGraphic : public Image, public IOwnMeshGraphic {
public:
    // In the order lower left, upper left, upper right, lower right. Writing to them does not mark
    // the graphic as changed, so a new colour after a capture needs the vertices set dirty.
    Color corners[4] = {Color::white, Color::white, Color::white, Color::white};

protected:
    void OnPopulateMesh(VertexHelper& vh) const override {
        const Rect r = GetPixelAdjustedRect();
        vh.Clear();
        vh.AddVert({r.XMin(), r.YMin(), 0}, corners[0], {0, 0});
        vh.AddVert({r.XMin(), r.YMax(), 0}, corners[1], {0, 1});
        vh.AddVert({r.XMax(), r.YMax(), 0}, corners[2], {1, 1});
        vh.AddVert({r.XMax(), r.YMin(), 0}, corners[3], {1, 0});
        // Both triangles use vertices 0 and 2, so they meet along the diagonal from the lower left
        // to the upper right corner.
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
    }
};

/// Frames at a tenth of the 1080 x 1920 screen.
constexpr int Width = 108, Height = 192;

class MeshPainterTest : public TestSupport::FrameLoopTest {
protected:
    // Places the quad on a new screen-sized canvas. With anchors and pivot at zero, the area is
    // measured in canvas units from the lower-left corner.
    QuadGraphic& Quad(Rect area) {
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        canvas.AddComponent<Canvas>();
        auto& object = canvas.CreateChild("Quad");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetAnchoredPosition(area.Position());
        rect.SetSizeDelta(area.Size());
        return object.AddComponent<QuadGraphic>();
    }
};

TEST_F(MeshPainterTest, ATranslucentQuadOfTwoTrianglesCoversItsPixelsOnceEach) {
    auto& quad = Quad({200, 200, 400, 600});
    for (auto& corner : quad.corners) corner = {1, 1, 1, 0.5f};
    const auto frame = ScreenFrame::Capture(Width, Height);
    std::vector<Color32> inside;
    // The quad covers pixels 20 to 59 across and 20 to 79 up; the loops stay one pixel inside its
    // edges. A diagonal pixel blended twice would be about 191 instead of 128.
    for (int y = 21; y < 79; ++y)
        for (int x = 21; x < 59; ++x) inside.push_back(frame->GetPixel(x, y));
    for (const auto& pixel : inside) ASSERT_EQ(pixel, inside.front()) << "one blend everywhere, the diagonal included";
    EXPECT_NEAR(inside.front().r, 128, 1) << "half white over black";
    EXPECT_EQ(frame->GetPixel(10, 10), Color32(0, 0, 0, 255)) << "outside untouched";
    EXPECT_EQ(frame->GetPixel(61, 50), Color32(0, 0, 0, 255));
}

TEST_F(MeshPainterTest, VertexColoursBlendAndTheSpritesTextureIsSampledByUv) {
    auto& quad = Quad({0, 0, 1000, 1000});
    // Corners 0 and 1 form the left edge and 2 and 3 the right, so the colour changes only across.
    // Pixel 50 shows unit 505 of 1000, about 126 red and 129 blue, hence the tolerance of 3.
    quad.corners[0] = quad.corners[1] = Color::red;
    quad.corners[2] = quad.corners[3] = Color::blue;
    const auto frame = ScreenFrame::Capture(Width, Height);
    const Color32 left = frame->GetPixel(1, 50), middle = frame->GetPixel(50, 50), right = frame->GetPixel(98, 50);
    EXPECT_GT(left.r, 240);
    EXPECT_GT(right.b, 240);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);

    // The texels meet at half the quad's width, near pixel 50; the samples at 20 and 80 lie well
    // to either side.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color32(0, 255, 0, 255));
    texture->SetPixel(1, 0, Color32(255, 255, 255, 255));
    quad.SetSprite(Sprite::FromWholeTexture(texture));
    // White corners leave the texels' colours unchanged, so they can be compared exactly.
    for (auto& corner : quad.corners) corner = Color::white;
    quad.SetVerticesDirty();
    const auto textured = ScreenFrame::Capture(Width, Height);
    EXPECT_EQ(textured->GetPixel(20, 50), Color32(0, 255, 0, 255)) << "the left texel";
    EXPECT_EQ(textured->GetPixel(80, 50), Color32(255, 255, 255, 255)) << "the right texel";
}

}  // namespace
