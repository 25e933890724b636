#pragma once
// Components that refuse a UI hit at some points of their graphic's rectangle.
#include "platform/math/Vector2.h"

namespace Platform {

class GameObject;

/// Asked by the graphic raycaster for each hit on a graphic of the same object.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether the point (the graphic rectangle's local space, as GetRect()) hits the graphic.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const = 0;

    /// Every active, enabled filter on the object accepts the point (true with none).
    static bool AllAccept(const GameObject& object, Vector2 localPoint);
};

}  // namespace Platform
