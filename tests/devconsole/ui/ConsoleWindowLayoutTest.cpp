// Windows built from the console's own templates on a page of a phone's width: every widget
// keeps inside its window, the cells of a two-column grid stay apart, and rows held in a nested
// column stand one below the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devconsole/ui/ColumnsLayout.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/ConsoleUiSupport.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

struct Box {
    float left, right, bottom, top;
};

/// The rectangle in its layout root's space.
Box BoxOf(const Platform::RectTransform& rect) {
    const auto r = rect.RectInRoot();
    return {r.x, r.x + r.width, r.y, r.y + r.height};
}

constexpr float Tolerance = 0.5f;

::testing::AssertionResult Inside(const Box& inner, const Box& outer) {
    if (inner.left >= outer.left - Tolerance && inner.right <= outer.right + Tolerance && inner.bottom >= outer.bottom - Tolerance &&
        inner.top <= outer.top + Tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << inner.left << ", " << inner.right << "] x [" << inner.bottom << ", " << inner.top
                                         << "] is not inside [" << outer.left << ", " << outer.right << "] x [" << outer.bottom << ", "
                                         << outer.top << "]";
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right - Tolerance && b.left < a.right - Tolerance && a.bottom < b.top - Tolerance && b.bottom < a.top - Tolerance;
}

class ConsoleWindowLayoutTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    static constexpr float PageWidth = 1080;

    void SetUp() override {
        ConsoleUiTest::SetUp();
        // Made once the templates' component kinds are registered.
        _page = std::make_unique<ConsoleUiTests::TestPage>();
        Page().RectTransform().SetSizeDelta({PageWidth, 4000});
    }
    void Build() {
        RunFrames(1);
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Page().RectTransform());
    }

    /// The widgets of a titled row, title first.
    static std::vector<Platform::RectTransform*> RowParts(IConsoleWidget& row) {
        std::vector<Platform::RectTransform*> parts;
        for (auto* widget : dynamic_cast<ConsolePropertyLayout&>(row).Container().Widgets()) parts.push_back(&widget->RectTransform());
        return parts;
    }

    /// Every cell of `columns`, and every part of the rows in them, keeps inside the window, and
    /// no part of one cell covers a part of another.
    void ExpectCellsApartInside(ConsoleColumnsLayout& columns, ConsoleWindow& window) {
        const Box frame = BoxOf(window.RectTransform());
        std::vector<std::vector<Box>> cells;
        for (auto* cell : columns.Widgets()) {
            EXPECT_TRUE(Inside(BoxOf(cell->RectTransform()), frame)) << "a cell";
            auto& boxes = cells.emplace_back();
            for (auto* part : RowParts(*cell)) {
                boxes.push_back(BoxOf(*part));
                EXPECT_TRUE(Inside(boxes.back(), BoxOf(cell->RectTransform()))) << "a part of its row";
            }
        }
        for (std::size_t a = 0; a < cells.size(); ++a)
            for (std::size_t b = a + 1; b < cells.size(); ++b)
                for (const auto& first : cells[a])
                    for (const auto& second : cells[b]) EXPECT_FALSE(Overlap(first, second)) << "cells " << a << " and " << b;
    }

    std::unique_ptr<ConsoleUiTests::TestPage> _page;
    ConsoleUiTests::TestPage& Page() { return *_page; }
};

// Titles ask for 420 units beside their switch or value; two such rows side by side want more
// than the page has, so the rows give up room down to their titles' minimum.
TEST_F(ConsoleWindowLayoutTest, TheCellsOfTwoColumnsOfTitledRowsStayApartInsideTheWindow) {
    auto& switches = AddWindow(Page(), "General");
    auto& toggles = AddColumnsLayout(switches).SetColumnsCount(2);
    std::vector<ConsoleToggle*> toggleWidgets;
    for (const char* title : {"UI", "Vibro", "Music", "SFX", "Ads simulation"}) toggleWidgets.push_back(&AddToggleProperty(toggles, title));
    auto& figures = AddWindow(Page(), "Cache");
    auto& values = AddColumnsLayout(figures).SetColumnsCount(2).SetFillMode(ColumnsLayoutFillMode::ByColumns);
    std::vector<ConsoleText*> valueWidgets;
    for (const char* title : {"Cache Valid", "Total Space", "Free Space", "Occupied Space"})
        valueWidgets.push_back(&SetFixedWidth(AddLabelProperty(values, title, "252 GB"), 200));
    Build();

    for (auto* window : {&switches, &figures}) {
        SCOPED_TRACE(window->Caption());
        EXPECT_TRUE(Inside(BoxOf(window->RectTransform()), BoxOf(Page().RectTransform()))) << "the window keeps to the page";
    }
    {
        SCOPED_TRACE("switches");
        ExpectCellsApartInside(toggles, switches);
        for (auto* toggle : toggleWidgets) EXPECT_FLOAT_EQ(96, BoxOf(toggle->RectTransform()).right - BoxOf(toggle->RectTransform()).left);
    }
    {
        SCOPED_TRACE("values");
        ExpectCellsApartInside(values, figures);
        for (auto* value : valueWidgets)
            EXPECT_FLOAT_EQ(200, BoxOf(value->RectTransform()).right - BoxOf(value->RectTransform()).left) << "a fixed width is kept";
    }
}

