/*
 * A click goes through the virtual SetIsOn, which stores the value before raising the event and
 * ignores an unchanged one.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    _onValueChanged.Raise(value);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace Platform
