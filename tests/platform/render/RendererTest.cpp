// The drawing components: material slots and their own copies, property blocks, sorting, the
// world bounds of meshes and sprites, and what a copied template carries.
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Errors.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Bounds;
using Platform::GameObject;
using Platform::Material;
using Platform::MaterialPropertyBlock;
using Platform::MeshRenderer;
using Platform::SpriteRenderer;
using Platform::Vector3;

class RendererTest : public TestSupport::FrameLoopTest {};

TEST_F(RendererTest, OwnMaterialsAreCopiedOnceAndLeaveTheSharedOnesAlone) {
    auto& object = GameObject::Create("Chair");
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_EQ(nullptr, renderer.GetMaterial()) << "no slot";

    auto wood = std::make_shared<Material>("Wood");
    auto cloth = std::make_shared<Material>("Cloth");
    // The gap in the middle checks that a slot without a material keeps its place and gets no
    // copy.
    renderer.SetSharedMaterials({wood, nullptr, cloth});
    // The first call copies the material of slot 0 and puts the copy into that slot; later calls
    // find it there and return it.
    auto own = renderer.GetMaterial();
    ASSERT_NE(nullptr, own);
    EXPECT_NE(wood, own);
    EXPECT_EQ("Wood (Instance)", own->Name());
    EXPECT_EQ(own, renderer.GetMaterial()) << "copied once";
    EXPECT_EQ(own, renderer.SharedMaterial()) << "the copy takes the slot";

    // Asks for own copies of every slot. Slot 0 already holds one and keeps it, so only the cloth
    // is copied now.
    auto all = renderer.GetMaterials();
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ(own, all[0]);
    EXPECT_EQ(nullptr, all[1]) << "an empty slot stays empty";
    EXPECT_EQ("Cloth (Instance)", all[2]->Name());
    EXPECT_EQ("Cloth", cloth->Name());

    // Setting a shared material also ends the slot's state as an own copy; otherwise GetMaterial
    // would hand out the shared wood and changes would reach its other users.
    renderer.SetSharedMaterial(wood);
    EXPECT_EQ(wood, renderer.SharedMaterial());
    EXPECT_NE(wood, renderer.GetMaterial()) << "a shared material set again is copied again";
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
    auto& renderer = GameObject::Create("Stain").AddComponent<SpriteRenderer>();
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_FALSE(renderer.HasPropertyBlock());

    block.SetFloat("_DisolveK", 0.5f);
    block.SetColor("_MainColor", Platform::Color::red);
    block.SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_FALSE(renderer.HasPropertyBlock()) << "nothing shows before it is written back";
    renderer.SetPropertyBlock(block);
    // Changed after it was handed over. The renderer keeps its own copy, so 0.5 is still read back
    // below.
    block.SetFloat("_DisolveK", 1.0f);

    MaterialPropertyBlock read;
    // Filled beforehand to show that GetPropertyBlock replaces what the target holds and does not
    // merge into it.
    read.SetFloat("_Stale", 1.0f);
    renderer.GetPropertyBlock(read);
    EXPECT_FALSE(read.HasFloat(Material::PropertyToID("_Stale"))) << "the target is replaced";
    EXPECT_EQ(0.5f, read.GetFloat("_DisolveK"));
    EXPECT_TRUE(Platform::Color::red == read.GetColor("_MainColor"));
    EXPECT_TRUE(Platform::Vector4(1, 2, 3, 4) == read.GetVector("_Offset"));
    // Names that were never set read as clear and zero and do not throw, so HasFloat is the way to
    // tell an unset value from a zero.
    EXPECT_TRUE(Platform::Color::clear == read.GetColor("_Unset"));
    EXPECT_EQ(0.0f, read.GetFloat("_Unset"));

    // Writing an empty block is how a renderer gets rid of its overrides.
    renderer.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(RendererTest, SortingLayersNumberInTheOrderTheyAreFirstNamed) {
    auto& renderer = GameObject::Create("Icon").AddComponent<MeshRenderer>();
    EXPECT_EQ("Default", renderer.SortingLayerName());
    EXPECT_EQ(0, renderer.SortingLayerID());
    renderer.SetSortingLayerName("RendererTest.Overlay");
    const int overlay = renderer.SortingLayerID();
    // Just above zero and not an exact number, because that depends on how many layer names were
    // used before in this process.
    EXPECT_GT(overlay, 0);
    EXPECT_EQ(overlay, renderer.SortingLayerID());
}

TEST_F(RendererTest, MeshBoundsFollowTheTransformAndSitAtTheObjectWithoutAMesh) {
    auto& object = GameObject::Create("Box");
    object.GetTransform().SetPosition({10, 0, 0});
    object.GetTransform().SetLocalScale({2, 1, 1});
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Without a mesh the bounds shrink to a point at the object's position, not at the world's
    // origin.
    EXPECT_TRUE(Bounds({10, 0, 0}, Vector3::zero) == renderer.Bounds());

    auto mesh = std::make_shared<Platform::Mesh>("Cube");
    // Two opposite corners are enough to span the box. Its local centre is (0, 0.5, 0) and its
    // extents are (0.5, 1, 0.5); the scale doubles x to 1 and the position moves the centre to x =
    // 10.
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 1.5f, 0.5f}});
    // The filter arrives after the renderer and after its bounds were read once, so the renderer
    // must not hold on to the earlier answer.
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(mesh);
    const Bounds bounds = renderer.Bounds();
    EXPECT_TRUE(Vector3(10, 0.5f, 0) == bounds.center);
    EXPECT_TRUE(Vector3(1, 1, 0.5f) == bounds.extents);
}

