#pragma once
// A camera's overlay of the navigation mesh: after the camera on its object renders, every
// triangle of the mesh drawn in immediate mode, coloured by its area.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/Camera.h"

namespace Platform {
class Material;
}  // namespace Platform

namespace Wendax {

/// Its values come from the scene data. Draws nothing without a material; with one, draws a
/// triangle list through the material's first pass, area 0 in the walkable colour, 1 in the
/// non-walkable colour and any other in the unknown colour, every vertex moved by the offset, the
/// drawing matrix saved and restored around it.
class NavMeshViewer final : public Platform::Component, public Platform::ICameraRenderListener {
public:
    static constexpr int WalkableArea = 0;
    static constexpr int NonWalkableArea = 1;

    NavMeshViewer() = default;
    NavMeshViewer(const NavMeshViewer& other);

    const std::shared_ptr<Platform::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<Platform::Material> material) { _material = std::move(material); }
    Platform::Vector3 Offset() const { return _offset; }
    void SetOffset(Platform::Vector3 offset) { _offset = offset; }
    Platform::Color WalkableColor() const { return _walkableColor; }
    void SetWalkableColor(Platform::Color color) { _walkableColor = color; }
    Platform::Color NonWalkableColor() const { return _nonWalkableColor; }
    void SetNonWalkableColor(Platform::Color color) { _nonWalkableColor = color; }
    Platform::Color UnknownColor() const { return _unknownColor; }
    void SetUnknownColor(Platform::Color color) { _unknownColor = color; }

    void OnPostRender(Platform::Camera& camera) override;
    /// The colour a triangle of that area is drawn in.
    Platform::Color AreaColor(int area) const;

    /// Registers the component kind "NavMeshViewer" with its five fields.
    static void RegisterSceneType();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NavMeshViewer>(*this); }

private:
    std::shared_ptr<Platform::Material> _material;
    Platform::Vector3 _offset;
    Platform::Color _walkableColor = Platform::Color::white;
    Platform::Color _nonWalkableColor = Platform::Color::white;
    Platform::Color _unknownColor = Platform::Color::white;
    /// Kept from frame to frame so that a frame allocates nothing once it has grown.
    Platform::NavMeshTriangulation _triangulation;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::NavMeshViewer, "Wendax.NavMeshViewer")
