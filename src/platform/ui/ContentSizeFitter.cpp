/*
 * Writes a measured minimum or preferred size into the object's own rectangle, one axis per call,
 * and asks for a layout rebuild when the component is enabled.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    auto* rect = GetComponent<RectTransform>();
    // An unconstrained axis returns before any measuring, so its size stays as it was.
    if (mode == FitMode::Unconstrained || !rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::MarkSelf() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Platform
