#pragma once
// A control that calls its click listeners when pressed.
#include "platform/core/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"

namespace Platform {

/// Takes pointer events from the event system; Press() clicks it directly (tests, input
/// emulation). Subclasses extend the three pointer handlers and call the base's.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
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

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    /// Presses for the primary button only.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

private:
    ButtonClickedEvent _onClick;
};

}  // namespace Platform
