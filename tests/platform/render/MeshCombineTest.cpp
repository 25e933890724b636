// Index formats, meshes combined through matrices into one or several sub-meshes, and the
// vertex reordering that keeps every triangle.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace {

using Platform::CombineInstance;
using Platform::IndexFormat;
using Platform::Matrix4x4;
using Platform::Mesh;
using Platform::Quaternion;
using Platform::Vector3;

// Builds a row of points along x, where vertex i stands at x = i, so a position tells which vertex
// it was. Each three points in a row form one triangle.
std::shared_ptr<Mesh> Grid(int vertices, const char* name = "grid") {
    auto mesh = std::make_shared<Mesh>(name);
    // Has to come before SetVertices, which throws for more than 65535 vertices under 16-bit
    // indices.
    mesh->SetIndexFormat(vertices > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    std::vector<Vector3> points;
    std::vector<int> triangles;
    for (int i = 0; i < vertices; ++i) points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    // Stops while three vertices are left, so one or two over at the end belong to no triangle.
    for (int i = 0; i + 2 < vertices; i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetVertices(points);
    mesh->SetTriangles(triangles);
    return mesh;
}

/// The points of every triangle of one sub-mesh, in order.
std::vector<Vector3> Corners(const Mesh& mesh, int subMesh) {
    // The run counts positions in the mesh's triangle list, not vertices. Following the indices to
    // points lets meshes be compared even when their vertices are numbered differently.
    const auto run = mesh.GetSubMesh(subMesh);
    std::vector<Vector3> corners;
    for (int i = run.indexStart; i < run.indexStart + run.indexCount; ++i)
        corners.push_back(mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[static_cast<std::size_t>(i)])]);
    return corners;
}

TEST(MeshIndexFormat, SixteenBitsRefuseMoreThan65535Vertices) {
    Mesh mesh("big");
    EXPECT_EQ(mesh.IndexFormat(), IndexFormat::UInt16);
    // 65535 vertices is the most that 16 bits accept; one more is refused.
    mesh.SetVertices(std::vector<Vector3>(65535));
    EXPECT_THROW(mesh.SetVertices(std::vector<Vector3>(65536)), Platform::InvalidOperationException);
    EXPECT_EQ(mesh.Vertices().size(), 65535u) << "the refused vertices are not taken";
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(std::vector<Vector3>(70000));
    // The limit is checked from this side too: with 70000 vertices in place, going back to 16 bits
    // is refused and the format stays as it was.
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), Platform::InvalidOperationException);
    EXPECT_EQ(mesh.IndexFormat(), IndexFormat::UInt32);
}

TEST(MeshCombine, PlacesEachEntryByItsMatrixIntoOneOrSeveralSubMeshes) {
    // A copy, because BuiltIn hands the same quad to every caller.
    auto quad = std::make_shared<Mesh>(*Mesh::BuiltIn("Quad"));
    // The quad's first corner (-0.5, -0.5, 0) doubles to (-1, -1, 0) and moves to (9, -1, 0).
    const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::identity, Vector3::one * 2.0f);
    // Half a turn about y takes the same corner to (0.5, -0.5, 0), and the shift lifts it to (0.5,
    // 4.5, 0). The normal turns from back to forward.
    const Matrix4x4 turned = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 180, 0), Vector3::one);
    const std::vector<CombineInstance> entries{{quad, 0, moved}, {quad, 0, turned}};

    Mesh merged("merged");
    // The first flag merges the entries into one sub-mesh, the second applies their matrices. Two
    // quads give 8 vertices and 12 indices, with the second quad starting at vertex 4.
    merged.CombineMeshes(entries, true, true);
    ASSERT_EQ(merged.Vertices().size(), 8u);
    EXPECT_EQ(merged.SubMeshCount(), 1);
    EXPECT_EQ(merged.GetSubMesh(0).indexCount, 12);
    EXPECT_TRUE(merged.Vertices()[0] == Vector3(9, -1, 0));
    EXPECT_TRUE(merged.Vertices()[4] == Vector3(0.5f, 4.5f, 0));
    EXPECT_TRUE(merged.Normals()[0] == Vector3::back);
    EXPECT_TRUE(merged.Normals()[4] == Vector3::forward) << "normals turn with the entry, unscaled";

    Mesh separate("separate");
    separate.CombineMeshes(entries, false, false);
    ASSERT_EQ(separate.SubMeshCount(), 2);
    EXPECT_EQ(Corners(separate, 0), Corners(*quad, 0)) << "without matrices the points stay";
    EXPECT_EQ(Corners(separate, 1), Corners(*quad, 0));
    // The second sub-mesh's run begins after the six indices of the first quad.
    EXPECT_EQ(separate.GetSubMesh(1).indexStart, 6);
}

