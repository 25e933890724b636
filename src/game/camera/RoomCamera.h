#pragma once
// The level's room camera: an orthographic camera that moves in its own plane by an offset from
// a rest position behind the room's centre, pans with one finger, zooms with two, springs back,
// glides, scrolls at the screen's edges while an item is dragged, flies to points with
// animations, and takes the room's photos. Sections: set-up and queries, gestures, placing,
// animations, photos.
#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Camera.h"

namespace Platform {
class Texture2D;
}  // namespace Platform

namespace Game {

/// Scene component; main thread. Sizes are orthographic sizes (half the visible height in world
/// units); the aspect is the screen's width over its height. A fixed camera (StaticCamera)
/// ignores every pan, zoom, look-at and animation.
class RoomCamera : public Platform::Component {
public:
    static constexpr float DefaultMinOrtoSize = 6.0f;
    static constexpr float DefaultOrtoSize = 10.0f;
    static constexpr float DefaultMaxOrtoSize = 15.0f;

    /// How the level's input is blocked while an animated move runs (seconds of game time).
    /// The level sets it while it runs; without one nothing is blocked.
    static void SetInputBlocker(std::function<void(float seconds)> blocker);

    // Scene settings.
    float distanceFromRoomCenter = 15.0f;
    bool StaticCamera = false;
    bool AdaptToFixWidth = false;
    Platform::Vector2 ExtraVisibleAreaWhileZoomInProgress{4, 4};
    Platform::Vector2 DefaultExtraVisibleArea{4, 4};
    Platform::Vector2 ExtraVisibleArea{4, 4};

    /// Raised with the real camera after every move.
    Platform::Event<Platform::Camera*> CameraUpdated;

    // Set-up and queries.
    /// Takes the camera on the same object.
    void SaveRealCamera();
    /// The camera it moves, as a scene sets it (kept when it wakes); null: the one on its object.
    void SetRealCamera(Platform::Camera* camera) { _realCamera = camera; }
    bool Valid() const { return RealCamera() != nullptr; }
    Platform::Camera* RealCamera() const { return _realCamera.Get(); }
    void SetCameraToBounds(const Platform::Bounds& bounds);
    /// Ignores bounds with a non-finite centre or size.
    void SetRoomBounds(const Platform::Bounds& bounds);
    Platform::Bounds GetRoomBoundsOnCameraPlane(const Platform::Bounds& bounds, Platform::Vector3& roomBBWorldCenter) const;
    /// max(extents.y, extents.x / aspect): the smallest size that shows the box whole.
    float GetZoomToFitBB(const Platform::Bounds& bounds) const;
    const Platform::Plane& CameraPlane() const { return _cameraPlane; }
    const Platform::Bounds& CameraWorldBB() const { return _cameraWorldBB; }
    /// The room box on the camera plane; its centre is the rest position.
    const Platform::Bounds& RoomBB() const { return _roomBB; }
    float MinOrtoSize() const { return _minOrtoSize; }
    float MaxOrtoSize() const { return _maxOrtoSize; }
    float OrthographicSize() const;
    Platform::Vector2 TotalOffset() const { return _totalOffset; }
    Platform::Vector2 ScrollOffsetSpeed() const { return _scrollOffsetSpeed; }
    bool CameraClampEnabled() const { return _enableCameraClamp; }
    /// The net change of size the player's own zooms (pinches, double taps) have made; the
    /// camera's animated moves and fits leave it alone.
    float PlayerZoomChange() const { return _playerZoomChange; }
    float InvalidStuffOutlineWidth() const { return OrthographicSize() / 10.0f * 6.0f; }
    float EmojiScale() const { return OrthographicSize() / 10.0f; }
    /// Per axis how far a viewport point lies outside the frame inset by `margin`.
    static Platform::Vector2 ViewportOffsetToFit(Platform::Vector2 viewportPos, float margin);

    // Gestures (the level's input controller calls them).
    void DragCameraStart(Platform::Vector3 screenPos);
    void DragCamera(Platform::Vector3 screenPos);
    void DragCameraStop() {}
    void ZoomCameraStart(Platform::Vector2 fingerA, Platform::Vector2 fingerB);
    void ZoomCameraUpdate(Platform::Vector2 fingerA, Platform::Vector2 fingerB);
    void ZoomCameraStop() {}
    void ToggleMaxMinScale(Platform::Vector3 screenPos);
    void MoveCameraIfNeededWhileDragSomething(Platform::Vector3 screenPos);
    /// Every frame while no finger is down: following, the zoom's spring-back and the glide.
    void UpdateWhileNoUserInput();

