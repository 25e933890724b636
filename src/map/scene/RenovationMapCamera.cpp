/*
 * Moves and zooms an orthographic camera within a bounded area. The place is kept as a two-axis
 * offset from the centre of the visible bounds; dragging, pinching, following, gliding and the
 * tweens change that offset or the size, and the camera's position is worked out from it.
 * SetVisibleBounds supplies the centre and limits, so it has to run before the rest, as Awake sees
 * to. A drag or pinch needs its Start call first, because the updates measure from the values
 * stored there. A static camera keeps its position, though its size can still be set.
 */
#include "map/scene/RenovationMapCamera.h"

#include <algorithm>
#include <cmath>

#include "economy/Utils.h"
#include "map/scene/MapCameraSpring.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Vector2;
using Platform::Vector3;
namespace Tw = Platform::Tweening;

namespace {

using namespace MapCameraSpring;

constexpr float FollowStep = 0.1f;
constexpr float ToggleDuration = 0.25f;
constexpr float ToggleTolerance = 1.0f;
constexpr float DefaultZoom = 10.0f;

float GameNow() { return static_cast<float>(Platform::FrameLoop::Instance().Time()); }

// A vector too short to have a direction gives zero, which avoids dividing by a length close to
// zero.
Vector3 NormalizedOrZero(Vector3 v) { return v.Magnitude() <= MinDirection ? Vector3::zero : v.Normalized(); }

/// The length of d along the axis, signed by the side it points to.
float SignedProjection(Vector3 d, Vector3 axis) {
    // The axis must have unit length, or the result is scaled by its squared length. With d = (3,
    // 0, 4) and the axis (-1, 0, 0) the dot product is -3, the projection is 3 long and the result
    // is -3.
    const Vector3 projection = axis * Vector3::Dot(d, axis);
    return Vector3::Dot(d, axis) < 0 ? -projection.Magnitude() : projection.Magnitude();
}

}  // namespace

Platform::Camera* RenovationMapCamera::RealCamera() const {
    // Looked up again as long as nothing is found, then kept.
    if (!_realCameraInternal) _realCameraInternal = GetGameObject().GetComponent<Platform::Camera>();
    return _realCameraInternal.Get();
}

void RenovationMapCamera::Awake() {
    UpdateCameraPlane();
    if (!StaticCamera) {
        // Has to come before the bounds are set, since the move limits are worked out from the
        // size in force. A static camera keeps its authored size.
        if (auto* camera = RealCamera()) camera->SetOrthographicSize(_defaultOrtoSize);
    }
    UdateVisibleBounds();
    if (StaticCamera && AdaptToFixWidth) AdaptCameraToFixWidth();
}

// The tweens below carry this object as their id, so this one call ends them.
void RenovationMapCamera::OnDestroy() { Tw::Tweens::Kill(this); }

void RenovationMapCamera::UpdateCameraPlane() {
    const auto& transform = GetGameObject().GetTransform();
    const Vector3 normal = NormalizedOrZero(transform.Forward());
    _cameraPlane.normal = normal;
    // Puts the plane through the camera. At height 10 looking straight down the normal is (0, -1,
    // 0) and the distance 10, so a point at height 4 lies -4 + 10 = 6 in front.
    _cameraPlane.distance = -Vector3::Dot(normal, transform.Position());
}

void RenovationMapCamera::UdateVisibleBounds() {
    auto* collider = _visibleBoundsCollider.Get();
    SetVisibleBounds(collider ? collider->Bounds() : Platform::Bounds{});
}

void RenovationMapCamera::SetVisibleBounds(Platform::Bounds bounds) {
    // The centre is pulled back against the view direction, so positions built from it stay that
    // far away from the room.
    bounds.center = bounds.center - GetGameObject().GetTransform().Forward() * distanceFromRoomCenter;
    _visibleBounds = bounds;
    // The old offset and glide were measured against the former bounds and mean nothing in the new
    // ones.
    _totalOffset = Vector2::zero;
    _scrollOffsetSpeed = Vector2::zero;
    // Passing the current size back leaves the zoom as it is but works out the move limits for the
    // new bounds.
    if (auto* camera = RealCamera()) SetOrtographicSize(camera->OrthographicSize());
    SetCameraPosition(GetGameObject().GetTransform().Position());
}

