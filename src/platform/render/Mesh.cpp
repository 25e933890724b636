/*
 * Holds a mesh's vertex data, keeps its bounds in step with the vertices, describes its triangle
 * list as sub-meshes and builds the shared built-in shapes. Both ways of replacing the vertices
 * end in the same bounds pass, but a sub-mesh's bounds are computed once, in SetSubMeshes, from
 * the vertices and triangles held at that moment. Vertices and triangles therefore have to be in
 * place before the sub-meshes are set. Texture channels store three components whatever was given,
 * with a separate dimension recording how many count.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Errors.h"

namespace Platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Tested before the move, so a refused list leaves vertices and bounds as they were; 65535
    // vertices pass, 65536 throw.
    if (_indexFormat == Platform::IndexFormat::UInt16 && vertices.size() > MaxUInt16Vertices)
        throw InvalidOperationException("Mesh '" + _name + "' cannot take " + std::to_string(vertices.size()) +
                                        " vertices: the 16-bit index format holds at most 65535.");
    _vertices = std::move(vertices);
    RecalculateVertexBounds();
}

void Mesh::SwapVertices(std::vector<Vector3>& vertices) {
    _vertices.swap(vertices);
    RecalculateVertexBounds();
}

void Mesh::RecalculateVertexBounds() {
    _bounds = {};
    if (_vertices.empty()) return;
    // One pass over the corners in two interleaved runs, whose minimums and maximums do not wait
    // on each other; growing a centre-and-extents box per vertex would cost a conversion each.
    const std::size_t count = _vertices.size();
    const Vector3* v = _vertices.data();
    float loX = v[0].x, loY = v[0].y, loZ = v[0].z, hiX = loX, hiY = loY, hiZ = loZ;
    // Both runs start from vertex 0, so a run that gets no further vertex still holds a real
    // corner and cannot distort the final merge.
    float loX2 = loX, loY2 = loY, loZ2 = loZ, hiX2 = loX, hiY2 = loY, hiZ2 = loZ;
    std::size_t i = 1;
    // Vertex 0 is already counted, so pairs start at 1: with 4 vertices the loop takes 1 and 2,
    // and the step after it takes 3. With 5 it takes (1, 2) and (3, 4) and nothing is left over.
    for (; i + 2 <= count; i += 2) {
        loX = std::min(loX, v[i].x), loY = std::min(loY, v[i].y), loZ = std::min(loZ, v[i].z);
        hiX = std::max(hiX, v[i].x), hiY = std::max(hiY, v[i].y), hiZ = std::max(hiZ, v[i].z);
        loX2 = std::min(loX2, v[i + 1].x), loY2 = std::min(loY2, v[i + 1].y), loZ2 = std::min(loZ2, v[i + 1].z);
        hiX2 = std::max(hiX2, v[i + 1].x), hiY2 = std::max(hiY2, v[i + 1].y), hiZ2 = std::max(hiZ2, v[i + 1].z);
    }
    if (i < count) {
        loX = std::min(loX, v[i].x), loY = std::min(loY, v[i].y), loZ = std::min(loZ, v[i].z);
        hiX = std::max(hiX, v[i].x), hiY = std::max(hiY, v[i].y), hiZ = std::max(hiZ, v[i].z);
    }
    _bounds.SetMinMax({std::min(loX, loX2), std::min(loY, loY2), std::min(loZ, loZ2)},
                      {std::max(hiX, hiX2), std::max(hiY, hiY2), std::max(hiZ, hiZ2)});
}

void Mesh::SwapUv(std::vector<Vector3>& uv) {
    auto& slot = _uv[0];
    slot.values.swap(uv);
    // The swapped-in values are taken as two-component whatever their z; the dimension must follow
    // the swap because it depends on what the slot now holds.
    slot.dimension = slot.values.empty() ? 0 : 2;
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    if (index < 0 || index >= SubMeshCount())
        throw ArgumentOutOfRangeException("index", "Sub-mesh " + std::to_string(index) + " is not in [0, " + std::to_string(SubMeshCount()) + ").");
    // With no explicit sub-meshes, index 0 is made up on the spot from the current triangles and
    // bounds, so it follows later changes to either, unlike the stored entries.
    if (_subMeshes.empty()) return {0, static_cast<int>(_triangles.size()), _bounds};
    return _subMeshes[static_cast<std::size_t>(index)];
}

void Mesh::SetSubMeshes(const std::vector<std::pair<int, int>>& runs) {
    _subMeshes.clear();
    for (const auto& [start, count] : runs) {
        SubMesh sub{start, count, {}};
        bool any = false;
        // Clamps only the walk to the triangle list; the stored start and count stay as the caller
        // gave them.
        for (int i = std::max(start, 0); i < start + count && i < static_cast<int>(_triangles.size()); ++i) {
            const int vertex = _triangles[static_cast<std::size_t>(i)];
            if (vertex < 0 || vertex >= static_cast<int>(_vertices.size())) continue;
            const Vector3& point = _vertices[static_cast<std::size_t>(vertex)];
            // The first usable point replaces the default box, which would otherwise count as part
            // of the run; a run without usable points keeps the default box.
            if (!any) sub.bounds = Platform::Bounds(point, Vector3::zero);
            sub.bounds.Encapsulate(point);
            any = true;
        }
        _subMeshes.push_back(sub);
    }
}

namespace {

void CheckChannel(int channel) {
    if (channel < 0 || channel >= Mesh::TextureChannels)
        throw ArgumentOutOfRangeException("channel", "Texture channel " + std::to_string(channel) + " is not in [0, 8).");
}

}  // namespace

// Builds a new list on each call, dropping z; GetUVs returns the stored list by reference instead.
std::vector<Vector2> Mesh::Uv() const {
    std::vector<Vector2> uv;
    uv.reserve(_uv[0].values.size());
    for (const auto& v : _uv[0].values) uv.emplace_back(v.x, v.y);
    return uv;
}

const std::vector<Vector3>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return _uv[static_cast<std::size_t>(channel)].values;
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    std::vector<Vector3> values;
    values.reserve(uvs.size());
    for (const auto& uv : uvs) values.emplace_back(uv.x, uv.y, 0.0f);
    SetUVs(channel, std::move(values));
    // Has to come after the call, which records dimension 3 for any non-empty list; the call has
    // also range-checked the channel by now.
    _uv[static_cast<std::size_t>(channel)].dimension = uvs.empty() ? 0 : 2;
}

void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) {
    CheckChannel(channel);
    auto& slot = _uv[static_cast<std::size_t>(channel)];
    // Read before the move below, which empties uvs.
    slot.dimension = uvs.empty() ? 0 : 3;
    slot.values = std::move(uvs);
}

int Mesh::UVDimension(int channel) const {
    CheckChannel(channel);
    return _uv[static_cast<std::size_t>(channel)].dimension;
}

}  // namespace Platform

namespace Platform {

namespace {

std::shared_ptr<Mesh> MakeMesh(const char* name, std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<int> triangles) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> MakeCube() {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    // Four corners per face, so that each face keeps its own normal.
    const Vector3 axes[] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * side;
            // The other two axes in cyclic order: for the z face (axis 2) u runs along x and v
            // along y, each half a unit long.
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
            const int first = static_cast<int>(vertices.size());
            // For axis 0 and side 1 these are (0.5, -0.5, -0.5), (0.5, 0.5, -0.5), (0.5, 0.5, 0.5)
            // and (0.5, -0.5, 0.5). Six faces give 24 vertices and 36 indices.
            for (const Vector3 corner : {normal * 0.5f - u - v, normal * 0.5f + u - v, normal * 0.5f + u + v, normal * 0.5f - u + v}) {
                vertices.push_back(corner);
                normals.push_back(normal);
            }
            // Wound so that each face turns its front outwards.
            static constexpr std::array<int, 6> front{0, 2, 1, 0, 3, 2}, back{0, 1, 2, 0, 2, 3};
            for (int i : side > 0 ? front : back) triangles.push_back(first + i);
        }
    return MakeMesh("Cube", std::move(vertices), std::move(normals), std::move(triangles));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::BuiltIn(std::string_view name) {
    // The first call builds all three shapes, whichever name is asked for; the statics then keep
    // them alive until the program ends, so references into them outlast the returned pointer.
    static const auto cube = MakeCube();
    static const auto quad = MakeMesh("Quad", {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                                      std::vector<Vector3>(4, Vector3::back), {0, 2, 1, 0, 3, 2});
    static const auto plane = MakeMesh("Plane", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, std::vector<Vector3>(4, Vector3::up),
                                       {0, 2, 1, 0, 3, 2});
    if (name == "Cube") return cube;
    if (name == "Quad") return quad;
    if (name == "Plane") return plane;
    return nullptr;
}

}  // namespace Platform
