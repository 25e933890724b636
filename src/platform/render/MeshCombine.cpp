// Mesh index formats, combining meshes and reordering their vertices.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/render/Mesh.h"

namespace Platform {

void Mesh::SetIndexFormat(Platform::IndexFormat format) {
    // Only narrowing can fail; switching to 32 bits is accepted at any size.
    if (format == Platform::IndexFormat::UInt16 && _vertices.size() > MaxUInt16Vertices)
        throw InvalidOperationException("Mesh '" + _name + "' has " + std::to_string(_vertices.size()) +
                                        " vertices: the 16-bit index format holds at most 65535.");
    _indexFormat = format;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _triangles.clear();
    _colors.clear();
    // Resets the dimension along with the values, so a cleared channel reports 0.
    for (auto& channel : _uv) channel = {};
    _bounds = {};
    _subMeshes.clear();
}

namespace {

/// The normal matrix: the inverse transpose of the upper 3x3.
Vector3 TransformNormal(const Matrix4x4& inverse, Vector3 n) {
    const Vector3 turned{inverse(0, 0) * n.x + inverse(1, 0) * n.y + inverse(2, 0) * n.z,
                         inverse(0, 1) * n.x + inverse(1, 1) * n.y + inverse(2, 1) * n.z,
                         inverse(0, 2) * n.x + inverse(1, 2) * n.y + inverse(2, 2) * n.z};
    const float length = turned.Magnitude();
    // A zero normal, such as the filler for an entry without normals, stays zero instead of being
    // divided by zero.
    return length > 1e-12f ? turned / length : Vector3::zero;
}

}  // namespace

// Works in two passes over the entries: the first checks them and finds which channels the result
// needs, the second appends to local lists. The mesh itself is touched only after the last check
// that throws here, which is what leaves it unchanged on a refusal.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::array<Channel, TextureChannels> uv;
    std::vector<std::pair<int, int>> runs;
    bool anyNormals = false, anyColors = false;
    for (const auto& entry : combine) {
        if (!entry.mesh) continue;
        const Mesh& source = *entry.mesh;
        if (&source == this) throw InvalidOperationException("Mesh '" + _name + "' cannot be combined into itself.");
        if (!source.IsReadable()) throw InvalidOperationException("Not readable mesh: '" + source.Name() + "'");
        anyNormals = anyNormals || !source._normals.empty();
        anyColors = anyColors || !source._colors.empty();
        // The widest dimension among the sources wins: a channel with two components in one mesh
        // and three in another comes out with three.
        for (std::size_t c = 0; c < uv.size(); ++c)
            if (!source._uv[c].values.empty() && source._uv[c].dimension > uv[c].dimension) uv[c].dimension = source._uv[c].dimension;
    }
    for (const auto& entry : combine) {
        if (!entry.mesh || entry.subMeshIndex < 0 || entry.subMeshIndex >= entry.mesh->SubMeshCount()) continue;
        const Mesh& source = *entry.mesh;
        const SubMesh run = source.GetSubMesh(entry.subMeshIndex);
        const int sourceCount = static_cast<int>(source._vertices.size());
        const int first = static_cast<int>(vertices.size());
        // Marks where this entry's indices begin in the joint list, so its run can be recorded at
        // the end of the pass.
        const int triangleStart = static_cast<int>(triangles.size());
        // The vertices the run's whole triangles use, kept in their order.
        std::vector<int> remap(static_cast<std::size_t>(sourceCount), -1);
        std::vector<int> kept;
        const int end = std::min(run.indexStart + run.indexCount, static_cast<int>(source._triangles.size()));
        // Steps by whole triangles and drops a remainder: a run of 7 indices starting at 0 yields
        // triangles at 0 and 3. One bad index drops its whole triangle, keeping the output in
        // threes.
        for (int i = std::max(run.indexStart, 0); i + 2 < end; i += 3) {
            const int a = source._triangles[static_cast<std::size_t>(i)], b = source._triangles[static_cast<std::size_t>(i + 1)],
                      c = source._triangles[static_cast<std::size_t>(i + 2)];
            if (a < 0 || b < 0 || c < 0 || a >= sourceCount || b >= sourceCount || c >= sourceCount) continue;
            // During this loop 0 means only "used" and -1 "unused"; the real new indices are given
            // out afterwards.
            for (int v : {a, b, c}) remap[static_cast<std::size_t>(v)] = 0;
            kept.insert(kept.end(), {a, b, c});
        }
        // Numbers the used vertices upwards from those already gathered. With first at 10 and a
        // single triangle (4, 1, 2), vertices 1, 2 and 4 become 10, 11 and 12, and the triangle is
        // written as (12, 10, 11).
        int next = first;
        for (int v = 0; v < sourceCount; ++v)
            if (remap[static_cast<std::size_t>(v)] == 0) remap[static_cast<std::size_t>(v)] = next++;
        const Matrix4x4 inverse = useMatrices ? entry.transform.Inverse() : Matrix4x4::identity;
        // Visits vertices in the same ascending order as the numbering above, so each lands at its
        // new index. Each channel in use gets one value per vertex, real or filler, to stay
        // aligned.
        for (int v = 0; v < sourceCount; ++v) {
            if (remap[static_cast<std::size_t>(v)] < 0) continue;
            const auto at = static_cast<std::size_t>(v);
            const Vector3 point = source._vertices[at];
            vertices.push_back(useMatrices ? entry.transform.MultiplyPoint3x4(point) : point);
            if (anyNormals) {
                const Vector3 normal = at < source._normals.size() ? source._normals[at] : Vector3::zero;
                normals.push_back(useMatrices ? TransformNormal(inverse, normal) : normal);
            }
            if (anyColors) colors.push_back(at < source._colors.size() ? source._colors[at] : Color::white);
            for (std::size_t c = 0; c < uv.size(); ++c) {
                if (uv[c].dimension == 0) continue;
                const auto& values = source._uv[c].values;
                uv[c].values.push_back(at < values.size() ? values[at] : Vector3::zero);
            }
        }
        for (int v : kept) triangles.push_back(remap[static_cast<std::size_t>(v)]);
        // A skipped entry adds no run, so later sub-meshes move down by one; an entry with no
        // usable triangle still adds a run of length 0.
        runs.emplace_back(triangleStart, static_cast<int>(triangles.size()) - triangleStart);
    }
    if (_indexFormat == Platform::IndexFormat::UInt16 && vertices.size() > MaxUInt16Vertices)
        throw InvalidOperationException("Mesh '" + _name + "' cannot take " + std::to_string(vertices.size()) +
                                        " combined vertices: the 16-bit index format holds at most 65535.");
    // Keeps the index format just checked against; the lists are then put in before SetSubMeshes,
    // which reads vertices and triangles for its bounds.
    Clear();
    SetVertices(std::move(vertices));
    _normals = std::move(normals);
    _colors = std::move(colors);
    _triangles = std::move(triangles);
    _uv = std::move(uv);
    if (mergeSubMeshes) SetSubMeshes({{0, static_cast<int>(_triangles.size())}});
    else SetSubMeshes(runs);
}

