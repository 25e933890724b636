/*
 * Frames a room with an orthographic camera: a world box is turned into limits for zoom and
 * movement, which then govern gestures, settling between gestures and tweened moves. The camera's
 * place is kept as an offset along its right and up axes from a rest position. Drags, looks and
 * zooms go through MoveToOffset to SetCameraPosition, which moves the object, refreshes the camera
 * plane and tells subscribers. The room bounds have to be set before the limits describe a room.
 * Tweens carry this component as their target, so destruction can stop them together.
 */
#include "game/camera/RoomCamera.h"

#include <algorithm>
#include <cmath>

#include "economy/Utils.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "state/GameSettings.h"
#include "ui/kit/FiniteExtensions.h"

namespace Game {

using Platform::Bounds;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

constexpr int PhotoSize = 1024;

// One blocker serves the whole process. The first call also registers a reset that empties it with
// the rest of the Game layer's state.
std::function<void(float)>& InputBlocker() {
    static std::function<void(float)> blocker;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { blocker = nullptr; });
    return blocker;
}

/// The signed length of `v` along `axis` (0 for a zero axis or a NaN product).
float Along(Vector3 v, Vector3 axis) {
    const float length = axis.Magnitude();
    // The negated test also catches a NaN length, which `length <= 0` would let through.
    if (!(length > 0.0f)) return 0.0f;
    const float along = Vector3::Dot(v, axis) / length;
    return std::isnan(along) ? 0.0f : along;
}

Vector3 UnitOrZero(Vector3 v) { return v.Magnitude() < 1e-5f ? Vector3::zero : v.Normalized(); }

float GameTime() { return static_cast<float>(Platform::FrameLoop::Instance().Time()); }
float FrameTime() { return Platform::FrameLoop::Instance().DeltaTime(); }

float ScrollLimit() {
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->ScrollLimit() : 0.3f;
}

}  // namespace

void RoomCamera::SetInputBlocker(std::function<void(float)> blocker) { InputBlocker() = std::move(blocker); }

void RoomCamera::BlockInput(float seconds) {
    // Without a blocker installed the request is dropped.
    if (auto& blocker = InputBlocker()) blocker(seconds);
}

void RoomCamera::SaveRealCamera() { _realCamera = GetComponent<Platform::Camera>(); }

float RoomCamera::OrthographicSize() const {
    const auto* camera = RealCamera();
    return camera ? camera->OrthographicSize() : DefaultOrtoSize;
}

float RoomCamera::Aspect() const {
    const int height = Platform::Screen::Height();
    return height > 0 ? static_cast<float>(Platform::Screen::Width()) / static_cast<float>(height) : 1.0f;
}

void RoomCamera::Awake() {
    if (!Valid()) SaveRealCamera();
    UpdateCameraPlane();
    // Until bounds are set the room is a box without size at the camera's own position, which
    // leaves no room to move beyond the extra margin.
    _roomBB = Bounds(GetTransform().Position(), Vector3::zero);
    auto* camera = RealCamera();
    if (!camera) return;
    if (Moving()) {
        camera->SetOrthographicSize(DefaultOrtoSize);
    } else if (AdaptToFixWidth) {
        // With size 10 on a screen of aspect 0.5, the visible half width is 5 where 9:16 would
        // show 5.625. The size becomes 5.625 / 0.5 = 11.25, which restores that width.
        const float size = camera->OrthographicSize(), aspect = Aspect();
        // Screens narrower than 9:16 show the width a 9:16 screen would.
        if (size * 0.5625f > aspect * size) camera->SetOrthographicSize(size * 0.5625f / aspect);
    }
}

void RoomCamera::OnDestroy() {
    // The animations call back into this component.
    Tweens::Kill(static_cast<const void*>(this));
    _roomPhoto.reset();
}

const Platform::Transform& RoomCamera::ViewTransform() const {
    const auto* camera = RealCamera();
    return camera ? camera->GetTransform() : GetTransform();
}

