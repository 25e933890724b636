/*
 * Builds the widget tree and works out where each child sits. The Add operations go through the
 * Add template, which creates the widget, hands it to Adopt and returns a reference to it. Cells
 * are not stored: CellOf derives them from the child's index and, when filling down columns, from
 * the current child count.
 */
#include "devconsole/ConsoleLayout.h"

#include "devconsole/ConsoleButton.h"
#include "devconsole/ConsoleIntField.h"
#include "devconsole/ConsoleLabelProperty.h"
#include "devconsole/ConsoleSpace.h"
#include "devconsole/ConsoleText.h"
#include "platform/core/Errors.h"

namespace Vornis::DevConsole {

ConsoleLayout::ConsoleLayout(ConsoleLayoutKind kind, int columnCount, ColumnsFillMode fillMode)
    : _kind(kind), _columnCount(columnCount), _fillMode(fillMode) {
    // CellOf divides by the column count, so zero must not get through.
    if (columnCount < 1) throw Platform::ArgumentOutOfRangeException("columnCount");
}

ConsoleLabelProperty& ConsoleLayout::AddLabelProperty(std::string title, std::string value) {
    return Add<ConsoleLabelProperty>(std::move(title), std::move(value));
}

ConsoleButton& ConsoleLayout::AddButton(std::string caption, std::function<void()> onClick) {
    return Add<ConsoleButton>(std::move(caption), std::move(onClick));
}

ConsoleToggleProperty& ConsoleLayout::AddToggleProperty(std::string title,
                                                        ConsoleToggleProperty::ValueChanged onValueChanged) {
    return Add<ConsoleToggleProperty>(std::move(title), std::move(onValueChanged));
}

ConsoleLayout& ConsoleLayout::AddVerticalLayout() { return Add<ConsoleLayout>(ConsoleLayoutKind::Vertical); }

ConsoleLayout& ConsoleLayout::AddHorizontalLayout() { return Add<ConsoleLayout>(ConsoleLayoutKind::Horizontal); }

ConsoleLayout& ConsoleLayout::AddColumnsLayout(int columnCount, ColumnsFillMode fillMode) {
    return Add<ConsoleLayout>(ConsoleLayoutKind::Columns, columnCount, fillMode);
}

ConsoleText& ConsoleLayout::AddText(std::string text) { return Add<ConsoleText>(std::move(text)); }

ConsoleSpace& ConsoleLayout::AddSpace(float size) { return Add<ConsoleSpace>(size); }

ConsoleIntField& ConsoleLayout::AddIntField(std::int32_t value) { return Add<ConsoleIntField>(value); }

std::pair<int, int> ConsoleLayout::CellOf(std::size_t index) const {
    if (index >= _children.size()) throw Platform::ArgumentOutOfRangeException("index");
    const int i = static_cast<int>(index);
    switch (_kind) {
        case ConsoleLayoutKind::Vertical: return {i, 0};
        case ConsoleLayoutKind::Horizontal: return {0, i};
        case ConsoleLayoutKind::Columns: break;
    }
    // With 3 columns, index 5 lands in row 1, column 2.
    if (_fillMode == ColumnsFillMode::ByRows) return {i / _columnCount, i % _columnCount};
    // Filling down columns: each column holds as many rows as the children need.
    const int count = static_cast<int>(_children.size());
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, so index 5 lands in row 2,
    // column 1. The index check above rules out an empty layout, which keeps rows from being zero.
    // A later child can raise the row count and so move earlier ones.
    const int rows = (count + _columnCount - 1) / _columnCount;
    return {i % rows, i / rows};
}

void ConsoleLayout::Adopt(std::unique_ptr<ConsoleWidget> widget) {
    // IsShown and IsUsable climb this link; without it, hiding or disabling the layout would not
    // reach the widget.
    widget->_parent = this;
    _children.push_back(std::move(widget));
}

}  // namespace Vornis::DevConsole
