#include "ui/kit/WenToggle.h"

#include "ui/kit/UIToggle.h"

#include "app/ServiceSingleton.h"
#include "framework/EngineClassesExtensions.h"
#include "framework/records/AudioLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"

namespace Wendax::UI {

WenToggle::WenToggle(const WenToggle& other)
    : Toggle(other), _group(other._group), _switch(other._switch), _back(other._back), _text(other._text),
      _customSfx(other._customSfx), _onColor(other._onColor), _onPosition(other._onPosition),
      _offColor(other._offColor), _offPosition(other._offPosition) {}

void WenToggle::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_group);
    remap.Remap(_switch);
    remap.Remap(_back);
    remap.Remap(_text);
}

void WenToggle::Awake() {
    Toggle::Awake();
    SetTransition(Transition::None);
    _handler = OnValueChanged().Subscribe([this](bool value) { OnValueChangedHandler(value); });
}

void WenToggle::Reset() {
    _group = &Tovik::EngineClassesExtensions::GetRequiredComponent<Platform::CanvasGroup>(GetGameObject());
}

float WenToggle::alpha() const {
    auto* group = _group.Get();
    return group ? group->Alpha() : 0.0f;
}

void WenToggle::set_alpha(float value) {
    if (auto* group = _group.Get()) group->SetAlpha(value);
}

std::string WenToggle::Text() const {
    auto* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void WenToggle::SetText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}

void WenToggle::OnValueChangedHandler(bool value) {
    using Platform::Tweening::Tweens;
    _switchTweener.Kill();
    if (auto* knob = _switch.Get()) {
        Platform::ObjectRef<Platform::Graphic> ref(knob);
        _switchTweener = Tweens::To<Platform::Vector3>(
                             [ref] { return ref.Get() ? ref.Get()->GetTransform().LocalPosition() : Platform::Vector3(); },
                             [ref](Platform::Vector3 v) {
                                 if (auto* k = ref.Get()) k->GetTransform().SetLocalPosition(v);
                             },
                             value ? _onPosition : _offPosition, SwitchingTime)
                             .SetEase(Platform::Tweening::Ease::OutExpo)
                             .SetUpdate(true);
    }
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
    if (auto* knob = _switch.Get()) knob->GetTransform().SetLocalPosition(value ? _onPosition : _offPosition);
    if (auto* back = _back.Get()) back->SetColor(value ? _onColor : _offColor);
}

void WenToggle::OnDestroy() {
    _switchTweener.Kill();
    _colorTweener.Kill();
    Toggle::OnDestroy();
}

}  // namespace Wendax::UI
