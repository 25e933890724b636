/*
 * Gates presses on usability; a usable button without a handler still returns true.
 */
#include "devconsole/ConsoleButton.h"

namespace Vornis::DevConsole {

bool ConsoleButton::Click() {
    if (!IsUsable()) return false;
    if (_onClick) _onClick();
    return true;
}

}  // namespace Vornis::DevConsole
