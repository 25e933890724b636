/*
 * Animates an on/off switch with two tweens, one for the knob's position and one for the
 * background's colour. The change handler replaces both tweens and then gives feedback, except on
 * its first run, while InitWith sets the value and writes the final look directly. A copy takes
 * over the look and the sound but starts without tweens and with its first run still ahead.
 */
#include "ui/kit/WenToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

WenToggle::WenToggle(const WenToggle& other)
    : ToggleBase(other), _switch(other._switch), _back(other._back), _customSfx(other._customSfx),
      _onColor(other._onColor), _onPosition(other._onPosition), _offColor(other._offColor),
      _offPosition(other._offPosition) {}

void WenToggle::RemapReferences(const Platform::ObjectRemap& remap) {
    ToggleBase::RemapReferences(remap);
    remap.Remap(_switch);
    remap.Remap(_back);
}

void WenToggle::OnValueChangedHandler(bool value) {
    using Platform::Tweening::Tweens;
    // Without this, a quick second change would leave two slides pulling the knob towards opposite
    // ends.
    _switchTweener.Kill();
    if (auto* knob = _switch.Get()) _switchTweener = SlideKnob(*knob, value ? _onPosition : _offPosition, SwitchingTime);
    _colorTweener.Kill();
    if (auto* back = _back.Get()) {
        Platform::ObjectRef<Platform::Graphic> ref(back);
        _colorTweener = Tweens::To<Platform::Color>([ref] { return ref.Get() ? ref.Get()->GetColor() : Platform::Color(); },
                                                    [ref](Platform::Color c) {
                                                        if (auto* b = ref.Get()) b->SetColor(c);
                                                    },
                                                    value ? _onColor : _offColor, SwitchingTime)
                            .SetEase(Platform::Tweening::Ease::OutExpo)
                            .SetUpdate(true);
    }
    if (_isInited) PlayToggleFeedback(_customSfx);
    _isInited = true;
}

void WenToggle::InitWith(bool value) {
    SetIsOn(value);
    // When the value did not change, no handler runs, and these direct writes alone bring the
    // parts to the right look.
    if (auto* knob = _switch.Get()) knob->GetTransform().SetLocalPosition(value ? _onPosition : _offPosition);
    if (auto* back = _back.Get()) back->SetColor(value ? _onColor : _offColor);
}

void WenToggle::OnDestroy() {
    _switchTweener.Kill();
    _colorTweener.Kill();
    Toggle::OnDestroy();
}

}  // namespace Wendax::UI
