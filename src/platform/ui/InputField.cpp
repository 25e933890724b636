/*
 * Edits a text held as UTF-16 units and converts to UTF-8 at the borders. Edits that alter the
 * units end in Changed(), which refreshes the display and then tells listeners. Focus is one
 * static pointer shared by all fields, so activating one first ends the edit of another.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Utf16.h"

namespace Platform {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string InputField::GetText() const { return Utf8FromUtf16(_units); }

void InputField::SetText(std::string_view text) {
    auto units = Utf16FromUtf8(text);
    // Setting the same text again raises nothing, so a listener may write the value back without
    // looping.
    if (units == _units) return;
    _units = std::move(units);
    Changed();
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (auto* other = _focused) other->DeactivateInputField();
    _focused = this;
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before the event, so listeners see the field unfocused and a nested call returns at
    // once.
    _focused = nullptr;
    _endEdit.Raise(GetText());
}

bool InputField::Type(std::string_view utf8) {
    if (!TakesInput()) return false;
    // Typed text arrives as UTF-8; the validator sees each unit, as a platform keyboard hands
    // them over one by one (a character outside the basic plane as its two halves).
    bool inserted = false, submitted = false;
    for (const char16_t typed : Utf16FromUtf8(utf8)) {
        if (typed == u'\n' && _lineType != LineType::MultiLineNewline) {
            submitted = true;
            break;
        }
        // Tested after the line feed, so a full field can still be submitted, and before the
        // validator, which a full field never calls.
        if (_characterLimit > 0 && _units.size() >= _characterLimit) break;
        const char16_t unit = OnValidateInput ? OnValidateInput(_units, _units.size(), typed) : typed;
        if (unit == 0) continue;
        _units.push_back(unit);
        inserted = true;
    }
    // One change event per call, however many units went in, and before the end of the edit.
    if (inserted) Changed();
    if (submitted) DeactivateInputField();
    return inserted;
}

void InputField::Backspace() {
    if (!TakesInput() || _units.empty()) return;
    // The units D83D DE00 go together; a lone half goes alone.
    const bool pair = _units.size() >= 2 && IsLowSurrogate(_units.back()) && IsHighSurrogate(_units[_units.size() - 2]);
    _units.resize(_units.size() - (pair ? 2 : 1));
    Changed();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == InputButton::Left) ActivateInputField();
}

void InputField::OnDestroy() {
    // Keeps the static pointer from outliving the field; no OnEndEdit is raised here.
    if (_focused == this) _focused = nullptr;
}

TextAnchor InputField::TextAlignment() const {
    const auto* shown = _textComponent.Get();
    return shown ? shown->Alignment() : TextAnchor::UpperLeft;
}

void InputField::SetTextAlignment(TextAnchor alignment) {
    if (auto* shown = _textComponent.Get()) shown->SetAlignment(alignment);
    if (auto* placeholder = _placeholder.Get()) placeholder->SetAlignment(alignment);
}

void InputField::ShowPlaceholder() {
    if (auto* placeholder = _placeholder.Get()) placeholder->SetEnabled(_units.empty());
}

void InputField::Changed() {
    const auto text = GetText();
    if (auto* shown = _textComponent.Get()) shown->SetText(text);
    ShowPlaceholder();
    _valueChanged.Raise(text);
}

}  // namespace Platform
