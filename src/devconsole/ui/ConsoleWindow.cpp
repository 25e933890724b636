/*
 * Builds captioned windows from a template and keeps the scene objects behind them in step with
 * the values that code sets. A window stores no spacing, padding or caption of its own: the
 * getters read the layout group and the text, and the setters write there, then request a layout
 * rebuild or switch the caption strip. CustomConsoleWindow makes such a window in its constructor
 * and passes its calls on to it.
 */
#include "devconsole/ui/ConsoleWindow.h"

#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::UI {

namespace {

void MarkForLayout(Platform::VerticalLayoutGroup& layout) {
    if (auto* rect = layout.GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

ConsoleWindow& ConsoleWindow::Create() { return InternalResources::CreateFromResource<ConsoleWindow>("Controls/ConsoleWindow"); }

float ConsoleWindow::Spacing() const { return Referenced(_layout, "_layout").Spacing; }

void ConsoleWindow::SetSpacing(float value) {
    auto& layout = Referenced(_layout, "_layout");
    // Spacing is assigned as a data member, so the rebuild is requested separately, after the new
    // value is in place.
    layout.Spacing = value;
    MarkForLayout(layout);
}

// Hands out the group's own padding, not a copy; a change made through this reference skips the
// rebuild request that SetPadding adds.
UI::Padding& ConsoleWindow::GetPadding() const { return Referenced(_layout, "_layout").Padding; }

void ConsoleWindow::SetPadding(const UI::Padding& value) {
    auto& layout = Referenced(_layout, "_layout");
    layout.Padding = value;
    MarkForLayout(layout);
}

const std::string& ConsoleWindow::Caption() const { return Referenced(_captionText, "_captionText").GetText(); }

void ConsoleWindow::SetCaption(const std::string& caption) {
    Referenced(_captionText, "_captionText").SetText(caption);
    Referenced(_captionRoot, "_captionRoot").SetActive(!caption.empty());
}

// The base's references are checked first and the first gap found is returned by name; null means
// that no check found one.
const char* ConsoleWindow::MissingReference() const {
    if (const char* missing = BaseContainerView::MissingReference()) return missing;
    if (!_captionRoot.Get()) return "ConsoleWindow._captionRoot";
    if (!_layout.Get()) return "ConsoleWindow._layout";
    if (!_captionText.Get()) return "ConsoleWindow._captionText";
    return nullptr;
}

// Clone's defaulted copy carries the template's references over, so a new reference field has to
// be added here as well as to MissingReference.
void ConsoleWindow::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseContainerView::RemapReferences(remap);
    remap.Remap(_captionRoot);
    remap.Remap(_layout);
    remap.Remap(_captionText);
}

// The caption is set before the page receives the widget, so the strip is already shown or hidden
// by then.
ConsoleWindow& AddWindow(IConsolePage& page, const std::string& caption) {
    auto& window = ConsoleWindow::Create();
    window.SetCaption(caption);
    page.AddWidget(&window);
    return window;
}

CustomConsoleWindow::CustomConsoleWindow() : _window(&ConsoleWindow::Create()) {}

const std::vector<IConsoleWidget*>& CustomConsoleWindow::Widgets() const { return Window().Widgets(); }
void CustomConsoleWindow::AddWidget(IConsoleWidget* widget) { Window().AddWidget(widget); }
Platform::RectTransform& CustomConsoleWindow::RectTransform() const { return Window().RectTransform(); }
bool CustomConsoleWindow::Visible() const { return Window().Visible(); }
void CustomConsoleWindow::SetVisible(bool value) { Window().SetVisible(value); }
bool CustomConsoleWindow::Interactable() const { return Window().Interactable(); }
void CustomConsoleWindow::SetInteractable(bool value) { Window().SetInteractable(value); }
float CustomConsoleWindow::Spacing() const { return Window().Spacing(); }
void CustomConsoleWindow::SetSpacing(float value) { Window().SetSpacing(value); }
UI::Padding& CustomConsoleWindow::GetPadding() const { return Window().GetPadding(); }
void CustomConsoleWindow::SetPadding(const UI::Padding& value) { Window().SetPadding(value); }
const std::string& CustomConsoleWindow::Caption() const { return Window().Caption(); }
void CustomConsoleWindow::SetCaption(const std::string& caption) { Window().SetCaption(caption); }

}  // namespace Vornis::DevConsole::UI
