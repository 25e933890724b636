#pragma once
// A text field the player types into: it takes input while focused, passes every typed UTF-16
// unit through its validator, and reports the end of an edit.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform {

/// Headless, the device (or a test) hands typed text to the focused field. At most one field is
/// focused at a time. Main thread.
class InputField : public Selectable, public IPointerClickHandler {
public:
    /// The unit to insert for `unit` typed at `position` (in units) of `text`; 0 refuses it.
    using Validator = std::function<char16_t(const std::u16string& text, std::size_t position, char16_t unit)>;
    /// What a typed line feed does: ends the edit (single line, multi-line with submit) or is
    /// inserted (multi-line with newline).
    enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;
    /// A copy takes the settings and the text, not the listeners, the validator or the focus.
    InputField(const InputField& other)
        : Selectable(other),
          _textComponent(other._textComponent),
          _placeholder(other._placeholder),
          _units(other._units),
          _characterLimit(other._characterLimit),
          _lineType(other._lineType) {}

    /// Where the text is shown; may be null.
    ObjectRef<Text> _textComponent;
    /// Shown instead while the text is empty; may be null.
    ObjectRef<Text> _placeholder;
    Validator OnValidateInput;

    std::string GetText() const;
    /// Sets the text as it is (no validation), shows it and raises OnValueChanged when it changed.
    void SetText(std::string_view text);
    /// The maximum number of units typing may reach; 0 for none.
    std::size_t CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(std::size_t limit) { _characterLimit = limit; }
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool IsMultiLine() const { return _lineType != LineType::SingleLine; }
    /// The alignment of the shown text (upper left without a text component); setting it aligns
    /// the placeholder too.
    TextAnchor TextAlignment() const;
    void SetTextAlignment(TextAnchor alignment);

    bool IsFocused() const { return _focused == this; }
    /// Whether typed text goes to this field now.
    bool TakesInput() const { return IsFocused() && IsActiveAndEnabled() && IsInteractable(); }
    /// Takes the focus (from any other field, which ends its edit) while active and interactable.
    void ActivateInputField();
    /// Gives the focus up; a focused field raises OnEndEdit with its text.
    void DeactivateInputField();
    /// The focused field, or null.
    static InputField* Focused() { return _focused; }

    /// Typed text while the field takes input: each unit in order through the validator, then the
    /// character limit; a line feed that the line type does not insert ends the edit, and what
    /// follows it is not typed. Returns whether anything was inserted.
    bool Type(std::string_view utf8);
    /// Removes the last character (a surrogate pair whole) while the field takes input.
    void Backspace();

    Event<const std::string&>& OnValueChanged() { return _valueChanged; }
    Event<const std::string&>& OnEndEdit() { return _endEdit; }

    /// A primary click focuses the field.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }
    void RemapReferences(const ObjectRemap& remap) override {
        remap.Remap(_textComponent);
        remap.Remap(_placeholder);
    }
    void Start() override { ShowPlaceholder(); }
    void OnDisable() override { DeactivateInputField(); }
    void OnDestroy() override;

private:
    void Changed();
    void ShowPlaceholder();

    static inline InputField* _focused = nullptr;
    std::u16string _units;
    std::size_t _characterLimit = 0;
    LineType _lineType = LineType::SingleLine;
    Event<const std::string&> _valueChanged;
    Event<const std::string&> _endEdit;
};

}  // namespace Platform
