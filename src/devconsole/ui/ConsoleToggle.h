#pragma once
// The console's on/off switch: a bar with a knob that moves to the side of its value.
#include <memory>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/ConsoleToggle". A click anywhere on it flips the value and raises
/// ValueChanged, while it and every canvas group above it are interactable; code sets the value
/// without an event. Not interactable, it shows the bar's red, green and blue × 0.6 and the
/// knob's × 0.5.
class ConsoleToggle final : public BaseWidgetView,
                            public virtual IConsoleInteractableWidget,
                            public Platform::IPointerClickHandler,
                            public IValueApi<bool>,
                            public IValueChangedApi<ConsoleToggle>,
                            public Platform::ICanvasGroupChangedHandler {
public:
    static constexpr float KnobShiftX = 20;
    static constexpr float KnobShiftY = -2;
    static constexpr float DisabledBarTint = 0.6f;
    static constexpr float DisabledKnobTint = 0.5f;

    Platform::ObjectRef<Platform::Image> _barImage;
    Platform::ObjectRef<Platform::Image> _knobImage;
    /// "Enabled" and "disabled" here are switched on and off.
    Platform::Color _enabledKnobColor = Platform::Color::white, _enabledBarColor = Platform::Color::white;
    Platform::Color _disabledKnobColor = Platform::Color::white, _disabledBarColor = Platform::Color::white;

    ConsoleToggle() = default;
    /// A copy takes the template's references and colours, not the value or the handlers.
    ConsoleToggle(const ConsoleToggle& other);

    static ConsoleToggle& Create();

    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool value) override;
    bool InteractableInHierarhy() const { return _interactable && _interactableInHierarhy; }
    bool Value() const override { return _value; }
    void Value(bool value) override { SetValue(value, false); }
    ConsoleToggle& SetValue(bool value) {
        SetValue(value, false);
        return *this;
    }
    Platform::Event<ConsoleToggle&>& ValueChanged() override { return _valueChanged; }
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnCanvasGroupChanged() override;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleToggle>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override { UpdateView(); }

private:
    void SetValue(bool value, bool raiseEvent);
    void UpdateView();

    bool _value = false;
    bool _interactable = true;
    bool _interactableInHierarhy = true;
    Platform::Event<ConsoleToggle&> _valueChanged;
};

ConsoleToggle& AddToggle(IConsoleContainerWidget& container);

}  // namespace Vornis::DevConsole::UI
