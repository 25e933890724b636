#pragma once
// Base of the visible UI elements: tint colour and whether pointer input stops at them.
#include <memory>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/render/Material.h"

namespace Platform {

class Canvas;

/// A drawable UI element, as data. Nothing is rendered headless; the values are what the
/// renderer would read.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether pointer input stops at this element (and so never reaches what lies behind it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Its own material when it has one, else the shared default.
    const std::shared_ptr<Material>& GetMaterial() const { return _material ? _material : Material::Default(); }
    /// Null goes back to the default material.
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// What the renderer draws with: the material as this graphic adjusts it (masking, own
    /// properties); the material itself unless a graphic overrides it.
    std::shared_ptr<Material> MaterialForRendering() { return GetModifiedMaterial(GetMaterial()); }
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) { return baseMaterial; }

    /// The nearest canvas on this object or an ancestor, or null when the element is on none.
    Canvas* GetCanvas() const;
    /// A raycast target, active and enabled, under groups that all block raycasts.
    bool ReceivesRaycasts() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color _color = Color::white;
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace Platform
