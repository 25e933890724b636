// The dropdowns: code writes their value without events, the user's pick raises ValueChanged,
// the option list is the collection's own, and the opened list scrolls to the choice.
#include "devconsole/ui/Dropdowns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devconsole/ui/ConsoleUiSupport.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

// The constants are out of numeric order and one is negative. As unsigned 32-bit values Banana is
// 0, Apple 2 and None 4294967295, so sorting them unsigned gives an order that differs from both
// the declaration and the signed one.
enum class Fruit : std::int32_t { Apple = 2, Banana = 0, None = -1 };
// It has no enumerators, so a dropdown over it has nothing to list, yet Empty{} is still a legal
// value (0) that can be passed to SetValue.
enum class Empty : std::int32_t {};

template <>
struct Vornis::DevConsole::UI::EnumConstants<Fruit> {
    // Returns the pairs unsorted, Apple first. The order that the enum test expects is therefore
    // made by the dropdown and not supplied here.
    static std::vector<std::pair<Fruit, std::string>> List() { return {{Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}, {Fruit::None, "None"}}; }
};

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// GoogleTest builds a new fixture for each test, so changed starts at 0 and layout is created
// afresh every time. Tests that expect no event compare changed with 0 after all their writes.
class DropdownsTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    void SetUp() override {
        ConsoleUiTest::SetUp();
        layout = &ConsoleVertictalLayout::Create();
    }
    template <class D>
    static std::string Caption(D& dropdown) {
        // Reads the caption of the platform control itself, so a selection that reached the widget
        // but not the screen would be noticed.
        return dropdown.View().Dropdown().CaptionText()->GetText();
    }
    // Counts the root objects of the active scene; comparing two counts shows whether a failed
    // call left a new root object behind.
    static std::size_t RootCount() { return Platform::SceneManager::GetActiveScene()->GetRootGameObjects().size(); }
    ConsoleVertictalLayout* layout = nullptr;
    int changed = 0;
};

TEST_F(DropdownsTest, CodeSelectsWithoutEventsAndAValueNoItemHasSelectsNothing) {
    auto& dropdown = AddIntDropdown(layout);
    dropdown.ValueChanged().SubscribeForever([this](IntDropdown&) { ++changed; });
    // A new dropdown has no choice: the index is -1, HasValue is false and the caption shows a
    // placeholder.
    EXPECT_EQ(dropdown.SelectedItemIndex(), -1);
    EXPECT_FALSE(dropdown.HasValue());
    EXPECT_EQ(Caption(dropdown), "<none>");
    EXPECT_EQ(dropdown.MaxLines(), 10);
    EXPECT_FLOAT_EQ(dropdown.View().Dropdown().Template()->GetRect().height, 10 * dropdown.View().LayoutElement().PreferredHeight)
        << "ten rows of the widget's height";

    // An item without a text, or with an empty one, shows its value: 1 becomes "1" and 3 becomes
    // "3", while 2 keeps its own "Two".
    dropdown.AddItem(1).AddItem(2, "Two").AddItem(3, "");
    std::vector<std::string> texts;
    for (const auto& item : dropdown.Items()) texts.push_back(item->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "Two", "3"}));
    EXPECT_EQ(Caption(dropdown), "<none>") << "adding items selects nothing";
    ASSERT_EQ(dropdown.View().Dropdown().Options()->size(), 3u) << "the control lists the collection's own records";
    // Compares pointers, not contents: the control must hold the very list that the collection
    // owns, or later changes to the items would not reach it.
    EXPECT_EQ(dropdown.View().Dropdown().Options().get(), dropdown.Items().OptionsList().get());

    dropdown.SetValue(2);
    EXPECT_EQ(dropdown.SelectedItemIndex(), 1);
    EXPECT_EQ(Caption(dropdown), "Two");
    // No item has the value 7, so the earlier choice is dropped and Value falls back to 0 instead
    // of keeping 2 or taking 7.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.SelectedItemIndex(), -1);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(Caption(dropdown), "<none>");
    EXPECT_EQ(changed, 0);

    dropdown.SetSelectedItemIndex(2);
    // With three items the valid indices are 0 to 2, so 3 is the first one refused. The check has
    // to come before any write, because index 2 must survive the exception.
    EXPECT_THROW(dropdown.SetSelectedItemIndex(3), Platform::IndexOutOfRangeException);
    EXPECT_EQ(dropdown.SelectedItemIndex(), 2) << "a bad index changes nothing";
    EXPECT_EQ(Caption(dropdown), "3");
    // A negative index is not an error like one past the end: it clears the choice.
    dropdown.SetSelectedItemIndex(-5);
    EXPECT_FALSE(dropdown.HasValue());
    EXPECT_EQ(changed, 0);
}

