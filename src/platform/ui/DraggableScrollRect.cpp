/*
 * Moves the content straight from the finger during a drag, and from LateUpdate when no drag is
 * on. Both paths measure the overshoot with BoundsOffset and write through SetContentPosition,
 * which holds back the axes that don't scroll and raises the change event. OnBeginDrag records the
 * two start points that OnDrag measures from. While the drag lasts, LateUpdate samples the speed,
 * and that same velocity carries the glide after release.
 */
#include "platform/ui/DraggableScrollRect.h"

#include <cmath>

#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// Turns an overshoot into the stretch to show, with the same sign and less than viewSize. In a
// view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

bool DraggableScrollRect::PointInViewport(const PointerEventData& eventData, Vector2& point) const {
    RectTransform* viewport = Viewport();
    return viewport && RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.Position,
                                                                                 eventData.PressEventCamera, point);
}

void DraggableScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void DraggableScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = Content();
    // When the press can't be mapped into the viewport no drag starts, and OnDrag then ignores the
    // moves that follow.
    if (!content || !PointInViewport(eventData, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
    _velocity = {};
}

void DraggableScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    Vector2 point;
    if (!_dragging || !content || !viewport || !PointInViewport(eventData, point)) return;
    // Counted from the start of the drag, not from the last move, so clamping or stretching
    // doesn't build up: when the finger comes back, the content is under it again.
    Vector2 position = _contentStart + (point - _pointerStart);
    const Vector2 offset = BoundsOffset(position);
    // Puts the content on its bound first; elastic then gives back the damped part. An offset of
    // -100 in a view of 100 ends about 35.5 beyond the bound.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 view = viewport->GetRect().Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    } else if (_movementType == MovementType::Unrestricted) {
        position -= offset;
    }
    SetContentPosition(position);
}

void DraggableScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void DraggableScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
    // Otherwise a drag right after enabling could take its speed from a position recorded long
    // before.
    _hasPrevious = false;
}

Vector2 DraggableScrollRect::BoundsOffset(Vector2 contentPosition) const {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!content || !viewport || _movementType == MovementType::Unrestricted) return {};
    // Both in the viewport's local space, around its pivot.
    const Rect view = viewport->GetRect();
    const Rect now = content->RectIn(*viewport);
    // The rectangle is measured where the content is now; the shift moves it to the asked position
    // without touching the transform.
    const Vector2 shift = contentPosition - content->AnchoredPosition();
    const Vector2 pivot = content->Pivot();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = (axis == 0 ? now.XMin() : now.YMin()) + (axis == 0 ? shift.x : shift.y);
        float extent = axis == 0 ? now.width : now.height;
        const float viewLo = axis == 0 ? view.XMin() : view.YMin();
        const float viewExtent = axis == 0 ? view.width : view.height;
        if (extent < viewExtent) {
            // A content smaller than the view is bounded as if it filled it, around its pivot.
            lo -= (viewExtent - extent) * (axis == 0 ? pivot.x : pivot.y);
            // Set after lo, which needs the old difference. With a view of 100, a content of 40
            // and a pivot of 1, lo drops by 60, so the content rests at the view's upper end.
            extent = viewExtent;
        }
        // The extent is now at least the view's, so a gap can show on one side at most and one
        // correction is enough.
        float delta = 0;
        if (lo > viewLo)
            delta = viewLo - lo;
        else if (lo + extent < viewLo + viewExtent)
            delta = viewLo + viewExtent - (lo + extent);
        (axis == 0 ? offset.x : offset.y) = delta;
    }
    return offset;
}

void DraggableScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!Horizontal()) position.x = current.x;
    if (!Vertical()) position.y = current.y;
    // LateUpdate calls this on idle frames too; returning here keeps a resting content from
    // raising events.
    if (position.x == current.x && position.y == current.y) return;
    content->SetAnchoredPosition(position);
    OnValueChanged().Raise(content->AnchoredPosition());
}

void DraggableScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    const float dt = FrameLoop::Instance().UnscaledDeltaTime();
    Vector2 position = content->AnchoredPosition();
    if (!_dragging && dt > 0) {
        const Vector2 offset = BoundsOffset(position);
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (_movementType == MovementType::Elastic && o != 0) {
                // Springs back, critically damped over the elasticity time; snaps once close.
                const float omega = 2.0f / std::max(_elasticity, 0.0001f);
                const float x = omega * dt;
                // Approximates e^-x without overshooting on long frames: x = 1 gives 1 / 2.715,
                // about 0.368.
                const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
                const float target = p + o;
                float remaining = -o;
                const float temp = (v + omega * remaining) * dt;
                v = (v - omega * temp) * decay;
                remaining = (remaining + temp) * decay;
                p = std::fabs(remaining) < 0.01f ? target : target + remaining;
                // Leftover spring speed would otherwise feed the inertia branch next frame and
                // push the content out again.
                if (p == target) v = 0;
            } else if (_inertia) {
                // The power makes the glide independent of the frame rate: at 0.135, two
                // half-second steps keep about 0.367 each, 0.135 together.
                v *= std::pow(_decelerationRate, dt);
                // Decay alone only nears zero, so speeds below 1 unit per second are cut to end
                // the glide.
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide may have crossed an edge in this step; the offset puts the content back on it
        // before the position is written.
        if (_movementType == MovementType::Clamped) position += BoundsOffset(position);
        SetContentPosition(position);
    }
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        const Vector2 speed = (position - _previousPosition) / dt;
        // Blended so that one jerky frame doesn't decide the glide: at dt = 0.02 the velocity goes
        // a fifth of the way to the new speed.
        _velocity = Vector2::Lerp(_velocity, speed, dt * 10);
    }
    // Recorded outside drags as well, so a drag's first sample has the previous frame to compare
    // with.
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

}  // namespace Platform
