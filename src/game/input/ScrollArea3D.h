#pragma once
// A scroll area that moves and scales a scene object on a horizontal plane seen through a camera.
#include "game/input/ScrollArea.h"
#include "platform/math/Plane.h"
#include "platform/ui/Camera.h"

namespace Game {

/// The plane is the horizontal one through the object where it wakes; the position is the
/// object's world position, the zoom its uniform local scale.
class ScrollArea3D : public ScrollArea {
public:
    ScrollArea3D() = default;
    ScrollArea3D(const ScrollArea3D& other) : ScrollArea(other), _camera(other._camera) {}

    Platform::Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Platform::Camera* camera) { _camera = camera; }
    const Platform::Plane& GetPlane() const { return _plane; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollArea3D>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

    Platform::Vector3 FocusPointImpl() const override;
    void SetFocusPointImpl(Platform::Vector3 point) override;
    /// Where the camera's ray through the point meets the plane, also behind the camera; the
    /// ray's origin for a ray along the plane, zero without a camera.
    Platform::Vector3 ScreenPointToScroll(Platform::Vector2 screenPoint) const override;

private:
    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::Plane _plane;
};

}  // namespace Game
