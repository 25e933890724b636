#pragma once
// A scroll view as data: the scrolled content inside its viewport, and which axes scroll.
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Headless nothing moves by inertia or elasticity; the settings are what the layout and the
/// game's helpers read and write. The viewport defaults to the view's own rectangle when unset.
class ScrollRect : public Component {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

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

    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::ScrollRect, "Platform.ScrollRect")
