/*
 * Puts a switch's knob and two backgrounds in their end state at once, or animates them there when
 * the value changes. A change kills the running slide and fade before starting new ones, so at
 * most one of each is kept. The parts are reached through handles that may yield null, and each
 * missing part is skipped.
 */
#include "ui/kit/UIToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// The tweens and the inited flag are left out, so a copy starts with no animation of its own and
// its first change is silent.
UIToggle::UIToggle(const UIToggle& other)
    : ToggleBase(other), _switch(other._switch), _onBack(other._onBack), _offBack(other._offBack),
      _customSfx(other._customSfx), _onPosition(other._onPosition), _offPosition(other._offPosition) {}

void UIToggle::RemapReferences(const Platform::ObjectRemap& remap) {
    ToggleBase::RemapReferences(remap);
    remap.Remap(_switch);
    remap.Remap(_onBack);
    remap.Remap(_offBack);
}

void UIToggle::InitWith(bool value) {
    SetIsOn(value);
    if (auto* knob = _switch.Get()) knob->GetTransform().SetLocalPosition(value ? _onPosition : _offPosition);
    auto* on = _onBack.Get();
    if (on) {
        on->SetColor(on->GetColor().WithAlpha(value ? 1.0f : 0.0f));
        on->GetGameObject().SetActive(value);
    }
    if (auto* off = _offBack.Get()) {
        // With both backgrounds present, the off one takes the on one's colour and differs only in
        // alpha.
        const Platform::Color base = on ? on->GetColor() : off->GetColor();
        off->SetColor(base.WithAlpha(value ? 0.0f : 1.0f));
        off->GetGameObject().SetActive(!value);
    }
}

void UIToggle::OnValueChangedHandler(bool value) {
    _switchTweener.Kill();
    if (auto* knob = _switch.Get()) _switchTweener = SlideKnob(*knob, value ? _onPosition : _offPosition, SwitchingTime);
    _backSequence.Kill();
    _backSequence = Tweens::CreateSequence();
    _backSequence.SetUpdate(true);
    Platform::ObjectRef<Platform::Graphic> onRef(_onBack.Get()), offRef(_offBack.Get());
    // The incoming background may have been deactivated by an earlier fade, so it is activated
    // before the fades begin.
    _backSequence.AppendCallback([onRef, offRef, value] {
        if (auto* shown = (value ? onRef : offRef).Get()) shown->GetGameObject().SetActive(true);
    });
    // Each background leaves the scene once its fade has hidden it.
    auto settle = [onRef, offRef, value] {
        // With both backgrounds this runs after each fade; repeating it is harmless, as only the
        // outgoing one is deactivated: off for true, on for false.
        if (auto* on = onRef.Get(); on && !value) on->GetGameObject().SetActive(false);
        if (auto* off = offRef.Get(); off && value) off->GetGameObject().SetActive(false);
    };
    auto* on = _onBack.Get();
    if (on) _backSequence.Append(UITweens::AlphaTo(*on, value ? 1.0f : 0.0f, SwitchingTime).SetEase(Ease::OutExpo).OnComplete(settle));
    if (auto* off = _offBack.Get()) {
        const Platform::Color target = (on ? on->GetColor() : off->GetColor()).WithAlpha(value ? 0.0f : 1.0f);
        auto fade = UITweens::ColorTo(*off, target, SwitchingTime).SetEase(Ease::OutExpo).OnComplete(settle);
        if (on) _backSequence.Join(fade);
        else _backSequence.Append(fade);
    }
    // The flag is set here and not in InitWith, so the silent change is this handler's first run.
    if (_isInited) PlayToggleFeedback(_customSfx);
    _isInited = true;
}

void UIToggle::OnDestroy() {
    _switchTweener.Kill();
    _backSequence.Kill();
    Toggle::OnDestroy();
}

}  // namespace Wendax::UI
