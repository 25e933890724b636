/*
 * Turns a mesh document into a Mesh while the asset is being constructed, either by stretching the
 * built-in cube or by taking the listed vertices and triangles. A non-empty Size selects the box
 * path, which returns early; otherwise the indices are checked before any data moves into the
 * mesh. A document that breaks a rule throws, so no asset comes into being.
 */
#include "platform/render/MeshAsset.h"

#include "platform/assets/RecordDocument.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneFields.h"

namespace Platform {

namespace {

/// The document's members, read through their codecs.
struct MeshDocument {
    std::string Name;
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;
    /// A box instead of vertices: the built-in cube stretched to `Size` about `Center`.
    std::vector<float> Center;
    std::vector<float> Size;

    static void Describe(Members<MeshDocument>& m) {
        m.Field("Name", &MeshDocument::Name)
            .Field("Vertices", &MeshDocument::Vertices)
            .Field("Triangles", &MeshDocument::Triangles)
            .Field("Center", &MeshDocument::Center)
            .Field("Size", &MeshDocument::Size);
    }
};

// Falls back for any length but three, so the caller must refuse wrong lengths first; here only a
// missing centre reaches the fallback.
Vector3 Triple(const std::vector<float>& values, Vector3 otherwise) {
    return values.size() == 3 ? Vector3{values[0], values[1], values[2]} : otherwise;
}

}  // namespace

MeshAsset::MeshAsset(std::string key, const std::vector<std::uint8_t>& bytes) : Asset(key, AssetTypeName) {
    MeshDocument document = Assets::ReadRecordDocument<MeshDocument>(bytes, "The mesh '" + Key() + "'");
    _mesh = std::make_shared<Platform::Mesh>(document.Name.empty() ? Key() : document.Name);
    if (!document.Size.empty()) {
        if (document.Size.size() != 3 || !(document.Center.empty() || document.Center.size() == 3) || !document.Vertices.empty())
            throw Assets::AssetFormatException("The mesh '" + Key() + "' has a box of other than three sizes (and centre), or vertices too.");
        const Vector3 size = Triple(document.Size, Vector3::one), center = Triple(document.Center, Vector3::zero);
        // The reference outlives the temporary pointer because BuiltIn keeps the cube in a static;
        // its data is copied, never changed.
        const auto& cube = *Platform::Mesh::BuiltIn("Cube");
        std::vector<Vector3> vertices;
        // With size (2, 4, 6) and centre (1, 0, 0), the corner (0.5, -0.5, -0.5) lands at (2, -2,
        // -3).
        for (const Vector3& corner : cube.Vertices()) vertices.push_back(center + Vector3::Scale(corner, size));
        _mesh->SetVertices(std::move(vertices));
        _mesh->SetNormals(cube.Normals());
        _mesh->SetTriangles(cube.Triangles());
        return;
    }
    // Runs before the vertices are moved out, while their count is still known; with 3 vertices,
    // index 3 is refused.
    for (int index : document.Triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= document.Vertices.size())
            throw Assets::AssetFormatException("The mesh '" + Key() + "' has a triangle with the vertex " + std::to_string(index) + " of " +
                                       std::to_string(document.Vertices.size()) + ".");
    // Content meshes of any size: the 16-bit format refuses more than 65535 vertices.
    if (document.Vertices.size() > Platform::Mesh::MaxUInt16Vertices) _mesh->SetIndexFormat(IndexFormat::UInt32);
    _mesh->SetVertices(std::move(document.Vertices));
    _mesh->SetTriangles(std::move(document.Triangles));
}

void MeshAsset::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<MeshAsset>(AssetTypeName); }

}  // namespace Platform
