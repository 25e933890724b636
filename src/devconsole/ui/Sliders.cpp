/*
 * Lays out a slider beside its value label and converts between slider positions, values and label
 * text. The view takes the label's width from its template on waking, and its setters store their
 * field before running one shared layout routine. The concrete sliders read their start value from
 * the view while being constructed.
 */
#include "devconsole/ui/Sliders.h"

#include <cmath>
#include <limits>

#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole::UI {

// --- SliderView ---

SliderView& SliderView::Create() { return InternalResources::CreateFromResource<SliderView>("Controls/SliderView"); }

const char* SliderView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_slider.Get()) return "SliderView._slider";
    // UpdateLayout dereferences this rectangle and the label's without a test, so both are checked
    // here.
    if (!_slider.Get()->GetComponent<Platform::RectTransform>()) return "SliderView._slider (its rectangle)";
    if (!_layoutElement.Get()) return "SliderView._layoutElement";
    if (!_text.Get()) return "SliderView._text";
    if (!_text.Get()->GetComponent<Platform::RectTransform>()) return "SliderView._text (its rectangle)";
    return nullptr;
}

void SliderView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_slider);
    remap.Remap(_layoutElement);
    remap.Remap(_text);
}

void SliderView::Awake() {
    // Without a label or its rectangle the width keeps its default of 80.
    if (auto* text = _text.Get())
        if (auto* rect = text->GetComponent<Platform::RectTransform>()) _valueViewWidth = rect->GetRect().width;
}

void SliderView::SetValueViewWidth(float value) {
    _valueViewWidth = value;
    UpdateLayout();
}

void SliderView::SetValueViewVisible(bool value) {
    _valueViewVisible = value;
    UpdateLayout();
}

void SliderView::UpdateLayout() {
    const float x = _valueViewVisible ? _valueViewWidth : 0.0f;
    // A width of 80 pulls the slider's right edge in by 80; a hidden label reserves 0.
    Slider().GetComponent<Platform::RectTransform>()->SetOffsetMax({-x, 0});
    auto& label = Text();
    label.GetGameObject().SetActive(_valueViewVisible);
    // Against the parent's right edge, inset 0, width x.
    auto* rect = label.GetComponent<Platform::RectTransform>();
    rect->SetAnchorMin({1, rect->AnchorMin().y});
    rect->SetAnchorMax({1, rect->AnchorMax().y});
    rect->SetSizeDelta({x, rect->SizeDelta().y});
    // The position is that of the pivot: with x = 80 and pivot 0.5 it is -40, so the label spans
    // -80 to 0.
    rect->SetAnchoredPosition({-x * (1 - rect->Pivot().x), rect->AnchoredPosition().y});
}

// --- IntSlider, FloatSlider ---

IntSlider::IntSlider() {
    // Called here because the base constructor cannot reach this class's conversions through
    // virtual calls.
    Initialize();
    SetIntegersOnly(true);
}

std::int32_t IntSlider::ConvertFloatToValue(float f) const {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(f)) return 0;
    // A double holds both int32 limits exactly, which a float does not. So 2.7 gives 2, -2.7 gives
    // -2 and 3e9 stops at 2147483647.
    const double t = std::trunc(static_cast<double>(f));
    if (t <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (t >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

std::string IntSlider::ConvertValueToString(std::int32_t value) const { return Platform::Format("{0}", value); }

FloatSlider::FloatSlider() { Initialize(); }

std::string FloatSlider::ConvertValueToString(float value) const { return Platform::Format("{0:G}", value); }

// --- creation ---

IntSlider& AddIntSlider(IConsoleContainerWidget* container) { return AddNewWidget<IntSlider>(container); }
IntSlider& AddIntSliderProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<IntSlider>(container, title);
}
FloatSlider& AddFloatSlider(IConsoleContainerWidget* container) { return AddNewWidget<FloatSlider>(container); }
FloatSlider& AddFloatSliderProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<FloatSlider>(container, title);
}

}  // namespace Vornis::DevConsole::UI