// A row in a window too narrow for what its parts prefer shrinks them towards their minimum
// and keeps its switch at its right end, in view.
TEST_F(ConsoleWindowLayoutTest, ASwitchAtTheEndOfARowStaysInsideItsWindow) {
    auto& window = AddWindow(Page(), "Addressables");
    auto& toggle = AddToggleProperty(window, "Allow Internet Access");
    Page().RectTransform().SetSizeDelta({400, 4000});
    Build();
    const Box frame = BoxOf(window.RectTransform());
    EXPECT_TRUE(Inside(BoxOf(toggle.RectTransform()), frame));
    const auto parts = RowParts(*window.Widgets()[0]);
    ASSERT_FALSE(parts.empty());
    EXPECT_GE(BoxOf(*parts.front()).right - BoxOf(*parts.front()).left, ConsolePropertyTitle::MinWidth - Tolerance)
        << "the title keeps its minimum";
    EXPECT_LE(BoxOf(*parts.front()).right, BoxOf(toggle.RectTransform()).left + Tolerance);
}

// Rows held in a column inside the window: the column is as tall as its rows, so what follows
// it in the window stands below them instead of over them.
TEST_F(ConsoleWindowLayoutTest, RowsInANestedColumnStandOneBelowTheOtherAndAboveWhatFollows) {
    auto& window = AddWindow(Page(), "Saves");
    auto& frame = AddVerticalLayout(window);
    std::vector<ConsoleHorizontalLayout*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& row = AddHorizontalLayout(frame);
        AddButton(row, "Load " + std::to_string(i));
        rows.push_back(&row);
    }
    auto& after = AddButton(window, "Simulate reloading cloud save");
    Build();

    const Box windowBox = BoxOf(window.RectTransform());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Box row = BoxOf(rows[i]->RectTransform());
        EXPECT_TRUE(Inside(row, BoxOf(frame.RectTransform()))) << "inside the column";
        EXPECT_TRUE(Inside(row, windowBox));
        EXPECT_FALSE(Overlap(row, BoxOf(after.RectTransform()))) << "the button after the column";
        for (std::size_t j = i + 1; j < rows.size(); ++j) EXPECT_FALSE(Overlap(row, BoxOf(rows[j]->RectTransform()))) << "row " << j;
    }
    EXPECT_TRUE(Inside(BoxOf(after.RectTransform()), windowBox)) << "the window holds all of it";
}

// Labels and buttons of fixed widths too narrow for their words at the console's font size:
// the words are set smaller, whole, instead of being cut to an ellipsis.
TEST_F(ConsoleWindowLayoutTest, WordsInFixedWidthsTooNarrowForThemAreSetSmallerNotCut) {
    auto& window = AddWindow(Page(), "Events");
    auto& schedule = AddHorizontalLayout(window);
    std::vector<ConsoleText*> labels;
    for (const auto& [text, width] : std::vector<std::pair<std::string, float>>{{"st:", 30}, {"dur:", 48}, {"ends at:", 100}, {"start in:", 100}})
        labels.push_back(&SetFixedWidth(AddText(schedule, text), width));
    auto& buttons = AddHorizontalLayout(window);
    auto& remove = SetFixedWidth(AddButton(buttons, "Delete current save"), 200);
    Build();

    for (auto* label : labels) {
        SCOPED_TRACE(label->Text());
        const auto& layout = label->_text.Get()->Layout();
        EXPECT_FALSE(layout.Truncated());
        EXPECT_LT(layout.FontSizeUsed(), static_cast<float>(label->_text.Get()->FontSize())) << "set smaller to fit";
    }
    EXPECT_FALSE(remove._caption.Get()->Layout().Truncated()) << remove.Text();
    auto& fits = AddText(window, "N/A");
    Build();
    EXPECT_FLOAT_EQ(fits._text.Get()->Layout().FontSizeUsed(), static_cast<float>(fits._text.Get()->FontSize())) << "what fits keeps its size";
}

}  // namespace
