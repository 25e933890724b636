/*
 * Formats integer items for StandardItemText, keeping the formatter's include out of the header.
 */
#include "devconsole/ui/ChoiceWidgets.h"

#include "platform/culture/CompositeFormatter.h"

namespace Vornis::DevConsole::UI {

std::string FormatChoiceInt(std::int32_t value) { return Platform::Format("{0}", value); }

}  // namespace Vornis::DevConsole::UI