// The plane passes through the camera and faces along its view. LookAt projects its targets onto
// it, so it has to be refreshed whenever the camera moves.
void RoomCamera::UpdateCameraPlane() {
    const auto& transform = ViewTransform();
    _cameraPlane = Platform::Plane(UnitOrZero(transform.Forward()), transform.Position());
}

// Projects the eight corners of the box onto the near plane and measures them along the camera's
// right and up axes. The returned extents are therefore half sizes in camera axes, with no depth,
// while the returned centre is a world point on that plane. The centre before projection comes
// back through the reference.
Bounds RoomCamera::GetRoomBoundsOnCameraPlane(const Bounds& bounds, Vector3& roomBBWorldCenter) const {
    const auto* camera = RealCamera();
    const auto& transform = ViewTransform();
    const Vector3 n = UnitOrZero(transform.Forward());
    const float nearClip = camera ? camera->NearClipPlane() : 0.0f;
    const float k = Vector3::Dot(n, transform.Position() + transform.Forward() * nearClip);
    // Removes the part of `p` along the normal that separates it from the plane. With n = (0, 0,
    // 1) and k = -9, the point (2, 3, 4) is 13 away and lands on (2, 3, -9).
    const auto onPlane = [&](Vector3 p) { return p - n * (Vector3::Dot(n, p) - k); };
    const Vector3 c = bounds.center;
    const Vector3 centre = onPlane(c);
    roomBBWorldCenter = c;
    const Vector3 right = transform.Right(), up = transform.Up();
    Bounds flat(Vector3::zero, Vector3::zero);
    const Vector3 lo = bounds.min(), hi = bounds.max();
    // Each bit of the counter picks the low or high side of one axis: corner 5 is binary 101 and
    // takes high x, low y and high z. Corners that project to NaN are left out, so they can't
    // spoil the box.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 v = onPlane({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}) - centre;
        if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) continue;
        flat.Encapsulate(Vector3{Along(v, right), Along(v, up), 0.0f});
    }
    Bounds result;
    result.center = centre;
    result.extents = {flat.extents.x, flat.extents.y, 0.0f};
    return result;
}

// An orthographic size is half the visible height, so a half width has to be divided by the
// aspect. Extents of 9 by 8 at aspect 0.5 need max(8, 18) = 18.
float RoomCamera::GetZoomToFitBB(const Bounds& bounds) const { return std::max(bounds.extents.y, bounds.extents.x / Aspect()); }

void RoomCamera::SetRoomBounds(const Bounds& bounds) {
    // A box that isn't finite is ignored, and the previous bounds and limits stay in force.
    if (!Wendax::UI::BoundExtensions::IsFinite(bounds)) return;
    _cameraWorldBB = bounds;
    Vector3 worldCenter;
    _roomBB = GetRoomBoundsOnCameraPlane(bounds, worldCenter);
    // The projected centre is replaced by a point set back from the room's centre against the view
    // direction. The extents stay those measured on the camera plane.
    _roomBB.center = worldCenter - GetTransform().Forward() * distanceFromRoomCenter;
    _minOrtoSize = DefaultMinOrtoSize;
    // A room too large for the default maximum raises it, so the size that fits the room always
    // stays within the zoom limits.
    _maxOrtoSize = std::max(DefaultMaxOrtoSize, FitSize());
}

void RoomCamera::SetCameraToBounds(const Bounds& bounds) {
    SetRoomBounds(bounds);
    auto* camera = RealCamera();
    if (StaticCamera && !AdaptToFixWidth && camera) camera->SetOrthographicSize(FitSize());
    // The old offset and glide belong to the previous room and must be cleared before the next
    // call clamps and applies the offset.
    _totalOffset = Vector2::zero;
    _scrollOffsetSpeed = Vector2::zero;
    // Passing the current size back in looks idle, but it recomputes the movement limits from the
    // new box.
    SetOrtographicSize(OrthographicSize());
    SetCameraPosition(RestPosition());
}

