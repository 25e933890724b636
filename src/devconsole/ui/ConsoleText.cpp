/*
 * Shows a label in its base colour and lowers the alpha while the label is disabled or its parents
 * do not allow interaction. SetEnabled, SetColor and OnCanvasGroupChanged each change one input,
 * after which UpdateView works out the shown colour afresh. Text and alignment go straight to the
 * platform text.
 */
#include "devconsole/ui/ConsoleText.h"

namespace Vornis::DevConsole::UI {

ConsoleText& ConsoleText::Create() { return InternalResources::CreateFromResource<ConsoleText>("Controls/ConsoleText"); }

void ConsoleText::Awake() {
    // Takes the base colour from the text before any dimming; read after UpdateView, it could be
    // an already dimmed colour.
    if (auto* text = _text.Get()) _color = text->GetColor();
}

const std::string& ConsoleText::Text() const { return Referenced(_text, "_text").GetText(); }

ConsoleText& ConsoleText::SetText(const std::string& text) {
    Referenced(_text, "_text").SetText(text);
    return *this;
}

Alignment ConsoleText::TextAlignment() const { return Referenced(_text, "_text").Alignment(); }

ConsoleText& ConsoleText::SetTextAlignment(Alignment alignment) {
    Referenced(_text, "_text").SetAlignment(alignment);
    return *this;
}

void ConsoleText::SetEnabled(bool value) {
    _enabled = value;
    UpdateView();
}

ConsoleText& ConsoleText::SetColor(Platform::Color color) {
    _color = color;
    UpdateView();
    return *this;
}

void ConsoleText::OnCanvasGroupChanged() {
    const bool allowed = GetParentsAllowInteractions();
    // Notifications that do not change the answer end here without a redraw.
    if (allowed == _enabledInHierarhy) return;
    _enabledInHierarhy = allowed;
    UpdateView();
}

void ConsoleText::UpdateView() {
    // Dims a copy, so _color stays intact and dimming never accumulates: alpha 1 shows as 0.3
    // however often this runs, and also when both flags are false.
    Platform::Color shown = _color;
    if (!_enabled || !_enabledInHierarhy) shown.a *= DisabledAlpha;
    Referenced(_text, "_text").SetColor(shown);
}

const char* ConsoleText::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_text.Get()) return "ConsoleText._text";
    if (!_layoutElement.Get()) return "ConsoleText._layoutElement";
    return nullptr;
}

void ConsoleText::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_text);
    remap.Remap(_layoutElement);
}

ConsoleText& AddText(IConsoleContainerWidget& container) {
    auto& text = ConsoleText::Create();
    container.AddWidget(&text);
    return text;
}

ConsoleText& AddText(IConsoleContainerWidget& container, const std::string& text) {
    auto& created = ConsoleText::Create();
    created.SetText(text);
    container.AddWidget(&created);
    return created;
}

}  // namespace Vornis::DevConsole::UI
