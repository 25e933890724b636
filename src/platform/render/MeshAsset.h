#pragma once
// Meshes as assets of the asset store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform {

class Mesh;

/// The asset kind "Mesh": {"Name": "...", "Vertices": [[x, y, z], ...], "Triangles": [0, 1, 2, ...]},
/// or a box: {"Name": "...", "Size": [x, y, z], "Center": [x, y, z]} (the built-in cube stretched to
/// the size about the centre, the origin when left out); the name is the key's when left out.
/// AssetFormatException naming the key for a document of another shape, a box of other than three
/// sizes or with vertices too, or a triangle that names no vertex.
class MeshAsset final : public Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "Mesh";

    MeshAsset(std::string key, const std::vector<std::uint8_t>& bytes);
    const std::shared_ptr<Platform::Mesh>& Mesh() const { return _mesh; }

    /// Registers the kind with the asset store (once is enough; later calls do nothing).
    static void RegisterAssetType();

private:
    std::shared_ptr<Platform::Mesh> _mesh;
};

}  // namespace Platform
