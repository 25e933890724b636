#include "devconsole/ui/Dropdowns.h"

#include "platform/culture/CompositeFormatter.h"

namespace Vornis::DevConsole::UI {

std::string FormatDropdownInt(std::int32_t value) { return Platform::Format("{0}", value); }

namespace {
template <class W>
W& AddDropdown(IConsoleContainerWidget* container) {
    if (!container) throw Platform::NullReferenceException();
    return AddOwnedWidget(*container, std::make_shared<W>());
}
template <class W>
W& AddDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    if (!container) throw Platform::NullReferenceException();
    return AddDropdown<W>(&AddPropertyLayout(*container, title));
}
}  // namespace

IntDropdown& AddIntDropdown(IConsoleContainerWidget* container) { return AddDropdown<IntDropdown>(container); }
IntDropdown& AddIntDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddDropdownProperty<IntDropdown>(container, title);
}
StringDropdown& AddStringDropdown(IConsoleContainerWidget* container) { return AddDropdown<StringDropdown>(container); }
StringDropdown& AddStringDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddDropdownProperty<StringDropdown>(container, title);
}

}  // namespace Vornis::DevConsole::UI
