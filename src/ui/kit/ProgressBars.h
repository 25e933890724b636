#pragma once
// Bars that show a fraction of 0..1:
//   ProgressBar          two layers: one snaps to the target, the other catches up after a pause
//                        while the back layer blinks; values beyond 0..1 run through whole cycles
//   ProgressBarNumbered  a ProgressBar of an integer value over a maximum, captioned "value/max"
//   SimpleProgressBar    one fill with a percent caption, unanimated
// Main thread.
#include <limits>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/IWenUi.h"

namespace Wendax::UI {

/// The fill runs as a routine of the application host's persistent object, so it goes on while
/// the bar's own object is inactive (on the bar itself when there is no host). Tweens carry the
/// bar as id and run on unscaled time, as interface animations do; only the pauses between
/// passes are game time, so the time scale slows them.
class ProgressBar : public Platform::Component, public IWenUi {
public:
    enum class Direction { None = 0, Forward = 1, Backward = 2 };

    ProgressBar() = default;
    ProgressBar(const ProgressBar& other);

    float alpha() const override { return _group ? _group->Alpha() : 1.0f; }
    void set_alpha(float value) override {
        if (auto* group = _group.Get()) group->SetAlpha(value);
    }
    Platform::Transform& transform() override { return GetTransform(); }

    virtual float Value() const { return _value; }
    /// Animates to `value`; one beyond 0..1 passes whole cycles. A value within the smallest
    /// float of the current one changes nothing.
    virtual void SetValue(float value) { ChangeValue(value); }
    /// Shows the clamped value on both layers at once, ending any animation where it is.
    virtual void Set(float value) { SetAtOnce(value); }

    Platform::Event<float>& OnValueChanged() { return _onValueChanged; }
    /// With the front layer's fill, when a fill animation completes.
    Platform::Event<float>& TopFillCompleted() { return _topFillCompleted; }
    bool IsFilling() const { return _fillRoutine != 0 || _ownRoutine; }

    void SetParts(Platform::CanvasGroup* group, Platform::Image* bottomFill, Platform::Image* topFill) {
        _group = group;
        _bottomFill = bottomFill;
        _topFill = topFill;
    }
    void SetTiming(float pauseBeforeFill, float fillDuration) {
        _pauseBeforeFill = pauseBeforeFill;
        _fillDuration = fillDuration;
    }
    void SetBlinkColor(Platform::Color color) { _blinkColor = color; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProgressBar>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;
    virtual void OnCyclePassed() {}
    void ChangeValue(float value);
    void SetAtOnce(float value);

private:
    enum class Phase { Filling, Pausing };
    /// Runs the fill until it must wait; false once it is over.
    bool Step();
    void StartPass(bool first);
    void StopRoutine();
    void Finish();

    Platform::ObjectRef<Platform::CanvasGroup> _group;
    Platform::ObjectRef<Platform::Image> _bottomFill, _topFill;
    float _pauseBeforeFill = 0.4f;
    float _fillDuration = 1.0f;
    Platform::Tweening::Ease _ease = Platform::Tweening::Ease::OutExpo;
    Platform::Color _blinkColor = Platform::Color::white;
    float _oldValue = -1;
    float _value = -1;
    int _fillRoutine = 0;
    Platform::RoutineHandle _ownRoutine;
    Direction _fillingDirection = Direction::None;
    // The running routine's own direction: the fill tween's end clears the field above.
    Direction _passDirection = Direction::None;
    Platform::Tweening::Tween _fillTween, _blinkTween;
    Platform::Color _baseColor;
    Phase _phase = Phase::Filling;
    double _pauseEnds = 0;
    Platform::Event<float> _onValueChanged;
    Platform::Event<float> _topFillCompleted;
};

/// Value and Set of a fraction do nothing here: the bar follows NumberedValue over MaxValue, which
/// must be positive. Each cycle passed takes one maximum off the value (or adds one below 0).
class ProgressBarNumbered : public ProgressBar {
public:
    ProgressBarNumbered() = default;
    ProgressBarNumbered(const ProgressBarNumbered& other)
        : ProgressBar(other), _text(other._text), _maxValue(other._maxValue), _numberedValue(other._numberedValue) {}

    void SetValue(float) override {}
    void Set(float) override {}

    int MaxValue() const { return _maxValue; }
    void SetMaxValue(int value);
    int NumberedValue() const { return _numberedValue; }
    void SetNumberedValue(int value);
    void Set(int value);
    void Set(int value, int maxValue);
    void UpdateInternals();
    void SetInternals();
    void SetText(Platform::Text* text) { _text = text; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProgressBarNumbered>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnCyclePassed() override;

private:
    void UpdateText();
    float Fraction() const { return static_cast<float>(_numberedValue) / static_cast<float>(_maxValue); }

    Platform::ObjectRef<Platform::Text> _text;
    int _maxValue = 1;
    int _numberedValue = 0;
};

/// One fill and "{percent}%"; values are clamped to 0..1.
class SimpleProgressBar : public Platform::Component, public IWenUi {
public:
    SimpleProgressBar() = default;
    SimpleProgressBar(const SimpleProgressBar& other)
        : Component(other), _group(other._group), _fill(other._fill), _text(other._text), _value(other._value) {}

    float alpha() const override { return _group ? _group->Alpha() : 1.0f; }
    void set_alpha(float value) override {
        if (auto* group = _group.Get()) group->SetAlpha(value);
    }
    Platform::Transform& transform() override { return GetTransform(); }
    Platform::RectTransform* RectTransform() const { return GetComponent<Platform::RectTransform>(); }

    virtual float Value() const { return _value; }
    virtual void SetValue(float value);
    Platform::Event<float>& OnValueChanged() { return _onValueChanged; }

    void SetParts(Platform::CanvasGroup* group, Platform::Image* fill, Platform::Text* text) {
        _group = group;
        _fill = fill;
        _text = text;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SimpleProgressBar>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    virtual void UpdateComponents();

private:
    Platform::ObjectRef<Platform::CanvasGroup> _group;
    Platform::ObjectRef<Platform::Image> _fill;
    Platform::ObjectRef<Platform::Text> _text;
    float _value = 0;
    Platform::Event<float> _onValueChanged;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ProgressBar, "Wendax.UI.ProgressBar")
PLATFORM_TYPE_NAME(Wendax::UI::ProgressBarNumbered, "Wendax.UI.ProgressBarNumbered")
PLATFORM_TYPE_NAME(Wendax::UI::SimpleProgressBar, "Wendax.UI.SimpleProgressBar")
