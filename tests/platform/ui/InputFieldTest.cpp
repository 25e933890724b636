// The text field: focus, typed units through the validator and the limit, the end of an edit,
// backspace over a pair, and the focus lost by switching off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

// Joins a field to a child Text that displays it and logs the text of each ended edit, so tests
// can check the field's value, what is shown and how often an edit ended.
class InputFieldTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& object = GameObject::Create("Field");
        field = &object.AddComponent<InputField>();
        shown = &object.CreateChild("Text").AddComponent<Text>();
        field->_textComponent = shown;
        ends.push_back(field->OnEndEdit().Subscribe([this](const std::string& text) { ended.push_back(text); }));
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> ended;
    // Holds the subscription for as long as the fixture lives. Members are destroyed in reverse
    // order, so it goes before the list its handler writes to.
    std::vector<Subscription> ends;
};

TEST_F(InputFieldTest, OnlyAFocusedFieldTakesTypedText) {
    // Type reports whether it took anything; without focus it returns false and the field stays
    // empty, as the later "ab" confirms.
    EXPECT_FALSE(field->Type("ab"));
    field->ActivateInputField();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->Type("ab"));
    EXPECT_EQ("ab", field->GetText());
    EXPECT_EQ("ab", shown->GetText());
    field->DeactivateInputField();
    EXPECT_EQ(std::vector<std::string>{"ab"}, ended);
    // A second deactivation is no second end of edit.
    field->DeactivateInputField();
    EXPECT_EQ(1u, ended.size());
    EXPECT_FALSE(field->Type("c"));
}

TEST_F(InputFieldTest, TheValidatorSeesEachUnitWithTheTextBeforeIt) {
    std::vector<std::pair<std::u16string, char16_t>> seen;
    // Returning 0 drops the unit, any other value is what gets typed. Text is appended here, so
    // the position equals the length of the text so far.
    field->OnValidateInput = [&](const std::u16string& text, std::size_t position, char16_t unit) -> char16_t {
        EXPECT_EQ(text.size(), position);
        seen.emplace_back(text, unit);
        return unit == u'x' ? 0 : unit;
    };
    field->ActivateInputField();
    // The four bytes are one character outside the basic plane, U+1F600, which UTF-16 splits into
    // D83D and DE00. The validator is therefore called twice for it, the second time with the lone
    // first half already in the text. Since x was dropped, the first half is seen after "a", not
    // "ax".
    field->Type("ax\xF0\x9F\x98\x80");
    const std::vector<std::pair<std::u16string, char16_t>> expected{
        {u"", u'a'}, {u"a", u'x'}, {u"a", char16_t(0xD83D)}, {u"a\xD83D", char16_t(0xDE00)}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ("a\xF0\x9F\x98\x80", field->GetText());
    // A pair goes as one character.
    field->Backspace();
    EXPECT_EQ("a", field->GetText());
}

TEST_F(InputFieldTest, TypingStopsAtTheLimit) {
    field->SetCharacterLimit(3);
    field->ActivateInputField();
    field->Type("abcd");
    EXPECT_EQ("abc", field->GetText());
    // The field still has the focus, so the false comes from the full text alone.
    EXPECT_FALSE(field->Type("e"));
}

TEST_F(InputFieldTest, OneFieldHasTheFocusAndANotInteractableOneCannotTakeIt) {
    auto& other = GameObject::Create("Other").AddComponent<InputField>();
    field->ActivateInputField();
    other.ActivateInputField();
    EXPECT_TRUE(other.IsFocused());
    EXPECT_FALSE(field->IsFocused());
    // Taking the focus away ends the first field's edit once, even though nothing was typed. Only
    // that field's event feeds this log.
    EXPECT_EQ(1u, ended.size());
    other.DeactivateInputField();
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    // The field's own flag is restored first, so that the refusal below can only come from the
    // group.
    field->SetInteractable(true);
    field->GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, SwitchingTheFieldOffEndsTheEdit) {
    field->ActivateInputField();
    field->Type("q");
    field->GetGameObject().SetActive(false);
    EXPECT_EQ(nullptr, InputField::Focused());
    EXPECT_EQ(std::vector<std::string>{"q"}, ended);
}

TEST_F(InputFieldTest, SetTextIsNotValidatedAndReportsOnlyChanges) {
    // This validator rejects every unit, so "name" could not survive if SetText went through it.
    field->OnValidateInput = [](const std::u16string&, std::size_t, char16_t) -> char16_t { return 0; };
    std::vector<std::string> values;
    auto keep = field->OnValueChanged().Subscribe([&](const std::string& text) { values.push_back(text); });
    field->SetText("name");
    field->SetText("name");
    EXPECT_EQ(std::vector<std::string>{"name"}, values);
    EXPECT_EQ("name", shown->GetText());
}

}  // namespace

namespace {

TEST_F(InputFieldTest, ALineFeedEndsASingleLineEditAndIsTypedIntoAMultiLineOne) {
    // The text and focus columns give the state expected after typing "ab\ncd" into an empty
    // field.
    struct Case {
        const char* name;
        InputField::LineType type;
        std::string text;
        bool focused;
    };
    const Case cases[] = {
        {"single line: the edit ends, the rest is not typed", InputField::LineType::SingleLine, "ab", false},
        {"multi-line with submit", InputField::LineType::MultiLineSubmit, "ab", false},
        {"multi-line with newline", InputField::LineType::MultiLineNewline, "ab\ncd", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field. Text is emptied before the log is cleared, so each case
        // counts only its own ended edits.
        field->SetText("");
        ended.clear();
        field->SetLineType(c.type);
        field->ActivateInputField();
        field->Type("ab\ncd");
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->IsFocused(), c.focused);
        // Counted before the explicit deactivation: a submitting type has already ended its edit
        // at the line feed, while the newline type is still being edited.
        EXPECT_EQ(ended.size(), c.focused ? 0u : 1u);
        // Ends the edit still open in the newline case; for the other two it is a repeated
        // deactivation and does nothing.
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmptyAndFollowsTheAlignment) {
    auto& placeholder = field->GetGameObject().CreateChild("Placeholder").AddComponent<Text>();
    field->_placeholder = &placeholder;
    // The placeholder is attached after the field was set up, so one frame runs before its state
    // is read. The SetText calls below take effect without another frame.
    RunFrames(1);
    EXPECT_TRUE(placeholder.Enabled());
    field->SetText("x");
    EXPECT_FALSE(placeholder.Enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder.Enabled());
    // One call on the field has to reach both the shown text and the placeholder, so the two stay
    // aligned when one replaces the other.
    field->SetTextAlignment(TextAnchor::LowerRight);
    EXPECT_EQ(field->TextAlignment(), TextAnchor::LowerRight);
    EXPECT_EQ(shown->Alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(placeholder.Alignment(), TextAnchor::LowerRight);
}

}  // namespace
