/*
 * Stores a typed value before calling the handler, so the handler already finds it in Value().
 */
#include "devconsole/ConsoleIntField.h"

namespace Vornis::DevConsole {

bool ConsoleIntField::Enter(std::int32_t value) {
    if (!IsUsable()) return false;
    _value = value;
    if (_onValueEntered) _onValueEntered(value);
    return true;
}

}  // namespace Vornis::DevConsole
