#pragma once
// A full-area shade with a rectangular hole, built as its own mesh from a sprite.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "ui/kit/BaseSpriteImage.h"

namespace Wendax::UI {

/// The shade covers the image's rectangle minus the hole: the focused rectangle (local space of
/// the image), with a soft band reaching `Margin` outside it and `Padding` inside it (the sprite
/// from its edge to its centre). Inside the padding rectangle nothing is drawn. `RectLerp` blends
/// the hole from the whole image (0) to the focused rectangle (1); the colour's alpha is the
/// shade's. Every setter marks the mesh dirty. Main thread.
class RectHoleImage : public BaseSpriteImage {
public:
    RectHoleImage() = default;
    RectHoleImage(const RectHoleImage&) = default;

    Platform::Rect FocusedRect() const { return _rect; }
    void SetFocusedRect(Platform::Rect rect) {
        _rect = rect;
        SetVerticesDirty();
    }
    Platform::Vector2 FocusedRectCenter() const { return _rect.Center(); }
    /// Moves the hole so that its centre is `center`, its size kept.
    void SetFocusedRectCenter(Platform::Vector2 center) {
        SetFocusedRect({center.x - _rect.width * 0.5f, center.y - _rect.height * 0.5f, _rect.width, _rect.height});
    }
    Platform::Vector2 FocusedRectSize() const { return _rect.Size(); }
    void SetFocusedRectSize(Platform::Vector2 size) { SetFocusedRect({_rect.x, _rect.y, size.x, size.y}); }
    float Margin() const { return _margin; }
    void SetMargin(float margin) {
        _margin = margin;
        SetVerticesDirty();
    }
    float Padding() const { return _padding; }
    void SetPadding(float padding) {
        _padding = padding;
        SetVerticesDirty();
    }
    /// Stored as given; the mesh clamps it to 0..1.
    float RectLerp() const { return _rectLerp; }
    void SetRectLerp(float blend) {
        _rectLerp = blend;
        SetVerticesDirty();
    }
    /// A tween of `RectLerp` to `value` (not clamped); no id or target is set.
    Platform::Tweening::Tween DoLerpRect(float value, float duration);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        auto color = GetColor();
        color.a = alpha;
        SetColor(color);
    }
    /// The focused rectangle shrunk by the padding on every side.
    Platform::Rect PaddingRect() const {
        return {_rect.x + _padding, _rect.y + _padding, _rect.width - 2 * _padding, _rect.height - 2 * _padding};
    }
    /// The focused rectangle grown by the margin on every side.
    Platform::Rect MarginRect() const {
        return {_rect.x - _margin, _rect.y - _margin, _rect.width + 2 * _margin, _rect.height + 2 * _margin};
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectHoleImage>(*this); }
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    Platform::Rect _rect;
    float _margin = 100.0f;
    float _padding = 0.0f;
    float _rectLerp = 1.0f;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RectHoleImage, "Wendax.UI.RectHoleImage")
