/*
 * Fades the shade by tweening one float on a material that the image shares with no one else. Show
 * and Hide first make sure of that material, then build a sequence of delay, fade, delay and
 * callback. The sequence shares ownership of the material but looks the image up at each use,
 * since the image may be gone by then.
 */
#include "ui/screens/UIShadow.h"

#include "platform/tween/Tweens.h"

namespace Wendax {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Without an image there is nothing to fade, but the sequence keeps its timing.
void AppendFade(Platform::Tweening::Sequence& sequence, const std::shared_ptr<Platform::Material>& material, float to,
                float duration, Ease ease) {
    if (!material) {
        sequence.AppendInterval(duration);
        return;
    }
    // The accessors hold the material itself, so a fade under way stays valid even if _material is
    // replaced.
    sequence.Append(Tweens::To<float>([material] { return material->GetFloat(UIShadow::Fade); },
                                      [material](float value) { material->SetFloat(UIShadow::Fade, value); }, to,
                                      duration)
                        .SetEase(ease));
}

}  // namespace

Platform::Material* UIShadow::OwnMaterial() {
    auto* image = _shadow.Get();
    if (!image) return nullptr;
    // A copy is made only when the image does not already carry ours: on the first call, or after
    // another image or material was set.
    if (image->GetMaterial() != _material) {
        _material = std::make_shared<Platform::Material>(*image->GetMaterial());
        image->SetMaterial(_material);
    }
    return _material.get();
}

float UIShadow::FadeValue() const { return _material && _shadow ? _material->GetFloat(Fade) : 0.0f; }

void UIShadow::SetFade(float value) const {
    if (_material) _material->SetFloat(Fade, value);
}

void UIShadow::Show(std::function<void()> callback, float preDelay, float postDelay) {
    OwnMaterial();
    auto material = _material;
    auto image = _shadow;
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(preDelay);
    // Clearing waits until preDelay has passed, so the shade keeps its look during the delay.
    sequence.AppendCallback([material, image] {
        if (material) material->SetFloat(Fade, 0.0f);
        if (auto* shade = image.Get()) shade->SetEnabled(true);
    });
    AppendFade(sequence, material, 1.0f, _fadeDuration, Ease::OutSine);
    sequence.AppendInterval(postDelay);
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetUpdate(true).SetTarget(this);
}

// With delays of 0.1 and 0.2 s the callback comes after 0.1 + 0.55 + 0.2 = 0.85 s.
void UIShadow::Hide(std::function<void()> callback, float preDelay, float postDelay) {
    OwnMaterial();
    SetFade(1.0f);
    if (auto* shade = _shadow.Get()) shade->SetEnabled(true);
    auto material = _material;
    auto image = _shadow;
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(preDelay);
    AppendFade(sequence, material, 0.0f, HideDuration, Ease::InSine);
    sequence.AppendInterval(postDelay);
    sequence.AppendCallback([image, callback = std::move(callback)] {
        // Disabling comes before the callback, so a callback that enables the image again is not
        // undone here.
        if (auto* shade = image.Get()) shade->SetEnabled(false);
        if (callback) callback();
    });
    sequence.SetUpdate(true).SetTarget(this);
}

void UIShadow::Enable(bool enable) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(enable ? 1.0f : 0.0f);
}

void UIShadow::OnDestroy() {
    // A sequence outliving the shade would call back into a freed component.
    Tweens::Kill(this);
}

}  // namespace Wendax