// Tells how far a viewport point lies outside the inner area, per axis and with its sign. With a
// margin of 0.1, 0.95 gives 0.05, 0.04 gives -0.06 and 0.5 gives 0.
Vector2 RoomCamera::ViewportOffsetToFit(Vector2 viewportPos, float margin) {
    const auto axis = [margin](float v) {
        if (v - (1.0f - margin) > 0.0f) return v - (1.0f - margin);
        if (v - margin < 0.0f) return v - margin;
        return 0.0f;
    };
    return {axis(viewportPos.x), axis(viewportPos.y)};
}

// Placing.

void RoomCamera::SetOrtographicSize(float size) {
    if (auto* camera = RealCamera()) camera->SetOrthographicSize(size);
    // The camera may move until the edge of the view meets the edge of the room. Half sizes of 9
    // by 12 at aspect 0.5 and size 10 leave 9 - 5 = 4 sideways and 12 - 10 = 2 upwards. A view
    // larger than the room leaves 0.
    _maxHorizontalMove = std::max(0.0f, _roomBB.extents.x - Aspect() * size);
    _maxVerticalMove = std::max(0.0f, _roomBB.extents.y - size);
    // Zooming out shrinks the limits, so the present offset is clamped again. This also makes a
    // zoom reach the CameraUpdated subscribers, unless the camera is static.
    MoveToOffset(ClampedOffset(_totalOffset));
}

Vector2 RoomCamera::ClampedOffset(Vector2 offset) const {
    if (!_enableCameraClamp) return offset;
    // The extra margin widens the range on both sides: a limit of 4 with a margin of 1 allows -5
    // to 5. The sums must not be negative, since std::clamp needs its lower bound not to exceed
    // the upper.
    const float x = _maxHorizontalMove + ExtraVisibleArea.x, y = _maxVerticalMove + ExtraVisibleArea.y;
    return {std::clamp(offset.x, -x, x), std::clamp(offset.y, -y, y)};
}

Vector3 RoomCamera::CameraPositionForOffset(Vector2 offset) const {
    const auto& transform = GetTransform();
    return RestPosition() + transform.Right() * offset.x + transform.Up() * offset.y;
}

// The inverse of CameraPositionForOffset for points at the rest position's depth; any distance
// along the view direction is dropped.
Vector2 RoomCamera::CameraOffsetForPosition(Vector3 posOnPlane) const {
    const auto& transform = GetTransform();
    const Vector3 d = posOnPlane - RestPosition();
    return {Along(d, transform.Right()), Along(d, transform.Up())};
}

void RoomCamera::MoveToOffset(Vector2 offset) {
    // The offset is stored even for a static camera, whose position the next call leaves alone.
    _totalOffset = offset;
    SetCameraPosition(CameraPositionForOffset(_totalOffset));
}

void RoomCamera::SetCameraPosition(Vector3 pos) {
    if (StaticCamera) return;
    GetTransform().SetPosition(pos);
    // The plane is refreshed before the event, so a subscriber that calls back into LookAt works
    // with the new position.
    UpdateCameraPlane();
    CameraUpdated.Raise(RealCamera());
}

void RoomCamera::LookAt(const Platform::Transform& item) { LookAt(item.Position()); }

void RoomCamera::LookAt(Vector3 worldPos) {
    if (StaticCamera) return;
    // Only the target's place across the view counts. Projecting it onto the camera plane takes
    // out its depth before the offset is computed and clamped.
    MoveToOffset(ClampedOffset(CameraOffsetForPosition(_cameraPlane.ClosestPointOnPlane(worldPos))));
}

void RoomCamera::StartFollowTransformMode(const Platform::Transform& transform, Vector3 offset) {
    _followTransfrom = &transform.GetGameObject();
    _followTransfromOffset = offset;
}

