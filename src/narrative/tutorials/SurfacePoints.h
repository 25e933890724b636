#pragma once
// Conversions between display pixels and UI rectangles, as the UI raycaster lays them out.
#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace Platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Platform

namespace Game {

/// A transform held through its object, so it never dangles.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Platform::Transform* transform)  // NOLINT(google-explicit-constructor)
        : _object(transform ? &transform->GetGameObject() : nullptr) {}
    Platform::Transform* Get() const {
        auto* object = _object.Get();
        return object ? &object->GetTransform() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    Platform::Transform* operator->() const { return Get(); }

private:
    Platform::ObjectRef<Platform::GameObject> _object;
};

}  // namespace Game

namespace Game::SurfacePoints {

/// The point of the rectangle's local space (as its GetRect()) under a display pixel; none
/// outside a canvas.
std::optional<Platform::Vector2> PixelToLocal(const Platform::RectTransform& rect, Platform::Vector2 pixel);
/// The same with the rectangle's root canvas already found.
std::optional<Platform::Vector2> PixelToLocal(const Platform::RectTransform& rect, Platform::Canvas& root, Platform::Vector2 pixel);
/// The root canvas above the rectangle (inactive ones included), or null.
Platform::Canvas* RootCanvasOf(const Platform::RectTransform& rect);
/// The display pixel of a local point of the rectangle; none outside a canvas.
std::optional<Platform::Vector2> LocalToPixel(const Platform::RectTransform& rect, Platform::Vector2 local);
/// The display pixel of a world point through the camera; without one the point's x and y.
Platform::Vector2 WorldToPixel(const Platform::Camera* camera, Platform::Vector3 world);
/// `target`'s rectangle in the local space of `space` (both in one canvas tree or not).
std::optional<Platform::Rect> RectInLocalSpace(const Platform::RectTransform& target, const Platform::RectTransform& space);
/// The rectangle spanned by two local points, by its lower-left corner.
Platform::Rect Spanning(Platform::Vector2 a, Platform::Vector2 b);

}  // namespace Game::SurfacePoints
