/*
 * Binds the generic widget-creation templates to the int and string dropdowns; container and title
 * pass through untouched, and the enum forms stay templates in the header because the caller
 * supplies their type.
 */
#include "devconsole/ui/Dropdowns.h"

namespace Vornis::DevConsole::UI {

IntDropdown& AddIntDropdown(IConsoleContainerWidget* container) { return AddNewWidget<IntDropdown>(container); }
IntDropdown& AddIntDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<IntDropdown>(container, title);
}
StringDropdown& AddStringDropdown(IConsoleContainerWidget* container) {
    return AddNewWidget<StringDropdown>(container);
}
StringDropdown& AddStringDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<StringDropdown>(container, title);
}

}  // namespace Vornis::DevConsole::UI
