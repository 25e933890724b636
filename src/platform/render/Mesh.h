#pragma once
// Triangle meshes: vertex data shared by the filters and colliders that use it.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {

class Mesh;

/// The width of a mesh's indices: 16 bits hold at most 65,535 vertices, 32 bits any count.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

/// One entry of Mesh::CombineMeshes: a sub-mesh of a mesh and the matrix it is placed by.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity;
};

/// Vertex data in the mesh's own space; shared by the filters that show it. Main thread.
class Mesh {
public:
    explicit Mesh(std::string name = "") : _name(std::move(name)) {}

    /// The engine's built-in meshes by name: "Cube" (1 x 1 x 1 about its centre), "Quad" (1 x 1 in
    /// its XY plane, facing -z) and "Plane" (10 x 10 in its XZ plane, facing +y); null for any other
    /// name. One instance per name, shared by every user: change a copy, never it.
    static std::shared_ptr<Mesh> BuiltIn(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    /// Recalculates the bounds. InvalidOperationException (the mesh unchanged) for more than
    /// 65,535 vertices under the 16-bit index format.
    void SetVertices(std::vector<Vector3> vertices);
    /// UInt16 unless set.
    Platform::IndexFormat IndexFormat() const { return _indexFormat; }
    /// InvalidOperationException (unchanged) for UInt16 while the mesh has more than 65,535 vertices.
    void SetIndexFormat(Platform::IndexFormat format);
    static constexpr std::size_t MaxUInt16Vertices = 65535;
    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) { _normals = std::move(normals); }
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    /// Texture channel 0, two components.
    std::vector<Vector2> Uv() const;
    void SetUv(std::vector<Vector2> uv) { SetUVs(0, std::move(uv)); }
    static constexpr int TextureChannels = 8;
    /// Texture channel `channel` in [0, TextureChannels), with up to three components (a channel
    /// set from two reads 0 in z); ArgumentOutOfRangeException outside the range.
    const std::vector<Vector3>& GetUVs(int channel) const;
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, std::vector<Vector3> uvs);
    /// Exchange the vertex list (bounds recalculated), the triangles, the colours or texture channel 0 (two
    /// components: z stays 0) with the caller's: a mesh rebuilt every frame hands its previous
    /// arrays back to be filled again instead of allocating new ones.
    void SwapVertices(std::vector<Vector3>& vertices);
    void SwapTriangles(std::vector<int>& triangles) { _triangles.swap(triangles); }
    void SwapColors(std::vector<Color>& colors) { _colors.swap(colors); }
    void SwapUv(std::vector<Vector3>& uv);
    /// 2 or 3 as last set, 0 for an empty channel.
    int UVDimension(int channel) const;
    /// Whether scripts may still read the vertex data; a mesh handed to the device for good is not.
    bool IsReadable() const { return _isReadable; }
    void UploadMeshData(bool markNoLongerReadable) { _isReadable = _isReadable && !markNoLongerReadable; }
    /// Of the vertices (empty bounds for none).
    const Platform::Bounds& Bounds() const { return _bounds; }

    /// A run of the triangle list drawn with one material slot, with the bounds of its vertices.
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
        Platform::Bounds bounds;
    };
    /// One sub-mesh over all triangles unless set otherwise.
    int SubMeshCount() const { return _subMeshes.empty() ? 1 : static_cast<int>(_subMeshes.size()); }
    /// ArgumentOutOfRangeException outside [0, SubMeshCount()).
    SubMesh GetSubMesh(int index) const;
    /// Each run's bounds are computed from the vertices its indices name (indices outside the
    /// vertex list are skipped).
    void SetSubMeshes(const std::vector<std::pair<int, int>>& runs);

    /// Empties the vertex data, triangles and sub-meshes; the name, index format and readability stay.
    void Clear();
    /// Replaces the mesh with the entries' sub-meshes put together: with useMatrices each entry's
    /// points through its matrix (normals through its inverse transpose, renormalised); with
    /// mergeSubMeshes one sub-mesh of all, else one per entry in order. Each entry brings the
    /// vertices its sub-mesh's triangles use, in their order. A channel (normals, colours, a
    /// texture channel) some entries lack is filled with zeros for them (white for colours).
    /// Null entries and entries without the sub-mesh are skipped. InvalidOperationException (the
    /// mesh unchanged) for an entry whose mesh is not readable or is this mesh, and for more
    /// vertices than the index format holds.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);
    /// Reorders the vertices in the order the triangles first use them (unused ones last, in their
    /// order), for the vertex cache; every triangle keeps its points and sub-meshes their runs.
    void Optimize();

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<int> _triangles;
    std::vector<Color> _colors;
    struct Channel {
        std::vector<Vector3> values;
        int dimension = 0;
    };
    std::array<Channel, TextureChannels> _uv;
    bool _isReadable = true;
    Platform::IndexFormat _indexFormat = Platform::IndexFormat::UInt16;
    void RecalculateVertexBounds();
    Platform::Bounds _bounds;
    std::vector<SubMesh> _subMeshes;
};

}  // namespace Platform
