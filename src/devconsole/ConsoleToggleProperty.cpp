/*
 * Click goes through SetValue, which stores the new value before calling the handler, so the
 * handler can read it.
 */
#include "devconsole/ConsoleToggleProperty.h"

namespace Vornis::DevConsole {

void ConsoleToggleProperty::SetValue(bool value) {
    if (_value == value) return;
    _value = value;
    if (_onValueChanged) _onValueChanged(*this);
}

bool ConsoleToggleProperty::Click() {
    if (!IsUsable()) return false;
    SetValue(!_value);
    return true;
}

}  // namespace Vornis::DevConsole
