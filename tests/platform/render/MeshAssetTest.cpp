// The meshes scene documents name: the built-in ones, mesh assets with their checks, and the
// skinned renderer's world bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetErrors.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Bounds;
using Platform::Vector3;

// Takes the characters without a terminating zero, as they would stand in a file.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(BuiltInMesh, CubeQuadAndPlaneHaveTheirSizesAndAreSharedAndOtherNamesFindNothing) {
    struct Case {
        const char* name;
        Bounds bounds;
        // Three indices are stored for each triangle, so the cube's 12 triangles make 36.
        std::size_t triangles;
    };
    const Case cases[] = {
        {"Cube", Bounds(Vector3::zero, {1, 1, 1}), 12},
        {"Quad", Bounds(Vector3::zero, {1, 1, 0}), 2},
        {"Plane", Bounds(Vector3::zero, {10, 0, 10}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = Platform::Mesh::BuiltIn(c.name);
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(c.name, mesh->Name());
        EXPECT_EQ(c.bounds, mesh->Bounds());
        EXPECT_EQ(c.triangles * 3, mesh->Triangles().size());
        // Compares pointers: every caller gets the same mesh, so code that wants to change one has
        // to copy it first.
        EXPECT_EQ(mesh, Platform::Mesh::BuiltIn(c.name)) << "one instance";
    }
    // Sphere is not among the built-in meshes, and names are matched with their case, so "cube"
    // finds nothing either.
    EXPECT_EQ(nullptr, Platform::Mesh::BuiltIn("Sphere"));
    EXPECT_EQ(nullptr, Platform::Mesh::BuiltIn("cube"));
}

TEST(MeshAsset, ReadsItsVerticesAndTrianglesAndRefusesATriangleOfNoVertex) {
    const Platform::MeshAsset mesh("shelf_board", Bytes(R"({"Vertices": [[0, 0, 0], [2, 0, 0], [0, 0, 1]], "Triangles": [0, 2, 1]})"));
    EXPECT_EQ("shelf_board", mesh.Mesh()->Name()) << "the key when the document has no name";
    // Bounds takes a centre and a full size. The points run from 0 to 2 in x and 0 to 1 in z,
    // which gives the centre (1, 0, 0.5) and the size (2, 0, 1).
    EXPECT_EQ(Bounds({1, 0, 0.5f}, {2, 0, 1}), mesh.Mesh()->Bounds());
    struct Case {
        const char* document;
        const char* message;
    };
    // An index has to lie from 0 to one less than the vertex count, so with one vertex both 3 and
    // -1 are refused. The last two cases fail earlier, on a field of the wrong kind and on JSON
    // that breaks off.
    const Case cases[] = {
        {R"({"Vertices": [[0, 0, 0]], "Triangles": [0, 0, 3]})", "The mesh 'bad' has a triangle with the vertex 3 of 1."},
        {R"({"Vertices": [[0, 0, 0]], "Triangles": [-1, 0, 0]})", "The mesh 'bad' has a triangle with the vertex -1 of 1."},
        {R"({"Vertices": "none"})", "The mesh 'bad' cannot be read: "},
        {R"({"Vertices": [[0, 0)", "The mesh 'bad' cannot be read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            Platform::MeshAsset("bad", Bytes(c.document));
            FAIL() << "no error";
        } catch (const Platform::Assets::AssetFormatException& error) {
            // Only the start is compared, since the reader's own account of the error follows the
            // colon.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
    }
}

TEST(MeshAsset, ABoxIsTheCubeStretchedToItsSizeAboutItsCentre) {
    // Half the height of 0.03 equals the centre's y of 0.015, so the plate stands on y = 0 and
    // reaches up to 0.03.
    const Platform::MeshAsset plate("plate", Bytes(R"({"Name": "plate_mesh", "Size": [0.2, 0.03, 0.2], "Center": [0, 0.015, 0]})"));
    const auto& mesh = *plate.Mesh();
    EXPECT_EQ("plate_mesh", mesh.Name());
    EXPECT_EQ(Bounds({0, 0.015f, 0}, {0.2f, 0.03f, 0.2f}), mesh.Bounds());
    const auto& cube = *Platform::Mesh::BuiltIn("Cube");
    EXPECT_EQ(cube.Triangles(), mesh.Triangles()) << "every face of the cube";
    // Stretching along the axes leaves the cube's normals as they are, because each of them
    // already lies on an axis.
    EXPECT_EQ(cube.Normals(), mesh.Normals());
    EXPECT_EQ(Bounds(Vector3::zero, {1, 2, 3}), Platform::MeshAsset("box", Bytes(R"({"Size": [1, 2, 3]})")).Mesh()->Bounds())
        << "about the origin without a centre";
    // Size and Center each need three numbers, and a document may describe a box or list its
    // vertices, but not both.
    for (const char* document : {R"({"Size": [1, 2]})", R"({"Size": [1, 2, 3], "Center": [0]})",
                                 R"({"Size": [1, 2, 3], "Vertices": [[0, 0, 0]]})"}) {
        SCOPED_TRACE(document);
        EXPECT_THROW(Platform::MeshAsset("bad", Bytes(document)), Platform::Assets::AssetFormatException);
    }
}

class SkinnedRendererTest : public TestSupport::FrameLoopTest {};

// The object's scale and position are applied to a local box: the one that was set, else the
// mesh's own.
TEST_F(SkinnedRendererTest, BoundsComeFromTheSetBoxElseTheMeshThroughTheTransform) {
    auto& object = Platform::GameObject::Create("cloth");
    object.GetTransform().SetPosition({1, 2, 3});
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& skin = object.AddComponent<Platform::SkinnedMeshRenderer>();
    // With nothing to measure, the bounds shrink to a box of no size at the object's position.
    EXPECT_EQ(Bounds({1, 2, 3}, Vector3::zero), skin.Bounds()) << "without a mesh or a box";
    skin.SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    EXPECT_EQ(Bounds({1, 2, 3}, {2, 2, 2}), skin.Bounds());
    skin.SetLocalBounds(Bounds({0, 1, 0}, {1, 2, 1}));
    // The set centre (0, 1, 0) is doubled to (0, 2, 0) and moved by (1, 2, 3) to (1, 4, 3); the
    // size (1, 2, 1) doubles to (2, 4, 2).
    EXPECT_EQ(Bounds({1, 4, 3}, {2, 4, 2}), skin.Bounds()) << "the set box wins";
}

}  // namespace