TEST_F(RendererTest, SpriteBoundsArePlacedByThePivotAndMirroredByFlips) {
    auto& object = GameObject::Create("Stain");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // 200 x 100 pixels at 100 per unit, pivoted at its bottom-left corner.
    renderer.SetSprite(std::make_shared<Platform::Sprite>("Spot", Platform::Rect{0, 0, 200, 100}, Platform::Vector2{0, 0}));
    EXPECT_TRUE(Platform::Vector2(2, 1) == renderer.Size());
    EXPECT_TRUE(Vector3(1, 0.5f, 0) == renderer.Bounds().center);
    // A flip mirrors around the pivot, not around the picture's middle. With the pivot in a corner
    // the whole sprite moves to the other side, from centre (1, 0.5) to (-1, -0.5), at the same
    // size.
    renderer.SetFlipX(true);
    renderer.SetFlipY(true);
    EXPECT_TRUE(Vector3(-1, -0.5f, 0) == renderer.Bounds().center);
    EXPECT_TRUE(Vector3(1, 0.5f, 0) == renderer.Bounds().extents);
}

TEST_F(RendererTest, ACopiedObjectSharesTheMaterialsButNotTheOwnCopies) {
    auto& original = GameObject::Create("Template");
    auto& renderer = original.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>("Paint"));
    renderer.SetSortingOrder(7);
    MaterialPropertyBlock block;
    block.SetFloat("_Fade", 0.25f);
    renderer.SetPropertyBlock(block);
    // Taken before the object is copied, so that the slot holds an own copy when Instantiate runs.
    auto own = renderer.GetMaterial();

    auto& copy = *GameObject::Instantiate(original).GetComponent<MeshRenderer>();
    EXPECT_EQ(7, copy.SortingOrder());
    EXPECT_TRUE(copy.HasPropertyBlock());
    EXPECT_EQ(own, copy.SharedMaterial()) << "shared until the copy asks for its own";
    // The new renderer does not count the material in its slot as its own, even though that is
    // already a copy, and makes another. Otherwise changes to one object would show on both.
    EXPECT_NE(own, copy.GetMaterial());
    EXPECT_EQ(own, renderer.GetMaterial());
}

