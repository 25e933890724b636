#include "game/input/ScrollArea3D.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace Game {

using Platform::Vector3;

void ScrollArea3D::RemapReferences(const Platform::ObjectRemap& remap) {
    ScrollArea::RemapReferences(remap);
    remap.Remap(_camera);
}

void ScrollArea3D::Awake() {
    ScrollArea::Awake();
    _plane = Platform::Plane(Vector3::up, GetTransform().Position());
}

Vector3 ScrollArea3D::FocusPointImpl() const { return GetTransform().Position(); }

void ScrollArea3D::SetFocusPointImpl(Vector3 point) { GetTransform().SetPosition(point); }

float ScrollArea3D::ZoomImpl() const { return GetTransform().LocalScale().x; }

void ScrollArea3D::SetZoomImpl(float zoom) { GetTransform().SetLocalScale({zoom, zoom, zoom}); }

Vector3 ScrollArea3D::ScreenPointToScroll(Platform::Vector2 screenPoint) const {
    const Platform::Camera* camera = _camera.Get();
    if (!camera) return Vector3::zero;
    const Platform::Ray ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    const float along = Vector3::Dot(ray.direction, _plane.normal);
    if (Platform::Mathf::Approximately(along, 0.0f)) return ray.origin;
    const float t = (-Vector3::Dot(ray.origin, _plane.normal) - _plane.distance) / along;
    return ray.GetPoint(t);
}

}  // namespace Game
