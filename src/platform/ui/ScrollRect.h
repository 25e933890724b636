#pragma once
// A scroll view: the scrolled content inside its viewport, which axes scroll, and a finger's drag
// that moves the content.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Headless nothing moves by inertia or elasticity; the settings are what the layout and the
/// game's helpers read and write. The viewport defaults to the view's own rectangle when unset.
/// A drag moves the content's anchored position along the scrolling axes by the finger's move (in
/// canvas units), kept so that the content covers the viewport (a content shorter than the
/// viewport keeps its top, or left, edge at the viewport's), and raises OnValueChanged with the
/// new position; what the finger pressed is released when the drag begins, so the lift clicks
/// nothing.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : Component(other),
          _content(other._content),
          _viewport(other._viewport),
          _horizontal(other._horizontal),
          _vertical(other._vertical),
          _horizontalNormalizedPosition(other._horizontalNormalizedPosition),
          _verticalNormalizedPosition(other._verticalNormalizedPosition) {}

    /// Raised with the content's anchored position after each move a drag made.
    Event<Vector2>& OnValueChanged() { return _onValueChanged; }
    /// Moves the content by `delta` canvas units as a drag does (clamped), raising OnValueChanged
    /// when it moved.
    void ScrollBy(Vector2 delta);
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& /*eventData*/) override {}

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The viewport set, else the view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    /// Scroll position per axis, 0 to 1 (clamped): 0 the left or bottom end, 1 the right or top.
    float HorizontalNormalizedPosition() const { return _horizontalNormalizedPosition; }
    void SetHorizontalNormalizedPosition(float value) { _horizontalNormalizedPosition = Clamp01(value); }
    float VerticalNormalizedPosition() const { return _verticalNormalizedPosition; }
    void SetVerticalNormalizedPosition(float value) { _verticalNormalizedPosition = Clamp01(value); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void RemapReferences(const ObjectRemap& remap) override;

private:
    ObjectRef<RectTransform> _content;
    ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    float _horizontalNormalizedPosition = 0.0f;
    float _verticalNormalizedPosition = 1.0f;
    Event<Vector2> _onValueChanged;

    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::ScrollRect, "Platform.ScrollRect")