void RenovationMapCamera::AdaptCameraToFixWidth() {
    auto* camera = RealCamera();
    if (!camera) return;
    const float size = camera->OrthographicSize();
    const float aspect = camera->Aspect();
    // Compares half widths. With a fixed aspect of 1.5, a screen aspect of 1.2 and size 10, 15 is
    // more than 12, so the size becomes 12.5 and the half width 1.2 * 12.5 = 15. A wider screen is
    // left alone.
    if (FixWidthAspect * size > aspect * size) SetOrtographicSize(FixWidthAspect / aspect * size);
}

void RenovationMapCamera::SetOrtographicSize(float size) {
    auto* camera = RealCamera();
    if (!camera) return;
    camera->SetOrthographicSize(size);
    // The camera may move by what the bounds have left beyond half the view. Extents of 30 by 20
    // with aspect 1.5 and size 10 leave 15 across and 10 up; a view larger than the bounds leaves
    // 0.
    _maxHorizontalMove = std::max(0.0f, _visibleBounds.extents.x - camera->Aspect() * size);
    _maxVerticalMove = std::max(0.0f, _visibleBounds.extents.y - size);
    // Zooming out shrinks the limits, so the offset must be clamped again. In the same example
    // size 16 leaves 30 - 24 = 6 across, and an offset of 15 is pulled in to 6.
    _totalOffset = ClampedOffset(_totalOffset);
    SetCameraPosition(CameraPositionForOffset());
}

void RenovationMapCamera::SetCameraPosition(Vector3 position) {
    if (StaticCamera) return;
    GetGameObject().GetTransform().SetPosition(position);
    // The plane runs through the camera, so it must follow each move or ProjectOnPlane would use
    // the former position.
    UpdateCameraPlane();
}

Vector2 RenovationMapCamera::ClampedOffset(Vector2 offset) const {
    // ExtraVisibleArea may widen the limits but must not take either sum below zero, because
    // std::clamp needs its low bound no higher than its high one.
    const float x = _maxHorizontalMove + ExtraVisibleArea.x;
    const float y = _maxVerticalMove + ExtraVisibleArea.y;
    return {std::clamp(offset.x, -x, x), std::clamp(offset.y, -y, y)};
}

Vector3 RenovationMapCamera::CameraPositionForOffset() const {
    const Vector3 right = GetGameObject().GetTransform().Right();
    // Turning the right axis a quarter about the vertical gives a level direction: right (1, 0, 0)
    // gives (0, 0, 1). The second offset therefore moves a camera with a level right axis without
    // changing its height.
    const Vector3 across = Platform::Quaternion::AngleAxis(-90.0f, Vector3::up) * right;
    return _visibleBounds.center + right * _totalOffset.x + across * _totalOffset.y;
}

Vector2 RenovationMapCamera::CameraOffsetForPosition(Vector3 posOnPlane) const {
    const auto& transform = GetGameObject().GetTransform();
    const Vector3 d = posOnPlane - _visibleBounds.center;
    return {SignedProjection(d, transform.Right()), SignedProjection(d, transform.Up())};
}

Vector3 RenovationMapCamera::ProjectOnPlane(Vector3 worldPos) const {
    // Takes the signed distance off along the normal. For the plane at height 10 looking down, the
    // point (5, 4, 5) is 6 in front and lands on (5, 10, 5).
    return worldPos - _cameraPlane.normal * _cameraPlane.GetDistanceToPoint(worldPos);
}

void RenovationMapCamera::LookAt(Vector3 worldPos, bool clampOffset) {
    if (StaticCamera) return;
    _totalOffset = CameraOffsetForPosition(ProjectOnPlane(worldPos));
    // An offset left unclamped can lie outside the limits until the next zoom, drag or glide step
    // clamps it.
    if (clampOffset) _totalOffset = ClampedOffset(_totalOffset);
    SetCameraPosition(CameraPositionForOffset());
}

Vector3 RenovationMapCamera::ScreenCenterPoint() const {
    auto* camera = RealCamera();
    if (!camera) return GetGameObject().GetTransform().Position();
    return camera->ScreenToWorldPoint({camera->PixelWidth() * 0.5f, camera->PixelHeight() * 0.5f, 0.0f});
}

