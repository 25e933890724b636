/*
 * Works out the minimum, preferred and flexible size of a rectangle on one axis, 0 for width and 1
 * for height. An active layout element's own value wins, and a negative value there counts as not
 * set. After it come the groups on the object, and for the preferred size also a text and the
 * rectangle itself. Rows and columns are measured through their children, so a preferred size can
 * recurse down nested groups. Reporting groups answer with stored totals, so their input pass must
 * have run first.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

const LayoutElement* ActiveElement(const RectTransform& rect) {
    const auto* element = rect.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() ? element : nullptr;
}

/// A layout group that reports its sizes.
const ILayoutElement* ActiveGroup(const RectTransform& rect) {
    const auto* group = rect.GetComponent<ReportingLayoutGroup>();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

/// A row's or column's size along the axis: its children's sizes (`childSize` where the group
/// controls them, else their rectangles) summed with the spacing along the line, the largest
/// across it, and the padding.
template <class ChildSize>
float LineSize(const HorizontalOrVerticalLayoutGroup& group, int axis, ChildSize childSize) {
    const bool vertical = dynamic_cast<const VerticalLayoutGroup*>(&group) != nullptr;
    // True for a column's height and a row's width, where sizes add up; on the other axis the
    // largest child decides.
    const bool alongAxis = (axis == 1) == vertical;
    const bool control = axis == 0 ? group.ChildControlWidth : group.ChildControlHeight;
    const auto& padding = group.Padding;
    float content = 0;
    const auto children = group.RectChildren();
    for (RectTransform* child : children) {
        // A child the group does not control keeps its present rectangle, so that counts even when
        // a minimum is being summed.
        const float size = control ? childSize(*child) : Along(child->GetRect().Size(), axis);
        content = alongAxis ? content + size : std::max(content, size);
    }
    // Three children with spacing 10 add 20. An empty group has no gaps, and the check keeps the
    // count from going below zero.
    if (alongAxis && !children.empty()) content += group.Spacing * static_cast<float>(children.size() - 1);
    return content + static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

}  // namespace

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    if (auto* element = rect.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        const float preferred = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
        const float minimum = axis == 0 ? element->MinWidth : element->MinHeight;
        // The larger one also picks the one that is set: preferred -1 with minimum 50 gives 50,
        // and preferred 80 with minimum 100 gives 100.
        if (preferred >= 0 || minimum >= 0) return std::max(preferred, minimum);
    }
    // Looked up before the reporting groups, so a row or column is measured afresh from its
    // children instead of from stored totals.
    auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!group || !group->IsActiveAndEnabled()) {
        if (const auto* other = ActiveGroup(rect))
            return axis == 0 ? std::max(other->MinWidth(), other->PreferredWidth()) : std::max(other->MinHeight(), other->PreferredHeight());
        return TextPreferredSize(rect, axis).value_or(Along(rect.GetRect().Size(), axis));
    }
    return LineSize(*group, axis, [axis](const RectTransform& child) { return GetPreferredSize(child, axis); });
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const auto* element = ActiveElement(rect); element && (axis == 0 ? element->MinWidth : element->MinHeight) >= 0)
        return LayoutElement::MinSize(rect, axis);
    // Here a reporting group comes before the row or column measurement, the reverse of
    // GetPreferredSize. A negative total is raised to 0.
    if (const auto* group = ActiveGroup(rect)) return std::max(axis == 0 ? group->MinWidth() : group->MinHeight(), 0.0f);
    auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!group || !group->IsActiveAndEnabled()) return 0.0f;
    // A row or column needs what its children need at the least, as its preferred size sums
    // what they prefer.
    return LineSize(*group, axis, [axis](const RectTransform& child) { return LayoutElement::MinSize(child, axis); });
}

LayoutUtility::Sizes LayoutUtility::GetLayoutSizes(const RectTransform& rect, int axis) {
    const LayoutElement* element = ActiveElement(rect);
    const ILayoutElement* group = ActiveGroup(rect);
    // A missing element reads as -1, the same as a value not set, so the tests below need no
    // separate null check.
    const float elementMin = element ? (axis == 0 ? element->MinWidth : element->MinHeight) : -1;
    const float elementPreferred = element ? (axis == 0 ? element->PreferredWidth : element->PreferredHeight) : -1;
    const float elementFlexible = element ? (axis == 0 ? element->FlexibleWidth : element->FlexibleHeight) : -1;
    Sizes sizes;
    sizes.min = elementMin >= 0 ? elementMin : GetMinSize(rect, axis);
    if (elementFlexible >= 0) sizes.flexible = elementFlexible;
    else if (group) sizes.flexible = std::max(axis == 0 ? group->FlexibleWidth() : group->FlexibleHeight(), 0.0f);
    // A minimum alone settles the preferred size too: minimum 30 with no preferred value gives 30,
    // and the group or text is not asked.
    if (elementPreferred >= 0 || elementMin >= 0) sizes.preferred = std::max(elementPreferred, elementMin);
    else sizes.preferred = GetPreferredSize(rect, axis);
    return sizes;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const auto* element = ActiveElement(rect); element && (axis == 0 ? element->FlexibleWidth : element->FlexibleHeight) >= 0)
        return LayoutElement::FlexibleSize(rect, axis);
    if (const auto* group = ActiveGroup(rect)) return std::max(axis == 0 ? group->FlexibleWidth() : group->FlexibleHeight(), 0.0f);
    return 0.0f;
}

std::optional<float> LayoutUtility::TextPreferredSize(const RectTransform& rect, int axis) {
    const auto* text = rect.GetComponent<Text>();
    // No value, rather than 0, tells GetPreferredSize to fall back to the rectangle; an active
    // text that measures 0 keeps its 0.
    if (!text || !text->IsActiveAndEnabled()) return std::nullopt;
    return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
}

}  // namespace Platform