TEST_F(DropdownsTest, TheUsersPickRaisesOnceAndATextChangedLaterShowsAtTheNextOpening) {
    auto& dropdown = AddStringDropdownProperty(layout, "Language");
    // The value is checked inside the handler, so the pick must be stored before the event is
    // raised; a handler that reads the dropdown then sees "de" and not the old state.
    dropdown.ValueChanged().SubscribeForever([this](StringDropdown& d) {
        ++changed;
        EXPECT_EQ(d.Value(), "de");
    });
    dropdown.AddItems(std::vector<std::pair<std::string, std::string>>{{"en", "English"}, {"de", "Deutsch"}});
    auto& control = dropdown.View().Dropdown();
    control.Show();
    ASSERT_TRUE(control.IsExpanded());
    control.PickOption(1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(dropdown.SelectedItemIndex(), 1);
    EXPECT_EQ(Caption(dropdown), "Deutsch");

    // The text changes while a choice is already made and before the list is shown again, so the
    // new rows must be built from the current records.
    dropdown.Items()[0]->SetText("Anglais");
    control.Show();
    auto* list = control.List();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> rows;
    // Text components that are empty are skipped, leaving the captions of the rows to compare.
    for (auto* text : list->GetComponentsInChildren<Platform::Text>())
        if (!text->GetText().empty()) rows.push_back(text->GetText());
    EXPECT_EQ(rows, (std::vector<std::string>{"Anglais", "Deutsch"})) << "each opening copies the list as it is then";

    // The second collection is shared with the dropdown. Afterwards the control must point at the
    // new collection's list, and the choice "de" is gone because it belonged to the old items.
    auto other = std::make_shared<StringDropdownItemsCollection>();
    other->Add("fr", "Français");
    dropdown.SetItems(other);
    EXPECT_EQ(Caption(dropdown), "<none>");
    EXPECT_EQ(control.Options().get(), other->OptionsList().get());
    EXPECT_EQ(changed, 1) << "replacing the items raises nothing";
}

TEST_F(DropdownsTest, AnEnumDropdownFillsAtItsFirstOpeningInUnsignedOrder) {
    auto& dropdown = AddEnumDropdown<Fruit>(layout);
    dropdown.ValueChanged().SubscribeForever([this](EnumDropdown<Fruit>&) { ++changed; });
    // The dropdown is made without items; the constants are read when the console opens, or at a
    // write that comes earlier.
    EXPECT_EQ(dropdown.Items().Count(), 0);
    dropdown.OnConsoleOpening();
    std::vector<std::string> texts;
    for (const auto& item : dropdown.Items()) texts.push_back(item->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Banana", "Apple", "None"})) << "-1 is the largest unsigned value";
    EXPECT_EQ(dropdown.Value(), Fruit::Banana);
    EXPECT_EQ(Caption(dropdown), "Banana");
    dropdown.OnConsoleOpening();
    EXPECT_EQ(dropdown.Items().Count(), 3) << "a filled dropdown is left alone";

    // Emptying the dropdown again puts it back in the unfilled state, so the write has to list the
    // constants before it can look for Apple. In the order 0, 2, 4294967295 Apple stands at index
    // 1.
    dropdown.RemoveAllItems();
    dropdown.SetValue(Fruit::Apple);
    EXPECT_EQ(dropdown.Items().Count(), 3) << "a write fills first";
    EXPECT_EQ(dropdown.SelectedItemIndex(), 1);
    EXPECT_EQ(changed, 0);

    // With no constants the filling runs and adds nothing, and neither opening nor writing a value
    // may fail for want of a first item.
    auto& empty = AddEnumDropdown<Empty>(layout);
    empty.OnConsoleOpening();
    EXPECT_EQ(empty.Items().Count(), 0);
    EXPECT_EQ(empty.SelectedItemIndex(), -1) << "an enumeration without constants selects nothing";
    EXPECT_NO_THROW(empty.SetValue(Empty{}));
}

TEST_F(DropdownsTest, TheOpenedListScrollsTheChoiceToItsMiddleAndNeverDividesByZero) {
    using Direction = Platform::Scrollbar::Direction;
    // An empty value means that there is nothing to scroll. Otherwise the expected position is
    // (index - m / 2) / (n - m), for example (14 - 5) / (30 - 10) = 0.45, and 1 - 0.45 = 0.55 when
    // the bar runs bottom to top. With n equal to m the divisor would be 0.
    struct Case {
        const char* name;
        int index, n, m;
        Direction direction;
        std::optional<float> value;
    } cases[] = {
        {"30 options, index 14, top to bottom", 14, 30, 10, Direction::TopToBottom, 0.45f},
        {"bottom to top", 14, 30, 10, Direction::BottomToTop, 0.55f},
        {"fewer options than lines", 3, 8, 10, Direction::TopToBottom, std::nullopt},
        {"as many options as lines", 5, 10, 10, Direction::TopToBottom, std::nullopt},
        {"first option", 0, 30, 10, Direction::TopToBottom, 0.0001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = DropdownViewAutoscroll::ScrollValue(c.index, c.n, c.m, c.direction);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        // The tolerance is smaller than the lower bound of 0.0001: for index 0 the formula gives a
        // negative number, and a plain 0 would fail here.
        if (value) EXPECT_NEAR(*value, *c.value, 1e-5f);
    }

    auto& dropdown = AddIntDropdown(layout);
    // Thirty items and the default of ten lines repeat the first case above, this time through the
    // real control.
    for (int i = 0; i < 30; ++i) dropdown.AddItem(i);
    dropdown.SetSelectedItemIndex(14);
    auto& control = dropdown.View().Dropdown();
    control.Show();
    // The scroll position is read after a frame has run with the list open, not straight after
    // Show.
    RunFrames(1);
    auto* scrollbar = control.List()->GetComponentInChildren<Platform::Scrollbar>();
    ASSERT_NE(scrollbar, nullptr);
    EXPECT_NEAR(scrollbar->Value(), 0.45f, 1e-5f) << "the template's scrollbar runs top to bottom";
}

TEST_F(DropdownsTest, ANullContainerIsRefusedBeforeAnythingIsMade) {
    // Taken before the calls, so that objects created ahead of the null check would show up as a
    // difference.
    const auto before = RootCount();
    EXPECT_THROW(AddIntDropdown(nullptr), Platform::NullReferenceException);
    EXPECT_THROW(AddStringDropdownProperty(nullptr, "x"), Platform::NullReferenceException);
    EXPECT_THROW(AddEnumDropdown<Fruit>(nullptr), Platform::NullReferenceException);
    EXPECT_EQ(RootCount(), before) << "nothing made";
}

}  // namespace
