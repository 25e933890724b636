/*
 * Builds a UI element's mesh and material on demand and answers whether it takes raycasts and
 * which part of it is visible. Two dirty flags decide what Rebuild redoes, and both GetMesh and
 * MaterialForRendering call it first, so readers get current results. For the mesh, OnPopulateMesh
 * fills a VertexHelper and FillMesh copies that into the mesh.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/render/Texture2D.h"

namespace Platform {

void VertexHelper::FillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    positions.reserve(_vertices.size());
    colors.reserve(_vertices.size());
    uv.reserve(_vertices.size());
    // The three arrays grow together, so one index names the same vertex in each, as the triangle
    // indices require.
    for (const auto& vertex : _vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uv.push_back(vertex.uv0);
    }
    mesh.SetVertices(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(_indices);
}

Rect Graphic::GetPixelAdjustedRect() const {
    if (auto* rect = GetComponent<RectTransform>()) return rect->GetRect();
    // Without a RectTransform a 100 by 100 square around the origin stands in, from -50 to 50 on
    // both axes.
    return Rect(-50, -50, 100, 100);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    const Rect r = GetPixelAdjustedRect();
    vh.Clear();
    vh.AddVert({r.x, r.y, 0}, _color, {0, 0});
    vh.AddVert({r.x, r.y + r.height, 0}, _color, {0, 1});
    vh.AddVert({r.x + r.width, r.y + r.height, 0}, _color, {1, 1});
    vh.AddVert({r.x + r.width, r.y, 0}, _color, {1, 0});
    // The corners run from (x, y) up, across and down again; the two triangles share the diagonal
    // from 0 to 2 and wind the same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild() const {
    if (_verticesDirty) {
        // Cleared before the mesh is filled, so a change flagged during filling is kept for the
        // next rebuild.
        _verticesDirty = false;
        VertexHelper vh;
        OnPopulateMesh(vh);
        // Made once and refilled later, so the mesh object stays the same across rebuilds.
        if (!_mesh) _mesh = std::make_shared<Platform::Mesh>("UI Mesh");
        vh.FillMesh(*_mesh);
    }
    if (_materialDirty) {
        _materialDirty = false;
        _materialForRendering = GetModifiedMaterial(GetMaterial());
    }
}

const Platform::Mesh& Graphic::GetMesh() const {
    Rebuild();
    return *_mesh;
}

const std::shared_ptr<Material>& Graphic::MaterialForRendering() const {
    Rebuild();
    return _materialForRendering;
}

std::shared_ptr<const Texture2D> Graphic::MainTexture() const {
    if (auto texture = GetMaterial()->MainTexture()) return texture;
    return Texture2D::WhiteTexture();
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::ReceivesRaycasts() const {
    return _raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycastsInHierarchy(GetGameObject());
}

std::optional<Rect> Graphic::VisibleRectInRoot() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return RectMask2D::Visible(GetGameObject(), rect->RectInRoot());
}

}  // namespace Platform
