#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    if (auto* element = rect.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        const float preferred = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
        const float minimum = axis == 0 ? element->MinWidth : element->MinHeight;
        if (preferred >= 0 || minimum >= 0) return std::max(preferred, minimum);
    }
    auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!group || !group->IsActiveAndEnabled()) return TextPreferredSize(rect, axis).value_or(Along(rect.GetRect().Size(), axis));
    const bool vertical = dynamic_cast<const VerticalLayoutGroup*>(group) != nullptr;
    const bool alongAxis = (axis == 1) == vertical;
    const bool control = axis == 0 ? group->ChildControlWidth : group->ChildControlHeight;
    const auto& padding = group->Padding;
    float content = 0;
    const auto children = group->RectChildren();
    for (RectTransform* child : children) {
        const float size = control ? GetPreferredSize(*child, axis) : Along(child->GetRect().Size(), axis);
        content = alongAxis ? content + size : std::max(content, size);
    }
    if (alongAxis && !children.empty()) content += group->Spacing * static_cast<float>(children.size() - 1);
    return content + static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return LayoutElement::MinSize(rect, axis); }

std::optional<float> LayoutUtility::TextPreferredSize(const RectTransform& rect, int axis) {
    const auto* text = rect.GetComponent<Text>();
    if (!text || !text->IsActiveAndEnabled()) return std::nullopt;
    return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
}

}  // namespace Platform