void RenovationMapCamera::DragCameraStart(Vector3 screenPos) {
    if (StaticCamera) return;
    _lastTouchPos = screenPos;
    _lastTouchTime = GameNow();
    _lastCameraOffset = _totalOffset;
}

void RenovationMapCamera::DragCamera(Vector3 screenPos) {
    if (StaticCamera) return;
    const float scale = Utils::ScreenToWorldScale(RealCamera());
    // Last position minus the new one: a finger moving right moves the camera left, so the ground
    // follows the finger.
    const Vector2 delta((_lastTouchPos.x - screenPos.x) * scale, (_lastTouchPos.y - screenPos.y) * scale);
    const float now = GameNow();
    const float elapsed = now - _lastTouchTime;
    // No game time between two moves (a paused game, one frame) measures no speed.
    _scrollOffsetSpeed = delta.Magnitude() > MinDragMove && elapsed > 0 ? delta / elapsed : Vector2::zero;
    // Builds on the clamped offset stored by the previous move. Dragging past a limit does not add
    // up, and turning back moves the camera at once.
    _totalOffset = ClampedOffset(_lastCameraOffset + delta);
    SetCameraPosition(CameraPositionForOffset());
    _lastTouchPos = screenPos;
    _lastTouchTime = now;
    _lastCameraOffset = _totalOffset;
}

void RenovationMapCamera::ZoomCameraStart(Vector2 fingerA, Vector2 fingerB) {
    auto* camera = RealCamera();
    if (StaticCamera || !camera) return;
    _startZoomOrtoSize = camera->OrthographicSize();
    _startZoomCameraOffset = _lastCameraOffset = _totalOffset;
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
    _startZoomFingersDistance = Vector2::Distance(fingerA, fingerB);
}

void RenovationMapCamera::ZoomCameraUpdate(Vector2 fingerA, Vector2 fingerB) {
    if (StaticCamera || !RealCamera()) return;
    // The size is derived from the values at the start of the pinch, so steps do not accumulate.
    // Fingers going from 100 to 200 pixels apart turn size 10 into 5. The range reaches a tenth
    // past both ends, and UpdateWhileNoUserInput springs the size back.
    const float distance = Vector2::Distance(fingerA, fingerB);
    // Fingers on one point give no size (it would be infinite or NaN): the size stays.
    if (distance > 0)
        SetOrtographicSize(std::clamp(_startZoomFingersDistance / distance * _startZoomOrtoSize, 0.9f * _minOrtoSize, 1.1f * _maxOrtoSize));
    const Vector2 moveA = fingerA - _lastFingerAPos;
    const Vector2 moveB = fingerB - _lastFingerBPos;
    // Fingers moving apart or together give a negative product and only zoom; moving the same way
    // they also pan.
    if (Vector2::Dot(moveA, moveB) >= 0) {
        const Vector2 sum = (moveA + moveB) / 2.0f;
        const Vector2 direction = sum.Magnitude() <= MinDirection ? Vector2::zero : sum.Normalized();
        // The shorter move counts, so a resting finger stops the pan. Moves of 6 and 4 to the
        // right pan by 4.
        const float move = std::min(moveA.Magnitude(), moveB.Magnitude());
        _totalOffset = ClampedOffset(_lastCameraOffset - direction * move * Utils::ScreenToWorldScale(RealCamera()));
        SetCameraPosition(CameraPositionForOffset());
        _lastCameraOffset = _totalOffset;
    }
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
}

