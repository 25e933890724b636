#pragma once
// What the layout system reads of a rectangle: its preferred size on an axis.

namespace Platform {

class RectTransform;

class LayoutUtility {
public:
    /// A layout element's preferred (else minimum) size when it sets one; else, for a horizontal
    /// or vertical group on the object, its padding plus its children's preferred sizes (summed
    /// with the spacing along the group's axis, the largest across it); else the rectangle's size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
};

}  // namespace Platform
