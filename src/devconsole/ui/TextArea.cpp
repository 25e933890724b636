/*
 * Makes text areas from their template and puts them into containers. A TextArea creates its view
 * on construction, so its setters can be used before the widget has a container.
 */
#include "devconsole/ui/TextArea.h"

namespace Vornis::DevConsole::UI {

TextAreaView& TextAreaView::Create() { return InternalResources::CreateFromResource<TextAreaView>("Controls/TextAreaView"); }

// The base's references are tested first; the result names the first gap found, or is null when
// none is missing.
const char* TextAreaView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_inputField.Get()) return "TextAreaView._inputField";
    if (!_layoutElement.Get()) return "TextAreaView._layoutElement";
    return nullptr;
}

void TextAreaView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_inputField);
    remap.Remap(_layoutElement);
}

TextArea::TextArea() : _view(&TextAreaView::Create()) {}

TextArea& TextArea::SetText(const std::string& text) {
    View().SetText(text);
    return *this;
}

TextArea& TextArea::SetTextAlignment(Alignment alignment) {
    View().SetTextAlignment(alignment);
    return *this;
}

TextArea& AddTextArea(IConsoleContainerWidget& container) { return AddOwnedWidget(container, std::make_shared<TextArea>()); }

// The text is set before the widget is handed over, so the container receives it already filled.
TextArea& AddTextArea(IConsoleContainerWidget& container, const std::string& text) {
    auto area = std::make_shared<TextArea>();
    area->SetText(text);
    return AddOwnedWidget(container, std::move(area));
}

}  // namespace Vornis::DevConsole::UI
