/*
 * Checks when a graphic rebuilds its mesh and its rendering material, and what the standard quad
 * contains. Both tests give a RectTransform a size, read the mesh through GetMesh and compare
 * vertices, texture coordinates or colours. Wedge counts its own populate and material calls,
 * which lets the second test tell a kept mesh from a rebuilt one. The steps of that test build on
 * each other: an added change followed by a read raises every later populate count.
 */
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// A graphic with a mesh of its own: a triangle whose texture coordinates follow the size, and a
/// material copy that carries its colour.
class Wedge final : public Graphic {
public:
    int populated = 0;
    int modified = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) const override {
        // The hook is const, so the counter is written through a cast. That is defined behaviour
        // because no Wedge here is created const.
        ++const_cast<Wedge*>(this)->populated;
        const Rect r = GetPixelAdjustedRect();
        vh.Clear();
        vh.AddVert({r.x, r.y, 0}, GetColor(), {0, 0});
        vh.AddVert({r.x, r.y + r.height, 0}, GetColor(), {0, r.height / 10});
        // Vertex 2 carries the width in its u coordinate: a width of 100 gives 10, a width of 200
        // gives 20.
        vh.AddVert({r.x + r.width, r.y, 0}, GetColor(), {r.width / 10, 0});
        vh.AddTriangle(0, 1, 2);
    }
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base) const override {
        ++const_cast<Wedge*>(this)->modified;
        auto copy = std::make_shared<Material>(*base);
        // The tint goes into the copy, never into the base, which other graphics may share.
        copy->SetColor(Material::PropertyToID("_Tint"), GetColor());
        return copy;
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Wedge>(*this); }
};

class GraphicMesh : public TestSupport::FrameLoopTest {};

TEST_F(GraphicMesh, TheDefaultQuadCoversTheRectangleInTheGraphicsColour) {
    auto& object = GameObject::Create("Image");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({40, 20});
    auto& image = object.AddComponent<Image>();
    image.SetColor(Color(1, 0, 0, 1));
    const auto& mesh = image.GetMesh();
    // A 40 by 20 rectangle centred on the origin spans -20 to 20 and -10 to 10. The corners run
    // lower left, upper left, upper right, lower right, and the texture coordinates follow the
    // same order.
    EXPECT_EQ((std::vector<Vector3>{{-20, -10, 0}, {-20, 10, 0}, {20, 10, 0}, {20, -10, 0}}), mesh.Vertices());
    EXPECT_EQ((std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}), mesh.Uv());
    EXPECT_EQ(std::vector<Color>(4, Color(1, 0, 0, 1)), mesh.Colors());
    EXPECT_EQ(6u, mesh.Triangles().size());
    EXPECT_EQ(Texture2D::WhiteTexture(), image.MainTexture()) << "no texture on the default material";
}

TEST_F(GraphicMesh, AMarkedOrResizedGraphicRebuildsOnceWhenNextRead) {
    auto& object = GameObject::Create("Wedge");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 50});
    auto& wedge = object.AddComponent<Wedge>();
    EXPECT_EQ(Vector2(10, 0), wedge.GetMesh().Uv()[2]);
    (void)wedge.GetMesh();
    EXPECT_EQ(1, wedge.populated) << "an unmarked mesh is kept";

    rect.SetSizeDelta({200, 50});
    EXPECT_TRUE(wedge.IsVerticesDirty());
    EXPECT_EQ(Vector2(20, 0), wedge.GetMesh().Uv()[2]);
    wedge.SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(Color(0, 0, 1, 1), wedge.GetMesh().Colors()[0]);
    // One build for the first read, one after the resize and one after the colour change.
    EXPECT_EQ(3, wedge.populated);

    const int tint = Material::PropertyToID("_Tint");
    auto first = wedge.MaterialForRendering();
    EXPECT_NE(first, Material::Default()) << "a copy of its own";
    EXPECT_EQ(Color::white, first->GetColor(tint)) << "made with the first mesh; a colour marks only the mesh";
    EXPECT_EQ(first, wedge.MaterialForRendering());
    EXPECT_FALSE(Material::Default()->HasColor(tint)) << "the shared material is untouched";
    wedge.SetColor(Color(0, 1, 0, 1));
    // SetColor alone would leave the existing material copy in place, so the material is marked
    // explicitly. Rebuild then makes the second copy.
    wedge.SetMaterialDirty();
    wedge.Rebuild();
    EXPECT_EQ(2, wedge.modified);
    EXPECT_EQ(Color(0, 1, 0, 1), wedge.MaterialForRendering()->GetColor(tint));

    auto& copy = Object::Instantiate(wedge);
    EXPECT_TRUE(copy.IsVerticesDirty()) << "a copy builds a mesh of its own";
    EXPECT_NE(&copy.GetMesh(), &wedge.GetMesh());
}

}  // namespace
