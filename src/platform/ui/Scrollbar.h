#pragma once
// A scrollbar: a value from 0 to 1 along one of four directions.
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/ui/Selectable.h"

namespace Platform {

/// Headless: the value is data that scroll lists read. Main thread.
class Scrollbar : public Selectable {
public:
    /// Where the value 0 is: LeftToRight starts at the left, TopToBottom at the top.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;
    /// A copy takes the settings and the value, not the listeners.
    Scrollbar(const Scrollbar& other) : Selectable(other), _direction(other._direction), _value(other._value), _size(other._size) {}

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction value) { _direction = value; }
    float Value() const { return _value; }
    /// Kept within 0 to 1 (NaN becomes 0); raises OnValueChanged when it changed.
    void SetValue(float value);
    /// The handle's share of the bar, 0 to 1.
    float Size() const { return _size; }
    void SetSize(float value);
    Event<float>& OnValueChanged() { return _onValueChanged; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Scrollbar>(*this); }

private:
    Direction _direction = Direction::LeftToRight;
    float _value = 0.0f;
    float _size = 0.2f;
    Event<float> _onValueChanged;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::Scrollbar, "Platform.Scrollbar")
