/*
 * Screen points become content points through ScreenPointToScroll, and content points become a
 * position and a zoom through the Impl hooks, which is where variants differ. The handlers depend
 * on order: a focus-point change stores the offset that later drags add, and the start of a scale
 * stores the zoom that later scale changes multiply. When the gesture's frame completes, the
 * finger's motion is measured as inertia while the gesture is performed and spent as a glide once
 * it is not.
 */
#include "game/input/ScrollArea.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector2;
using Platform::Vector3;

namespace {
// Compared with squared lengths, so points closer than 0.00001 count as equal; it serves both
// screen points and content points.
constexpr float SamePointSqrDistance = 1e-10f;
}  // namespace

// Copies the wiring and the settings but no running state: the copy has no subscriptions and is
// not awake, so it subscribes for itself in its own Awake.
ScrollArea::ScrollArea(const ScrollArea& other)
    : Component(other),
      _gesture(other._gesture),
      _inertiaEnabled(other._inertiaEnabled),
      _inertiaResistance(other._inertiaResistance),
      _minZoom(other._minZoom),
      _maxZoom(other._maxZoom) {}

void ScrollArea::SetGesture(DragAndScaleGesture* gesture) {
    _gesture = gesture;
    // Before Awake the reference is just stored, and Awake subscribes to it.
    if (_awake) Subscribe();
}

void ScrollArea::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_gesture); }

void ScrollArea::Awake() {
    _awake = true;
    Subscribe();
}

void ScrollArea::OnDestroy() {
    ResetAllActions();
    Unsubscribe();
}

void ScrollArea::Start() {
    // Without this the first completed gesture frame would push the default zoom of 1 and a
    // default position onto the content.
    _frameFocusPoint = FocusPointImpl();
    _frameZoom = ZoomImpl();
}

void ScrollArea::Subscribe() {
    // Dropping the old handles first prevents double handling after a repeated call, and leaves
    // the area listening to nothing when the gesture is null.
    Unsubscribe();
    DragAndScaleGesture* gesture = _gesture.Get();
    if (!gesture) return;
    auto bind = [this](void (ScrollArea::*handler)(const IDragAndScaleEventArgs&)) {
        // A call through a member pointer is still a virtual call, so a variant's overrides
        // receive the events.
        return [this, handler](const IDragAndScaleEventArgs& e) { (this->*handler)(e); };
    };
    _subscriptions[0] = gesture->FocusPointChanged.Subscribe(bind(&ScrollArea::OnFocusPointChanged));
    _subscriptions[1] = gesture->BeginDrag.Subscribe(bind(&ScrollArea::OnBeginDrag));
    _subscriptions[2] = gesture->Drag.Subscribe(bind(&ScrollArea::OnDrag));
    _subscriptions[3] = gesture->EndDrag.Subscribe(bind(&ScrollArea::OnEndDrag));
    _subscriptions[4] = gesture->BeginScale.Subscribe(bind(&ScrollArea::OnBeginScale));
    _subscriptions[5] = gesture->ScaleChanged.Subscribe(bind(&ScrollArea::OnScaleChanged));
    _subscriptions[6] = gesture->EndScale.Subscribe(bind(&ScrollArea::OnEndScale));
    _subscriptions[7] = gesture->CompleteGestureFrame.Subscribe([this] { OnCompleteGestureFrame(); });
}

void ScrollArea::Unsubscribe() {
    for (auto& subscription : _subscriptions) subscription.Reset();
}

void ScrollArea::SetFocusPoint(Vector3 point, bool clamp) {
    // The frame value is stored along with the write; otherwise the next completed gesture frame
    // would move the content back. Inertia is kept, so a running glide goes on from the new point.
    _frameFocusPoint = clamp ? ClampFocusPoint(point) : point;
    SetFocusPointImpl(_frameFocusPoint);
}

void ScrollArea::SetZoom(float zoom, bool clamp) {
    _frameZoom = clamp ? ClampZoom(zoom) : zoom;
    SetZoomImpl(_frameZoom);
}

bool ScrollArea::Interactable() const {
    const DragAndScaleGesture* gesture = _gesture.Get();
    return gesture && gesture->Enabled();
}

void ScrollArea::SetInteractable(bool interactable) {
    if (DragAndScaleGesture* gesture = _gesture.Get()) gesture->SetEnabled(interactable);
}

void ScrollArea::CancelGesture() {
    if (DragAndScaleGesture* gesture = _gesture.Get()) gesture->RemoveAllPointers();
}

void ScrollArea::ResetInertia() {
    _inertia = Vector3::zero;
    // With both screen points equal, CalculateInertia returns zero until a drag moves the second
    // one.
    _frameScreenPoint0 = _frameScreenPoint1;
}

void ScrollArea::ResetInertia(Vector2 screenPoint) {
    _inertia = Vector3::zero;
    _frameScreenPoint0 = _frameScreenPoint1 = screenPoint;
}

