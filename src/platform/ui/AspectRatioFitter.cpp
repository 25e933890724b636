/*
 * Recomputes the size of a RectTransform from a stored ratio and mode. The setters store first and
 * then go through Refresh, while enabling and layout rebuilds call UpdateRect directly.
 */
#include "platform/ui/AspectRatioFitter.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Platform {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _aspectMode = mode;
    Refresh();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _aspectRatio = ratio;
    Refresh();
}

void AspectRatioFitter::Refresh() {
    // While inactive or disabled only the field changes; OnEnable applies it later.
    if (IsActiveAndEnabled()) UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = GetComponent<RectTransform>();
    // isfinite also stops NaN, which the <= test alone would let through.
    if (!rect || !std::isfinite(_aspectRatio) || _aspectRatio <= 0.0f) return;
    const Rect current = rect->GetRect();
    switch (_aspectMode) {
    case AspectMode::None:
        break;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, current.width / _aspectRatio);
        break;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, current.height * _aspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        FitParent(*rect);
        break;
    }
}

void AspectRatioFitter::FitParent(RectTransform& rect) const {
    // Stretch over the parent, then grow (envelope) or shrink (fit) one axis to keep the ratio.
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetAnchoredPosition(Vector2::zero);
    const Vector2 parent = rect.ParentSize();
    const bool parentIsWider = parent.y * _aspectRatio < parent.x;
    Vector2 sizeDelta = Vector2::zero;
    // The size delta is relative to the parent because the anchors span it. With a 200 x 100
    // parent and ratio 1, fitting sets x to -100 (100 x 100) and enveloping sets y to 100 (200 x
    // 200).
    if (parentIsWider == (_aspectMode == AspectMode::EnvelopeParent))
        sizeDelta.y = parent.x / _aspectRatio - parent.y;
    else
        sizeDelta.x = parent.y * _aspectRatio - parent.x;
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace Platform
