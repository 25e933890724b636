#pragma once
// A dimming image with a rectangular hole (the renderer draws it; headless it is data).
#include <algorithm>
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// The hole is the focused rectangle (local space of the image), drawn clear inside its padding
/// and fading out over the margin band around it; `RectLerp` blends from no hole (0) to the full
/// hole (1), and the colour's alpha is the shade's.
class RectHoleImage : public Platform::Image {
public:
    RectHoleImage() = default;
    RectHoleImage(const RectHoleImage&) = default;

    Platform::Rect FocusedRect() const { return _focusedRect; }
    void SetFocusedRect(Platform::Rect rect) {
        _focusedRect = rect;
        SetVerticesDirty();
    }
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; SetVerticesDirty(); }
    float Padding() const { return _padding; }
    void SetPadding(float padding) { _padding = padding; SetVerticesDirty(); }
    /// Clamped to 0..1.
    float RectLerp() const { return _rectLerp; }
    void SetRectLerp(float blend) { _rectLerp = std::clamp(blend, 0.0f, 1.0f); SetVerticesDirty(); }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        auto color = GetColor();
        color.a = alpha;
        SetColor(color);
    }
    /// The focused rectangle grown by the margin on every side.
    Platform::Rect MarginRect() const {
        return {_focusedRect.x - _margin, _focusedRect.y - _margin, _focusedRect.width + 2 * _margin, _focusedRect.height + 2 * _margin};
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectHoleImage>(*this); }

private:
    Platform::Rect _focusedRect;
    float _margin = 0.0f;
    float _padding = 0.0f;
    float _rectLerp = 0.0f;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RectHoleImage, "Wendax.UI.RectHoleImage")
