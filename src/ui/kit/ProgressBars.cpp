/*
 * Animates fill images towards a fraction and keeps captions in step. ChangeValue starts the first
 * pass at once and leaves a routine running Step, which waits for the fill tween, empties or
 * refills the layers, pauses, and starts the next pass until no whole cycle is left. StartPass
 * takes one cycle off _value each time, so _value and _oldValue describe the remaining work and
 * not the value first asked for. The numbered bar feeds its quotient into this and corrects its
 * number through OnCyclePassed; the simple bar writes its image and text directly.
 */
#include "ui/kit/ProgressBars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppHost.h"
#include "app/IAppHost.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

// The smallest positive float, so "less than Epsilon" holds only for a difference of zero: in
// effect an exact comparison.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// The tween holds a handle and not the image itself, so an image destroyed halfway reads as 0 and
// is no longer written.
Platform::Tweening::Tween FillTo(Platform::Image& image, float target, float duration) {
    Platform::ObjectRef<Platform::Image> handle(&image);
    return Platform::Tweening::Tweens::To<float>([handle] { return handle.Get() ? handle.Get()->FillAmount() : 0.0f; },
                                                 [handle](float v) {
                                                     if (auto* i = handle.Get()) i->SetFillAmount(v);
                                                 },
                                                 target, duration);
}

void SetFill(const Platform::ObjectRef<Platform::Image>& image, float value) {
    if (auto* i = image.Get()) i->SetFillAmount(value);
}

}  // namespace

// Takes over parts and settings only. Value, routine, tweens and listeners start afresh, so a copy
// stands at -1 until it is given a value, and even a first change to 0 counts as a change.
ProgressBar::ProgressBar(const ProgressBar& other)
    : Component(other),
      _group(other._group),
      _bottomFill(other._bottomFill),
      _topFill(other._topFill),
      _pauseBeforeFill(other._pauseBeforeFill),
      _fillDuration(other._fillDuration),
      _ease(other._ease),
      _blinkColor(other._blinkColor) {}

void ProgressBar::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_group);
    remap.Remap(_bottomFill);
    remap.Remap(_topFill);
}

void ProgressBar::ChangeValue(float value) {
    if (std::abs(value - _value) < Epsilon) return;
    _oldValue = _value;
    _value = value;
    StopRoutine();

    const Direction direction = _value > _oldValue ? Direction::Forward : Direction::Backward;
    // A fill going the same way stops where it is and the new one continues from there; one going
    // the other way is completed first.
    if (_fillTween.IsActive()) _fillTween.Kill(direction != _fillingDirection);
    // StartPass reads the back layer's present colour as the one to return to, so the earlier
    // blink has to be ended before it.
    _blinkTween.Kill(true);
    // Stored after the kill, because the fill's completion callback resets this field to None.
    _fillingDirection = direction;
    _passDirection = direction;
    if (std::abs(_value - _oldValue) > Epsilon) {
        // The first pass starts before the routine does, so the first Step already finds its
        // tween.
        StartPass(true);
        Platform::ObjectRef<ProgressBar> self(this);
        auto routine = [self] {
            auto* bar = self.Get();
            return bar && bar->Step();
        };
        if (auto* host = Vornis::AppHost::Instance())
            _fillRoutine = host->SceneObject().StartRoutine(routine);
        else if (IsActiveAndEnabled())
            _ownRoutine = StartRoutine(routine);
    } else {
        Finish();
    }
    // The first pass has already taken its cycle off: a change to 1.5 reports 0.5.
    _onValueChanged.Raise(_value);
}

bool ProgressBar::Step() {
    if (_phase == Phase::Pausing) {
        if (Platform::FrameLoop::Instance().Time() < _pauseEnds) return true;
        StartPass(false);
        return true;
    }
    if (_fillTween.IsActive()) return true;
    if (std::abs(_value - _oldValue) <= Epsilon) {
        Finish();
        return false;
    }
    // The next cycle starts from the end opposite to the one just reached: full when going down,
    // empty when going up.
    const float start = _passDirection == Direction::Backward ? 1.0f : 0.0f;
    SetFill(_bottomFill, start);
    SetFill(_topFill, start);
    _pauseEnds = Platform::FrameLoop::Instance().Time() + _pauseBeforeFill;
    _phase = Phase::Pausing;
    return true;
}

