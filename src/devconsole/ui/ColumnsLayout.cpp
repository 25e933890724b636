/*
 * Computes a grid layout in two passes per axis: an input pass measures the children and reports
 * totals, and a placement pass turns the real size into cells and positions. Horizontal input also
 * fixes the row count, which the cell lookup and both vertical passes rely on. Child sizes are
 * cached per axis, so placement works from the same numbers as the totals. Column sizes are kept
 * between passes, while row sizes are worked out again from the cached heights.
 */
#include "devconsole/ui/ColumnsLayout.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

namespace {

float AlongAxis(Platform::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Copies the settings only. Row count, column sizes and cached child sizes start empty and are
// filled by the copy's own input passes.
ColumnsLayout::ColumnsLayout(const ColumnsLayout& other)
    : ReportingLayoutGroup(other),
      _columns(other._columns),
      _spacing(other._spacing),
      _controlChildWidth(other._controlChildWidth),
      _controlChildHeight(other._controlChildHeight),
      _expandChildWidth(other._expandChildWidth),
      _expandChildHeigth(other._expandChildHeigth),
      _fillMode(other._fillMode) {}

void ColumnsLayout::SetColumnsCount(int value) { Set(_columns, value < 2 ? 1 : value); }

// With 5 children in 2 columns there are 3 rows. By rows, column 1 of row 2 gives 2 × 2 + 1 = 5;
// by columns it gives 1 × 3 + 2 = 5. Both are past the last child, so the cell is empty and
// callers skip it.
int ColumnsLayout::GetChild(int column, int row) const {
    const auto& children = CollectedChildren();
    std::size_t index = 0;
    switch (_fillMode) {
        case ColumnsLayoutFillMode::ByRows: index = static_cast<std::size_t>(row * _columns + column); break;
        case ColumnsLayoutFillMode::ByColumns: index = static_cast<std::size_t>(column * _rowsCount + row); break;
        default: throw Platform::NotImplementedException(std::to_string(static_cast<int>(_fillMode)));
    }
    return index < children.size() ? static_cast<int>(index) : -1;
}

ColumnsLayout::LayoutElementSize ColumnsLayout::GetChildSize(Platform::RectTransform& child, int axis, bool controlSize,
                                                             bool childForceExpand) const {
    LayoutElementSize size;
    if (controlSize) {
        const auto sizes = Platform::LayoutUtility::GetLayoutSizes(child, axis);
        size = {sizes.min, sizes.preferred, sizes.flexible};
    } else {
        // A child whose size is not controlled counts with its present size as both minimum and
        // preferred, so it can't be squeezed.
        size.Min = size.Preferred = AlongAxis(child.SizeDelta(), axis);
    }
    // Forced expansion only raises the flexible size: 0 becomes 1, while 3 stays 3.
    if (childForceExpand) size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

void ColumnsLayout::CalculateLayoutInputHorizontal() {
    // The base pass has to run before the collected children are read below.
    ReportingLayoutGroup::CalculateLayoutInputHorizontal();
    const int columns = std::max(_columns, 1);
    if (_columnsSize.size() != static_cast<std::size_t>(columns)) _columnsSize.assign(static_cast<std::size_t>(columns), {});
    const auto& children = CollectedChildren();
    const int count = static_cast<int>(children.size());
    // Rounds up, so a partly filled last row counts: 5 children in 2 columns give (5 + 1) / 2 = 3.
    // The floor of 1 on columns keeps the divisor from being zero.
    _rowsCount = count == 0 ? 0 : (count + columns - 1) / columns;
    _childSizes[0].resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        _childSizes[0][i] = GetChildSize(*children[i], 0, _controlChildWidth, _expandChildWidth);
    LayoutElementSize total;
    for (int column = 0; column < columns; ++column) {
        LayoutElementSize size;
        for (int row = 0; row < _rowsCount; ++row) {
            const int child = GetChild(column, row);
            if (child < 0) continue;
            const auto& childSize = _childSizes[0][static_cast<std::size_t>(child)];
            size.Min = std::max(size.Min, childSize.Min);
            size.Preferred = std::max(size.Preferred, childSize.Preferred);
            size.Flexible = std::max(size.Flexible, childSize.Flexible);
        }
        // A column with no children stays at zero size but still takes its spacing. Filling 4
        // columns by columns with 5 children makes 2 rows and leaves the last column empty.
        _columnsSize[static_cast<std::size_t>(column)] = size;
        total.Min += size.Min;
        total.Preferred += size.Preferred;
        total.Flexible += size.Flexible;
    }
    const float spacing = _spacing * static_cast<float>(std::max(columns - 1, 0));
    const float padding = static_cast<float>(Padding.left + Padding.right);
    // The preferred total is never reported below the minimum, which GetLayoutParams counts on
    // when it interpolates between them.
    SetLayoutInputForAxis(total.Min + spacing + padding, std::max(total.Min + spacing, total.Preferred + spacing) + padding,
                          total.Flexible, 0);
}

ColumnsLayout::LayoutElementSize ColumnsLayout::RowSize(int row) const {
    LayoutElementSize size;
    for (int column = 0; column < std::max(_columns, 1); ++column) {
        const int child = GetChild(column, row);
        if (child < 0) continue;
        const auto& childSize = _childSizes[1][static_cast<std::size_t>(child)];
        size.Min = std::max(size.Min, childSize.Min);
        size.Preferred = std::max(size.Preferred, childSize.Preferred);
        size.Flexible = std::max(size.Flexible, childSize.Flexible);
    }
    return size;
}

// Needs the children and row count from the horizontal input pass. Heights are read only now, when
// widths are already placed, because a child's height may depend on its width.
void ColumnsLayout::CalculateLayoutInputVertical() {
    const auto& children = CollectedChildren();
    _childSizes[1].resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        _childSizes[1][i] = GetChildSize(*children[i], 1, _controlChildHeight, _expandChildHeigth);
    LayoutElementSize total;
    for (int row = 0; row < _rowsCount; ++row) {
        const auto size = RowSize(row);
        total.Min += size.Min;
        total.Preferred += size.Preferred;
        total.Flexible += size.Flexible;
    }
    const float spacing = _spacing * static_cast<float>(std::max(_rowsCount - 1, 0));
    const float padding = static_cast<float>(Padding.top + Padding.bottom);
    SetLayoutInputForAxis(total.Min + spacing + padding, std::max(total.Min + spacing, total.Preferred + spacing) + padding,
                          total.Flexible, 1);
}

// Two columns of minimum 50, preferred 100 and flexible 1, with spacing 10 and no padding: at
// width 160, 150 is available between 100 and 200, so lerp is 0.5 and each cell 75. At width 310,
// the 100 left over is divided by flexible 2, so each cell gets 50 more and is 150 wide.
std::pair<float, float> ColumnsLayout::GetLayoutParams(int axis) const {
    const int count = axis == 0 ? std::max(_columns, 1) : _rowsCount;
    const float fixed = _spacing * static_cast<float>(std::max(count - 1, 0)) +
                        static_cast<float>(axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom);
    const float size = AlongAxis(Rect().GetRect().Size(), axis);
    const float available = size - fixed;
    const float minimum = (axis == 0 ? MinWidth() : MinHeight()) - fixed;
    const float preferred = (axis == 0 ? PreferredWidth() : PreferredHeight()) - fixed;
    const float flexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    // Equal minimum and preferred sizes would divide by zero, so they take a lerp of 0.
    const float lerp = minimum == preferred ? 0.0f : std::clamp((available - minimum) / (preferred - minimum), 0.0f, 1.0f);
    const float multiplier = available - preferred > 0 && flexible > 0 ? (available - preferred) / flexible : 0.0f;
    return {lerp, multiplier};
}

// Zero or negative; the callers subtract it, which moves the grid inwards. At size 300, preferred
// 200, no flexible size and alignment 0.5 it is -50, so the grid starts 50 after the padding. With
// any flexible size the cells take up the room and the offset is 0.
float ColumnsLayout::GetPositionOffset(int axis) const {
    const float minimum = axis == 0 ? MinWidth() : MinHeight();
    const float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float flexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    const float size = AlongAxis(Rect().GetRect().Size(), axis);
    const float upper = flexible > 0 ? size : preferred;
    const float required = size < minimum ? minimum : std::min(size, upper);
    return AlignmentOnAxis(axis) * std::min(required - size, 0.0f);
}

float ColumnsLayout::CellSize(const LayoutElementSize& cell, std::pair<float, float> params) {
    return cell.Min + params.first * (cell.Preferred - cell.Min) + params.second * cell.Flexible;
}

// A flexible child fills its cell, unless its flexibility comes with forced expansion and its size
// is not controlled; then it keeps its own size. The minimum wins over the cell, so a child of
// minimum 80 in a cell of 60 stays 80 and overflows.
float ColumnsLayout::CalculateElementViewSize(const LayoutElementSize& child, float cell, bool controlSize, bool childForceExpand) {
    const float wanted = child.Flexible > 0 && (!childForceExpand || controlSize) ? cell : child.Preferred;
    return child.Min > cell ? child.Min : std::min(wanted, cell);
}

void ColumnsLayout::SetChildAlongAxis(int axis, Platform::RectTransform& child, bool controlSize, float offset, float childSize,
                                      float cell) const {
    // Places the child within its cell: size 80 in a cell of 120 at alignment 0.5 starts 20 in. An
    // uncontrolled child is only moved, never resized.
    const float position = offset + (cell - childSize) * AlignmentOnAxis(axis);
    if (controlSize) LayoutGroup::SetChildAlongAxis(child, axis, position, childSize);
    else SetChildPositionAlongAxis(child, axis, position);
}

void ColumnsLayout::SetLayoutHorizontal() {
    const auto params = GetLayoutParams(0);
    float x = static_cast<float>(Padding.left) - GetPositionOffset(0);
    for (int column = 0; column < static_cast<int>(_columnsSize.size()); ++column) {
        const float cell = CellSize(_columnsSize[static_cast<std::size_t>(column)], params);
        for (int row = 0; row < _rowsCount; ++row) {
            const int child = GetChild(column, row);
            if (child < 0) continue;
            const auto index = static_cast<std::size_t>(child);
            const float size = CalculateElementViewSize(_childSizes[0][index], cell, _controlChildWidth, _expandChildWidth);
            SetChildAlongAxis(0, *CollectedChildren()[index], _controlChildWidth, x, size, cell);
        }
        // Advances by the cell, not by the child's size, so an overflowing child doesn't shift the
        // next column.
        x += cell + _spacing;
    }
}

void ColumnsLayout::SetLayoutVertical() {
    const auto params = GetLayoutParams(1);
    float y = static_cast<float>(Padding.top) - GetPositionOffset(1);
    for (int row = 0; row < _rowsCount; ++row) {
        // One cell height serves the whole row, so it is computed once before the columns are
        // visited.
        const float cell = CellSize(RowSize(row), params);
        for (int column = 0; column < std::max(_columns, 1); ++column) {
            const int child = GetChild(column, row);
            if (child < 0) continue;
            const auto index = static_cast<std::size_t>(child);
            const float size = CalculateElementViewSize(_childSizes[1][index], cell, _controlChildHeight, _expandChildHeigth);
            SetChildAlongAxis(1, *CollectedChildren()[index], _controlChildHeight, y, size, cell);
        }
        y += cell + _spacing;
    }
}

}  // namespace Vornis::DevConsole::UI
