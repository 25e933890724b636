/*
 * Keeps the scrollbar's value and handle size within 0 to 1, announcing only value changes.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// NaN is tested first because std::clamp would pass it through.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so setting 1.5 at value 1 raises nothing.
    if (value == _value) return;
    _value = value;
    _onValueChanged.Raise(_value);
}

void Scrollbar::SetSize(float value) { _size = Clamp01(value); }

}  // namespace Platform
