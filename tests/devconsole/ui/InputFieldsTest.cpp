// The value fields as the user types into them: what each accepts, how the text is rewritten,
// and when ValueChanged and EndEdit are raised.
#include "devconsole/ui/InputFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devconsole/ui/ConsoleUiSupport.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// The tests drive the platform's input field key by key and watch the widget's value, its text and
// two event counters. Count must be called once per field, since each call adds another pair of
// subscriptions.
class InputFieldsTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    void SetUp() override {
        ConsoleUiTest::SetUp();
        layout = &ConsoleVertictalLayout::Create();
    }
    /// Counts a field's events.
    template <class Field>
    void Count(Field& field) {
        field.ValueChanged().SubscribeForever([this](Field&) { ++changed; });
        field.EndEdit().SubscribeForever([this](Field&) { ++ended; });
    }
    /// Focuses the field and types each character in turn ("\b" deletes the last).
    template <class Field>
    static void TypeInto(Field& field, const std::string& keys) {
        // Focus comes first, and the field is left focused at the end, so that a test can look at
        // it in mid-edit; Leave ends the edit. Each char is sent as a string of its own, which
        // limits keys to ASCII.
        auto& input = field.View().InputField();
        input.ActivateInputField();
        for (char key : keys) {
            if (key == '\b') input.Backspace();
            else input.Type(std::string(1, key));
        }
    }
    template <class Field>
    static std::string Shown(Field& field) {
        return field.View().Text();
    }
    template <class Field>
    static void Leave(Field& field) {
        // Taking the focus away is what ends an edit, and so what can raise EndEdit.
        field.View().InputField().DeactivateInputField();
    }

    ConsoleVertictalLayout* layout = nullptr;
    IConsoleContainerWidget& Container() { return *layout; }
    int changed = 0, ended = 0;
};