void RenovationMapCamera::UpdateWhileNoUserInput(float dt) {
    if (StaticCamera) return;
    // Following comes first and returns, so neither the size spring nor the glide runs meanwhile.
    if (auto* followed = _followTransfrom.Get()) {
        const Vector3 centre = ScreenCenterPoint();
        const Vector3 target = followed->GetTransform().Position() + _followTransfromOffset;
        // Covers a tenth of the remaining way per call, regardless of dt: from 10 units away the
        // camera gets to 9, then 8.1.
        LookAt(centre + (target - centre) * FollowStep, true);
        return;
    }
    if (auto* camera = RealCamera()) {
        const float size = camera->OrthographicSize();
        if (size < _minOrtoSize)
            SetOrtographicSize(SpringTowards(size, _minOrtoSize));
        else if (size > _maxOrtoSize)
            SetOrtographicSize(SpringTowards(size, _maxOrtoSize));
    }
    if (_scrollOffsetSpeed.SqrMagnitude() > MinGlideSqrSpeed) {
        // The step scales with dt, but the decay below is applied once per call. At a limit the
        // offset stops while the speed goes on changing.
        _totalOffset = ClampedOffset(_totalOffset + _scrollOffsetSpeed * dt);
        SetCameraPosition(CameraPositionForOffset());
        _scrollOffsetSpeed = _scrollOffsetSpeed * GlideDecay;
    }
}

void RenovationMapCamera::StartFollowTransformMode(Platform::Transform* target, Vector3 offset) {
    // A null target ends the following, just as StopFollowTransformMode does.
    _followTransfrom = target ? &target->GetGameObject() : nullptr;
    _followTransfromOffset = offset;
}

void RenovationMapCamera::StopFollowTransformMode() { _followTransfrom = nullptr; }

void RenovationMapCamera::ToggleMaxMinScale(Vector3 screenPos) {
    // The code below uses RealCamera() without a null test, so this check has to rule out a
    // missing camera.
    if (!Animatable()) return;
    ExtraVisibleArea = ZoomExtraVisibleArea;
    const float size = RealCamera()->OrthographicSize();
    // More than one unit from the largest size goes to the largest, otherwise to the smallest.
    // With a largest size of 12, 10.5 goes to 12 and 11.5 to the smallest.
    ZoomWithAnimation(std::abs(size - _maxOrtoSize) > ToggleTolerance ? _maxOrtoSize : _minOrtoSize, ToggleDuration);
    LookAtWithAnimation(RealCamera()->ScreenToWorldPoint(screenPos), ToggleDuration, true, {});
}

void RenovationMapCamera::ZoomWithAnimation(float targetZoom, float duration) {
    if (!Animatable()) return;
    // The step function tests this reference, so a step that comes after the camera is gone does
    // nothing.
    Platform::ObjectRef<RenovationMapCamera> self(this);
    Tw::Tweens::Virtual<float>(RealCamera()->OrthographicSize(), targetZoom, duration,
                               [self](float size) {
                                   if (self) self->SetOrtographicSize(size);
                               })
        .SetEase(Tw::Ease::OutQuad)
        .SetUpdate(true)
        .SetId(this);
}

void RenovationMapCamera::LookAtWithAnimation(Vector3 worldPos, float duration, bool clampOffset, std::function<void()> callback) {
    if (!Animatable()) return;
    // The starting centre is captured once. Read afresh at each step it would move with the camera
    // and bend the path.
    const Vector3 centre = ScreenCenterPoint();
    Platform::ObjectRef<RenovationMapCamera> self(this);
    auto tween = Tw::Tweens::Virtual<float>(0.0f, 1.0f, duration, [self, centre, worldPos, clampOffset](float t) {
        if (self) self->LookAt(centre + (worldPos - centre) * std::clamp(t, 0.0f, 1.0f), clampOffset);
    });
    tween.SetEase(Tw::Ease::OutQuad).SetUpdate(true).SetId(this);
    if (callback) tween.OnComplete(std::move(callback));
}

void RenovationMapCamera::LookAtAndZoomWithAnimation(Vector3 worldPos, float targetZoom, float duration) {
    if (!Animatable()) return;
    ExtraVisibleArea = ZoomExtraVisibleArea;
    ZoomWithAnimation(targetZoom, duration);
    // The look itself is unclamped, but each zoom step still clamps the offset in
    // SetOrtographicSize, with the extra area set above included in the limits.
    LookAtWithAnimation(worldPos, duration, false, {});
}

void RenovationMapCamera::ZoomToDefaultZoomNow() {
    if (!Animatable()) return;
    SetOrtographicSize(DefaultZoom);
    // Cleared after the size is set, so the narrower limits first count at the next clamp.
    ExtraVisibleArea = Vector2::zero;
}

}  // namespace Game
