#pragma once
// Base of the UI controls the player can operate (buttons, toggles).
#include "platform/scene/Component.h"

namespace Platform {

/// A control with an interactable switch of its own; canvas groups above it can switch it off too.
class Selectable : public Component {
public:
    /// How the control shows its states; headless it is only data.
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition value) { _transition = value; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    /// Its own switch on, and every canvas group that reaches it interactable.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
};

}  // namespace Platform
