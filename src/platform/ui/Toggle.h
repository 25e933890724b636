#pragma once
// An on/off control with a value event.
#include "platform/core/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"

namespace Platform {

/// A click of the primary button flips it while interactable and active. Main thread.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = Event<bool>;

    Toggle() = default;
    /// A copy takes the value, not the listeners.
    Toggle(const Toggle& other) : Selectable(other), _isOn(other._isOn) {}

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the value changes. Kinds with more states than on and off
    /// follow it with their own.
    virtual void SetIsOn(bool value);
    /// Changes the value without raising the event.
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }
    ToggleEvent& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }

private:
    bool _isOn = false;
    ToggleEvent _onValueChanged;
};

}  // namespace Platform
