// The columns layout's passes: reported sizes, cells and their places, fill orders, and the
// setters that ask for a new pass.
#include "devconsole/ui/ColumnsLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devconsole/ui/ConsoleUiSupport.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

using namespace Vornis::DevConsole::UI;
using ConsoleUiTests::LeftOf;
using ConsoleUiTests::TopOf;
using ConsoleUiTests::WidthOf;
using Platform::GameObject;
using Platform::LayoutElement;
using Platform::RectTransform;

// What a child asks for along one axis. The member order matters, since the tests fill it by
// position: {50, 100, 0} is minimum 50, preferred 100 and no flexible share.
struct ChildSize {
    float min, preferred, flexible;
};

// Builds layouts from bare objects instead of the console's templates, so each size in a test
// comes from the numbers the test gives.
class ColumnsLayoutTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    // The size delta is the room the layout has to share out. Expansion is off on both axes, so
    // cells keep to the sizes their children ask for unless a test turns it on.
    ColumnsLayout& MakeLayout(float width, float height = 500) {
        auto& object = GameObject::Create("Columns");
        object.AddComponent<RectTransform>().SetSizeDelta({width, height});
        auto& layout = object.AddComponent<ColumnsLayout>();
        layout._expandChildWidth = layout._expandChildHeigth = false;
        return layout;
    }
    // A child is 20 high by default, with nothing flexible, so tests about columns can ignore
    // rows. It is also appended to `children`, whose order is the order of filling.
    RectTransform& AddChild(ColumnsLayout& layout, ChildSize width, ChildSize height = {20, 20, 0}) {
        auto& child = layout.GetGameObject().CreateChild("Child" + std::to_string(children.size()));
        auto& rect = child.AddComponent<RectTransform>();
        auto& element = child.AddComponent<LayoutElement>();
        element.MinWidth = width.min;
        element.PreferredWidth = width.preferred;
        element.FlexibleWidth = width.flexible;
        element.MinHeight = height.min;
        element.PreferredHeight = height.preferred;
        element.FlexibleHeight = height.flexible;
        children.push_back(&rect);
        return rect;
    }
    // Runs the pass at once, so sizes and places can be read on the next line without running a
    // frame.
    static void Build(ColumnsLayout& layout) { Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(layout.RectTransform()); }
    // Plain pointers to components that belong to the scene. They dangle once their layout is
    // destroyed, so a test that builds several layouts clears the list before each one.
    std::vector<RectTransform*> children;
};

