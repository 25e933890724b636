#include "platform/ui/Button.h"

namespace Platform {

bool Button::Press() {
    // A button marked for destroy stops taking clicks at once, as it stops getting callbacks.
    if (!IsActiveAndEnabled() || IsDestroyPending() || !IsInteractable()) return false;
    _onClick.Raise();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    Press();
}

}  // namespace Platform