Vector3 RoomCamera::WorldPointAtScreenCentre() const {
    const auto* camera = RealCamera();
    if (!camera) return GetTransform().Position();
    return camera->ScreenToWorldPoint(
        {static_cast<float>(camera->PixelWidth()) * 0.5f, static_cast<float>(camera->PixelHeight()) * 0.5f, 0.0f});
}

// Gestures.

void RoomCamera::DragCameraStart(Vector3 screenPos) {
    if (!Moving()) return;
    _lastTouchPos = screenPos;
    _lastTouchTime = GameTime();
    _lastCameraOffset = _totalOffset;
}

void RoomCamera::DragCamera(Vector3 screenPos) {
    if (!Moving()) return;
    const float w = Utils::ScreenToWorldScale(RealCamera());
    // Last position minus current one moves the camera against the finger, so the room appears to
    // stick to it. A finger going from x 300 to 280 at 0.01 units per pixel moves the camera 0.2
    // to the right.
    const Vector2 delta = Vector2{_lastTouchPos.x - screenPos.x, _lastTouchPos.y - screenPos.y} * w;
    const float now = GameTime();
    const float elapsed = now - _lastTouchTime;
    // A frame without time (time scale 0, two updates in one frame) has no speed to glide on.
    _scrollOffsetSpeed = delta.Magnitude() > 0.01f && elapsed > 0.0f ? delta / elapsed : Vector2::zero;
    MoveToOffset(ClampedOffset(_lastCameraOffset + delta));
    _lastTouchPos = screenPos;
    _lastTouchTime = now;
    // The next step builds on the clamped offset, not on the finger's full path, so reversing at
    // the room's edge moves the camera at once.
    _lastCameraOffset = _totalOffset;
}

void RoomCamera::ZoomCameraStart(Vector2 fingerA, Vector2 fingerB) {
    if (!Moving()) return;
    _startZoomOrtoSize = OrthographicSize();
    _lastCameraOffset = _totalOffset;
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
    _startZoomFingersDistance = Vector2::Distance(fingerA, fingerB);
}

void RoomCamera::ZoomCameraUpdate(Vector2 fingerA, Vector2 fingerB) {
    if (!Moving()) return;
    const float distance = Vector2::Distance(fingerA, fingerB);
    // Fingers on one spot (the mouse-and-key stand-in puts both at the pointer) give no ratio.
    if (distance > 1e-3f && _startZoomFingersDistance > 1e-3f) {
        // Computed from the start of the gesture, so errors don't add up over its updates. Fingers
        // that began 200 apart at size 10 and are now 400 apart give 200 / 400 * 10 = 5.
        const float size = _startZoomFingersDistance / distance * _startZoomOrtoSize;
        const float before = OrthographicSize();
        // The pinch may overshoot either limit by a tenth; UpdateWhileNoUserInput later brings the
        // size back.
        SetOrtographicSize(std::clamp(size, _minOrtoSize * 0.9f, _maxOrtoSize * 1.1f));
        _playerZoomChange += OrthographicSize() - before;
    }
    const Vector2 da = fingerA - _lastFingerAPos, db = fingerB - _lastFingerBPos;
    // Fingers moving in opposing directions only zoom. Otherwise the view also pans along their
    // mean direction by the shorter of the two moves, so one resting finger causes no pan.
    if (Vector2::Dot(da, db) >= 0.0f) {
        const Vector2 mean = (da + db) * 0.5f;
        const Vector2 dir = mean.Magnitude() < 1e-5f ? Vector2::zero : mean.Normalized();
        const float step = std::min(da.Magnitude(), db.Magnitude()) * Utils::ScreenToWorldScale(RealCamera());
        MoveToOffset(ClampedOffset(_lastCameraOffset - dir * step));
        _lastCameraOffset = _totalOffset;
    }
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
}

