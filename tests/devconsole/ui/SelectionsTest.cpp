// The selections: a press opens a window of rows, a pick of another item raises ValueChanged
// once, the search filters the rows by a regular expression a pass at a time, and an invalid
// pattern ends its pass with every row shown.
#include "devconsole/ui/Selections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devconsole/ui/ConsoleUiSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// Rows are reached through the window and pressed or filtered as a user would do it, and the tests
// then read the selection, the visible rows and the stage of the search.
class SelectionsTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    void SetUp() override {
        ConsoleUiTest::SetUp();
        layout = &ConsoleVertictalLayout::Create();
    }
    // Returns the texts of the visible rows in list order. It reads each row's own state, so it
    // still gives a result while the list as a whole is hidden.
    static std::vector<std::string> ShownRows(const SelectionWindowView& window) {
        std::vector<std::string> rows;
        for (auto* row : window.Items())
            if (row->Visible()) rows.push_back(row->Text());
        return rows;
    }
    // Looks at the content object's own active flag: a running pass switches off the whole list,
    // apart from the visibility of single rows.
    static bool ListShown(const SelectionWindowView& window) { return window.Scroll().Content()->GetGameObject().ActiveSelf(); }
    /// A window of rows "row 0" ... without a selection widget.
    static SelectionWindowView& WindowOf(int rows) {
        auto& window = SelectionWindowView::CreateView();
        for (int i = 0; i < rows; ++i) window.AddItem(nullptr, "row " + std::to_string(i));
        return window;
    }
    ConsoleVertictalLayout* layout = nullptr;
    int changed = 0;
};

TEST_F(SelectionsTest, APickOfAnotherItemRaisesOnceAndTheSameItemOrTheCloseButtonNothing) {
    auto& selection = AddStringSelection(layout);
    selection.ValueChanged().SubscribeForever([this](StringSelection&) { ++changed; });
    EXPECT_EQ(selection.SelectedItemIndex(), -1);
    EXPECT_EQ(selection.View().Text().GetText(), "<none>");
    selection.AddItem("a").AddItem("b", "Bee");

    auto& window = selection.OpenWindow();
    ASSERT_EQ(window.Items().size(), 2u);
    EXPECT_EQ(window.Items()[0]->Text(), "a");
    EXPECT_EQ(window.Items()[1]->Text(), "Bee");
    // Nothing has been chosen yet, so no row may be highlighted; index -1 must not be used to look
    // up a row.
    EXPECT_EQ(window.Selection(), nullptr);
    EXPECT_FALSE(window.Items()[0]->Icon()) << "no icon, its object hidden";
    window.Items()[1]->_button.Get()->Press();
    // The object is marked for destruction but still exists here, so the reference stays usable
    // for this check. Each later opening returns a window of its own, and the old one should not
    // be touched again.
    EXPECT_TRUE(window.GetGameObject().IsDestroyPending()) << "a pick closes the window";
    EXPECT_EQ(selection.SelectedItemIndex(), 1);
    EXPECT_EQ(selection.Value(), "b");
    EXPECT_EQ(selection.View().Text().GetText(), "Bee");
    EXPECT_EQ(changed, 1);

    auto& again = selection.OpenWindow();
    EXPECT_EQ(again.Selection(), again.Items()[1]) << "the choice is highlighted";
    again.Items()[1]->_button.Get()->Press();
    EXPECT_EQ(changed, 1) << "the same item raises nothing";

    auto& closed = selection.OpenWindow();
    // Highlights the first row without pressing it, then closes. The choice must come from a pick
    // and not from the highlight, so it stays at 1 and not 0.
    closed.Items()[0]->SetSelected(true);
    closed.CloseButton().Click().Raise(closed.CloseButton());
    EXPECT_EQ(selection.SelectedItemIndex(), 1) << "closing chooses nothing";
    EXPECT_EQ(changed, 1);

    // No item has this value, so the earlier choice is cleared, without an event.
    selection.SetValue("zz");
    EXPECT_EQ(selection.SelectedItemIndex(), -1);
    EXPECT_EQ(selection.View().Text().GetText(), "<none>");
    // With two items index 2 is one past the end and is refused.
    EXPECT_THROW(selection.SetSelectedItemIndex(2), Platform::IndexOutOfRangeException);
    EXPECT_EQ(changed, 1);

    // Items removed without clearing the choice: the window highlights nothing.
    selection.SetSelectedItemIndex(1);
    // Items() gives direct access to the list, so the widget is not told of the removal: its index
    // is still 1 while one item is left. The window has to check the index against the rows before
    // it highlights one.
    selection.Items().pop_back();
    EXPECT_EQ(selection.OpenWindow().Selection(), nullptr);
}

