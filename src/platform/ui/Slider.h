#pragma once
// A slider: a value between two bounds, optionally whole numbers only, moved by a knob.
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/ui/Selectable.h"

namespace Platform {

/// The value always lies within the bounds (and is whole when WholeNumbers is set); every change
/// of it, also one that a bound or the whole-numbers switch forces, raises OnValueChanged with
/// the new value. Main thread.
class Slider : public Selectable {
public:
    Slider() = default;
    /// A copy takes the settings and the value, not the listeners.
    Slider(const Slider& other)
        : Selectable(other), _minValue(other._minValue), _maxValue(other._maxValue), _wholeNumbers(other._wholeNumbers), _value(other._value) {}

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return _value; }
    /// Clamped to the bounds, rounded when whole numbers are set; raises when it changed.
    void SetValue(float value);
    /// Without the event.
    void SetValueWithoutNotify(float value);
    /// Where the knob stands: 0 at the lower bound, 1 at the upper.
    float NormalizedValue() const;
    /// A drag or a tap on the track at that share of it (interactable, active controls only).
    void Drag(float normalizedPosition);
    Event<float>& OnValueChanged() { return _onValueChanged; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Event<float> _onValueChanged;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::Slider, "Platform.Slider")