TEST_F(ColumnsLayoutTest, TwoColumnsReportTheirSizesAndPlaceTheirCellsByAlignmentAndExpansion) {
    struct Case {
        const char* name;
        Platform::TextAnchor alignment;
        bool expand;
        float flexible, cell0, cell1, x0, x1;
    };
    // The preferred widths and the gap take 100 + 10 + 60 = 170 of 300, which leaves 130. Aligned
    // right, the cells start at 130 and at 130 + 100 + 10 = 240. Expanded, the two columns share
    // the 130 equally, 65 each: widths 165 and 125, the second cell at 165 + 10 = 175.
    const Case cases[] = {
        {"upper left", Platform::TextAnchor::UpperLeft, false, 0, 100, 60, 0, 110},
        {"upper right, the room left over before the cells", Platform::TextAnchor::UpperRight, false, 0, 100, 60, 130, 240},
        {"expanded: the room shared by the flexible sizes", Platform::TextAnchor::UpperLeft, true, 2, 165, 125, 0, 175},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        children.clear();
        auto& layout = MakeLayout(300);
        layout._spacing = 10;
        layout.ChildAlignment = c.alignment;
        layout._expandChildWidth = c.expand;
        auto& text = AddChild(layout, {50, 100, 0});
        auto& button = AddChild(layout, {30, 60, 0});
        Build(layout);
        // 50 + 30 for the minimums plus one gap of 10.
        EXPECT_FLOAT_EQ(layout.MinWidth(), 90);
        EXPECT_FLOAT_EQ(layout.PreferredWidth(), 170);
        // The children ask for no flexible width. With expansion on, each column still counts as
        // 1, hence 2 for the two of them.
        EXPECT_FLOAT_EQ(layout.FlexibleWidth(), c.flexible);
        EXPECT_FLOAT_EQ(layout.ColumnsSize()[0].Preferred, 100);
        EXPECT_FLOAT_EQ(WidthOf(text), c.cell0);
        EXPECT_FLOAT_EQ(WidthOf(button), c.cell1);
        EXPECT_FLOAT_EQ(LeftOf(text), c.x0);
        EXPECT_FLOAT_EQ(LeftOf(button), c.x1);
        EXPECT_EQ(layout.RowsCount(), 1);
        // Each case removes its layout and runs a frame, so the next one starts without it.
        Platform::Object::Destroy(&layout.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(ColumnsLayoutTest, FillModesPutTheChildrenInRowsOrColumns) {
    // Cells of 100 × 20 and spacing 10: a child's column is x / 110, its row y / 30.
    struct Case {
        const char* name;
        ColumnsLayoutFillMode mode;
        int columns, count, rows;
        std::vector<std::pair<int, int>> cells;  // (column, row) of each child
    };
    // Rows are the count divided by the columns, rounded up: 5 in 2 gives 3. By columns, each
    // column is filled to that height first, so 4 in 3 columns makes 2 rows, fills two columns and
    // leaves the third empty. The minimum width is then 2 × 100 + 2 × 10 = 220.
    const Case cases[] = {
        {"5 by rows", ColumnsLayoutFillMode::ByRows, 2, 5, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"5 by columns", ColumnsLayoutFillMode::ByColumns, 2, 5, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
        {"4 in 3 columns by columns", ColumnsLayoutFillMode::ByColumns, 3, 4, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        children.clear();
        auto& layout = MakeLayout(1000);
        layout._spacing = 10;
        layout._fillMode = c.mode;
        // The fields are written directly, past the setters and their requests for a pass. That is
        // enough here because Build forces one.
        layout._columns = c.columns;
        for (int i = 0; i < c.count; ++i) AddChild(layout, {100, 100, 0});
        Build(layout);
        EXPECT_EQ(layout.RowsCount(), c.rows);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(LeftOf(*children[i]), 110.0f * static_cast<float>(c.cells[i].first)) << "child " << i;
            EXPECT_FLOAT_EQ(TopOf(*children[i]), 30.0f * static_cast<float>(c.cells[i].second)) << "child " << i;
        }
        // An empty column has no size but keeps its spacing.
        EXPECT_FLOAT_EQ(layout.MinWidth(), 100.0f * static_cast<float>(std::min(c.columns, (c.count + c.rows - 1) / c.rows)) +
                                               10.0f * static_cast<float>(c.columns - 1));
        Platform::Object::Destroy(&layout.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(ColumnsLayoutTest, AnEmptyLayoutReportsItsPaddingAndSpacing) {
    auto& layout = MakeLayout(300);
    layout._columns = 3;
    layout._spacing = 5;
    layout.Padding = {1, 2, 3, 4};
    Build(layout);
    EXPECT_EQ(layout.RowsCount(), 0);
    // Three columns keep two gaps of 5 even with no children, and the left and right padding add 1
    // + 2, which makes 13.
    EXPECT_FLOAT_EQ(layout.MinWidth(), 5 * 2 + 3);
    // Only the top and bottom padding, 3 + 4: with no rows there is no gap between rows to count.
    EXPECT_FLOAT_EQ(layout.MinHeight(), 7);
}

TEST_F(ColumnsLayoutTest, AChildNotControlledKeepsItsSizeAndIsOnlyMoved) {
    auto& layout = MakeLayout(300);
    // With width control off, the layout reads each child's own size delta and ignores the 50 and
    // 100 of its layout element.
    layout._controlChildWidth = false;
    layout._spacing = 10;
    AddChild(layout, {50, 100, 0}).SetSizeDelta({40, 20});
    auto& second = AddChild(layout, {50, 100, 0});
    second.SetSizeDelta({70, 20});
    Build(layout);
    EXPECT_FLOAT_EQ(layout.PreferredWidth(), 40 + 10 + 70) << "its own size counts as its minimum and preferred";
    EXPECT_FLOAT_EQ(WidthOf(second), 70);
    // The first child's own 40 and the gap of 10 come before it.
    EXPECT_FLOAT_EQ(LeftOf(second), 50);
}

TEST_F(ColumnsLayoutTest, SettersClampTheColumnsAndAskForAPassOnlyOnAChange) {
    auto& layout = MakeLayout(300);
    // Works off the pass that making the layout asked for, so it cannot be mistaken for one asked
    // for by the setters.
    RunFrames(1);
    for (int value : {0, -3, 1}) {
        // Back to 2 before each value, so the 1 read afterwards comes from the clamp and not from
        // the round before.
        layout.SetColumnsCount(2);
        layout.SetColumnsCount(value);
        EXPECT_EQ(layout.ColumnsCount(), 1) << value;
    }
    layout.SetColumnsCount(2);
    RunFrames(1);
    // The checks below compare against this zero, so the test stops here if a pass is still
    // waiting.
    ASSERT_EQ(Platform::LayoutRebuilder::PendingRebuilds(), 0u);
    layout.SetColumnsCount(2);
    // The spacing is already 0, so setting it again is no change and asks for nothing.
    layout.SetSpacing(0);
    EXPECT_EQ(Platform::LayoutRebuilder::PendingRebuilds(), 0u);
    layout.SetSpacing(4);
    EXPECT_EQ(Platform::LayoutRebuilder::PendingRebuilds(), 1u);

    // A value outside the enumeration: the setter does not check it, and the pass is what throws,
    // with the number as its message.
    layout.SetFillMode(static_cast<ColumnsLayoutFillMode>(7));
    EXPECT_EQ(layout.FillMode(), static_cast<ColumnsLayoutFillMode>(7)) << "stored without complaint";
    // Gives the pass a cell to place, which is where the fill mode matters.
    AddChild(layout, {10, 10, 0});
    // Written out instead of using EXPECT_THROW because the message is checked too.
    try {
        Build(layout);
        FAIL() << "the pass goes on";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "7");
    }
    // A valid mode is put back because the layout still exists, and any later pass over it would
    // throw again.
    layout.SetFillMode(ColumnsLayoutFillMode::ByRows);
}

}  // namespace
