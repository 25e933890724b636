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

    static void Describe(Members<MeshDocument>& m) {
        m.Field("Name", &MeshDocument::Name).Field("Vertices", &MeshDocument::Vertices).Field("Triangles", &MeshDocument::Triangles);
    }
};

}  // namespace

MeshAsset::MeshAsset(std::string key, const std::vector<std::uint8_t>& bytes) : Asset(key, AssetTypeName) {
    MeshDocument document = Assets::ReadRecordDocument<MeshDocument>(bytes, "The mesh '" + Key() + "'");
    for (int index : document.Triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= document.Vertices.size())
            throw Assets::AssetFormatException("The mesh '" + Key() + "' has a triangle with the vertex " + std::to_string(index) + " of " +
                                       std::to_string(document.Vertices.size()) + ".");
    _mesh = std::make_shared<Platform::Mesh>(document.Name.empty() ? Key() : document.Name);
    _mesh->SetVertices(std::move(document.Vertices));
    _mesh->SetTriangles(std::move(document.Triangles));
}

void MeshAsset::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<MeshAsset>(AssetTypeName); }

}  // namespace Platform