void RoomCamera::ToggleMaxMinScale(Vector3 screenPos) {
    if (!Animatable()) return;
    const float before = OrthographicSize();
    // More than 1 unit away from the largest size, the toggle zooms out to the whole room; close
    // to it, it zooms in on the tapped point.
    if (std::fabs(before - _maxOrtoSize) > 1.0f) {
        // The returned target is known before the tween has run, so the whole change is booked at
        // once.
        _playerZoomChange += ZoomToFitRoomBounds(0.25f, 1.0f) - before;
        return;
    }
    _playerZoomChange += _minOrtoSize - before;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    // Read before the zoom starts, because the same pixel shows another world point once the size
    // changes.
    const Vector3 tapped = RealCamera()->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f});
    ZoomWithAnimation(_minOrtoSize, 0.25f, Ease::OutQuad);
    LookAtWithAnimation(tapped, 0.25f, Ease::OutQuad);
}

void RoomCamera::UpdateWhileNoUserInput() {
    if (!Moving()) return;
    if (auto* followed = _followTransfrom.Get()) {
        const Vector3 target = followed->GetTransform().Position() + _followTransfromOffset;
        const Vector3 current = WorldPointAtScreenCentre();
        // Each call asks for a tenth of the remaining gap: 10 units away gives a step of 1, then
        // 0.9. The early return keeps spring and glide from competing with the follow.
        LookAt(current + (target - current) * 0.1f);
        return;
    }
    const float size = OrthographicSize();
    const auto springTo = [this, size](float limit) {
        // Closes a quarter of the gap per call: size 13 with limit 12 goes to 12.75, then about
        // 12.56. Within 0.1 it snaps to the limit, which ends an approach that would otherwise go
        // on in ever smaller steps.
        float next = size + (limit - size) * 0.25f;
        if (std::fabs(next - limit) < 0.1f) next = limit;
        SetOrtographicSize(next);
    };
    if (size < _minOrtoSize) springTo(_minOrtoSize);
    else if (size > _maxOrtoSize) springTo(_maxOrtoSize);
    // Carries on with the speed left by the last drag and loses a tenth of it per call. It stops
    // once the speed is down to about 0.32 units per second, the root of 0.1.
    if (_scrollOffsetSpeed.SqrMagnitude() > 0.1f) {
        MoveToOffset(ClampedOffset(_totalOffset + _scrollOffsetSpeed * FrameTime()));
        _scrollOffsetSpeed = _scrollOffsetSpeed * 0.9f;
    }
}

void RoomCamera::MoveCameraIfNeededWhileDragSomething(Vector3 screenPos) {
    if (!Moving()) return;
    const float width = static_cast<float>(Platform::Screen::Width()), height = static_cast<float>(Platform::Screen::Height());
    const float a = GameSettings::ScrollArea, limit = ScrollLimit();
    // Turns a screen position from 0 to 1 into a move for this frame. Outside the edge strips it
    // is 0; inside, the pull grows towards the edge. With a strip of 0.1, position 0.1 pulls with
    // -1, 0.05 with -2 and 0.95 with 2, before speed, frame time and limit are applied.
    const auto step = [&](float p) {
        // At the very edge the pull is unbounded: code it as the limit itself (no infinities).
        if (p <= 0.0f) return -limit;
        if (p >= 1.0f) return limit;
        float f = 0.0f;
        if (p <= a) f = -a / p;
        else if (p >= 1.0f - a) f = a / (1.0f - p);
        return std::clamp(GameSettings::ScrollSpeed * f * FrameTime(), -limit, limit);
    };
    // A screen without a size counts as the middle.
    const float px = width > 0.0f ? Platform::Mathf::Clamp01(screenPos.x / width) : 0.5f;
    const float py = height > 0.0f ? Platform::Mathf::Clamp01(screenPos.y / height) : 0.5f;
    MoveToOffset(ClampedOffset(_totalOffset + Vector2{step(px), step(py)}));
}

// Animations.

