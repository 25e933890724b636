// The icon atlas: each object rendered once into the next cell, column by column, a full atlas
// replaced by a new one, cells never outside their atlas, and content that has not loaded refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/Layers.h"
#include "platform/core/Errors.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace {

using State = Game::ContentItemView::State;

// Renders catalogue objects into a shared icon atlas and checks where each cell lands and what its
// pixels hold. The fixture builds the library, its furniture renderer, a camera and the sample
// meshes by hand. A test asks for a cell with a loaded view, and the library either returns the
// kept cell or has the renderer draw a new one. Positions are checked by turning texture
// coordinates back into pixels. Content must have loaded before it is drawn, so the helpers wait
// for it, and one test leaves the wait out on purpose.
Platform::GameObject& Sample(Platform::GameObject& parent, const std::string& name, Platform::Vector3 scale, int slots = 1) {
    auto& sample = parent.CreateChild(name);
    sample.GetTransform().SetLocalScale(scale);
    sample.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    auto& renderer = sample.AddComponent<Platform::MeshRenderer>();
    std::vector<std::shared_ptr<Platform::Material>> materials;
    // Each slot gets a material object of its own, so replacing one does not touch another slot.
    for (int i = 0; i < slots; ++i) materials.push_back(std::make_shared<Platform::Material>("frame"));
    renderer.SetSharedMaterials(materials);
    return sample;
}

class ItemViewsLibraryTest : public CatalogueTests::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        auto& root = Platform::GameObject::Create("ItemViews");
        atlas = &root.AddComponent<Game::ItemViewsLibrary>();
        auto& rendererObject = root.CreateChild("FurnitureRenderer");
        renderer = &rendererObject.AddComponent<Game::Furniture3Dto2DRenderer>();
        Stage(*renderer);
        auto& samples = root.CreateChild("Samples");
        // The samples are templates: with their parent inactive they are not drawn themselves.
        samples.SetActive(false);
        renderer->_floorTemplate = &Sample(samples, "Floor", {1, 0.05f, 1});
        renderer->_podiumTemplate = &Sample(samples, "Podium", {1, 0.3f, 1});
        renderer->_wallTemplate = &Sample(samples, "Wall", {0.05f, 1, 1});
        // The only sample with two material slots.
        renderer->_wallPaintTemplate = &Sample(samples, "WallPaint", {0.05f, 1, 1}, 2);
        // Switched off once it is staged; a render has to turn it on for itself and leave it off
        // again.
        rendererObject.SetActive(false);
        atlas->_furnitureRenderer = renderer;
    }
    /// The renderer's camera looking at its holder, drawing the icon layer only.
    static void Stage(Game::Item3Dto2DRenderer& target) {
        auto& rendererObject = target.GetGameObject();
        auto& cameraObject = rendererObject.CreateChild("Camera");
        // With the clip planes at 1 and 3000, a camera at -1000 sees depths from -999 to 2000,
        // well to both sides of the holder.
        cameraObject.GetTransform().SetLocalPosition({0, 0, -1000});
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        // Orthographic size is half the height, so the view is 256 units high: one unit a pixel in
        // a 256-pixel cell.
        camera.SetOrthographicSize(128);
        camera.SetNearClipPlane(1);
        camera.SetFarClipPlane(3000);
        camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
        // Fully transparent, so pixels of a cell that the sample leaves uncovered have alpha 0.
        camera.SetBackgroundColor({0, 0, 0, 0});
        // Objects on other layers stay out of the icon even when they are inside the camera's
        // view.
        camera.SetCullingMask(static_cast<int>(Game::Layers::Mask(Game::Layers::Render3Dto2D())));
        target._camera = &camera;
        target._holder = &rendererObject.CreateChild("Holder");
    }
    Game::ItemViewTexture Cell(const std::string& guid) {
        // The view is held just for this call; the returned cell refers to the atlas texture, not
        // to the view.
        auto view = Loaded(guid);
        return atlas->GetFurnitureTexture(*Object(guid), view.get());
    }
    static Platform::Vector2 Pixel(const Game::ItemViewTexture& cell, int atlasSize = 1024) {
        // A coordinate times the atlas size may miss a whole pixel by a rounding error, and the
        // tests compare exactly. Both axes use one size, so this suits square atlases only.
        return {std::round(cell.UVRect.x * atlasSize), std::round(cell.UVRect.y * atlasSize)};
    }

    Game::ItemViewsLibrary* atlas = nullptr;
    Game::Furniture3Dto2DRenderer* renderer = nullptr;
};

