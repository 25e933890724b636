/*
 * Runs an on/off switch drawn as a bar and a knob. A click flips the value through SetValue, which
 * stores it, redraws and then raises the change event if asked. SetInteractable and canvas group
 * changes leave the value alone and redraw for the new state. UpdateView derives the whole look
 * from stored state, so it can be called at any time after a change.
 */
#include "devconsole/ui/ConsoleToggle.h"

namespace Vornis::DevConsole::UI {

// The value, the interactable flags and _valueChanged are not in this list, so a copy starts from
// their defaults and without the source's listeners.
ConsoleToggle::ConsoleToggle(const ConsoleToggle& other)
    : BaseWidgetView(other),
      _barImage(other._barImage),
      _knobImage(other._knobImage),
      _enabledKnobColor(other._enabledKnobColor),
      _enabledBarColor(other._enabledBarColor),
      _disabledKnobColor(other._disabledKnobColor),
      _disabledBarColor(other._disabledBarColor) {}

ConsoleToggle& ConsoleToggle::Create() { return InternalResources::CreateFromResource<ConsoleToggle>("Controls/ConsoleToggle"); }

void ConsoleToggle::SetInteractable(bool value) {
    _interactable = value;
    UpdateView();
}

void ConsoleToggle::OnPointerClick(Platform::PointerEventData&) {
    // Only clicks are blocked here; SetValue has no such check, so code can still change a toggle
    // that is not interactable.
    if (InteractableInHierarhy()) SetValue(!_value, true);
}

void ConsoleToggle::OnCanvasGroupChanged() {
    const bool allowed = GetParentsAllowInteractions();
    if (allowed == _interactableInHierarhy) return;
    _interactableInHierarhy = allowed;
    UpdateView();
}

void ConsoleToggle::SetValue(bool value, bool raiseEvent) {
    // An equal value neither redraws nor raises, so a listener that sets the current value again
    // cannot start a loop.
    if (value == _value) return;
    _value = value;
    UpdateView();
    // Raised last, so listeners find the new value stored and already drawn.
    if (raiseEvent) _valueChanged.Raise(*this);
}

void ConsoleToggle::UpdateView() {
    Platform::Color bar = _value ? _enabledBarColor : _disabledBarColor;
    Platform::Color knob = _value ? _enabledKnobColor : _disabledKnobColor;
    auto& knobImage = Referenced(_knobImage, "_knobImage");
    // On and off mirror each other at +KnobShiftX and -KnobShiftX. A knob without a rectangle is
    // only recoloured.
    if (auto* knobRect = knobImage.GetComponent<Platform::RectTransform>())
        knobRect->SetAnchoredPosition({_value ? KnobShiftX : -KnobShiftX, KnobShiftY});
    // Scales local copies, so the stored colours stay whole and repeated calls do not darken
    // further; alpha is left as it is.
    if (!InteractableInHierarhy()) {
        bar.r *= DisabledBarTint;
        bar.g *= DisabledBarTint;
        bar.b *= DisabledBarTint;
        knob.r *= DisabledKnobTint;
        knob.g *= DisabledKnobTint;
        knob.b *= DisabledKnobTint;
    }
    Referenced(_barImage, "_barImage").SetColor(bar);
    knobImage.SetColor(knob);
}

const char* ConsoleToggle::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_barImage.Get()) return "ConsoleToggle._barImage";
    if (!_knobImage.Get()) return "ConsoleToggle._knobImage";
    return nullptr;
}

void ConsoleToggle::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_barImage);
    remap.Remap(_knobImage);
}

ConsoleToggle& AddToggle(IConsoleContainerWidget& container) {
    auto& toggle = ConsoleToggle::Create();
    container.AddWidget(&toggle);
    return toggle;
}

}  // namespace Vornis::DevConsole::UI
