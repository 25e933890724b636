/*
 * Puts a platform text field and its layout element behind one view. It keeps no text or settings
 * of its own: each read and write goes to the platform field through the Referenced lookup, so the
 * field's state is the only copy.
 */
#pragma once
// The view of a console text field: the platform text-input field and its layout element.
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/ui/InputField.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/InputFieldView".
class InputFieldView final : public BaseWidgetView {
public:
    Platform::ObjectRef<Platform::InputField> _inputField;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    InputFieldView() = default;
    InputFieldView(const InputFieldView&) = default;

    static InputFieldView& CreateView();

    Platform::InputField& InputField() const { return Referenced(_inputField, "_inputField"); }
    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    bool IsFocused() const { return InputField().IsFocused(); }
    std::string Text() const { return InputField().GetText(); }
    // SingleValueInputField calls this with its dismiss flag raised, so that a change event from
    // the write is not taken for typing.
    void SetText(const std::string& text) { InputField().SetText(text); }
    Platform::InputField::LineType LineType() const { return InputField().GetLineType(); }
    void SetLineType(Platform::InputField::LineType type) { InputField().SetLineType(type); }
    /// The text label's; setting it aligns the placeholder too.
    Alignment TextAlignment() const { return InputField().TextAlignment(); }
    void SetTextAlignment(Alignment alignment) { InputField().SetTextAlignment(alignment); }
    const char* MissingReference() const override;

protected:
    // The copy starts with the source's two references; RemapReferences is the step that replaces
    // them.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputFieldView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

}  // namespace Vornis::DevConsole::UI