TEST_F(InputFieldsTest, AnIntegerFieldTakesDigitsOnlyAndRewritesWhatItTakes) {
    // The value is set before the counters are attached, so field.Value(0) below is the write that
    // shows code raising nothing.
    auto& field = AddIntInputField(Container()).SetValue(100);
    Count(field);
    EXPECT_EQ(Shown(field), "100");
    EXPECT_EQ(field.Value(), 100);
    field.Value(0);
    EXPECT_EQ(changed, 0) << "code raises nothing";

    struct Case {
        const char* name;
        std::string keys;
        std::int32_t value;
        std::string shown;
        int changes;
    };
    // A field starts each case at "0", which the first "\b" deletes. Each accepted key raises one
    // change even if the number stays the same: "\b007" is four keys and four changes, though the
    // value is 7 only after the last. In the overflow case the eleventh digit is shown but not
    // taken, so eleven changes come from the deletion and ten digits, and the value stays
    // 2147483647.
    const Case cases[] = {
        {"leading zeros go", "\b007", 7, "7", 4},
        {"a sign or a letter is not inserted", "\b-a", 0, "0", 1},
        {"deleting the last digit gives 0", "\b5\b", 0, "0", 3},
        {"past the 32-bit range the value stays", "\b2147483647" "0", 2147483647, "21474836470", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The write restores the text "0" that the case deletes, and the counter is cleared after
        // it, so that only the typed keys count.
        field.Value(0);
        changed = 0;
        TypeInto(field, c.keys);
        EXPECT_EQ(field.Value(), c.value);
        EXPECT_EQ(Shown(field), c.shown);
        EXPECT_EQ(changed, c.changes);
        Leave(field);
    }
}

TEST_F(InputFieldsTest, ADecimalFieldKeepsTrailingZerosWhileTyping) {
    auto& field = AddFloatInputField(Container());
    Count(field);
    struct Case {
        const char* name;
        std::string keys;
        float value;
        std::string shown;
        int changes;
    };
    // A typed separator raises nothing, because it adds no digit: "\b1.5" is four keys but three
    // changes. A zero after it does count, so "\b1.0" gives three although the value was already
    // 1. The text must not be rebuilt from the number here: 1.0 would become "1" and the 5 of 1.05
    // would land in the wrong place.
    const Case cases[] = {
        {"a trailing separator waits for its decimals", "\b1.", 1, "1.", 2},
        {"then a digit is taken", "\b1.5", 1.5f, "1.5", 3},
        {"a comma is the separator too, shown in the culture's form", "\b1,5", 1.5f, "1.5", 3},
        {"a second separator is not inserted", "\b1..,5", 1.5f, "1.5", 3},
        {"1.0 stays as typed", "\b1.0", 1, "1.0", 3},
        {"so 1.05 is typed on", "\b1.05", 1.05f, "1.05", 4},
        {"a leading zero goes", "\b00.5", 0.5f, "0.5", 4},
        {"trailing zeros after other digits", "\b2.50", 2.5f, "2.50", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.Value(0);
        changed = 0;
        TypeInto(field, c.keys);
        EXPECT_FLOAT_EQ(field.Value(), c.value);
        EXPECT_EQ(Shown(field), c.shown);
        EXPECT_EQ(changed, c.changes);
        Leave(field);
    }
    // Other rewrites stay, for a text changed at once (pasted).
    changed = 0;
    // The whole text arrives in one step, so each SetText is one change however long it is, which
    // makes two for the pair. The leading zero still goes, and the trailing zero of "3.10" stays.
    field.View().InputField().SetText("00.5");
    EXPECT_EQ(Shown(field), "0.5");
    field.View().InputField().SetText("3.10");
    EXPECT_EQ(Shown(field), "3.10");
    EXPECT_FLOAT_EQ(field.Value(), 3.1f);
    EXPECT_EQ(changed, 2);
    // A write from code formats the number anew, without regard to what was typed before.
    field.Value(2.25f);
    EXPECT_EQ(Shown(field), "2.25");
}

TEST_F(InputFieldsTest, AStringFieldStartsNullAndClearsToEmpty) {
    auto& field = AddStringInputField(Container());
    Count(field);
    // Null means that nothing has been entered yet. Once "a" is typed and deleted the value is an
    // empty string, so a caller can tell a cleared field from an untouched one, though both show
    // "".
    EXPECT_EQ(field.Value(), std::nullopt);
    EXPECT_EQ(Shown(field), "");
    TypeInto(field, "a");
    EXPECT_EQ(field.Value(), std::optional<std::string>("a"));
    EXPECT_EQ(changed, 1);
    TypeInto(field, "\b");
    EXPECT_EQ(field.Value(), std::optional<std::string>(""));

    // The validator sees each character before it is inserted: "x" is dropped and "4" is kept.
    field.SetTextInputValidator(DigitsInputValidator::IntegerValidator());
    TypeInto(field, "x4");
    EXPECT_EQ(field.Value(), std::optional<std::string>("4"));

    // A line feed ends a single-line edit; a multi-line field takes it.
    field.SetTextInputValidator(nullptr);
    // The validator is removed first, so that the line feed is judged by the line type alone. It
    // ends the edit and is not added, which is why the text below begins with "4".
    TypeInto(field, "\n");
    EXPECT_FALSE(field.View().IsFocused());
    field.SetMultiline(true);
    TypeInto(field, "\nb");
    EXPECT_EQ(field.Value(), std::optional<std::string>("4\nb"));
    EXPECT_EQ(field.LineType(), Platform::InputField::LineType::MultiLineNewline);
}

TEST_F(InputFieldsTest, EndEditFollowsOnlyAnEditThatAcceptedAChange) {
    auto& field = AddIntInputField(Container());
    Count(field);
    // Focus and leave without a key: an edit that changes nothing must not report an end.
    field.View().InputField().ActivateInputField();
    Leave(field);
    EXPECT_EQ(ended, 0);
    TypeInto(field, "12");
    Leave(field);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(field.Value(), 12);
    // The mark left by the edit of "12" must have been cleared when that edit ended, or this empty
    // visit would report a second end.
    field.View().InputField().ActivateInputField();
    Leave(field);
    EXPECT_EQ(ended, 1);
    field.Value(5);
    field.View().InputField().ActivateInputField();
    Leave(field);
    EXPECT_EQ(ended, 1) << "a value from code is no edit";
}

TEST_F(InputFieldsTest, EachComponentOfAVectorEditsItsOwnValue) {
    auto& vector = AddVector3Property(Container(), "Position").SetValue({1, 2, 3});
    Count(vector);
    EXPECT_EQ(changed, 0);
    // The vector widget itself is the layout's last child; there is no separate row object around
    // it.
    EXPECT_EQ(layout->Widgets().back(), &vector);
    // The titled form stands in a titled row: its title, then the labels and the fields.
    auto* row = vector.RectTransform().GetComponent<ConsoleHorizontalLayout>();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(dynamic_cast<ConsolePropertyTitle*>(row->Widgets().front()), nullptr);
    std::vector<FloatInputField*> components;
    // The row also holds the title and the labels, so the cast picks out the number fields, in the
    // order x, y, z.
    for (auto* widget : row->Widgets())
        if (auto* component = dynamic_cast<FloatInputField*>(widget)) components.push_back(component);
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(Shown(*components[0]), "1");
    EXPECT_EQ(Shown(*components[2]), "3");

    struct Case {
        std::size_t component;
        Platform::Vector3 value;
    };
    // The cases build on each other: each one starts from the vector the previous one left, so (1,
    // 2, 3) becomes (4, 2, 3), then (4, 4, 3), then (4, 4, 4). A component that wrote back a stale
    // copy of the others would undo an earlier step.
    for (const Case& c : {Case{0, {4, 2, 3}}, Case{1, {4, 4, 3}}, Case{2, {4, 4, 4}}}) {
        SCOPED_TRACE(c.component);
        changed = 0;
        TypeInto(*components[c.component], "\b4");
        EXPECT_EQ(vector.Value(), c.value);
        EXPECT_EQ(changed, 2) << "deleting the digit, then typing one";
        Leave(*components[c.component]);
    }
    // Leaving a component ends the edit of the whole vector, so three components left after typing
    // give three ends.
    EXPECT_EQ(ended, 3);

    auto& plain = AddVector2InputField(Container());
    EXPECT_EQ(plain.Value(), Platform::Vector2(0, 0));
    plain.SetValue({1, 2});
    EXPECT_EQ(plain.Value(), Platform::Vector2(1, 2));
}

TEST_F(InputFieldsTest, ANonInteractableFieldTakesNoInputAndDimsItsTitle) {
    auto& field = AddIntProperty(Container(), "Gems");
    // For a plain titled field the last child is the row that holds the title, unlike the vector
    // above.
    auto* row = dynamic_cast<ConsolePropertyLayout*>(layout->Widgets().back());
    ASSERT_NE(row, nullptr);
    field.SetInteractable(false);
    // The title is checked after a frame has run, not directly after SetInteractable.
    RunFrames(1);
    TypeInto(field, "5");
    EXPECT_EQ(field.Value(), 0);
    EXPECT_FALSE(row->Title().Enabled());
}

}  // namespace
