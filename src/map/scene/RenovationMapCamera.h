#pragma once
// The map camera built around a box of visible bounds: the camera keeps an offset from the
// bounds' centre (x along its right axis, y along the level axis across it), may follow a
// transform, zooms and looks with unscaled tweens, and can be made static. It sits on the
// camera's own object.
#include <functional>

#include "map/scene/MapCameraController.h"
#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace Game {

/// Every movement, zoom and look does nothing while StaticCamera is set. Main thread.
class RenovationMapCamera final : public Platform::Component, public IMapCameraController {
public:
    /// The width of a 9:16 screen over its height, the narrowest view a static camera keeps.
    static constexpr float FixWidthAspect = 0.5625f;

    float distanceFromRoomCenter = 15.0f;
    float _minOrtoSize = 6.0f;
    float _defaultOrtoSize = 10.0f;
    float _maxOrtoSize = 15.0f;
    Platform::ObjectRef<Platform::BoxCollider> _visibleBoundsCollider;
    bool StaticCamera = false;
    bool AdaptToFixWidth = false;
    Platform::Vector2 ZoomExtraVisibleArea{4, 4};
    Platform::Vector2 ExtraVisibleArea;

    // IMapCameraController
    Platform::Camera* RealCamera() const override;
    void DragCameraStart(Platform::Vector3 screenPos) override;
    void DragCamera(Platform::Vector3 screenPos) override;
    void DragCameraStop() override {}
    void ZoomCameraStart(Platform::Vector2 fingerA, Platform::Vector2 fingerB) override;
    void ZoomCameraUpdate(Platform::Vector2 fingerA, Platform::Vector2 fingerB) override;
    void ZoomCameraStop() override {}
    void UpdateWhileNoUserInput(float dt) override;

    bool Valid() const { return RealCamera() != nullptr; }
    void UdateVisibleBounds();
    /// The box moved back along this object's forward axis; offset and speed start again from zero.
    void SetVisibleBounds(Platform::Bounds bounds);
    /// Widens a view narrower than a 9:16 screen to that width.
    void AdaptCameraToFixWidth();
    /// The size, the offset range it leaves, the offset clamped and the camera placed.
    void SetOrtographicSize(float size);
    void SetCameraPosition(Platform::Vector3 position);
    void LookAt(Platform::Vector3 worldPos, bool clampOffset);
    Platform::Vector2 CameraOffsetForPosition(Platform::Vector3 posOnPlane) const;
    Platform::Vector2 ClampedOffset(Platform::Vector2 offset) const;
    Platform::Vector3 CameraPositionForOffset() const;
    void StartFollowTransformMode(Platform::Transform* target, Platform::Vector3 offset);
    void StopFollowTransformMode();
    void ToggleMaxMinScale(Platform::Vector3 screenPos);
    void ZoomWithAnimation(float targetZoom, float duration);
    void LookAtWithAnimation(Platform::Vector3 worldPos, float duration, bool clampOffset, std::function<void()> callback);
    void LookAtAndZoomWithAnimation(Platform::Vector3 worldPos, float targetZoom, float duration);
    void ZoomToDefaultZoomNow();

    Platform::Vector2 TotalOffset() const { return _totalOffset; }
    Platform::Vector2 MaxMove() const { return {_maxHorizontalMove, _maxVerticalMove}; }
    Platform::Vector2 ScrollOffsetSpeed() const { return _scrollOffsetSpeed; }
    /// Sets the glide speed (a fling's), as a drag leaves it.
    void SetScrollOffsetSpeed(Platform::Vector2 speed) { _scrollOffsetSpeed = speed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCameraPlane();
    Platform::Vector3 ProjectOnPlane(Platform::Vector3 worldPos) const;
    /// The world point at the screen's centre, on the camera.
    Platform::Vector3 ScreenCenterPoint() const;
    bool Animatable() const { return !StaticCamera && Valid(); }

    float _maxHorizontalMove = 0.0f;
    float _maxVerticalMove = 0.0f;
    mutable Platform::ObjectRef<Platform::Camera> _realCameraInternal;
    Platform::Bounds _visibleBounds;
    Platform::Plane _cameraPlane;
    Platform::ObjectRef<Platform::GameObject> _followTransfrom;
    Platform::Vector3 _followTransfromOffset;
    float _startZoomOrtoSize = 0.0f;
    Platform::Vector2 _startZoomCameraOffset;
    float _startZoomFingersDistance = 0.0f;
    Platform::Vector2 _lastFingerAPos;
    Platform::Vector2 _lastFingerBPos;
    Platform::Vector2 _scrollOffsetSpeed;
    Platform::Vector3 _lastTouchPos;
    float _lastTouchTime = 0.0f;
    Platform::Vector2 _lastCameraOffset;
    Platform::Vector2 _totalOffset;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationMapCamera, "Game.RenovationMapCamera")
