/*
 * Draws the current value into the view: an integer through its formatter, a localized text by its
 * key.
 */
#include "ui/kit/ValueSwitchers.h"

namespace Wendax::UI {

IntValueSwitcher::IntValueSwitcher() {
    _valueFormatter = [](int value) { return std::to_string(value); };
}

void IntValueSwitcher::RefreshView(const int& value) {
    // An empty formatter falls back to decimal digits.
    SetCustomValue(_valueFormatter ? _valueFormatter(value) : std::to_string(value));
}

void LocalizedTextValueSwitcher::RefreshView(const std::string& value) {
    if (auto* view = CurrentValueView()) view->SetKey(value);
}

}  // namespace Wendax::UI