float ScrollArea::ZoomImpl() const { return GetTransform().LocalScale().x; }

void ScrollArea::SetZoomImpl(float zoom) { GetTransform().SetLocalScale({zoom, zoom, zoom}); }

float ScrollArea::ClampZoom(float zoom) const { return std::clamp(zoom, _minZoom, _maxZoom); }

void ScrollArea::OnFocusPointChanged(const IDragAndScaleEventArgs& e) {
    // Rebased on every finger change, so a finger added or lifted mid-gesture moves nothing.
    const Vector3 point = ScreenPointToScroll(e.FocusPoint());
    _frameFocusPoint = FocusPointImpl();
    // Dividing by the zoom keeps the offset valid while the zoom changes. With the content at 10,
    // the finger at 4 and zoom 2 the offset is 3; at zoom 1.5 OnDrag then places the content at 4
    // + 3 * 1.5 = 8.5.
    _startFocusPointOffset = (_frameFocusPoint - point) / _frameZoom;
    ResetInertia(e.FocusPoint());
}

void ScrollArea::OnBeginDrag(const IDragAndScaleEventArgs&) { ResetAllActions(); }

void ScrollArea::OnDrag(const IDragAndScaleEventArgs& e) {
    // The point of the content under the fingers stays under them, also while the zoom changes.
    const Vector3 point = ScreenPointToScroll(e.FocusPoint());
    _frameFocusPoint = ClampFocusPoint(point + _startFocusPointOffset * _frameZoom);
    _frameScreenPoint1 = e.FocusPoint();
}

void ScrollArea::OnEndDrag(const IDragAndScaleEventArgs& e) { OnDrag(e); }

void ScrollArea::OnBeginScale(const IDragAndScaleEventArgs&) { _startZoom = _frameZoom = ClampZoom(ZoomImpl()); }

void ScrollArea::OnScaleChanged(const IDragAndScaleEventArgs& e) {
    const float zoom = _startZoom * e.Scale();
    _frameZoom = zoom;
    // Rebasing the start at a limit lets pinching back zoom back at once, with no dead zone.
    if (zoom > _maxZoom) {
        // With a start zoom of 1, a maximum of 2 and a scale of 2.5, the start becomes 2 / 2.5 =
        // 0.8. A following scale of 2.4 gives 1.92 and zooms back at once, where the old start
        // would have given 2.4, still over the limit.
        _frameZoom = _maxZoom;
        _startZoom = _maxZoom / e.Scale();
    } else if (zoom < _minZoom) {
        _frameZoom = _minZoom;
        _startZoom = _minZoom / e.Scale();
    }
}

void ScrollArea::OnEndScale(const IDragAndScaleEventArgs& e) { _frameZoom = ClampZoom(_startZoom * e.Scale()); }

void ScrollArea::OnCompleteGestureFrame() {
    const float deltaTime = Platform::FrameLoop::Instance().UnscaledDeltaTime();
    const DragAndScaleGesture* gesture = _gesture.Get();
    if (gesture && gesture->IsPerformed()) {
        // A frame that took no time says nothing of the speed: its motion counts in the next.
        if (deltaTime > 0.0f) {
            _inertia = CalculateInertia(deltaTime);
            // Moves the baseline forward, so the next measurement covers just the motion since
            // this one.
            _frameScreenPoint0 = _frameScreenPoint1;
        }
    } else if (_inertiaEnabled && ApplyInertia(deltaTime)) {
        // The glide adds to the point without clamping, so a variant's bounds are applied here.
        _frameFocusPoint = ClampFocusPoint(_frameFocusPoint);
    }
    if (ZoomImpl() != _frameZoom) SetZoomImpl(_frameZoom);
    if ((FocusPointImpl() - _frameFocusPoint).SqrMagnitude() >= SamePointSqrDistance) SetFocusPointImpl(_frameFocusPoint);
}

// Needs a positive deltaTime, which the caller checks. Fingers held still give zero, so a release
// after a pause does not glide.
Vector3 ScrollArea::CalculateInertia(float deltaTime) const {
    if ((_frameScreenPoint0 - _frameScreenPoint1).SqrMagnitude() < SamePointSqrDistance) return Vector3::zero;
    return (ScreenPointToScroll(_frameScreenPoint1) - ScreenPointToScroll(_frameScreenPoint0)) / deltaTime;
}

bool ScrollArea::ApplyInertia(float deltaTime) {
    float speed = _inertia.Magnitude();
    if (!(speed > 0.0f)) return false;
    // The speed loses a share of itself each step: at speed 100, resistance 10 and 0.02 seconds it
    // drops by 20 to 80, and the point moves 1.6. A step of 0.1 seconds or more at that resistance
    // would take all of it, and the glide stops instead of reversing.
    speed -= speed * _inertiaResistance * deltaTime;
    _inertia = speed > 0.0f ? _inertia.Normalized() * speed : Vector3::zero;
    _frameFocusPoint += _inertia * deltaTime;
    return true;
}

}  // namespace Game
