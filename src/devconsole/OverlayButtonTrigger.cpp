/*
 * Keeps the button's placement and turns taps into a flag that polling consumes.
 */
#include "devconsole/OverlayButtonTrigger.h"

namespace Vornis::DevConsole {

OverlayButtonTrigger& OverlayButtonTrigger::SetDefaultPosition(Platform::Vector2 position, Platform::Vector2 anchor) {
    _defaultPosition = position;
    _anchor = anchor;
    _position = position;
    return *this;
}

bool OverlayButtonTrigger::Poll() {
    const bool pressed = _pressed;
    // Two taps before one poll count as one.
    _pressed = false;
    return pressed;
}

}  // namespace Vornis::DevConsole