TEST(MeshCombine, AnEntryBringsOnlyItsSubMeshAndChannelsOthersLackAreFilled) {
    auto twoParts = std::make_shared<Mesh>("two parts");
    twoParts->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
    twoParts->SetTriangles({0, 1, 2, 3, 4, 5});
    // Each pair is the start and the length of a run in the triangle list, so the second part owns
    // indices 3 to 5.
    twoParts->SetSubMeshes({{0, 3}, {3, 3}});
    twoParts->SetColors(std::vector<Platform::Color>(6, Platform::Color::red));
    auto plain = Grid(3, "plain");
    Mesh combined("combined");
    // The third entry asks for a sub-mesh that plain does not have and the fourth has no mesh;
    // both are passed over without an error.
    combined.CombineMeshes({{twoParts, 1, Matrix4x4::identity}, {plain, 0, Matrix4x4::identity}, {plain, 3, Matrix4x4::identity}, {nullptr, 0, {}}});
    ASSERT_EQ(combined.Vertices().size(), 6u) << "the second part's three and the plain three; a missing sub-mesh brings nothing";
    EXPECT_TRUE(combined.Vertices()[0] == Vector3(5, 5, 5));
    // Indices are renumbered for the new mesh: the part's 3, 4, 5 become 0, 1, 2, and the plain
    // mesh's 0, 1, 2 become 3, 4, 5.
    EXPECT_EQ(combined.Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(combined.Colors().size(), 6u);
    EXPECT_TRUE(combined.Colors()[0] == Platform::Color::red);
    // The plain mesh has no colours, but one source does, so its vertices are filled with white to
    // keep one colour per vertex.
    EXPECT_TRUE(combined.Colors()[3] == Platform::Color::white);
}

TEST(MeshCombine, RefusesUnreadableSourcesItselfAndTooManyVerticesLeavingTheMeshAsItWas) {
    auto hidden = Grid(3, "hidden");
    // Passing true gives up the readable copy, after which the mesh can no longer serve as a
    // source.
    hidden->UploadMeshData(true);
    // One grid of 39999 vertices fits 16-bit indices, but two together do not.
    auto big = Grid(39999);
    auto output = std::make_shared<Mesh>("output");
    output->SetVertices({{1, 2, 3}});
    try {
        output->CombineMeshes({{hidden, 0, Matrix4x4::identity}});
        ADD_FAILURE() << "an unreadable mesh was combined";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Not readable mesh: 'hidden'");
    }
    // A mesh may not be a source of its own result.
    EXPECT_THROW(output->CombineMeshes({{output, 0, Matrix4x4::identity}}), Platform::InvalidOperationException);
    EXPECT_THROW(output->CombineMeshes({{big, 0, Matrix4x4::identity}, {big, 0, Matrix4x4::identity}}), Platform::InvalidOperationException)
        << "79,998 vertices under 16-bit indices";
    // The one vertex set at the start outlived all three refusals, so a failed combine leaves the
    // output unchanged.
    EXPECT_EQ(output->Vertices().size(), 1u);
    output->SetIndexFormat(IndexFormat::UInt32);
    output->CombineMeshes({{big, 0, Matrix4x4::identity}, {big, 0, Matrix4x4::identity}});
    EXPECT_EQ(output->Vertices().size(), 79998u);
    // The second grid's last vertex is 39998, shifted by the 39999 vertices of the first: 39998 +
    // 39999 = 79997.
    EXPECT_EQ(output->Triangles().back(), 79997) << "the last triangle indexes past 65535";
    EXPECT_TRUE(output->Vertices()[79997] == Vector3(39998, 0, 0));
}

TEST(MeshOptimize, ReordersVerticesByFirstUseAndKeepsEveryTriangle) {
    Mesh mesh("shuffled");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    mesh.SetNormals({Vector3::up, Vector3::down, Vector3::left, Vector3::right, Vector3::forward});
    mesh.SetUv({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // The vertices are first used in the order 3, 1, 4, 0, so they become 0, 1, 2, 3 and the
    // unused 2 becomes 4. That turns the list into 0, 1, 2, 2, 1, 3.
    mesh.SetTriangles({3, 1, 4, 4, 1, 0});
    // Taken as points and not as indices, since the indices are meant to change while the
    // triangles stay in place.
    const auto before = Corners(mesh, 0);
    mesh.Optimize();
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(Corners(mesh, 0), before);
    EXPECT_TRUE(mesh.Vertices()[4] == Vector3(2, 0, 0)) << "the unused vertex goes last";
    // Normals and texture coordinates move along with their vertex: the new vertex 0 carries what
    // the old vertex 3 had.
    EXPECT_TRUE(mesh.Normals()[0] == Vector3::right);
    EXPECT_TRUE(mesh.Uv()[0] == Platform::Vector2(3, 3));
}

TEST(MatrixInverse, UndoesAnAffineMatrixAndIsZeroForASingularOne) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    const Vector3 point{5, -6, 7};
    // There and back gives the point again only up to rounding, hence the tolerance in the checks
    // below.
    const Vector3 back = m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(point));
    EXPECT_NEAR(back.x, point.x, 1e-4f);
    EXPECT_NEAR(back.y, point.y, 1e-4f);
    EXPECT_NEAR(back.z, point.z, 1e-4f);
    // A scale of 0 in y flattens all heights, which cannot be undone. The inverse is then all
    // zeros, its translation too, so the point lands on the origin.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, {1, 0, 1});
    EXPECT_TRUE(flat.Inverse().MultiplyPoint3x4(point) == Vector3::zero);
}

}  // namespace