// Renumbers by first use, then moves the vertex data to match. For 4 vertices and the triangle (2,
// 0, 3), the order becomes 2, 0, 3, 1 and the triangle (0, 1, 2). Triangle positions and points do
// not change, so bounds and sub-meshes need no update.
void Mesh::Optimize() {
    const std::size_t count = _vertices.size();
    std::vector<int> order;  // new index -> old index
    order.reserve(count);
    std::vector<int> remap(count, -1);
    for (int& index : _triangles) {
        // An index that names no vertex is left as it is and takes no place in the order.
        if (index < 0 || static_cast<std::size_t>(index) >= count) continue;
        auto& to = remap[static_cast<std::size_t>(index)];
        if (to < 0) {
            to = static_cast<int>(order.size());
            order.push_back(index);
        }
        index = to;
    }
    // Appending the unused vertices makes the order a full permutation, so no vertex is lost and
    // permute finds an entry for each position.
    for (std::size_t v = 0; v < count; ++v)
        if (remap[v] < 0) {
            remap[v] = static_cast<int>(order.size());
            order.push_back(static_cast<int>(v));
        }
    const auto permute = [&](auto& values) {
        // Leaves alone a list without exactly one value per vertex, such as an empty channel.
        if (values.size() != count) return;
        // Reads from a copy because writing in place would overwrite values that later positions
        // still need.
        auto copy = values;
        for (std::size_t i = 0; i < count; ++i) values[i] = copy[static_cast<std::size_t>(order[i])];
    };
    permute(_vertices);
    permute(_normals);
    permute(_colors);
    for (auto& channel : _uv) permute(channel.values);
}

}  // namespace Platform
