/*
 * Gives the kit's switches their common behaviour; a subclass completes it by handling the value
 * change. Awake routes the toggle's value-changed event into the virtual OnValueChangedHandler,
 * and the rest are helpers for subclasses: feedback, label text, alpha and a knob slide. Group and
 * label are handles looked up at each use, so a missing one needs no check by the caller.
 */
#include "ui/kit/ToggleBase.h"

#include "app/ServiceSingleton.h"
#include "framework/EngineClassesExtensions.h"
#include "framework/records/AudioLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"

namespace Wendax::UI {

void PlayToggleFeedback(const std::shared_ptr<Platform::AudioClip>& customSfx) {
    // The library's click is the fallback. Sound and haptic are independent: either is skipped
    // when its service does not exist.
    auto clip = customSfx ? customSfx : AudioLibrary::Instance().DefaultToggleClick();
    if (auto* audio = Vornis::ServiceNullableSingleton<IAudioService>::Instance()) audio->PlaySfx(std::move(clip));
    if (auto* haptics = Vornis::ServiceNullableSingleton<IHapticService>::Instance())
        HapticServiceExtensions::DoSelection(*haptics);
}

void ToggleBase::Awake() {
    Toggle::Awake();
    SetTransition(Transition::None);
    // A copied toggle does not take over this subscription, so it gets its own when its Awake
    // runs.
    _handler = OnValueChanged().Subscribe([this](bool value) { OnValueChangedHandler(value); });
}

void ToggleBase::Reset() {
    _group = &Tovik::EngineClassesExtensions::GetRequiredComponent<Platform::CanvasGroup>(GetGameObject());
}

float ToggleBase::alpha() const {
    auto* group = _group.Get();
    return group ? group->Alpha() : 0.0f;
}

void ToggleBase::set_alpha(float value) {
    if (auto* group = _group.Get()) group->SetAlpha(value);
}

std::string ToggleBase::Text() const {
    auto* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void ToggleBase::SetText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}

Platform::Tweening::Tween ToggleBase::SlideKnob(Platform::Graphic& knob, Platform::Vector3 to, float time) {
    // The tween holds a handle instead of the reference, so its steps write nothing once the knob
    // is destroyed.
    Platform::ObjectRef<Platform::Graphic> ref(&knob);
    return Platform::Tweening::Tweens::To<Platform::Vector3>(
               [ref] { return ref.Get() ? ref.Get()->GetTransform().LocalPosition() : Platform::Vector3(); },
               [ref](Platform::Vector3 v) {
                   if (auto* k = ref.Get()) k->GetTransform().SetLocalPosition(v);
               },
               to, time)
        .SetEase(Platform::Tweening::Ease::OutExpo)
        .SetUpdate(true);
}

void ToggleBase::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_group);
    remap.Remap(_text);
}

}  // namespace Wendax::UI
