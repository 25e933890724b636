#pragma once
// A layout group that places its children in a grid of a number of columns, filled row by row
// or column by column: each column as wide as its widest child, each row as high as its highest,
// the free room shared by the flexible sizes.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/LayoutPasses.h"

namespace Vornis::DevConsole::UI {

/// ByRows: cell index = row × columns + column; ByColumns: column × rows + row.
enum class ColumnsLayoutFillMode : std::int32_t { ByRows = 0, ByColumns = 1 };

/// The platform runs its passes in the order horizontal input, horizontal placement, vertical
/// input, vertical placement; the vertical ones use the row count of the horizontal input.
/// A fill mode other than the two is stored, and fails the next pass with a
/// NotImplementedException naming it. Main thread.
class ColumnsLayout final : public Platform::ReportingLayoutGroup {
public:
    struct LayoutElementSize {
        float Min = 0, Preferred = 0, Flexible = 0;
    };

    int _columns = 2;
    float _spacing = 0;
    bool _controlChildWidth = true, _controlChildHeight = true;
    bool _expandChildWidth = true, _expandChildHeigth = true;
    ColumnsLayoutFillMode _fillMode = ColumnsLayoutFillMode::ByRows;

    ColumnsLayout() = default;
    ColumnsLayout(const ColumnsLayout& other);

    int ColumnsCount() const { return _columns; }
    /// Below 2 becomes 1.
    void SetColumnsCount(int value);
    int RowsCount() const { return _rowsCount; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float value) { Set(_spacing, value); }
    bool ControlChildWidth() const { return _controlChildWidth; }
    void SetControlChildWidth(bool value) { Set(_controlChildWidth, value); }
    bool ControlChildHeight() const { return _controlChildHeight; }
    void SetControlChildHeight(bool value) { Set(_controlChildHeight, value); }
    bool ExpandChildWidth() const { return _expandChildWidth; }
    void SetExpandChildWidth(bool value) { Set(_expandChildWidth, value); }
    bool ExpandChildHeight() const { return _expandChildHeigth; }
    void SetExpandChildHeight(bool value) { Set(_expandChildHeigth, value); }
    Platform::TextAnchor Alignment() const { return ChildAlignment; }
    void SetAlignment(Platform::TextAnchor value) { Set(ChildAlignment, value); }
    ColumnsLayoutFillMode FillMode() const { return _fillMode; }
    void SetFillMode(ColumnsLayoutFillMode value) { Set(_fillMode, value); }
    Platform::RectTransform& RectTransform() const { return Rect(); }
    /// The column sizes of the last horizontal input pass.
    const std::vector<LayoutElementSize>& ColumnsSize() const { return _columnsSize; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColumnsLayout>(*this); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    /// The index among the collected children of the child in a cell, or -1 for an empty cell.
    int GetChild(int column, int row) const;
    LayoutElementSize GetChildSize(Platform::RectTransform& child, int axis, bool controlSize, bool childForceExpand) const;
    /// (lerp, flexible multiplier) of an axis.
    std::pair<float, float> GetLayoutParams(int axis) const;
    float GetPositionOffset(int axis) const;
    static float CellSize(const LayoutElementSize& cell, std::pair<float, float> params);
    static float CalculateElementViewSize(const LayoutElementSize& child, float cell, bool controlSize, bool childForceExpand);
    void SetChildAlongAxis(int axis, Platform::RectTransform& child, bool controlSize, float offset, float childSize, float cell) const;
    LayoutElementSize RowSize(int row) const;

    std::vector<LayoutElementSize> _columnsSize;
    /// Each collected child's sizes on each axis, read once in the axis's input pass.
    std::vector<LayoutElementSize> _childSizes[2];
    int _rowsCount = 0;
};

}  // namespace Vornis::DevConsole::UI