void RoomCamera::ZoomWithAnimation(float size, float duration, Ease ease) {
    if (!Animatable()) return;
    // Each step goes through SetOrtographicSize, so movement limits and subscribers keep up with
    // the zoom while it runs.
    Tweens::To<float>([this] { return OrthographicSize(); }, [this](float value) { SetOrtographicSize(value); }, size, duration)
        .SetEase(ease)
        .SetTarget(this);
}

void RoomCamera::LookAtWithAnimation(Vector3 worldPos, float duration, Ease ease) {
    if (!Animatable()) return;
    // The look runs unclamped, so limits that a parallel zoom is still changing don't bend its
    // path. Clamping returns on completion, and the next clamped move may then pull the camera
    // back inside.
    _enableCameraClamp = false;
    const Vector3 start = WorldPointAtScreenCentre();
    Tweens::Virtual<float>(0.0f, 1.0f, duration, [this, start, worldPos](float t) { LookAt(start + (worldPos - start) * Platform::Mathf::Clamp01(t)); })
        .SetEase(ease)
        .SetTarget(this)
        .OnComplete([this] { _enableCameraClamp = true; });
}

void RoomCamera::RotateWithAnimation(Vector3 eulerAngles, float duration, Ease ease) {
    if (!Animatable()) return;
    auto& transform = RealCamera()->GetTransform();
    // Quaternion steps take the shorter way round, never more than a full turn.
    Tweens::To<Platform::Quaternion>([&transform] { return transform.Rotation(); },
                                     [&transform](Platform::Quaternion value) { transform.SetRotation(value); },
                                     Platform::Quaternion::Euler(eulerAngles), duration)
        .SetEase(ease)
        .SetTarget(this);
}

void RoomCamera::LookAtAndZoomWithAnimation(Vector3 worldPos, float size, float duration) {
    if (!Animatable()) return;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    ZoomWithAnimation(size, duration, Ease::OutQuad);
    LookAtWithAnimation(worldPos, duration, Ease::OutQuad);
}

void RoomCamera::TransformCameraWithAnimation(Vector3 worldPos, Vector3 eulerAngles, float size, float duration, Ease ease) {
    if (!Animatable()) return;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    ZoomWithAnimation(size, duration, ease);
    LookAtWithAnimation(worldPos, duration, ease);
    RotateWithAnimation(eulerAngles, duration, ease);
    // The tweens run side by side for the same time, and input is held back for the first three
    // quarters of it: 1.5 of 2 seconds.
    BlockInput(0.75f * duration);
}

void RoomCamera::RestoreDefaultMarginAfter(float duration) {
    // The component is the target here too, so the delayed call can't reach it after destruction.
    Tweens::DelayedCall(duration, [this] { ExtraVisibleArea = DefaultExtraVisibleArea; }).SetTarget(this);
}

float RoomCamera::ZoomToFitRoomBounds(float duration, float extraZoom) {
    if (!Animatable()) return DefaultOrtoSize;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    // A factor above 1 leaves space around the room: a fitting size of 12 with 1.1 gives 13.2.
    const float target = FitSize() * extraZoom;
    ZoomWithAnimation(target, duration, Ease::OutQuad);
    LookAtWithAnimation(RestPosition(), duration, Ease::OutQuad);
    RestoreDefaultMarginAfter(duration);
    // This is the size the tween is heading for, not the present one; callers use it to work out
    // the change.
    return target;
}

void RoomCamera::ZoomToFitRoomBoundsNow(float extraZoom) {
    if (!Animatable()) return;
    // Clamping is off for both steps, so neither the old offset nor the limits alter the
    // placement. It comes back on, with the default margin, once the camera is in place.
    _enableCameraClamp = false;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    SetOrtographicSize(FitSize() * extraZoom);
    LookAt(RestPosition());
    _enableCameraClamp = true;
    ExtraVisibleArea = DefaultExtraVisibleArea;
}

void RoomCamera::ZoomToDefaultZoomNow() {
    if (!Animatable()) return;
    SetOrtographicSize(DefaultOrtoSize);
    ExtraVisibleArea = DefaultExtraVisibleArea;
}

