#pragma once
// A container of console widgets: a vertical, horizontal or columns layout, and the operations
// that add widgets to it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devconsole/ConsoleWidget.h"
#include "devconsole/ConsoleToggleProperty.h"

namespace Vornis::DevConsole {

class ConsoleButton;
class ConsoleIntField;
class ConsoleLabelProperty;
class ConsoleSpace;
class ConsoleText;

enum class ConsoleLayoutKind : std::int32_t { Vertical = 0, Horizontal = 1, Columns = 2 };
/// Order in which a columns layout places its children: along rows first, or down columns first.
enum class ColumnsFillMode : std::int32_t { ByRows = 0, ByColumns = 1 };

/// Owns its children in the order they were added; the references the Add operations return stay
/// valid as long as the layout lives. Main thread only.
class ConsoleLayout : public ConsoleWidget {
public:
    /// Throws ArgumentOutOfRangeException("columnCount") for fewer than one column.
    explicit ConsoleLayout(ConsoleLayoutKind kind = ConsoleLayoutKind::Vertical, int columnCount = 1,
                           ColumnsFillMode fillMode = ColumnsFillMode::ByRows);

    ConsoleLayoutKind Kind() const { return _kind; }
    int ColumnCount() const { return _columnCount; }
    ColumnsFillMode FillMode() const { return _fillMode; }

    ConsoleLabelProperty& AddLabelProperty(std::string title, std::string value);
    ConsoleButton& AddButton(std::string caption, std::function<void()> onClick);
    ConsoleToggleProperty& AddToggleProperty(std::string title, ConsoleToggleProperty::ValueChanged onValueChanged);
    ConsoleLayout& AddVerticalLayout();
    ConsoleLayout& AddHorizontalLayout();
    ConsoleLayout& AddColumnsLayout(int columnCount, ColumnsFillMode fillMode);
    ConsoleText& AddText(std::string text);
    /// Vertical room of `size` units.
    ConsoleSpace& AddSpace(float size = 10.0f);
    ConsoleIntField& AddIntField(std::int32_t value = 0);

    const std::vector<std::unique_ptr<ConsoleWidget>>& Children() const { return _children; }
    /// (row, column) of the child at `index`: one row for a horizontal layout, one column for a
    /// vertical one. Throws ArgumentOutOfRangeException("index") past the last child.
    std::pair<int, int> CellOf(std::size_t index) const;

    /// The first widget of type W whose Text() equals `text`, depth first; null when none.
    template <class W>
    W* Find(std::string_view text) const {
        for (const auto& child : _children) {
            if (auto* match = dynamic_cast<W*>(child.get()); match && match->Text() == text) return match;
            if (auto* layout = dynamic_cast<const ConsoleLayout*>(child.get()))
                if (auto* found = layout->template Find<W>(text)) return found;
        }
        return nullptr;
    }

private:
    template <class W, class... Args>
    W& Add(Args&&... args) {
        auto widget = std::make_unique<W>(std::forward<Args>(args)...);
        auto& added = *widget;
        Adopt(std::move(widget));
        return added;
    }
    void Adopt(std::unique_ptr<ConsoleWidget> widget);

    ConsoleLayoutKind _kind;
    int _columnCount;
    ColumnsFillMode _fillMode;
    std::vector<std::unique_ptr<ConsoleWidget>> _children;
};

}  // namespace Vornis::DevConsole