TEST_F(SelectionsTest, TypingFiltersHalfASecondAfterTheLastKeyTenRowsAFrame) {
    auto& window = WindowOf(25);
    auto& field = window.SearchInputField();
    // The search waits 500 ms after the last change. A pass then tests ten rows a frame, so 25
    // rows take three frames: 10, 10 and 5.
    field.SetText("1");
    Advance(300);
    field.SetText("1");  // unchanged: no event
    EXPECT_EQ(window.SearchStage(), 0);
    EXPECT_EQ(ShownRows(window).size(), 25u);
    // Two real changes restart the wait at 300 ms. At 600 ms the first key is more than half a
    // second old but the last one only 300 ms, so nothing has been filtered yet; 250 ms later the
    // wait is 550 ms and the pass begins.
    field.SetText("");
    field.SetText("1");
    Advance(300);
    EXPECT_EQ(ShownRows(window).size(), 25u) << "the key pushed the pass back";
    Advance(250);  // past the hold: the first ten rows
    EXPECT_EQ(window.SearchStage(), 1);
    EXPECT_FALSE(ListShown(window)) << "hidden while the rows are tested";
    // The second batch reaches row 19, so the pass is still running; the next frame tests the last
    // five and shows the list again.
    RunFrames(1);
    EXPECT_EQ(window.SearchStage(), 1);
    RunFrames(1);
    EXPECT_EQ(window.SearchStage(), 0);
    EXPECT_TRUE(ListShown(window));
    // The pattern may match anywhere in the text: row 1, rows 10 to 19 and row 21 contain a 1,
    // twelve in all.
    EXPECT_EQ(ShownRows(window), (std::vector<std::string>{"row 1", "row 10", "row 11", "row 12", "row 13", "row 14", "row 15", "row 16",
                                                           "row 17", "row 18", "row 19", "row 21"}));

    window.SearchInputField().SetText("");
    Advance(600);
    EXPECT_EQ(ShownRows(window).size(), 25u) << "an empty pattern shows every row";
}

TEST_F(SelectionsTest, AnInvalidPatternEndsItsPassWithTheRowsAsTheyWereAndAWarningNamingIt) {
    auto& window = WindowOf(25);
    window.SearchInputField().SetText("row 2");
    // The button skips the wait, but the pass is still spread over frames, hence the three frames
    // for 25 rows.
    window.SearchButton().Click().Raise(window.SearchButton());
    RunFrames(3);
    ASSERT_EQ(ShownRows(window).size(), 6u) << "the search button filters at once: row 2, rows 20 to 24";

    std::vector<std::string> warnings;
    // The lambda writes to warnings, which is declared first and so outlives the handle when the
    // test ends.
    auto listening = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    });
    // An opening bracket without its partner is not a valid regular expression. The wait still
    // runs as for any text, and the failure comes when the pass starts.
    window.SearchInputField().SetText("(");
    Advance(600);
    RunFrames(3);
    // The failed pass must put everything back: stage 0, no search pending and the list visible,
    // or the window would stay blank.
    EXPECT_EQ(window.SearchStage(), 0);
    EXPECT_FALSE(window.IsSearchPending());
    EXPECT_TRUE(ListShown(window));
    EXPECT_EQ(ShownRows(window).size(), 6u) << "the rows stay as the last pass left them";
    // One warning for the whole pass, not one for each of the 25 rows.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'('"), std::string::npos) << warnings[0];

    window.SearchInputField().SetText("");
    Advance(600);
    EXPECT_EQ(ShownRows(window).size(), 25u) << "a later pass runs as usual";
}

TEST_F(SelectionsTest, ShowModalCentresTheHighlightedRowOnlyWhenTheContentCanScroll) {
    // viewportHeight is compared with 0 and not used as a size: 0 asks for a viewport as tall as
    // the content, any other value leaves the viewport as it is.
    struct Case {
        const char* name;
        int rows;
        float viewportHeight;
    } cases[] = {{"content taller", 100, 600}, {"content as tall as the viewport", 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& window = WindowOf(c.rows);
        // Row 50 of 100, or row 2 of 5, is highlighted before the window is shown, because
        // ShowModal centres the row that is highlighted at that moment.
        window.SetSelectedItemIndex(c.rows / 2);
        auto& scroll = window.Scroll();
        auto* viewport = scroll.Viewport();
        // Position 1 is the top, a known start from which any scrolling down gives a smaller
        // value.
        scroll.SetVerticalNormalizedPosition(1);
        if (c.viewportHeight == 0) {
            // A fitter makes the content exactly the viewport's height.
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll.GetComponent<Platform::RectTransform>());
            // With both anchors at one point the size delta is the size itself, so the viewport
            // gets exactly the content's height, which the rebuild above has brought up to date.
            viewport->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            viewport->SetSizeDelta({800, scroll.Content()->GetRect().height});
        }
        window.ShowModal([](bool, int) {});
        const float position = scroll.VerticalNormalizedPosition();
        // At equal heights the distance to scroll is 0, and dividing by it would give infinity or
        // NaN; the position must then stay as it was.
        EXPECT_TRUE(std::isfinite(position));
        if (c.viewportHeight == 0) EXPECT_EQ(position, 1.0f) << "unchanged";
        else EXPECT_LT(position, 1.0f);
    }
}

}  // namespace
