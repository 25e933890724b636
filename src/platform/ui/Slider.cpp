/*
 * Funnels value changes through Set, which clamps, optionally rounds, and raises the event only
 * for a real change. Changing a bound or the whole-numbers switch pushes the current value through
 * the same path.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace Platform {

float Slider::ClampValue(float value) const {
    if (std::isnan(value)) value = _minValue;
    // The bounds may be given in reverse, but std::clamp needs them ordered.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    if (value == _value) return;
    _value = value;
    if (notify) _onValueChanged.Raise(_value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // Equal bounds would otherwise divide by zero.
    if (_maxValue == _minValue) return 0.0f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::Drag(float normalizedPosition) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    const float t = std::isnan(normalizedPosition) ? 0.0f : std::clamp(normalizedPosition, 0.0f, 1.0f);
    // Reversed bounds work too: from 10 to 0, a position of 0.25 gives 7.5, which NormalizedValue
    // maps back to 0.25.
    Set(_minValue + (_maxValue - _minValue) * t, true);
}

}  // namespace Platform