TEST(Mesh, TextureChannelsAreCheckedAndReadabilityOnlyEverGoesAway) {
    Platform::Mesh mesh;
    mesh.SetUVs(0, std::vector<Platform::Vector2>{{0, 1}});
    ASSERT_EQ(1u, mesh.Uv().size()) << "channel 0 is the main one";
    EXPECT_TRUE(Platform::Vector2(0, 1) == mesh.Uv()[0]);
    // The dimension follows from the type of the vectors stored, 2 or 3, and is 0 for a channel
    // that was never filled.
    EXPECT_EQ(2, mesh.UVDimension(0));
    mesh.SetUVs(3, std::vector<Vector3>{{1, 2, 3}, {0, 0, 1}});
    ASSERT_EQ(2u, mesh.GetUVs(3).size());
    EXPECT_TRUE(Vector3(1, 2, 3) == mesh.GetUVs(3)[0]);
    EXPECT_EQ(3, mesh.UVDimension(3));
    EXPECT_EQ(0, mesh.UVDimension(7));
    // Channels run from 0 to 7: an empty one inside that range is no error, while an index outside
    // it throws.
    EXPECT_THROW(mesh.GetUVs(8), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(mesh.SetUVs(-1, std::vector<Vector3>{}), Platform::ArgumentOutOfRangeException);

    EXPECT_TRUE(mesh.IsReadable());
    mesh.UploadMeshData(false);
    EXPECT_TRUE(mesh.IsReadable());
    // Passing true gives up readability for good; the call with false after it must not bring it
    // back.
    mesh.UploadMeshData(true);
    mesh.UploadMeshData(false);
    EXPECT_FALSE(mesh.IsReadable());
}

TEST_F(RendererTest, ShadowsAreCastUntilSwitchedOffAndACopyKeepsTheSwitch) {
    auto& renderer = GameObject::Create("r").AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer.ShadowCasting());
    renderer.SetShadowCasting(false);
    auto& copy = GameObject::Instantiate(renderer.GetGameObject());
    EXPECT_FALSE(copy.GetComponent<MeshRenderer>()->ShadowCasting());
}

TEST_F(RendererTest, ALineKeepsItsPointsAndItsBoundsWidenByHalfItsWidth) {
    auto& line = GameObject::Create("line").AddComponent<Platform::LineRenderer>();
    line.GetTransform().SetPosition({5, 5, 5});
    EXPECT_EQ(Bounds({5, 5, 5}, Vector3::zero).center, line.Bounds().center);
    line.SetWidth(0.2f);
    line.SetPositions({{0, 0, 0}, {2, 0, 0}});
    // The object stands at (5, 5, 5), yet the centre is (1, 0, 0): the points are taken as world
    // positions and the transform is not applied.
    EXPECT_EQ(Vector3(1, 0, 0), line.Bounds().center);
    // Half the width, 0.1, is added on each side of every axis, so 2 grows to 2.2 and the flat
    // axes to 0.2.
    EXPECT_EQ(Vector3(2.2f, 0.2f, 0.2f), line.Bounds().size());
    // Raising the count appends points at the origin, which are set one by one afterwards.
    line.SetPositionCount(3);
    EXPECT_EQ(Vector3::zero, line.GetPosition(2));
    line.SetPosition(2, {1, 1, 1});
    EXPECT_EQ(Vector3(1, 1, 1), line.GetPosition(2));
    EXPECT_THROW(line.GetPosition(3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(line.SetPosition(-1, {}), Platform::ArgumentOutOfRangeException);
    // A negative count empties the line and does not throw, unlike a negative index.
    line.SetPositionCount(-1);
    EXPECT_EQ(0, line.PositionCount());
}

TEST_F(RendererTest, SubMeshesKeepTheBoundsOfTheVerticesTheirIndicesName) {
    Platform::Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
    // Plain triangles form a single sub-mesh over all indices, so its bounds match those of the
    // mesh.
    mesh.SetTriangles({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(1, mesh.SubMeshCount());
    EXPECT_EQ(mesh.Bounds().size(), mesh.GetSubMesh(0).bounds.size());
    // Each pair is a first index and a number of indices. The second triangle uses vertices 3 to 5
    // only, so its box runs from (5, 5, 5) to (6, 6, 5) with its centre at (5.5, 5.5, 5).
    mesh.SetSubMeshes({{0, 3}, {3, 3}});
    ASSERT_EQ(2, mesh.SubMeshCount());
    EXPECT_EQ(Vector3(0.5f, 0.5f, 0), mesh.GetSubMesh(0).bounds.center);
    EXPECT_EQ(Vector3(5.5f, 5.5f, 5), mesh.GetSubMesh(1).bounds.center);
    EXPECT_EQ(3, mesh.GetSubMesh(1).indexStart);
    EXPECT_THROW(mesh.GetSubMesh(2), Platform::ArgumentOutOfRangeException);
}

TEST_F(RendererTest, AMaterialIsOpaqueUnlessItsQueueIsSetAndACopyKeepsTheQueue) {
    Material material("glass");
    EXPECT_EQ(Material::GeometryQueue, material.RenderQueue());
    material.SetRenderQueue(3000);
    EXPECT_EQ(3000, Material(material).RenderQueue());
}

}  // namespace
