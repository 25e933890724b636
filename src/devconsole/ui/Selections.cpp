#include "devconsole/ui/Selections.h"

#include "platform/culture/CompositeFormatter.h"

namespace Vornis::DevConsole::UI {

std::string FormatSelectionInt(std::int32_t value) { return Platform::Format("{0}", value); }

namespace {
template <class W>
W& AddSelection(IConsoleContainerWidget* container) {
    if (!container) throw Platform::NullReferenceException();
    return AddOwnedWidget(*container, std::make_shared<W>());
}
template <class W>
W& AddSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    if (!container) throw Platform::NullReferenceException();
    return AddSelection<W>(&AddPropertyLayout(*container, title));
}
}  // namespace

IntSelection& AddIntSelection(IConsoleContainerWidget* container) { return AddSelection<IntSelection>(container); }
IntSelection& AddIntSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddSelectionProperty<IntSelection>(container, title);
}
StringSelection& AddStringSelection(IConsoleContainerWidget* container) { return AddSelection<StringSelection>(container); }
StringSelection& AddStringSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddSelectionProperty<StringSelection>(container, title);
}

}  // namespace Vornis::DevConsole::UI
