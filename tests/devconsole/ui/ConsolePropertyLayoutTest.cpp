// Titled rows, spaces and splitters: what each creation operation adds where, the sizes of the
// spacers across their container's direction, and the title's end-of-frame check.
#include "devconsole/ui/ConsolePropertyLayout.h"

#include <gtest/gtest.h>

#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleUiSupport.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;
using ConsoleUiTests::TestPage;

class ConsolePropertyLayoutTest : public ConsoleUiTests::ConsoleUiTest {};

TEST_F(ConsolePropertyLayoutTest, TitledOperationsReturnTheWidgetOfANewRow) {
    auto& window = ConsoleVertictalLayout::Create();
    // The operation returns the value's text, not the row around it. The row has to be looked up
    // in the container's list, as below.
    auto& connected = AddLabelProperty(window, "Connected", "N/A");
    EXPECT_EQ(connected.Text(), "N/A");
    ASSERT_EQ(window.Widgets().size(), 1u) << "the container gains the row";
    auto* row = dynamic_cast<ConsolePropertyLayout*>(window.Widgets()[0]);
    ASSERT_NE(row, nullptr);
    // A row answers with two lists. Its own Widgets holds what callers added, here the value
    // alone, while its Container also lists the title, so the same row counts 1 and 2.
    ASSERT_EQ(row->Widgets().size(), 1u);
    EXPECT_EQ(row->Widgets()[0], &connected);
    auto& inRow = row->Container().Widgets();
    ASSERT_EQ(inRow.size(), 2u);
    EXPECT_EQ(inRow[0], &row->Title()) << "the title stands first";
    auto& title = row->Title().View();
    EXPECT_EQ(title.Text(), "Connected");
    // The title can shrink from its default width down to 200 when a row is short of room. With no
    // flexible width it does not take part in sharing spare room.
    EXPECT_EQ(title.MinWidth(), 200);
    EXPECT_EQ(title.PreferredWidth(), ConsolePropertyTitle::DefaultWidth);
    EXPECT_EQ(title.FlexibleWidth(), -1);
    EXPECT_EQ(title.TextAlignment(), Alignment::UpperLeft);

    auto& toggle = AddToggleProperty(window, "Sound");
    auto* toggleRow = dynamic_cast<ConsolePropertyLayout*>(window.Widgets()[1]);
    ASSERT_EQ(toggleRow->Widgets().size(), 2u);
    // The flexible space stands before the toggle and takes up the room left over, which pushes
    // the toggle to the right. It counts among the row's own widgets, so the toggle is at index 1.
    EXPECT_NE(dynamic_cast<ConsoleFlexibleSpace*>(toggleRow->Widgets()[0]), nullptr);
    EXPECT_EQ(toggleRow->Widgets()[1], &toggle) << "at the row's right end";
}

TEST_F(ConsolePropertyLayoutTest, ATitleDimsAtTheEndOfAFrameInWhichNoneOfItsWidgetsIsInteractable) {
    auto& window = ConsoleVertictalLayout::Create();
    auto& row = AddPropertyLayout(window, "Level");
    auto& button = AddButton(row, "Start");
    auto& labels = AddPropertyLayout(window, "Labels only");
    AddText(labels, "a");
    // Lets the end-of-frame check run once while the button is still interactable, so the title is
    // known to start enabled.
    RunFrames(1);
    EXPECT_TRUE(row.Title().Enabled());

    button.SetInteractable(false);
    EXPECT_TRUE(row.Title().Enabled()) << "not before the frame ends";
    // Switched off by hand as a probe: if the check also handled rows without interactable
    // widgets, it would change this title, and the last look at it would show that.
    labels.Title().SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(row.Title().Enabled());
    // Color() gives the title's full colour even while it is dimmed. Only the colour of the text
    // component carries the factor of 0.3.
    EXPECT_FLOAT_EQ(row.Title().View()._text.Get()->GetColor().a, row.Title().View().Color().a * 0.3f);
    EXPECT_FALSE(labels.Title().Enabled()) << "a row of texts leaves its title alone";
    button.SetInteractable(true);
    RunFrames(1);
    EXPECT_TRUE(row.Title().Enabled());
}

