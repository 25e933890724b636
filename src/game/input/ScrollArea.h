#pragma once
// Pans and pinch-zooms a piece of content with the fingers of a drag-and-scale gesture, and lets
// it glide on after release. The gesture's changes are collected into a frame focus point and a
// frame zoom that are written to the content once per frame, when the gesture's frame completes.
#include "game/input/DragAndScaleGesture.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Abstract scene component; main thread. Variants say what the content's position and zoom are
/// and where a screen point lies on the content. Times are unscaled.
class ScrollArea : public Platform::Component {
public:
    DragAndScaleGesture* Gesture() const { return _gesture.Get(); }
    /// The scene's wiring: the area listens to this gesture from now on (and to no other).
    void SetGesture(DragAndScaleGesture* gesture);

    bool InertiaEnabled() const { return _inertiaEnabled; }
    void SetInertiaEnabled(bool enabled) { _inertiaEnabled = enabled; }
    /// Braking of the glide, per second.
    float InertiaResistance() const { return _inertiaResistance; }
    void SetInertiaResistance(float resistance) { _inertiaResistance = resistance; }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    /// Scene set-up of the zoom limits.
    void SetZoomLimits(float minZoom, float maxZoom) {
        _minZoom = minZoom;
        _maxZoom = maxZoom;
    }
    /// Glide velocity, content units per second.
    Platform::Vector3 Inertia() const { return _inertia; }

    /// Where the content will be at the end of this frame.
    Platform::Vector3 FocusPoint() const { return _frameFocusPoint; }
    /// Clamped, stored and written to the content at once.
    void SetFocusPoint(Platform::Vector3 point) { SetFocusPoint(point, true); }
    void SetFocusPoint(Platform::Vector3 point, bool clamp);
    float Zoom() const { return _frameZoom; }
    /// Clamped to the limits, stored and written to the content at once.
    void SetZoom(float zoom) { SetZoom(zoom, true); }
    void SetZoom(float zoom, bool clamp);

    /// Whether the gesture takes fingers; switching it off drops them (and ends the drag).
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void CancelGesture();

    void ResetInertia();
    void ResetInertia(Platform::Vector2 screenPoint);

    virtual float ClampZoom(float zoom) const;
    /// The hook that would bound the panning; unbounded here.
    virtual Platform::Vector3 ClampFocusPoint(Platform::Vector3 point) const { return point; }

protected:
    ScrollArea() = default;
    ScrollArea(const ScrollArea& other);

    virtual Platform::Vector3 FocusPointImpl() const = 0;
    virtual void SetFocusPointImpl(Platform::Vector3 point) = 0;
    /// The zoom is the content's uniform local scale unless a variant says otherwise.
    virtual float ZoomImpl() const;
    virtual void SetZoomImpl(float zoom);
    /// The point of the content's space under a screen point.
    virtual Platform::Vector3 ScreenPointToScroll(Platform::Vector2 screenPoint) const = 0;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    /// For variants that run animations of their own: stopped when a drag begins and when the
    /// area is destroyed.
    virtual void ResetAllActions() {}
    virtual void OnFocusPointChanged(const IDragAndScaleEventArgs& e);
    virtual void OnBeginDrag(const IDragAndScaleEventArgs& e);
    virtual void OnDrag(const IDragAndScaleEventArgs& e);
    virtual void OnEndDrag(const IDragAndScaleEventArgs& e);
    virtual void OnBeginScale(const IDragAndScaleEventArgs& e);
    virtual void OnScaleChanged(const IDragAndScaleEventArgs& e);
    virtual void OnEndScale(const IDragAndScaleEventArgs& e);
    void OnCompleteGestureFrame();

private:
    void Subscribe();
    void Unsubscribe();
    /// The content's velocity over the last frame of the fingers.
    Platform::Vector3 CalculateInertia(float deltaTime) const;
    /// True when the glide moved the frame focus point.
    bool ApplyInertia(float deltaTime);

    Platform::ObjectRef<DragAndScaleGesture> _gesture;
    bool _inertiaEnabled = true;
    float _inertiaResistance = 10.0f;
    float _minZoom = 1.0f;
    float _maxZoom = 2.0f;
    Platform::Vector3 _frameFocusPoint;
    float _frameZoom = 1.0f;
    Platform::Vector3 _startFocusPointOffset;
    float _startZoom = 1.0f;
    Platform::Vector3 _inertia;
    Platform::Vector2 _frameScreenPoint0;
    Platform::Vector2 _frameScreenPoint1;
    Platform::Subscription _subscriptions[8];
    bool _awake = false;
};

}  // namespace Game
