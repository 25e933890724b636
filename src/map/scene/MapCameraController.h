#pragma once
// The city map's orthographic camera: it slides in the rig's plane inside rectangular limits,
// follows drags with inertia, zooms by pinching (springing back into its size range) and looks
// at world points at once or over an unscaled tween.
#include <functional>

#include "platform/math/Plane.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

/// What the map's touch input drives. Screen positions in pixels. Main thread.
class IMapCameraController {
public:
    virtual ~IMapCameraController() = default;
    /// Null when the rig has no camera.
    virtual Platform::Camera* RealCamera() const = 0;
    virtual void DragCameraStart(Platform::Vector3 screenPos) = 0;
    virtual void DragCamera(Platform::Vector3 screenPos) = 0;
    virtual void DragCameraStop() = 0;
    virtual void ZoomCameraStart(Platform::Vector2 fingerA, Platform::Vector2 fingerB) = 0;
    virtual void ZoomCameraUpdate(Platform::Vector2 fingerA, Platform::Vector2 fingerB) = 0;
    virtual void ZoomCameraStop() = 0;
    /// Once a frame while no gesture runs: the zoom springs back, a fling glides on.
    virtual void UpdateWhileNoUserInput(float dt) = 0;
};

/// On the camera rig, whose transform is the camera plane; the camera is the rig's child and
/// moves in the rig's local XY plane.
class MapCameraController final : public Platform::Component, public IMapCameraController {
public:
    Platform::Camera* RealCamera() const override { return _camera.Get(); }
    void DragCameraStart(Platform::Vector3 screenPos) override;
    void DragCamera(Platform::Vector3 screenPos) override;
    void DragCameraStop() override {}
    void ZoomCameraStart(Platform::Vector2 fingerA, Platform::Vector2 fingerB) override;
    void ZoomCameraUpdate(Platform::Vector2 fingerA, Platform::Vector2 fingerB) override;
    void ZoomCameraStop() override {}
    void UpdateWhileNoUserInput(float dt) override;

    /// Places the camera on the point's projection into the rig plane at once.
    void LookAt(Platform::Vector3 worldPos, bool clampOffset);
    /// Places the camera at the current target.
    void LookAtCenter();
    /// Moves the camera to the point over `duration` unscaled seconds (OutQuad) after `delay`;
    /// the target changes and `callback` runs when it arrives. Without a camera it is logged and
    /// `callback` runs at once.
    void LookAtWithAnimation(Platform::Vector3 worldPos, float duration, float delay, bool clampOffset, std::function<void()> callback);
    void SetMaxOrthographicSize() { SetOrthographicSize(_maxOrthoSize); }
    /// Sets the size, reclamps the target into the limits and places the camera.
    void SetOrthographicSize(float size);
    /// The position bounded by the limits shrunk by the view's half extents (lower bound first).
    Platform::Vector2 GetClampedPosition(Platform::Vector2 pos) const;

    /// Authoring: the limits from the bounds of the map objects under `_cityRoot`, and the rig
    /// moved over the map's centre.
    void UpdateLimits();

    Platform::Vector2 TargetPosition() const { return _targetPosition; }
    Platform::Vector2 ScrollOffsetSpeed() const { return _scrollOffsetSpeed; }

    Platform::ObjectRef<Platform::Camera> _camera;
    float _distanceFromCenter = 15.0f;
    float _minOrthoSize = 6.0f;
    float _defaultOrthoSize = 10.0f;
    float _maxOrthoSize = 15.0f;
    float _groundLevel = 0.0f;
    Platform::ObjectRef<Platform::GameObject> _cityRoot;
    Platform::Vector2 _cameraLimitHorizontalOffsets;
    Platform::Vector2 _cameraLimitVerticalOffsets;
    Platform::Rect _cameraLimits;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceCamera();
    void UpdateCameraPlane();
    /// The point projected onto the camera plane, in the rig's local space.
    Platform::Vector3 ToRigPlane(Platform::Vector3 worldPos) const;
    float WorldUnitsPerPixel() const;

    Platform::Vector2 _targetPosition;
    Platform::Vector2 _scrollOffsetSpeed;
    Platform::Vector3 _lastTouchPos;
    float _lastTouchTime = 0.0f;
    Platform::Vector2 _lastCameraPosition;
    float _startZoomOrthoSize = 0.0f;
    Platform::Vector2 _startZoomCameraPosition;
    float _startZoomFingersDistance = 0.0f;
    Platform::Vector2 _lastFingerAPos;
    Platform::Vector2 _lastFingerBPos;
    float _cameraHalfWidth = 0.0f;
    float _cameraHalfHeight = 0.0f;
    Platform::Plane _cameraPlane;
};

}  // namespace Game
