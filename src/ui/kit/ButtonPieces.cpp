/*
 * Runs a pulse, a counter badge, a press animation, a support link and an icon choice for buttons.
 * Tweens are the state to watch: the pulsing button finds its endless tween again through its own
 * pointer as id, while the scaling button holds a single handle that each new scale replaces.
 * References are resolved at the moment of use, and a part that is gone is skipped.
 */
#include "ui/kit/ButtonPieces.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "sdk/Zentrik.h"
#include "state/GameSettings.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

using Platform::Tweening::Tweens;

// Pulsing button.

void PulsingButton::Show() {
    // Killing by id first means a second Show replaces the running bounce instead of stacking
    // another endless one on the same content.
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
    GetTransform().SetLocalScale(Platform::Vector3::one);
    if (auto* content = _content.Get()) TweenPresets::DOBounceInfinite(content->GetTransform(), 0.03f, 0.18f).SetId(this);
}

void PulsingButton::Hide() {
    Tweens::Kill(this);
    GetGameObject().SetActive(false);
}

// The bounce never ends by itself, so it has to be stopped before the component it is tagged with
// goes away.
void PulsingButton::OnDestroy() { Tweens::Kill(this); }

void PulsingButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_content);
}

// Counter badge.

void ButtonWithCounter::SetCounter(int value) {
    if (value == _value) return;
    if (auto* counter = _counter.Get()) counter->SetText(std::to_string(value));
    // The number is stored even when there is no text, so Value() follows every accepted call.
    _value = value;
}

// Scaling button.

void UniformScalableButton::Reset() {
    WenButton::Reset();
    if (!_contentTransform) _contentTransform = &GetGameObject();
}

void UniformScalableButton::OnEnable() {
    WenButton::OnEnable();
    if (!_contentTransform) _contentTransform = &GetGameObject();
}

void UniformScalableButton::ScaleTo(float scale) {
    // One tween at a time: a release halfway through the press stops the shrink, and the growth
    // starts from the scale reached so far rather than competing with it.
    _tween.Kill();
    auto* content = _contentTransform.Get();
    if (!content) return;
    _tween = UITweens::LocalScaleTo(content->GetTransform(), Platform::Vector3::one * scale, _pressDuration).SetUpdate(true);
}

void UniformScalableButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!Interactable()) return;
    ScaleTo(_pressScale);
    WenButton::OnPointerDown(eventData);
}

void UniformScalableButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!Interactable()) return;
    ScaleTo(1);
    WenButton::OnPointerUp(eventData);
}

void UniformScalableButton::OnDestroy() {
    _tween.Kill();
    WenButton::OnDestroy();
}

void UniformScalableButton::RemapReferences(const Platform::ObjectRemap& remap) {
    WenButton::RemapReferences(remap);
    remap.Remap(_contentTransform);
}

// Support page.

void SupportButtonModule::OnEnable() {
    ComponentModule::OnEnable();
    if (auto* button = MainComponent()) _click = button->OnClick().Subscribe([] { ZentrikSdk::Zentrik::OpenSupportPage(); });
}

// Watch-an-ad icon.

void RewardedVideoIconSelector::OnEnable() {
    auto* normal = _normalImage.Get();
    auto* watchAd = _watchAdImage.Get();
    if (!normal && !watchAd) return;
    const auto* settings = Game::GameSettings::NullableInstance();
    // Without a settings instance this is false, so the normal image shows; with both images
    // present exactly one ends up active.
    const bool showWatchAd = settings && settings->ShowWatchAdIcon();
    if (watchAd) watchAd->GetGameObject().SetActive(showWatchAd);
    if (normal) normal->GetGameObject().SetActive(!showWatchAd);
}

void RewardedVideoIconSelector::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_normalImage);
    remap.Remap(_watchAdImage);
}

}  // namespace Wendax::UI