TEST_F(ItemViewsLibraryTest, CellsFillColumnByColumnAndTheSeventeenthStartsANewAtlas) {
    std::vector<Game::ItemViewTexture> cells;
    // An atlas of 1024 holds 1024 / 256 = 4 cells a column and 16 in all. Index 4 therefore opens
    // the second column at x 256, index 15 is the last cell at (768, 768), and index 16 needs
    // another atlas.
    for (int i = 0; i < 17; ++i) cells.push_back(Cell("sofa_" + std::to_string(i)));
    const std::vector<Platform::Vector2> expected = {{0, 0}, {0, 256}, {0, 512}, {0, 768}, {256, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Pixel(cells[i]).x, expected[i].x) << i;
        EXPECT_EQ(Pixel(cells[i]).y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(cells[i].UVRect.width, 0.25f);
    }
    EXPECT_EQ(Pixel(cells[15]).x, 768);
    EXPECT_EQ(Pixel(cells[15]).y, 768);
    EXPECT_EQ(cells[15].Texture, cells[0].Texture);
    EXPECT_NE(cells[16].Texture, cells[0].Texture) << "a new atlas";
    EXPECT_EQ(Pixel(cells[16]).x, 0);
    EXPECT_EQ(Pixel(cells[16]).y, 0);
    EXPECT_EQ(cells[0].Texture->Width(), 1024);

    // Asked for after the second atlas has begun, so the answer must still point into the first
    // one, at the fourth cell of its first column.
    const auto again = Cell("sofa_3");
    EXPECT_EQ(again.Texture, cells[3].Texture);
    EXPECT_EQ(Pixel(again).y, 768) << "kept, not rendered again";
    EXPECT_TRUE(atlas->TryGetDecorationItemTexture("sofa_3").has_value()) << "one map for both atlases";
    EXPECT_FALSE(atlas->TryGetFurnitureTexture("sofa_99").has_value());
}

TEST_F(ItemViewsLibraryTest, UnevenSizesNeverCopyOutsideTheAtlas) {
    // Both sizes are set before the first cell is asked for, so every cell here is laid out by
    // them.
    atlas->_megaTextureSize = {600, 500};
    atlas->_itemViewTextureSize = {256, 200};
    std::vector<Platform::Vector2> at;
    std::vector<std::shared_ptr<Platform::Texture2D>> textures;
    for (int i = 0; i < 5; ++i) {
        const auto cell = Cell("sofa_" + std::to_string(i));
        // Width and height differ here, so each axis is scaled by its own size.
        at.push_back({std::round(cell.UVRect.x * 600), std::round(cell.UVRect.y * 500)});
        textures.push_back(cell.Texture);
        // The slack covers rounding alone; a cell crossing the edge would exceed 1 by far more, as
        // a third row would end at 600 / 500 = 1.2.
        EXPECT_LE(cell.UVRect.x + cell.UVRect.width, 1.0f + 1e-6f);
        EXPECT_LE(cell.UVRect.y + cell.UVRect.height, 1.0f + 1e-6f);
    }
    // Two cells a column (a third would cross the top), two columns an atlas.
    const std::vector<Platform::Vector2> expected = {{0, 0}, {0, 200}, {256, 0}, {256, 200}, {0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(at[i].x, expected[i].x) << i;
        EXPECT_EQ(at[i].y, expected[i].y) << i;
    }
    EXPECT_NE(textures[4], textures[0]);
}

TEST_F(ItemViewsLibraryTest, ContentThatHasNotLoadedCannotBeRendered) {
    // The view is handed out while its content is still loading, and no frame runs before the
    // render is asked for.
    auto view = pool->LoadContent(Object("sofa"));
    try {
        atlas->GetFurnitureTexture(*Object("sofa"), view.get());
        FAIL() << "no error";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "sofa can't render to texture");
    }
    // A refused render leaves no entry behind that a later lookup could take for a finished icon.
    EXPECT_FALSE(atlas->TryGetFurnitureTexture("sofa").has_value());
}

TEST_F(ItemViewsLibraryTest, AMaterialIsDrawnOnItsSampleIntoTheCell) {
    const auto cell = Cell("podium");
    ASSERT_NE(cell.Texture, nullptr);
    // The first cell starts at (0, 0) and is 256 wide, so this is its middle, where the sample is
    // drawn.
    const auto centre = cell.Texture->GetPixel(128, 128);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.a, 255);
    // A fresh texture supplies the reference pixel, so the check does not depend on what an
    // undrawn texture holds.
    const auto untouched = Platform::Texture2D(1, 1).GetPixel(0, 0);
    // Column 300 lies past the cell's right edge at 256, inside the neighbouring cell.
    EXPECT_EQ(cell.Texture->GetPixel(300, 128).r, untouched.r) << "nothing drawn outside the cell";
    EXPECT_EQ(cell.Texture->GetPixel(300, 128).a, untouched.a);
    EXPECT_EQ(cell.Texture->GetPixel(2, 2).a, 0) << "the camera's clear colour around the sample";
    EXPECT_FALSE(renderer->GetGameObject().ActiveSelf()) << "the renderer is off between renders";
    EXPECT_EQ(Platform::RenderTexture::OutstandingTemporaries(), 0u);
    // The drawn copy is looked for only after a frame, when objects marked for destruction have
    // gone.
    RunFrames(1);
    EXPECT_EQ(renderer->_holder->ChildCount(), 0u) << "the drawn sample is gone";
}

