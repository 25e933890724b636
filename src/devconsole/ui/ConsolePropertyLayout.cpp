/*
 * Builds a titled row around a horizontal layout. The constructor puts the title in first and
 * subscribes the title check to the layout's frame event; later widgets arrive through AddWidget,
 * which also lists the interactable ones. CheckTitle reads that list each frame to switch the
 * title on or off. The label and toggle helpers make a row, fill it and return the content instead
 * of the row.
 */
#include "devconsole/ui/ConsolePropertyLayout.h"

#include "devconsole/ui/ConsoleSpaces.h"

namespace Vornis::DevConsole::UI {

ConsolePropertyTitle::ConsolePropertyTitle(const std::string& title) : _view(&ConsoleText::Create()) {
    auto& text = View();
    text.SetText(title);
    text.SetMinWidth(MinWidth);
    text.SetPreferredWidth(DefaultWidth);
    text.SetFlexibleWidth(-1);
    text.SetTextAlignment(Alignment::UpperLeft);
}

ConsolePropertyLayout::ConsolePropertyLayout(const std::string& title) : _container(&ConsoleHorizontalLayout::Create()) {
    // Added to the container directly, because this row's own AddWidget would record the title in
    // _widgets.
    _title = &AddPropertyTitle(Container(), title);
    // The callback holds a raw pointer to this row, so the row must not move, and copying is
    // deleted. _title is set beforehand because CheckTitle dereferences it.
    _frameUpdate = Container().FrameUpdate().Subscribe([this] { CheckTitle(); });
}

std::shared_ptr<ConsolePropertyLayout> ConsolePropertyLayout::Create(const std::string& title) {
    return std::make_shared<ConsolePropertyLayout>(title);
}

void ConsolePropertyLayout::AddWidget(IConsoleWidget* widget) {
    if (!widget) throw Platform::NullReferenceException();
    Container().AddWidget(widget);
    _widgets.push_back(widget);
    if (auto* interactable = dynamic_cast<IConsoleInteractableWidget*>(widget)) {
        // Made on the first interactable widget, so a row without one has no list and CheckTitle
        // returns at once.
        if (!_interactableWidgets) _interactableWidgets = std::make_unique<std::vector<IConsoleInteractableWidget*>>();
        _interactableWidgets->push_back(interactable);
    }
}

void ConsolePropertyLayout::CheckTitle() {
    if (!_interactableWidgets || _interactableWidgets->empty()) return;
    // One is enough: off and on gives true, while off and off leaves false and disables the title.
    bool any = false;
    for (const auto* widget : *_interactableWidgets)
        if (widget->Interactable()) {
            any = true;
            break;
        }
    // Written only on a change, so a steady row leaves its text alone.
    if (_title->Enabled() != any) _title->SetEnabled(any);
}

ConsolePropertyLayout& AddPropertyLayout(IConsoleContainerWidget& container, const std::string& title) {
    return AddOwnedWidget(container, ConsolePropertyLayout::Create(title));
}

ConsolePropertyTitle& AddPropertyTitle(IConsoleContainerWidget& container, const std::string& title) {
    return AddOwnedWidget(container, std::make_shared<ConsolePropertyTitle>(title));
}

ConsoleText& AddLabelProperty(IConsoleContainerWidget& container, const std::string& title, const std::string& text) {
    return AddText(AddPropertyLayout(container, title), text);
}

ConsoleToggle& AddToggleProperty(IConsoleContainerWidget& container, const std::string& title) {
    auto& row = AddPropertyLayout(container, title);
    // Added before the toggle because the row fills from left to right; the space then pushes the
    // toggle to the right end.
    AddFlexibleSpace(row);
    return AddToggle(row);
}

}  // namespace Vornis::DevConsole::UI
