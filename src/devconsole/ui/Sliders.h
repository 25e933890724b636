#pragma once
// The console's sliders: a horizontal platform slider with a value label at its right end.
//   SliderView             the template's root: slider, label, layout element
//   SliderBase             value (stored unclamped), bounds, label settings, ValueChanged
//   IntSlider, FloatSlider and their creation operations
#include <cstdint>
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/LayoutApis.h"
#include "platform/core/Event.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/SliderView"; the label sits at the right end of the slider's parent.
class SliderView final : public BaseWidgetView {
public:
    Platform::ObjectRef<Platform::Slider> _slider;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::Text> _text;

    SliderView() = default;
    SliderView(const SliderView& other) : BaseWidgetView(other), _slider(other._slider), _layoutElement(other._layoutElement), _text(other._text) {}

    static SliderView& Create();

    Platform::Slider& Slider() const { return Referenced(_slider, "_slider"); }
    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    Platform::Text& Text() const { return Referenced(_text, "_text"); }
    float ValueViewWidth() const { return _valueViewWidth; }
    /// Each setter lays the slider and the label out again.
    void SetValueViewWidth(float value);
    bool ValueViewVisible() const { return _valueViewVisible; }
    void SetValueViewVisible(bool value);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SliderView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// The label's width in the template becomes the reserved width.
    void Awake() override;

private:
    void UpdateLayout();

    float _valueViewWidth = 80;
    bool _valueViewVisible = true;
};

/// A plain widget over its SliderView, kept alive by the view's object once added. A value
/// written by code is stored as given (the knob stays within the bounds) and raises nothing;
/// every value the platform slider reports that the widget did not write raises ValueChanged.
template <class TSelf, class TValue>
class SliderBase : public virtual IConsoleInteractableWidget,
                   public IValueApi<TValue>,
                   public IValueChangedApi<TSelf>,
                   public LayoutElementSizes {
public:
    SliderBase(const SliderBase&) = delete;
    SliderBase& operator=(const SliderBase&) = delete;

    Platform::RectTransform& RectTransform() const final { return View().RectTransform(); }
    bool Visible() const final { return View().Visible(); }
    void SetVisible(bool value) final { View().SetVisible(value); }
    bool Interactable() const final { return View().Slider().Interactable(); }
    void SetInteractable(bool value) final { View().Slider().SetInteractable(value); }
    SliderView& View() const { return Referenced(_view, "_view"); }

    TValue Value() const final { return _value; }
    void Value(TValue value) final { SetValue(value, false); }
    TSelf& SetValue(TValue value) {
        SetValue(value, false);
        return Self();
    }
    TValue MinValue() const { return ConvertFloatToValue(View().Slider().MinValue()); }
    /// Not guarded: a value the slider moves into the new range is reported as the user's.
    TSelf& SetMinValue(TValue value) {
        View().Slider().SetMinValue(ConvertValueToFloat(value));
        return Self();
    }
    TValue MaxValue() const { return ConvertFloatToValue(View().Slider().MaxValue()); }
    TSelf& SetMaxValue(TValue value) {
        View().Slider().SetMaxValue(ConvertValueToFloat(value));
        return Self();
    }
    bool ValueViewVisible() const { return View().ValueViewVisible(); }
    TSelf& SetValueViewVisible(bool value) {
        View().SetValueViewVisible(value);
        return Self();
    }
    float ValueViewWidth() const { return View().ValueViewWidth(); }
    TSelf& SetValueViewWidth(float value) {
        View().SetValueViewWidth(value);
        return Self();
    }
    Platform::Event<TSelf&>& ValueChanged() final { return _valueChanged; }

protected:
    SliderBase() : _view(&SliderView::Create()) {
        _changed = View().Slider().OnValueChanged().Subscribe([this](float f) {
            if (!_dismissSliderEvents) SetValue(ConvertFloatToValue(f), true);
        });
    }
    /// The start value is the slider's; the concrete class calls this once its conversions work.
    void Initialize() { _value = ConvertFloatToValue(View().Slider().Value()); }

    bool IntegersOnly() const { return View().Slider().WholeNumbers(); }
    void SetIntegersOnly(bool value) { View().Slider().SetWholeNumbers(value); }

    virtual TValue ConvertFloatToValue(float f) const = 0;
    virtual float ConvertValueToFloat(TValue value) const = 0;
    virtual std::string ConvertValueToString(TValue value) const = 0;
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

private:
    void SetValue(TValue value, bool raiseEvent) {
        _value = value;
        _dismissSliderEvents = true;
        View().Slider().SetValue(ConvertValueToFloat(value));
        View().Text().SetText(ConvertValueToString(value));
        _dismissSliderEvents = false;
        if (raiseEvent) _valueChanged.Raise(Self());
    }

    Platform::ObjectRef<SliderView> _view;
    TValue _value{};
    bool _dismissSliderEvents = false;
    Platform::Event<TSelf&> _valueChanged;
    Platform::Subscription _changed;
};

/// Whole numbers; a reported position is truncated toward zero.
class IntSlider final : public SliderBase<IntSlider, std::int32_t> {
public:
    IntSlider();

protected:
    std::int32_t ConvertFloatToValue(float f) const override;
    float ConvertValueToFloat(std::int32_t value) const override { return static_cast<float>(value); }
    std::string ConvertValueToString(std::int32_t value) const override;
};

/// The label in the general format of the current culture.
class FloatSlider final : public SliderBase<FloatSlider, float> {
public:
    FloatSlider();

protected:
    float ConvertFloatToValue(float f) const override { return f; }
    float ConvertValueToFloat(float value) const override { return value; }
    std::string ConvertValueToString(float value) const override;
};

/// NullReferenceException for a null container, before anything is made.
IntSlider& AddIntSlider(IConsoleContainerWidget* container);
IntSlider& AddIntSliderProperty(IConsoleContainerWidget* container, const std::string& title);
FloatSlider& AddFloatSlider(IConsoleContainerWidget* container);
FloatSlider& AddFloatSliderProperty(IConsoleContainerWidget* container, const std::string& title);

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::SliderView, "Vornis.DevConsole.UI.SliderView")