void RoomCamera::LookToCenterWithDefaultZoom(float duration) {
    if (!Animatable()) return;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    // No look tween is started: the camera moves sideways only as far as the clamping in each zoom
    // step takes it.
    ZoomWithAnimation(DefaultOrtoSize, duration, Ease::OutQuad);
    RestoreDefaultMarginAfter(duration);
}

void RoomCamera::LookAtRoomCenterWithAnimation(float duration, Ease ease) { LookAtWithAnimation(RestPosition(), duration, ease); }

void RoomCamera::SaveCameraTransform() {
    const auto& transform = GetTransform();
    _savedCameraPosition = transform.Position();
    _savedCameraRotation = transform.EulerAngles();
    _savedCameraZoom = OrthographicSize();
}

void RoomCamera::RestoreCameraTransform(float duration, Ease ease) {
    // The saved zoom doubles as the sign that something was saved; without a positive one there is
    // nothing to return to.
    if (!Animatable() || !(_savedCameraZoom > 0.0f)) return;
    LookAtWithAnimation(_savedCameraPosition, duration, ease);
    ZoomWithAnimation(_savedCameraZoom, duration, ease);
    RotateWithAnimation(_savedCameraRotation, duration, ease);
    BlockInput(0.9f * duration);
}

void RoomCamera::RestoreCameraTransformButZoomToFitBounds(float duration, Ease ease) {
    if (!Animatable() || !(_savedCameraZoom > 0.0f)) return;
    ExtraVisibleArea = ExtraVisibleAreaWhileZoomInProgress;
    // Of the saved state only the rotation is used here; size and position go to the fitted room.
    // The caller's ease applies to the rotation alone.
    ZoomWithAnimation(FitSize(), duration, Ease::OutQuad);
    LookAtWithAnimation(RestPosition(), duration, Ease::OutQuad);
    RotateWithAnimation(_savedCameraRotation, duration, ease);
    BlockInput(0.9f * duration);
}

// Photos.

std::shared_ptr<Platform::Texture2D> RoomCamera::GetRoomPhoto(Vector3 cameraOffset) {
    auto* camera = RealCamera();
    if (!camera) return nullptr;
    auto target = Platform::RenderTexture::GetTemporary(PhotoSize, PhotoSize, 16, 2);
    auto& transform = camera->GetTransform();
    const auto previousTarget = camera->TargetTexture();
    const float previousSize = camera->OrthographicSize();
    const Vector3 previousPosition = transform.Position();
    // The square picture spans the width the screen shows.
    const float aspect = camera->Aspect();
    // The camera is moved directly, not through SetCameraPosition, so subscribers and the camera
    // plane never learn of this short detour.
    transform.SetPosition(previousPosition + cameraOffset);
    // In a square target the half height equals the half width. Size 10 at aspect 0.5 shows a half
    // width of 5, so the picture is taken at size 5.
    camera->SetOrthographicSize(previousSize * aspect);
    camera->SetTargetTexture(target);
    camera->Render();
    // Target, size and position are put back right after rendering, so the next frame on the
    // screen shows no trace of the photo.
    camera->SetTargetTexture(previousTarget);
    camera->SetOrthographicSize(previousSize);
    transform.SetPosition(previousPosition);

    const auto previousActive = Platform::RenderTexture::Active();
    // ReadPixels copies from the active render texture, so the target has to be active during the
    // copy. The previous one is set again before the temporary target is released.
    Platform::RenderTexture::SetActive(target);
    auto photo = std::make_shared<Platform::Texture2D>(PhotoSize, PhotoSize, Platform::TextureFormat::RGB24, false);
    photo->ReadPixels({0, 0, static_cast<float>(PhotoSize), static_cast<float>(PhotoSize)}, 0, 0);
    photo->Apply();
    Platform::RenderTexture::SetActive(previousActive);
    Platform::RenderTexture::ReleaseTemporary(target);
    return photo;
}

}  // namespace Game