TEST_F(ItemViewsLibraryTest, AFurnitureIconIsItsPooledModelRenderedIntoTheAtlasOnceLoaded) {
    auto icon = Game::CatalogueContent::LoadFurnitureIcon(*Object("sofa"));
    ASSERT_NE(icon, nullptr);
    int loaded = 0;
    auto counting = icon->Loaded().Subscribe([&] { ++loaded; });
    EXPECT_FALSE(icon->IsLoaded());
    // Asking too early gives an empty cell here, unlike the library's own call, which throws.
    EXPECT_EQ(icon->GetTexture().Texture, nullptr) << "nothing to render yet";
    RunUntil([&] { return icon->IsLoaded(); });
    EXPECT_EQ(loaded, 1);
    const auto cell = icon->GetTexture();
    ASSERT_TRUE(atlas->TryGetFurnitureTexture("sofa").has_value());
    EXPECT_EQ(cell.Texture, atlas->TryGetFurnitureTexture("sofa")->Texture);
    // The sofa is the only content asked for in this test, so the pool's first view is the icon's.
    const auto view = pool->Items().front();
    EXPECT_TRUE(pool->IsHandedOut(view));
    icon.reset();
    EXPECT_FALSE(pool->IsHandedOut(view)) << "the icon gives its view back";

    // Destroyed at once, so the next call can no longer find the library. The fixture's atlas and
    // renderer pointers are dangling from here on and must not be used.
    Platform::Object::DestroyImmediate(&atlas->GetGameObject());
    EXPECT_EQ(Game::CatalogueContent::LoadFurnitureIcon(*Object("sofa")), nullptr) << "without an atlas: the built pictures";
}

/// A part of an item that cannot be copied, as the gameplay's items are.
class ItemBehaviour final : public Platform::Component {};