// Sets up one pass. From 0.25 to -0.5, the first pass has target 0 and leaves _value 0.5 and
// _oldValue 1; Step then refills both layers, and the second pass runs from 1 down to 0.5, where
// both fields are equal and the routine ends. Exactly 1 or 0 is not wrapped, so the bar can rest
// full or empty.
void ProgressBar::StartPass(bool first) {
    _phase = Phase::Filling;
    // A pass that reaches an end leaves the next cycle starting from the other end, so that a
    // change of whole units (0.5 to 1.5) still passes its cycle instead of stopping full.
    float target = _value;
    if (_value > 1) {
        _value -= 1;
        target = 1;
        _oldValue = 0;
    } else if (_value < 0) {
        _value += 1;
        target = 0;
        _oldValue = 1;
    } else {
        _oldValue = target;
    }
    // Skipped on the first pass, since the number belongs to the old cycle until that one has been
    // filled.
    if (!first) OnCyclePassed();

    const bool forward = _passDirection != Direction::Backward;
    SetFill(forward ? _bottomFill : _topFill, target);
    // Without an image to animate the tween stays empty, and Step goes straight on instead of
    // waiting.
    _fillTween = {};
    if (auto* animated = (forward ? _topFill : _bottomFill).Get()) {
        Platform::ObjectRef<ProgressBar> self(this);
        _fillTween = FillTo(*animated, target, _fillDuration)
                         .SetEase(_ease)
                         .SetDelay(_pauseBeforeFill)
                         .SetUpdate(true)
                         .SetId(this)
                         .OnComplete([self] {
                             auto* bar = self.Get();
                             if (!bar) return;
                             bar->_fillingDirection = Direction::None;
                             auto* top = bar->_topFill.Get();
                             bar->_topFillCompleted.Raise(top ? top->FillAmount() : 0.0f);
                         });
    }
    if (auto* back = _bottomFill.Get()) {
        _baseColor = back->GetColor();
        back->SetColor(_blinkColor);
        _blinkTween =
            UITweens::ColorTo(*back, _baseColor, _fillDuration).SetDelay(_pauseBeforeFill).SetEase(_ease).SetUpdate(true).SetId(this);
    }
}

void ProgressBar::Finish() {
    _fillRoutine = 0;
    _ownRoutine = {};
    _fillTween = {};
    _blinkTween = {};
}

void ProgressBar::StopRoutine() {
    if (_fillRoutine != 0)
        if (auto* host = Vornis::AppHost::Instance()) host->SceneObject().StopRoutine(_fillRoutine);
    // Qualified because this class's own StopRoutine hides the one of Component.
    if (_ownRoutine) Component::StopRoutine(_ownRoutine);
    _fillRoutine = 0;
    _ownRoutine = {};
}

// Does not raise OnValueChanged, unlike ChangeValue.
void ProgressBar::SetAtOnce(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    _fillTween.Kill();
    _blinkTween.Kill();
    StopRoutine();
    _fillTween = {};
    _blinkTween = {};
    SetFill(_bottomFill, Value());
    SetFill(_topFill, Value());
}

// The routine may belong to the host's object, which does not go away with the bar, so it is
// stopped here.
void ProgressBar::OnDestroy() {
    StopRoutine();
    _fillTween.Kill();
    _blinkTween.Kill();
}

// Numbered.

void ProgressBarNumbered::SetNumberedValue(int value) {
    _numberedValue = value;
    UpdateInternals();
}

void ProgressBarNumbered::SetMaxValue(int value) {
    _maxValue = value;
    UpdateInternals();
}

void ProgressBarNumbered::UpdateInternals() {
    // With 30 of 20 the fraction is 1.5: the caption first reads "20/20", and the second pass
    // lowers the number to 10, giving "10/20" on a half-filled bar.
    ChangeValue(Fraction());
    UpdateText();
}

void ProgressBarNumbered::Set(int value) {
    _numberedValue = value;
    SetInternals();
}

void ProgressBarNumbered::Set(int value, int maxValue) {
    _numberedValue = value;
    _maxValue = maxValue;
    SetInternals();
}

void ProgressBarNumbered::SetInternals() {
    SetAtOnce(Fraction());
    UpdateText();
}

void ProgressBarNumbered::OnCyclePassed() {
    // Strictly greater, like the test in StartPass: a number equal to the maximum stays as a full
    // bar.
    if (_numberedValue > _maxValue)
        _numberedValue -= _maxValue;
    else if (_numberedValue < 0)
        _numberedValue += _maxValue;
    UpdateText();
}

void ProgressBarNumbered::UpdateText() {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
    // bounds.
    if (auto* text = _text.Get())
        text->SetText(std::to_string(std::clamp(_numberedValue, 0, std::max(_maxValue, 0))) + "/" + std::to_string(_maxValue));
}

void ProgressBarNumbered::RemapReferences(const Platform::ObjectRemap& remap) {
    ProgressBar::RemapReferences(remap);
    remap.Remap(_text);
}

// Simple.

void SimpleProgressBar::SetValue(float value) {
    // Listeners are told after the parts are updated, and also when the value is the same as
    // before.
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateComponents();
    _onValueChanged.Raise(_value);
}

void SimpleProgressBar::UpdateComponents() {
    // The cast cuts off the fraction, so 0.999 reads "99%".
    if (auto* text = _text.Get()) text->SetText(std::to_string(static_cast<int>(_value * 100)) + "%");
    if (auto* fill = _fill.Get()) fill->SetFillAmount(_value);
}

void SimpleProgressBar::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_group);
    remap.Remap(_fill);
    remap.Remap(_text);
}

}  // namespace Wendax::UI
