#pragma once
// What the layout system reads of a rectangle: its preferred size on an axis.
#include <optional>

namespace Platform {

class RectTransform;

class LayoutUtility {
public:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    /// The three sizes below at once, each component looked up once (layouts of many children).
    static Sizes GetLayoutSizes(const RectTransform& rect, int axis);
    /// A layout element's preferred (else minimum) size when it sets one; else, for a horizontal
    /// or vertical group on the object, its padding plus its children's preferred sizes (summed
    /// with the spacing along the group's axis, the largest across it); else, for a group that
    /// reports its sizes (ReportingLayoutGroup), the larger of its minimum and preferred ones;
    /// else a text's preferred size (its height for the rectangle's width); else the rectangle's size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    /// A layout element's minimum size when it sets one; else a reporting group's; else 0.
    static float GetMinSize(const RectTransform& rect, int axis);
    /// A layout element's flexible size when it sets one; else a reporting group's; else 0.
    /// Never negative.
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// The preferred size of an active text on the object, if there is one.
    static std::optional<float> TextPreferredSize(const RectTransform& rect, int axis);
};

}  // namespace Platform
