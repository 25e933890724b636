/*
 * Keeps the state the passes of a layout rebuild share: the horizontal input pass refills the
 * child list, and the sizes reported per axis (0 horizontal, 1 vertical) stay until the next
 * report. Later passes work from that list, so a child added after it was filled waits for the
 * next rebuild.
 */
#include "platform/ui/LayoutPasses.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void ReportingLayoutGroup::CalculateLayoutInputHorizontal() {
    // Refilled in place: a pass allocates only when the children outgrow the list.
    _rectChildren.clear();
    for (RectTransform* child : RectChildren()) _rectChildren.push_back(child);
}

void ReportingLayoutGroup::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ReportingLayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

void ReportingLayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float position) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot(), size = child.SizeDelta();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        anchored.x = position + size.x * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        // Anchored to the top edge, where y grows upwards: position 10, height 40 and pivot 0.5
        // give -30.
        anchored.y = -position - size.y * (1 - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetAnchoredPosition(anchored);
}

}  // namespace Platform
