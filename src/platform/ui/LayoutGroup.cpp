/*
 * Measures the children of a layout group and places them, one axis per call. The static size
 * functions of LayoutElement derive minimum, preferred and flexible sizes from a child's settings,
 * nested groups, text or rectangle. Rows and columns share out their inner space by those sizes,
 * while the grid works from its cell size alone. Both write through SetChildAlongAxis, which
 * changes one axis and keeps the other. Enabling or disabling an element or group places nothing
 * here; it marks a rectangle with LayoutRebuilder.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A disabled element counts as absent, so its sizes and its IgnoreLayout flag have no effect.
const LayoutElement* ElementOf(const RectTransform& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() ? element : nullptr;
}

/// A group on the child that reports its sizes (a nested grid of columns): read like an element.
const ReportingLayoutGroup* ReportingGroupOf(const RectTransform& child) {
    const auto* group = child.GetComponent<ReportingLayoutGroup>();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

/// A row or column on the child: sized by what its own children need.
bool HasLineGroup(const RectTransform& child) {
    const auto* group = child.GetComponent<HorizontalOrVerticalLayoutGroup>();
    return group && group->IsActiveAndEnabled();
}

}  // namespace

// The element's own minimum wins, even 0; a negative one falls through to a nested group, and with
// none of these the result is 0.
float LayoutElement::MinSize(const RectTransform& child, int axis) {
    const auto* element = ElementOf(child);
    float value = element ? (axis == 0 ? element->MinWidth : element->MinHeight) : -1;
    if (value < 0) {
        if (const auto* group = ReportingGroupOf(child)) value = axis == 0 ? group->MinWidth() : group->MinHeight();
        else if (HasLineGroup(child)) value = LayoutUtility::GetMinSize(child, axis);
    }
    return value >= 0 ? value : 0.0f;
}

// The group that reads this element sits on the parent, so the parent is marked; without a parent
// rectangle nothing happens.
void LayoutElement::MarkParent() {
    if (auto* rect = GetComponent<RectTransform>())
        if (auto* parent = rect->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutGroup::MarkSelf() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Sources are tried in order and the first that applies decides. A set preferred size is raised to
// the minimum: preferred 80 with minimum 120 gives 120.
float LayoutElement::PreferredSize(const RectTransform& child, int axis) {
    const auto* element = ElementOf(child);
    const float preferred = element ? (axis == 0 ? element->PreferredWidth : element->PreferredHeight) : -1;
    if (preferred >= 0) return std::max(preferred, MinSize(child, axis));
    // With only a minimum set, that is the size: minimum 60 on a rectangle 200 wide gives 60.
    if (element && (axis == 0 ? element->MinWidth : element->MinHeight) >= 0) return MinSize(child, axis);
    if (const auto* group = ReportingGroupOf(child))
        return std::max(axis == 0 ? group->PreferredWidth() : group->PreferredHeight(), MinSize(child, axis));
    // Not the size it was last given: a nested row or column that grew would stay cut short.
    if (HasLineGroup(child)) return std::max(LayoutUtility::GetPreferredSize(child, axis), MinSize(child, axis));
    return LayoutUtility::TextPreferredSize(child, axis).value_or(Axis(child.GetRect().Size(), axis));
}

// The result is a weight for sharing free space, not a length; unset means 0, so the child takes
// none unless its group forces expansion.
float LayoutElement::FlexibleSize(const RectTransform& child, int axis) {
    const auto* element = ElementOf(child);
    float value = element ? (axis == 0 ? element->FlexibleWidth : element->FlexibleHeight) : -1;
    if (value < 0)
        if (const auto* group = ReportingGroupOf(child)) value = axis == 0 ? group->FlexibleWidth() : group->FlexibleHeight();
    return value >= 0 ? value : 0.0f;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const auto* element = ElementOf(*rect);
        if (element && element->IgnoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

// Reads the anchor value as a cell of a 3 by 3 grid, row by row: 5 is column 2, row 1, giving 1
// across and 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// Both anchors meet on the left or top edge, so the size delta is the size itself. Positions count
// downwards but y grows upwards, hence the minus: position 10, size 40 and pivot 0.5 give x 30 or
// y -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
        anchored.y = -position - size * (1 - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::Layout(int axis) {
    const auto children = RectChildren();
    const Vector2 size = Rect().GetRect().Size();
    const float start = axis == 0 ? static_cast<float>(Padding.left) : static_cast<float>(Padding.top);
    const float inner = Axis(size, axis) - (axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom);
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    auto childSize = [&](RectTransform& child) {
        return control ? LayoutElement::PreferredSize(child, axis) : Axis(child.GetRect().Size(), axis);
    };
    // True for the vertical axis of a column and the horizontal axis of a row, where children
    // queue up; otherwise each is placed on its own.
    const bool alongAxis = (axis == 1) == _vertical;
    if (!alongAxis) {
        // Across the row: each child alone in the inner space.
        for (RectTransform* child : children) {
            // A child larger than the inner space is cut to it, even when the group does not
            // control sizes; with no inner space left, that cap is dropped.
            const float s = control && expand ? inner : std::min(childSize(*child), inner > 0 ? inner : childSize(*child));
            const float offset = start + (inner - s) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, offset, s);
        }
        return;
    }
    float total = 0, totalMin = 0, flexible = 0;
    for (RectTransform* child : children) {
        total += childSize(*child);
        totalMin += control ? LayoutElement::MinSize(*child, axis) : childSize(*child);
        // Forced expansion gives each child a weight of at least 1, so even those without a
        // flexible size get a share.
        flexible += expand ? std::max(LayoutElement::FlexibleSize(*child, axis), 1.0f) : LayoutElement::FlexibleSize(*child, axis);
    }
    if (!children.empty()) {
        total += Spacing * static_cast<float>(children.size() - 1);
        totalMin += Spacing * static_cast<float>(children.size() - 1);
    }
    // Less room than the children prefer: each gives up the same share of what it prefers above
    // its minimum, so the line keeps within the group as long as the minimums fit.
    const float shrink = control && inner < total && total > totalMin ? std::clamp((total - inner) / (total - totalMin), 0.0f, 1.0f) : 0.0f;
    const float free = std::max(inner - total, 0.0f);
    // Flexible children use up the free space, so alignment only matters when there are none.
    float position = start + (flexible > 0 ? 0.0f : free * AlignmentOnAxis(axis));
    for (RectTransform* child : children) {
        float s = childSize(*child);
        if (shrink > 0) s -= shrink * (s - LayoutElement::MinSize(*child, axis));
        const float weight = expand ? std::max(LayoutElement::FlexibleSize(*child, axis), 1.0f)
                                    : LayoutElement::FlexibleSize(*child, axis);
        // Free space of 60 with weights 1 and 2 is split into 20 and 40.
        const float extra = flexible > 0 ? free * weight / flexible : 0.0f;
        if (control) {
            SetChildAlongAxis(*child, axis, position, s + extra);
            s += extra;
        } else {
            // A child whose size is not controlled keeps it and is centred in its slot: an extra
            // 20 puts 10 before it.
            SetChildAlongAxis(*child, axis, position + extra * 0.5f, s);
            s += extra;
        }
        position += s + Spacing;
    }
}

// Each call works out the whole grid but writes one axis. The vertical call needs the width too,
// as the column count decides each child's row.
void GridLayoutGroup::Layout(int axis) {
    const auto children = RectChildren();
    const Vector2 size = Rect().GetRect().Size();
    const float innerWidth = size.x - static_cast<float>(Padding.left + Padding.right);
    const float innerHeight = size.y - static_cast<float>(Padding.top + Padding.bottom);
    const int count = static_cast<int>(children.size());
    int columns = 1;
    if (GridConstraint == Constraint::FixedColumnCount) {
        columns = std::max(ConstraintCount, 1);
    } else if (GridConstraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        columns = std::max((count + std::max(ConstraintCount, 1) - 1) / std::max(ConstraintCount, 1), 1);
    } else if (CellSize.x + Spacing.x > 0) {
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact
        // fit from being floored to one column fewer.
        columns = std::max(static_cast<int>(std::floor((innerWidth + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))), 1);
    }
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Two children in a grid of four columns are aligned as a block two cells wide.
    const int usedColumns = std::min(columns, std::max(count, 1));
    const float contentWidth = static_cast<float>(usedColumns) * CellSize.x + static_cast<float>(usedColumns - 1) * Spacing.x;
    const float contentHeight = static_cast<float>(rows) * CellSize.y + static_cast<float>(std::max(rows - 1, 0)) * Spacing.y;
    const float startX = static_cast<float>(Padding.left) + (innerWidth - contentWidth) * AlignmentOnAxis(0);
    const float startY = static_cast<float>(Padding.top) + (innerHeight - contentHeight) * AlignmentOnAxis(1);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        if (axis == 0)
            SetChildAlongAxis(*children[i], 0, startX + (CellSize.x + Spacing.x) * static_cast<float>(column), CellSize.x);
        else
            SetChildAlongAxis(*children[i], 1, startY + (CellSize.y + Spacing.y) * static_cast<float>(row), CellSize.y);
    }
}

}  // namespace Platform
