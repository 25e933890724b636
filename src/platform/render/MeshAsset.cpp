#include "platform/render/MeshAsset.h"

#include "platform/assets/AssetErrors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"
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
    MeshDocument document;
    try {
        const auto json = JsonValue::parse(bytes.begin(), bytes.end());
        ReadContext ctx(DataFormat::Text);
        RecordDescriptor<MeshDocument>::Get().Read(json, document, ctx);
    } catch (const std::exception& error) {
        throw Assets::AssetFormatException("The mesh '" + Key() + "' cannot be read: " + error.what());
    }
    for (int index : document.Triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= document.Vertices.size())
            throw Assets::AssetFormatException("The mesh '" + Key() + "' has a triangle with the vertex " + std::to_string(index) + " of " +
                                       std::to_string(document.Vertices.size()) + ".");
    _mesh = std::make_shared<Platform::Mesh>(document.Name.empty() ? Key() : document.Name);
    _mesh->SetVertices(std::move(document.Vertices));
    _mesh->SetTriangles(std::move(document.Triangles));
}

void MeshAsset::RegisterAssetType() {
    static const bool registered = [] {
        Assets::AssetTypes::Register(AssetTypeName, [](const std::string& key, std::vector<std::uint8_t> bytes) {
            return std::make_shared<MeshAsset>(key, bytes);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform
