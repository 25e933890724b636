/*
 * Defines the creation operations of the int and string selections, each forwarding to a shared
 * template that adds the widget to the container. The property forms also pass a title; the enum
 * forms, being templates, stay in the header.
 */
#include "devconsole/ui/Selections.h"

namespace Vornis::DevConsole::UI {

IntSelection& AddIntSelection(IConsoleContainerWidget* container) { return AddNewWidget<IntSelection>(container); }
IntSelection& AddIntSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<IntSelection>(container, title);
}
StringSelection& AddStringSelection(IConsoleContainerWidget* container) {
    return AddNewWidget<StringSelection>(container);
}
StringSelection& AddStringSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<StringSelection>(container, title);
}

}  // namespace Vornis::DevConsole::UI
