#pragma once
// Base of the visible UI elements: tint colour, whether pointer input stops at them, and the mesh
// and material they are drawn with.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class Canvas;
class Texture2D;

/// One vertex of a UI mesh, in the element's local space.
struct UIVertex {
    Vector3 position;
    Color color = Color::white;
    Vector2 uv0;
};

/// Collects the vertices and triangles a graphic builds its mesh from.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
    /// Vertex indices of one triangle, counter-clockwise not required.
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

/// A drawable UI element, as data. Nothing is rendered headless; the mesh and material are what
/// the renderer would read. Changing what the mesh or the material is made of marks it; a marked
/// one is rebuilt when next read (Mesh(), MaterialForRendering()) or by Rebuild(). A change of
/// the rectangle's size marks the mesh.
class Graphic : public Component, public IRectTransformDimensionsListener {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        if (_color == color) return;
        _color = color;
        SetVerticesDirty();
    }
    /// Whether pointer input stops at this element (and so never reaches what lies behind it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Its own material when it has one, else the shared default.
    const std::shared_ptr<Material>& GetMaterial() const { return _material ? _material : Material::Default(); }
    /// Null goes back to the default material.
    void SetMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        SetMaterialDirty();
    }
    /// What the graphic is drawn with: its material as the graphic modifies it.
    const std::shared_ptr<Material>& MaterialForRendering() const;
    /// The material's main texture, else the white texture.
    virtual std::shared_ptr<const Texture2D> MainTexture() const;
    /// The text a text element shows; empty for other graphics.
    virtual std::string DrawnText() const { return {}; }

    void SetVerticesDirty() { _verticesDirty = true; }
    void SetMaterialDirty() { _materialDirty = true; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool IsVerticesDirty() const { return _verticesDirty; }
    bool IsMaterialDirty() const { return _materialDirty; }
    /// Rebuilds what is marked.
    void Rebuild() const;
    /// The mesh over the element's rectangle (rebuilt first when marked).
    const Platform::Mesh& GetMesh() const;

    /// The nearest canvas on this object or an ancestor, or null when the element is on none.
    Canvas* GetCanvas() const;
    /// A raycast target, active and enabled, under groups that all block raycasts.
    bool ReceivesRaycasts() const;
    /// The part of the element's rectangle (root-canvas units) that is drawn: all of it unless a
    /// clipping container (RectMask2D) above it cuts it; none when it is clipped away entirely.
    std::optional<Rect> VisibleRectInRoot() const;

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other), _color(other._color), _raycastTarget(other._raycastTarget), _material(other._material) {}
    Graphic& operator=(const Graphic&) = delete;

    /// Fills the mesh: by default one quad over the rectangle in the graphic's colour, texture
    /// coordinates 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& vh) const;
    /// The material to draw with, made from `base` (the graphic's material); `base` by default.
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base) const { return base; }
    /// The element's rectangle around its pivot (100 x 100 without a RectTransform).
    Rect GetPixelAdjustedRect() const;

private:
    Color _color = Color::white;
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    // What a copy rebuilds for itself.
    mutable bool _verticesDirty = true;
    mutable bool _materialDirty = true;
    mutable std::shared_ptr<Platform::Mesh> _mesh;
    mutable std::shared_ptr<Material> _materialForRendering;
};

}  // namespace Platform
