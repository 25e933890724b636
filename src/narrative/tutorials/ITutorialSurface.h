#pragma once
// What the hints and the shade ask of the overlay that places them: the camera the world-bound
// ones follow and the conversions of points onto the overlay's surface.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Game {

/// Main thread.
class ITutorialSurface {
public:
    virtual ~ITutorialSurface() = default;
    /// Null while none is set: the scene's main camera stands in.
    virtual Platform::Camera* GameCamera() const = 0;
    /// A world point through the game camera (the scene's main camera when none is set).
    virtual Platform::Vector2 GameCameraToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface = nullptr) const = 0;
    /// A point of the HUD's canvas, through its camera.
    virtual Platform::Vector2 UiToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface = nullptr) const = 0;
    /// The centre of a UI element shifted by `offset` (canvas units).
    virtual Platform::Vector2 UiObjectToSurfacePoint(const Platform::RectTransform& target, Platform::Vector3 offset) const = 0;
};

}  // namespace Game
