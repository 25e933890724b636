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

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void RemapReferences(const ObjectRemap& remap) override;

private:
    ObjectRef<RectTransform> _content;
    ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::ScrollRect, "Platform.ScrollRect")
