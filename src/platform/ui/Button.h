#pragma once
// A control that calls its click listeners when pressed.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

/// Headless, a press comes from Press() (tests, input emulation) rather than from a touch.
class Button : public Selectable {
public:
    using ButtonClickedEvent = Event<>;

    Button() = default;
    /// A copy takes the settings, not the listeners added at run time.
    Button(const Button& other) : Selectable(other) {}

    /// The click listeners, called in the order they were added (see Event for changes made
    /// while they run).
    ButtonClickedEvent& OnClick() { return _onClick; }

    /// Calls the click listeners when the button is active and enabled, not marked for destroy
    /// and interactable; returns whether it did. A listener's exception reaches the caller. Main thread only.
    bool Press();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

private:
    ButtonClickedEvent _onClick;
};

}  // namespace Platform
