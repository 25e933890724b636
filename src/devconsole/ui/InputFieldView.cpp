/*
 * Creates the text field's view from its resource, names the first reference that is unset, and
 * remaps its references.
 */
#include "devconsole/ui/InputFieldView.h"

namespace Vornis::DevConsole::UI {

InputFieldView& InputFieldView::CreateView() { return InternalResources::CreateFromResource<InputFieldView>("Controls/InputFieldView"); }

const char* InputFieldView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_inputField.Get()) return "InputFieldView._inputField";
    // Reads through the field reference, so it has to follow the check that the field is set.
    if (!_inputField.Get()->_textComponent.Get()) return "InputField.TextComponent";
    if (!_layoutElement.Get()) return "InputFieldView._layoutElement";
    return nullptr;
}

void InputFieldView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_inputField);
    remap.Remap(_layoutElement);
}

}  // namespace Vornis::DevConsole::UI
