#pragma once
// Opens the console from a small button that floats over the game and can be dragged aside.
#include "devconsole/IDevConsoleTrigger.h"
#include "platform/math/Vector2.h"

namespace Vornis::DevConsole {

/// Positions are offsets from the anchor, a point of the screen in 0..1 on both axes.
class OverlayButtonTrigger : public IDevConsoleTrigger {
public:
    /// Also moves the button there. Returns this trigger, so the set-up can chain it.
    OverlayButtonTrigger& SetDefaultPosition(Platform::Vector2 position, Platform::Vector2 anchor);

    Platform::Vector2 DefaultPosition() const { return _defaultPosition; }
    Platform::Vector2 Anchor() const { return _anchor; }
    Platform::Vector2 Position() const { return _position; }
    /// Where the player dragged the button.
    void MoveTo(Platform::Vector2 position) { _position = position; }

    /// A tap by the player; the next Poll reports it, once.
    void Press() { _pressed = true; }
    bool Poll() override;

private:
    Platform::Vector2 _defaultPosition;
    Platform::Vector2 _anchor;
    Platform::Vector2 _position;
    bool _pressed = false;
};

}  // namespace Vornis::DevConsole