TEST_F(ConsolePropertyLayoutTest, SpacesAndSplittersRunAcrossTheirContainersDirection) {
    TestPage page;
    auto& window = AddWindow(page);
    auto& horizontal = AddHorizontalLayout(window);
    auto& row = AddPropertyLayout(window, "Row");

    auto& between = AddSpace(horizontal);
    // Orientation names the way the spacer stretches, not the way its container runs: between
    // widgets side by side it is a vertical strip.
    EXPECT_EQ(between.Orientation(), LayoutOrientation::Vertical);
    EXPECT_EQ(between.Space(), ConsoleSpace::DefaultSpace);
    auto& element = *between._layoutElement.Get();
    // The size goes to the width, the strip's thickness here, and flexible height 1 lets it fill
    // the height. The preferred height stays unset at -1.
    EXPECT_EQ(element.PreferredWidth, 10);
    EXPECT_EQ(element.FlexibleHeight, 1);
    EXPECT_EQ(element.PreferredHeight, -1);

    auto& strip = AddSpace(window, 25);
    EXPECT_EQ(strip.Orientation(), LayoutOrientation::Horizontal);
    // In a container that runs downwards the axes swap: the 25 becomes a height and the width is
    // the flexible one.
    EXPECT_EQ(strip._layoutElement.Get()->PreferredHeight, 25);
    EXPECT_EQ(strip._layoutElement.Get()->FlexibleWidth, 1);
    EXPECT_EQ(AddSpace(row).Orientation(), LayoutOrientation::Horizontal) << "a titled row is no horizontal layout";
    // A negative size falls back to the default of 10, while 0 is a valid size and gives an
    // element of no thickness.
    strip.SetSpace(-5);
    EXPECT_EQ(strip.Space(), 10);
    strip.SetSpace(0);
    EXPECT_EQ(strip.Space(), 0);
    EXPECT_EQ(strip._layoutElement.Get()->PreferredHeight, 0);

    auto& line = AddSplitter(horizontal).View();
    EXPECT_EQ(line.Orientation(), LayoutOrientation::Vertical);
    EXPECT_EQ(line.LayoutElement().PreferredWidth, 2) << "the template's thickness";
    EXPECT_EQ(line.LayoutElement().FlexibleHeight, 1);
    // Sizes of the other orientation must stay unset: a preferred height or a flexible width left
    // on a vertical line would make it claim room along the wrong axis.
    EXPECT_EQ(line.LayoutElement().PreferredHeight, -1);
    EXPECT_EQ(line.LayoutElement().FlexibleWidth, -1);
    auto& across = AddSplitter(window).View();
    EXPECT_EQ(across.Orientation(), LayoutOrientation::Horizontal);
    EXPECT_EQ(across.LayoutElement().PreferredHeight, 2);
}

TEST_F(ConsolePropertyLayoutTest, AWindowLaysItsRowsOutDownwards) {
    TestPage page;
    auto& window = AddWindow(page, "Layout");
    window.RectTransform().SetSizeDelta({1000, 600});
    auto& first = AddButton(window, "One");
    auto& second = AddButton(window, "Two");
    auto& grid = AddColumnsLayout(window);
    ConsoleButton* cell = nullptr;
    // Each round overwrites the pointer, so `cell` ends as "d", the last button: second column,
    // second row.
    for (const char* name : {"a", "b", "c", "d"}) cell = &AddButton(grid, name);
    // The pass asked for by the additions runs within this frame, so no forced rebuild is needed
    // before the places are read.
    RunFrames(1);
    using ConsoleUiTests::TopOf;
    using ConsoleUiTests::WidthOf;
    EXPECT_GT(TopOf(second.RectTransform()), TopOf(first.RectTransform()));
    EXPECT_FLOAT_EQ(WidthOf(first.RectTransform()), 1000 - 32) << "the window's width less its padding";
    // The grid reports two rows of buttons (56 high, 8 apart), and the window gives it that height.
    EXPECT_EQ(grid.RowsCount(), 2);
    EXPECT_FLOAT_EQ(grid.RectTransform().SizeDelta().y, 2 * 56 + 8);
    // The grid starts below the second button's 56 and the window's own gap of 8.
    EXPECT_FLOAT_EQ(TopOf(grid.RectTransform()), TopOf(second.RectTransform()) + 56 + 8);
    // 1000 less 32 of padding and one gap of 8 leaves 960, so each column is 480 wide.
    EXPECT_FLOAT_EQ(WidthOf(cell->RectTransform()), (1000 - 32 - 8) / 2.0f) << "two expanded columns share the width";
    // Counted from the top of the button's parent and not from the window: one row of 56 and a gap
    // of 8 put it at 64.
    EXPECT_FLOAT_EQ(TopOf(cell->RectTransform()), 56 + 8);
}

}  // namespace
