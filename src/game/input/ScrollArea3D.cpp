/*
 * Supplies the position and screen mapping of a scroll area from the object's transform and a
 * camera ray cut with a plane.
 */
#include "game/input/ScrollArea3D.h"

#include "platform/scene/GameObject.h"

namespace Game {

using Platform::Vector3;

void ScrollArea3D::RemapReferences(const Platform::ObjectRemap& remap) {
    ScrollArea::RemapReferences(remap);
    // The base class remaps just the gesture, so the camera needs its own step.
    remap.Remap(_camera);
}

void ScrollArea3D::Awake() {
    ScrollArea::Awake();
    // Fixed once at wake: later moves of the object, even vertical ones, leave the plane where it
    // was.
    _plane = Platform::Plane(Vector3::up, GetTransform().Position());
}

Vector3 ScrollArea3D::FocusPointImpl() const { return GetTransform().Position(); }

void ScrollArea3D::SetFocusPointImpl(Vector3 point) { GetTransform().SetPosition(point); }

Vector3 ScrollArea3D::ScreenPointToScroll(Platform::Vector2 screenPoint) const {
    const Platform::Camera* camera = _camera.Get();
    if (!camera) return Vector3::zero;
    const Platform::Ray ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    // The distance counts also when the plane is behind the camera; a parallel ray gives 0.
    float enter = 0.0f;
    _plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

}  // namespace Game
