// Still meshes merged by material into the batcher's own mesh, in its own space.
#include "ui/kit/RuntimeStaticBatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Platform::GameObject;
using Platform::Material;
using Platform::Mesh;
using Platform::Vector3;
using Wendax::UI::RuntimeStaticBatcher;

// Builds small scenes of mesh sources for the batcher. The materials are shared objects, so
// sources handed the same pointer can end up in one sub-mesh.
class RuntimeStaticBatcherTest : public KitTests::KitTest {
protected:
    std::shared_ptr<Material> red = std::make_shared<Material>("red");
    std::shared_ptr<Material> blue = std::make_shared<Material>("blue");
    std::shared_ptr<Material> green = std::make_shared<Material>("green");

    // Makes a child with both a mesh filter and a renderer, the pair the batcher needs to count an
    // object as a source. The position is local to the parent, which matters when the root itself
    // is moved.
    GameObject& Source(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                       Vector3 position) {
        auto& object = parent.CreateChild(name);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<Platform::MeshFilter>().SetSharedMesh(std::move(mesh));
        object.AddComponent<Platform::MeshRenderer>().SetSharedMaterials(std::move(materials));
        return object;
    }
    // Copies the built-in mesh so that each source has one of its own and nothing done to it
    // reaches the shared quad.
    static std::shared_ptr<Mesh> Quad() { return std::make_shared<Mesh>(*Mesh::BuiltIn("Quad")); }
    /// Three quads side by side, one sub-mesh each.
    static std::shared_ptr<Mesh> ThreeParts() {
        auto mesh = std::make_shared<Mesh>("three parts");
        std::vector<Vector3> points;
        std::vector<int> triangles;
        for (int part = 0; part < 3; ++part) {
            // Parts stand two units apart, so their centres are at x = 0, 2 and 4 and no two parts
            // share a point.
            for (const auto& corner : Mesh::BuiltIn("Quad")->Vertices()) points.push_back(corner + Vector3(static_cast<float>(part) * 2, 0, 0));
            // Each quad adds four vertices, so a part's indices start at four times its number:
            // part 2 uses vertices 8 to 11.
            for (int index : Mesh::BuiltIn("Quad")->Triangles()) triangles.push_back(part * 4 + index);
        }
        mesh->SetVertices(points);
        mesh->SetTriangles(triangles);
        // Each pair is the first index and the index count, six for the two triangles of a quad.
        mesh->SetSubMeshes({{0, 6}, {6, 6}, {12, 6}});
        return mesh;
    }
    static const Mesh& BatchMesh(const RuntimeStaticBatcher& batcher) { return *batcher.GetComponent<Platform::MeshFilter>()->SharedMesh(); }
};

TEST_F(RuntimeStaticBatcherTest, MergesTheSourcesOneSubMeshPerMaterialAndSwitchesThemOff) {
    auto& root = GameObject::Create("Batch");
    // The offset root shows which space the vertices are in. Left in world space, the bounds
    // checked below would be 100 too far along x.
    root.GetTransform().SetPosition({100, 0, 0});
    auto& batcher = root.AddComponent<RuntimeStaticBatcher>();
    auto& sources = root.CreateChild("Sources");
    batcher.SetSourcesRoot(&sources);
    auto& a = Source(sources, "a", Quad(), {red}, {0, 0, 0});
    auto& b = Source(sources, "b", Quad(), {red}, {0, 3, 0});
    // Red was already met in a and b, so c adds only blue and green. Sub-meshes follow the order
    // in which materials first appear: red, blue, green.
    auto& c = Source(sources, "c", ThreeParts(), {blue, red, green}, {0, 0, 5});

    batcher.Batch();
    const auto& mesh = BatchMesh(batcher);
    EXPECT_EQ(mesh.Name(), "RuntimeStaticBatch");
    EXPECT_EQ(mesh.IndexFormat(), Platform::IndexFormat::UInt32);
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    EXPECT_EQ(batcher.GetComponent<Platform::MeshRenderer>()->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{red, blue, green}));
    EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 18) << "both quads and c's second part share red";
    EXPECT_EQ(mesh.GetSubMesh(1).indexCount, 6);
    EXPECT_EQ(mesh.GetSubMesh(2).indexCount, 6);
    // Four vertices each from a and b and twelve from c.
    EXPECT_EQ(mesh.Vertices().size(), 20u);
    // In the batcher's space: b's quad three up, c's last part four aside and five deep.
    EXPECT_TRUE(mesh.GetSubMesh(0).bounds.max() == Vector3(2.5f, 3.5f, 5)) << mesh.GetSubMesh(0).bounds.max().x;
    // The red maximum above mixes its sources: x is c's middle part at 2 plus half a quad, y is b
    // at 3 plus half a quad, and z is c's depth of 5.
    EXPECT_TRUE(mesh.GetSubMesh(2).bounds.center == Vector3(4, 0, 5));
    // A source left switched on would be drawn a second time on top of the merged mesh.
    for (auto* source : {&a, &b, &c}) EXPECT_FALSE(source->GetComponent<Platform::MeshRenderer>()->Enabled()) << source->Name();

    // Taken by value before the move, so it still holds the old place when the two centres are
    // compared.
    const Platform::Bounds before = batcher.GetComponent<Platform::MeshRenderer>()->Bounds();
    root.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(batcher.GetComponent<Platform::MeshRenderer>()->Bounds().center == before.center - Vector3(100, 0, 0))
        << "the merged geometry moves with the batcher";
}

