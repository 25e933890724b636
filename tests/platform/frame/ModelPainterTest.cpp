// 3D models standing in a canvas's rectangles (object previews in cells): drawn in the frame at
// their rectangle's place whatever its world position, depth-tested, in hierarchy order with the
// graphics, cut by masks and faded by canvas groups; other renderers are left to the cameras.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame/ScreenFrame.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255}, Black{0, 0, 0, 255};

/// Frames at a tenth of the 1080 x 1920 screen: pixel (x, y) shows canvas units around (10x + 5, 10y + 5).
constexpr int Width = 108, Height = 192;

class ModelPainterTest : public TestSupport::FrameLoopTest {
protected:
    GameObject& MakeCanvas() {
        auto& object = GameObject::Create("Canvas");
        object.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        object.AddComponent<Canvas>();
        return object;
    }
    /// A rectangle over `area` of its parent's (units from its lower-left corner), pivot at its centre.
    static RectTransform& Cell(GameObject& parent, Rect area) {
        auto& rect = parent.CreateChild("Cell").AddComponent<RectTransform>();
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetAnchoredPosition(area.Center());
        rect.SetSizeDelta(area.Size());
        return rect;
    }
    /// A square quad on the UI layer, `side` units wide, at `local` in its parent's space.
    static GameObject& Model(GameObject& parent, Color colour, float side, Vector3 local = {}, int layer = LayerMask::NameToLayer("UI")) {
        auto& object = parent.CreateChild("Model");
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition(local);
        object.GetTransform().SetLocalScale({side, side, 1});
        object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::BuiltIn("Quad"));
        auto material = std::make_shared<Material>("Colour");
        material->SetColor(Material::PropertyToID("_Color"), colour);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return object;
    }
    struct Sample {
        int x, y;
        Color32 colour;
    };
    static void ExpectSamples(const std::vector<Sample>& samples) {
        const auto frame = ScreenFrame::Capture(Width, Height);
        for (const auto& sample : samples) EXPECT_EQ(sample.colour, frame->GetPixel(sample.x, sample.y)) << sample.x << ", " << sample.y;
    }
};

TEST_F(ModelPainterTest, EachRectanglesModelDrawsAtItsPlaceOnTheScreenWhateverItsWorldPosition) {
    auto& canvas = MakeCanvas();
    // Two cells of a row: their transforms stay where they were made (one world point), as the
    // layout leaves them; each model stands in its own cell.
    auto& left = Cell(canvas, {100, 300, 300, 300});
    auto& right = Cell(canvas, {600, 300, 300, 300});
    ASSERT_EQ(left.GetTransform().Position(), right.GetTransform().Position());
    Model(left.GetGameObject(), Color::red, 200);
    // Off its cell's centre by 50 units right, as a fitted model's pivot may be.
    Model(right.GetGameObject(), Color::green, 200, {50, 0, 0});
    ExpectSamples({{25, 45, Red}, {15, 45, Red}, {34, 45, Red}, {14, 45, Black}, {35, 45, Black}, {25, 34, Black}, {25, 55, Black},  // 150 to 350
                   {80, 45, Green}, {70, 45, Green}, {69, 45, Black}, {90, 45, Black},  // 700 to 900 across
                   {50, 150, Black}});
    // The model's own turn and scale go with it: a diamond reaching 141 units from its centre.
    auto& turned = *left.GetGameObject().Find("Model");
    turned.GetTransform().SetLocalEulerAngles({0, 0, 45});
    ExpectSamples({{25, 45, Red}, {25, 57, Red}, {33, 53, Black}});
    turned.GetTransform().SetLocalScale({100, 100, 1});
    ExpectSamples({{25, 45, Red}, {25, 50, Red}, {25, 52, Black}});
}

TEST_F(ModelPainterTest, AModelsPartsAreDepthTestedAndDrawInHierarchyOrderWithTheGraphics) {
    auto& canvas = MakeCanvas();
    auto& cell = Cell(canvas, {0, 0, 1080, 1920});
    // Nearer (lower z) first in the hierarchy, the farther after it: the nearer shows where they meet.
    Model(cell.GetGameObject(), Color::red, 400, {-100, 0, -20});
    Model(cell.GetGameObject(), Color::green, 400, {100, 0, 0});
    ExpectSamples({{54, 96, Red}, {38, 96, Red}, {80, 96, Green}});
    // A graphic after the cell draws over its model, one before it below.
    auto& over = canvas.CreateChild("Over");
    auto& rect = over.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2::zero, Vector2::zero);
    rect.SetPivot(Vector2::zero);
    rect.SetAnchoredPosition({540, 0});
    rect.SetSizeDelta({540, 1920});
    over.AddComponent<Image>().SetColor(Color::blue);
    ExpectSamples({{38, 96, Red}, {60, 96, Blue}, {80, 96, Blue}});
    over.SetSiblingIndex(0);
    ExpectSamples({{38, 96, Red}, {60, 96, Red}, {80, 96, Green}, {100, 96, Blue}});
}

