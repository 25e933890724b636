/*
 * Wraps a platform button and its image, caption and canvas group as one console widget. Waking
 * connects the platform button's click to the widget's own event, which passes the widget to its
 * handlers. Text, color and handler setters return the button, so calls can be chained after
 * AddButton. Its reference fields are listed in the copy constructor, MissingReference and
 * RemapReferences, and a new one belongs in all three.
 */
#include "devconsole/ui/ConsoleButton.h"

namespace Vornis::DevConsole::UI {

// The platform subscription is left out too: its lambda holds the address of the object that
// subscribed, so a copy makes its own in Awake.
ConsoleButton::ConsoleButton(const ConsoleButton& other)
    : BaseWidgetView(other),
      _button(other._button),
      _background(other._background),
      _caption(other._caption),
      _canvasGroup(other._canvasGroup),
      _layoutElement(other._layoutElement) {}

ConsoleButton& ConsoleButton::Create() { return InternalResources::CreateFromResource<ConsoleButton>("Controls/ConsoleButton"); }

void ConsoleButton::Awake() {
    // Without a platform button nothing is subscribed and no exception is thrown; MissingReference
    // is what reports the gap.
    if (auto* button = _button.Get()) _pressed = button->OnClick().Subscribe([this] { _click.Raise(*this); });
}

bool ConsoleButton::Interactable() const { return Referenced(_button, "_button").Interactable(); }

void ConsoleButton::SetInteractable(bool value) {
    Referenced(_button, "_button").SetInteractable(value);
    auto& group = Referenced(_canvasGroup, "_canvasGroup");
    // The platform button's switch is already written here, so returning early skips only the
    // group write and its notice.
    if (group.Interactable() == value) return;
    group.SetInteractable(value);
    Platform::CanvasGroupNotice::Notify(group.GetGameObject());
}

bool ConsoleButton::InteractableInHierarchy() const { return Referenced(_button, "_button").IsInteractable(); }

const std::string& ConsoleButton::Text() const { return Referenced(_caption, "_caption").GetText(); }

ConsoleButton& ConsoleButton::SetText(const std::string& text) {
    Referenced(_caption, "_caption").SetText(text);
    return *this;
}

Platform::Color ConsoleButton::BackgroundColor() const { return Referenced(_background, "_background").GetColor(); }

ConsoleButton& ConsoleButton::SetBackgroundColor(Platform::Color color) {
    Referenced(_background, "_background").SetColor(color);
    return *this;
}

Platform::Color ConsoleButton::TextColor() const { return Referenced(_caption, "_caption").GetColor(); }

ConsoleButton& ConsoleButton::SetTextColor(Platform::Color color) {
    Referenced(_caption, "_caption").SetColor(color);
    return *this;
}

// An empty handler is refused here, not when a click arrives. The caller gets the button back and
// no subscription to end.
ConsoleButton& ConsoleButton::AddClickHandler(std::function<void(ConsoleButton&)> handler) {
    if (!handler) throw Platform::NullReferenceException();
    _click.SubscribeForever(std::move(handler));
    return *this;
}

const char* ConsoleButton::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_button.Get()) return "ConsoleButton._button";
    if (!_background.Get()) return "ConsoleButton._background";
    if (!_caption.Get()) return "ConsoleButton._caption";
    if (!_canvasGroup.Get()) return "ConsoleButton._canvasGroup";
    if (!_layoutElement.Get()) return "ConsoleButton._layoutElement";
    return nullptr;
}

void ConsoleButton::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_button);
    remap.Remap(_background);
    remap.Remap(_caption);
    remap.Remap(_canvasGroup);
    remap.Remap(_layoutElement);
}

ConsoleButton& AddButton(IConsoleContainerWidget& container) {
    auto& button = ConsoleButton::Create();
    container.AddWidget(&button);
    return button;
}

// The text is set after the button has joined the container.
ConsoleButton& AddButton(IConsoleContainerWidget& container, const std::string& text) { return AddButton(container).SetText(text); }

}  // namespace Vornis::DevConsole::UI