    // Placing.
    void LookAt(const Platform::Transform& item);
    void LookAt(Platform::Vector3 worldPos);
    void SetOrtographicSize(float size);
    void SetCameraPosition(Platform::Vector3 pos);
    Platform::Vector3 CameraPositionForOffset(Platform::Vector2 offset) const;
    Platform::Vector2 CameraOffsetForPosition(Platform::Vector3 posOnPlane) const;
    Platform::Vector2 ClampedOffset(Platform::Vector2 offset) const;
    void StartFollowTransformMode(const Platform::Transform& transform, Platform::Vector3 offset);
    void StopFollowTransformMode() { _followTransfrom = nullptr; }

    // Animations (durations in seconds of game time).
    void ZoomWithAnimation(float size, float duration, Platform::Tweening::Ease ease);
    void LookAtWithAnimation(Platform::Vector3 worldPos, float duration, Platform::Tweening::Ease ease);
    void RotateWithAnimation(Platform::Vector3 eulerAngles, float duration, Platform::Tweening::Ease ease);
    void LookAtAndZoomWithAnimation(Platform::Vector3 worldPos, float size, float duration);
    void TransformCameraWithAnimation(Platform::Vector3 worldPos, Platform::Vector3 eulerAngles, float size, float duration,
                                      Platform::Tweening::Ease ease);
    /// The target size; 10 for a fixed camera or without a real camera.
    float ZoomToFitRoomBounds(float duration, float extraZoom);
    void ZoomToFitRoomBoundsNow(float extraZoom);
    void ZoomToDefaultZoomNow();
    void LookToCenterWithDefaultZoom(float duration);
    void LookAtRoomCenterWithAnimation(float duration, Platform::Tweening::Ease ease);
    void SaveCameraTransform();
    void RestoreCameraTransform(float duration, Platform::Tweening::Ease ease);
    void RestoreCameraTransformButZoomToFitBounds(float duration, Platform::Tweening::Ease ease);

    // Photos: 1024 x 1024 RGB24 pictures of what the camera shows, moved by `cameraOffset`.
    std::shared_ptr<Platform::Texture2D> GetRoomPhoto(Platform::Vector3 cameraOffset);
    void MakeRoomPhoto(Platform::Vector3 cameraOffset) { _roomPhoto = GetRoomPhoto(cameraOffset); }
    void SaveRoomPhotoBefore(Platform::Vector3 cameraOffset) { _roomPhotoBefore = GetRoomPhoto(cameraOffset); }
    const std::shared_ptr<Platform::Texture2D>& RoomPhoto() const { return _roomPhoto; }
    const std::shared_ptr<Platform::Texture2D>& RoomPhotoBefore() const { return _roomPhotoBefore; }
    void SetRoomPhotoBefore(std::shared_ptr<Platform::Texture2D> photo) { _roomPhotoBefore = std::move(photo); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Moving() const { return !StaticCamera; }
    bool Animatable() const { return !StaticCamera && Valid(); }
    float Aspect() const;
    float FitSize() const { return GetZoomToFitBB(_roomBB); }
    Platform::Vector3 RestPosition() const { return _roomBB.center; }
    /// Stores the offset and places the camera there.
    void MoveToOffset(Platform::Vector2 offset);
    void UpdateCameraPlane();
    /// The real camera's transform, or this object's without one.
    const Platform::Transform& ViewTransform() const;
    Platform::Vector3 WorldPointAtScreenCentre() const;
    void RestoreDefaultMarginAfter(float duration);
    static void BlockInput(float seconds);

    float _maxHorizontalMove = 0.0f;
    float _maxVerticalMove = 0.0f;
    float _minOrtoSize = DefaultMinOrtoSize;
    float _maxOrtoSize = DefaultMaxOrtoSize;
    Platform::ObjectRef<Platform::Camera> _realCamera;
    Platform::Bounds _roomBB;
    Platform::Plane _cameraPlane;
    Platform::Bounds _cameraWorldBB;
    // The object whose transform is followed; a handle, so a destroyed one stops the following.
    Platform::ObjectRef<Platform::GameObject> _followTransfrom;
    Platform::Vector3 _followTransfromOffset;
    float _startZoomOrtoSize = 0.0f;
    float _playerZoomChange = 0.0f;
    float _startZoomFingersDistance = 0.0f;
    Platform::Vector2 _lastFingerAPos, _lastFingerBPos;
    Platform::Vector2 _scrollOffsetSpeed;
    Platform::Vector3 _lastTouchPos;
    float _lastTouchTime = 0.0f;
    Platform::Vector2 _lastCameraOffset;
    Platform::Vector2 _totalOffset;
    bool _enableCameraClamp = true;
    std::shared_ptr<Platform::Texture2D> _roomPhoto;
    std::shared_ptr<Platform::Texture2D> _roomPhotoBefore;
    Platform::Vector3 _savedCameraPosition;
    Platform::Vector3 _savedCameraRotation;
    float _savedCameraZoom = 0.0f;
};

}  // namespace Game