TEST_F(ItemViewsLibraryTest, ADecorationIconIsDrawnFromWhatItsItemsDrawWithoutCopyingTheirBehaviours) {
    auto& rendererObject = atlas->GetGameObject().CreateChild("DecorationRenderer");
    auto& decorations = rendererObject.AddComponent<Game::DecorationItem3Dto2DRenderer>();
    Stage(decorations);
    rendererObject.SetActive(false);
    // Decoration icons have a renderer of their own, staged with the same camera setup as the
    // furniture one.
    atlas->_decorationItemRenderer = &decorations;

    auto& icon = Platform::GameObject::Create("vase_icon");
    auto& item = icon.CreateChild("vase");
    item.AddComponent<ItemBehaviour>();
    auto& body = Sample(item, "body", {1, 1, 1});
    // Replaces the sample's plain material, so that a red pixel proves that both the mesh and its
    // own material were drawn.
    auto red = std::make_shared<Platform::Material>("red");
    red->SetColor(Platform::Material::PropertyToID("_Color"), Platform::Color::red);
    body.GetComponent<Platform::MeshRenderer>()->SetSharedMaterial(red);
    Game::DecorationLibrarySlot slot("vase");
    Game::ItemViewTexture cell;
    // Cloning the icon whole would include the behaviour that cannot be copied and would throw, so
    // the copy has to take only what is drawn.
    ASSERT_NO_THROW(cell = atlas->GetDecorationItemTexture(slot, icon));
    ASSERT_NE(cell.Texture, nullptr);
    // The offset is added to the cell's own origin, so the check holds wherever the cell lies in
    // the atlas.
    const auto centre = cell.Texture->GetPixel(static_cast<int>(Pixel(cell).x) + 128, static_cast<int>(Pixel(cell).y) + 128);
    EXPECT_EQ(centre.r, 255) << "the item's mesh in its material";
    EXPECT_EQ(centre.a, 255);
    EXPECT_NE(item.GetComponent<ItemBehaviour>(), nullptr) << "the icon keeps its items as they were";
    // The icon must not have been moved under the renderer's holder for the drawing.
    EXPECT_EQ(icon.GetTransform().Parent(), nullptr);
    RunFrames(1);
    EXPECT_EQ(decorations._holder->ChildCount(), 0u) << "the drawn copy is gone";
}

TEST_F(ItemViewsLibraryTest, PreparedMaterialsOfTheDefaultShaderTakeTheViewShaderWithTheirMatchingProperties) {
    using Game::DecorationItem3Dto2DRenderer;
    Platform::Shader::Register(DecorationItem3Dto2DRenderer::DefaultShaderName, {});
    // The view shader is registered with _Color alone. That makes _Color the matching property to
    // be carried over, while _Metallic has no counterpart and is left behind.
    Platform::Shader::Register(DecorationItem3Dto2DRenderer::ViewShaderName, {}, {"_Color"});
    const int color = Platform::Material::PropertyToID("_Color");
    auto lit = std::make_shared<Platform::Material>(Platform::Shader::Find(DecorationItem3Dto2DRenderer::DefaultShaderName));
    lit->SetColor(color, {0, 1, 0, 1});
    lit->SetFloat(Platform::Material::PropertyToID("_Metallic"), 1);
    auto glass = std::make_shared<Platform::Material>("glass");
    auto& vase = Platform::GameObject::Create("vase");
    auto& body = vase.CreateChild("body");
    // Inactive, to show that the search for renderers does not skip hidden children.
    body.SetActive(false);
    auto& renderer = body.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({lit, glass});

    DecorationItem3Dto2DRenderer::PrepareObjectMaterials(vase);
    const auto& materials = renderer.SharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    // A new material takes the slot; changing the old one in place would alter every other object
    // that shares it.
    ASSERT_NE(materials[0], lit);
    EXPECT_EQ(materials[0]->GetShader()->Name(), DecorationItem3Dto2DRenderer::ViewShaderName);
    EXPECT_TRUE(materials[0]->IsKeywordEnabled("SF_FILL_ALPHA_BY_COLOR"));
    EXPECT_EQ(materials[0]->GetColor(color), Platform::Color(0, 1, 0, 1));
    EXPECT_FALSE(materials[0]->HasProperty(Platform::Material::PropertyToID("_Metallic")));
    EXPECT_EQ(materials[1], glass) << "other shaders stay, inactive children included";
}

}  // namespace
