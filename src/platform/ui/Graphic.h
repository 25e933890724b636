#pragma once
// Base of the visible UI elements: tint colour and whether pointer input stops at them.
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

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

    /// The nearest canvas on this object or an ancestor, or null when the element is on none.
    Canvas* GetCanvas() const;
    /// A raycast target, active and enabled, under groups that all block raycasts.
    bool ReceivesRaycasts() const;

protected:
    Graphic() = default;

private:
    Color _color = Color::white;
    bool _raycastTarget = true;
};

}  // namespace Platform
