#pragma once
// Triangle meshes and the components that show them.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Vertex data in the mesh's own space; shared by the filters that show it. Main thread.
class Mesh {
public:
    explicit Mesh(std::string name = "") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    /// Recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) { _normals = std::move(normals); }
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vector2> uv) { _uv = std::move(uv); }
    /// Of the vertices (empty bounds for none).
    const Platform::Bounds& Bounds() const { return _bounds; }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<int> _triangles;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    Platform::Bounds _bounds;
};

/// Which mesh an object shows.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

/// Draws an object with materials; headless it only answers what a renderer would.
class Renderer : public Component {
public:
    /// Entries may be null (an empty material slot).
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _sharedMaterials = std::move(materials); }
    /// The first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const { return _sharedMaterials.empty() ? nullptr : _sharedMaterials.front(); }
    /// The world box of what it draws.
    virtual Platform::Bounds Bounds() const = 0;

private:
    std::vector<std::shared_ptr<Material>> _sharedMaterials;
};

/// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer {
public:
    /// The mesh's bounds through the object's transform (the box of the eight corners); at the
    /// object's position with no size without a mesh.
    Platform::Bounds Bounds() const override;
};

/// The world box of a local box under a transform: the box of its eight transformed corners.
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace Platform
