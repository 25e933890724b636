/*
 * Draws the navigation mesh over a camera's picture, rebuilding the triangulation at each
 * post-render call and sending it to immediate-mode drawing one triangle at a time. The colours,
 * offset and material used there arrive through the properties that `RegisterSceneType` binds to
 * scene field names.
 */
#include "devconsole/pages/NavMeshViewer.h"

#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/GL.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Wendax {

// Copies the settings but leaves `_triangulation` empty, since `OnPostRender` refills it before
// use. The material is shared, not duplicated. A new setting must be added here too, or clones
// lose it.
NavMeshViewer::NavMeshViewer(const NavMeshViewer& other)
    : Component(other),
      _material(other._material),
      _offset(other._offset),
      _walkableColor(other._walkableColor),
      _nonWalkableColor(other._nonWalkableColor),
      _unknownColor(other._unknownColor) {}

Platform::Color NavMeshViewer::AreaColor(int area) const {
    if (area == WalkableArea) return _walkableColor;
    if (area == NonWalkableArea) return _nonWalkableColor;
    return _unknownColor;
}

void NavMeshViewer::OnPostRender(Platform::Camera&) {
    if (!_material) return;
    Platform::NavMesh::CalculateTriangulation(_triangulation);
    const auto& vertices = _triangulation.vertices;
    const auto& indices = _triangulation.indices;
    const auto& areas = _triangulation.areas;
    // Tests the sign before the cast, so a negative index cannot pass as a large unsigned one.
    const auto in = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertices.size(); };

    Platform::GL::PushMatrix();
    // The pass must be set before `Begin`, so that the triangles are drawn with this material.
    _material->SetPass(0);
    Platform::GL::Begin(Platform::GL::TRIANGLES);
    // Triangle t owns indices 3t to 3t+2 and area t. The second test stops at an incomplete
    // triple: with 2 areas and 5 indices, t=1 needs index 5, so only the first triangle is drawn.
    for (std::size_t t = 0; t < areas.size() && 3 * t + 2 < indices.size(); ++t) {
        const int a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        // One bad index drops the whole triangle; sending just its valid corners would shift the
        // grouping of all later vertices.
        if (!in(a) || !in(b) || !in(c)) continue;
        Platform::GL::Color(AreaColor(areas[t]));
        Platform::GL::Vertex(vertices[static_cast<std::size_t>(a)] + _offset);
        Platform::GL::Vertex(vertices[static_cast<std::size_t>(b)] + _offset);
        Platform::GL::Vertex(vertices[static_cast<std::size_t>(c)] + _offset);
    }
    Platform::GL::End();
    Platform::GL::PopMatrix();
}

void NavMeshViewer::RegisterSceneType() {
    Platform::ComponentTypes::Register<NavMeshViewer>("NavMeshViewer", [](Platform::ReadOnlyMembers<NavMeshViewer>& m) {
        m.Property<std::shared_ptr<Platform::Material>>("_material", &NavMeshViewer::Material, &NavMeshViewer::SetMaterial)
            .Property<Platform::Vector3>("_offset", &NavMeshViewer::Offset, &NavMeshViewer::SetOffset)
            .Property<Platform::Color>("_walkableColor", &NavMeshViewer::WalkableColor, &NavMeshViewer::SetWalkableColor)
            .Property<Platform::Color>("_nonWalkableColor", &NavMeshViewer::NonWalkableColor, &NavMeshViewer::SetNonWalkableColor)
            .Property<Platform::Color>("_unknownColor", &NavMeshViewer::UnknownColor, &NavMeshViewer::SetUnknownColor);
    });
}

}  // namespace Wendax