TEST_F(ModelPainterTest, MasksCutCanvasGroupsFadeAndOtherRenderersAreLeftToTheCameras) {
    struct Case {
        const char* name;
        std::function<void(GameObject& canvas, RectTransform& cell, GameObject& model)> set;
        std::vector<Sample> samples;
    };
    const int ui = LayerMask::NameToLayer("UI");
    // The model spans 40 to 1040 units across, centred in its full-screen cell.
    for (const auto& c : std::vector<Case>{
             {"drawn", [](GameObject&, RectTransform&, GameObject&) {}, {{10, 96, White}, {54, 96, White}, {90, 96, White}, {2, 96, Black}}},
             {"cut by a mask over the left half",
              [](GameObject&, RectTransform& cell, GameObject& model) {
                  auto& half = cell.GetGameObject().CreateChild("Half");
                  auto& rect = half.AddComponent<RectTransform>();
                  rect.SetAnchors(Vector2::zero, {0.5f, 1});
                  rect.SetSizeDelta({});
                  half.AddComponent<RectMask2D>();
                  // Placed by the half now: its centre at 270 units, reaching 770.
                  model.GetTransform().SetParent(&half.GetTransform(), false);
              },
              {{5, 96, White}, {50, 96, White}, {60, 96, Black}, {70, 96, Black}}},
             {"faded by a canvas group", [](GameObject& canvas, RectTransform&, GameObject&) { canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f); },
              {{54, 96, Color32{128, 128, 128, 255}}}},
             {"another layer", [](GameObject&, RectTransform&, GameObject& model) { model.SetLayer(0); }, {{54, 96, Black}}},
             {"a disabled renderer", [](GameObject&, RectTransform&, GameObject& model) { model.GetComponent<MeshRenderer>()->SetEnabled(false); },
              {{54, 96, Black}}},
             {"a disabled canvas", [](GameObject& canvas, RectTransform&, GameObject&) { canvas.GetComponent<Canvas>()->SetEnabled(false); },
              {{54, 96, Black}}},
             {"a canvas in the world",
              [](GameObject& canvas, RectTransform&, GameObject&) { canvas.GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace); },
              {{54, 96, Black}}},
             {"no mesh", [](GameObject&, RectTransform&, GameObject& model) { model.GetComponent<MeshFilter>()->SetSharedMesh(nullptr); },
              {{54, 96, Black}}},
             {"a cell scaled to nothing", [](GameObject&, RectTransform& cell, GameObject&) { cell.GetTransform().SetLocalScale({0, 0, 0}); },
              {{54, 96, Black}}},
         }) {
        SCOPED_TRACE(c.name);
        auto& canvas = MakeCanvas();
        auto& cell = Cell(canvas, {0, 0, 1080, 1920});
        auto& model = Model(cell.GetGameObject(), Color::white, 1000, {}, ui);
        c.set(canvas, cell, model);
        ExpectSamples(c.samples);
        GameObject::DestroyImmediate(&canvas);
    }
    // A model outside any canvas is the cameras' (none here).
    auto& loose = GameObject::Create("Loose");
    Model(loose, Color::white, 1000, {540, 960, 0}, ui);
    ExpectSamples({{54, 96, Black}});
}

TEST_F(ModelPainterTest, ATexturedModelShowsItsTexelsTintedByItsColour) {
    auto& canvas = MakeCanvas();
    auto& model = Model(Cell(canvas, {0, 0, 1080, 1920}).GetGameObject(), Color{0.5f, 1, 1, 1}, 1000);
    // The built-in quad has no texture coordinates: its own, over the whole texture.
    auto mesh = std::make_shared<Mesh>("Textured");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    model.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(1, 0, Blue);
    model.GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(texture);
    ExpectSamples({{20, 96, Color32{128, 0, 0, 255}}, {80, 96, Blue}});
}

}  // namespace