TEST_F(RuntimeStaticBatcherTest, OneMaterialGivesOneSubMeshAndBatchingAgainReusesTheMesh) {
    auto& root = GameObject::Create("Batch");
    auto& batcher = root.AddComponent<RuntimeStaticBatcher>();
    batcher.SetOptimizeMesh(false);
    // The batcher's own object is the sources root here, so its filter lies within the searched
    // tree and has to be left out.
    batcher.SetSourcesRoot(&root);
    root.AddComponent<Platform::MeshFilter>();  // the batcher's own: never a source
    for (int i = 0; i < 4; ++i) Source(root, "quad", Quad(), {red}, {static_cast<float>(i), 0, 0});
    root.CreateChild("no renderer").AddComponent<Platform::MeshFilter>().SetSharedMesh(Quad());
    auto& inactive = Source(root, "inactive", Quad(), {red}, {});
    inactive.SetActive(false);

    // Collected before batching, while the renderers are still on. Only the four quads count: the
    // child without a renderer and the inactive one are passed over.
    const auto sources = batcher.CollectSources();
    EXPECT_EQ(sources.size(), 4u);
    batcher.Batch();
    const Mesh* first = &BatchMesh(batcher);
    EXPECT_EQ(first->SubMeshCount(), 1);
    EXPECT_EQ(first->Vertices().size(), 16u);

    // The first run switched these renderers off, so they are turned on again to give the second
    // run the same scene.
    for (const auto& source : sources) source.MeshRenderer->SetEnabled(true);
    batcher.Batch();
    EXPECT_EQ(&BatchMesh(batcher), first) << "the owned mesh is cleared and filled again";
    // Appending to the old contents would have given 32 vertices.
    EXPECT_EQ(first->Vertices().size(), 16u);
}

TEST_F(RuntimeStaticBatcherTest, AnUnreadableSourceIsSkippedWithAnErrorAndKeepsItsRenderer) {
    std::vector<std::string> errors;
    // The handle stays in a local for the whole test. It is declared after the vector it writes
    // to, so it is destroyed first.
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
    });
    auto& root = GameObject::Create("Batch");
    auto& batcher = root.AddComponent<RuntimeStaticBatcher>();
    batcher.SetSourcesRoot(&root);
    // A copy is sealed because the upload below makes the mesh unreadable for good, and the
    // built-in cube is shared.
    auto sealed = std::make_shared<Mesh>(*Mesh::BuiltIn("Cube"));
    sealed->SetName("M");
    sealed->UploadMeshData(true);
    auto& unreadable = Source(root, "sealed", sealed, {red}, {});
    Source(root, "open", Quad(), {red}, {});
    batcher.Batch();
    EXPECT_EQ(errors, std::vector<std::string>{"Not readable mesh: 'M'"});
    // Its geometry is not in the batch, so switching the renderer off would make the object
    // vanish.
    EXPECT_TRUE(unreadable.GetComponent<Platform::MeshRenderer>()->Enabled());
    EXPECT_EQ(BatchMesh(batcher).Vertices().size(), 4u);
}

TEST_F(RuntimeStaticBatcherTest, SeventyThousandVerticesMergeIntact) {
    // 16-bit indices would wrap past 65535 and join the far triangles to the first vertices.
    auto strip = std::make_shared<Mesh>("strip");
    strip->SetIndexFormat(Platform::IndexFormat::UInt32);
    std::vector<Vector3> points;
    std::vector<int> triangles;
    // With x equal to the index every point is unique, so comparing positions later is enough to
    // tell which vertex a triangle uses.
    for (int i = 0; i < 35000; ++i) points.emplace_back(static_cast<float>(i), static_cast<float>(i % 3), 0.0f);
    for (int i = 0; i + 2 < 35000; i += 1) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    strip->SetVertices(points);
    strip->SetTriangles(triangles);
    auto& root = GameObject::Create("Batch");
    auto& batcher = root.AddComponent<RuntimeStaticBatcher>();
    batcher.SetSourcesRoot(&root);
    Source(root, "left", strip, {red}, {0, 0, 0});
    // The same mesh goes in twice, giving 70000 vertices, and the depth of 10 tells the second
    // copy from the first.
    Source(root, "right", strip, {red}, {0, 0, 10});
    batcher.Batch();
    const auto& mesh = BatchMesh(batcher);
    ASSERT_EQ(mesh.Vertices().size(), 70000u);
    ASSERT_EQ(mesh.Triangles().size(), triangles.size() * 2);
    // Every merged triangle has the points of its source triangle, in either copy.
    for (std::size_t t = 0; t < mesh.Triangles().size(); t += 3) {
        // The remainder leads back to the source triangle. There are 34998 triangles, so 104994
        // indices per copy, and merged index 104994 maps to source index 0 at depth 10.
        const std::size_t sourceTriangle = t % triangles.size();
        const float depth = t < triangles.size() ? 0.0f : 10.0f;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3 expected = points[static_cast<std::size_t>(triangles[sourceTriangle + k])] + Vector3(0, 0, depth);
            if (!(mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[t + k])] == expected)) {
                ADD_FAILURE() << "triangle " << t / 3 << " corner " << k;
                // One failure is enough, as a wrong index format could otherwise report many
                // thousands of corners.
                return;
            }
        }
    }
}

}  // namespace
