/*
 * Places a label over a world point and animates it rising, growing and fading out. Play stores
 * the point and sets the text, then places, resets and animates in that order. UpdatePosition
 * moves the effect's own rectangle while the tweens move the label inside it, so following the
 * camera and rising do not disturb each other. The sequence carries the effect as its id, through
 * which a replay or destruction kills it.
 */
#include "game/level/CurrencyFX.h"

#include <string>

#include "economy/Utils.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace Tw = Platform::Tweening;
namespace UITweens = Wendax::UI::UITweens;

// The world point and the camera stay out of the copy; they belong to one showing and are set anew
// for it.
CurrencyFX::CurrencyFX(const CurrencyFX& other)
    : Component(other), _value(other._value), _outlineColor(other._outlineColor), _animationDuration(other._animationDuration) {}

// Points a copy at its own label; _value would otherwise still name the template's.
void CurrencyFX::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_value); }

void CurrencyFX::Play(Platform::Vector3 position, std::int64_t value, std::function<void()> onComplete) {
    _position = position;
    if (auto* label = _value.Get()) label->SetText("+" + std::to_string(value) + "$");
    UpdatePosition();
    Prepare();
    Animate(std::move(onComplete));
}

void CurrencyFX::UpdatePosition() {
    auto* camera = _worldCamera.Get();
    if (!camera) camera = Platform::Camera::Main();
    auto* rect = GetComponent<Platform::RectTransform>();
    auto* parent = GetTransform().Parent();
    auto* parentRect = parent ? parent->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!camera || !rect || !parentRect) return;
    auto* canvas = GetComponentInParent<Platform::Canvas>(true);
    if (auto local = Utils::WorldSpaceToRectSpace(*camera, *parentRect, canvas ? canvas->WorldCamera() : nullptr, _position))
        rect->SetAnchoredPosition(*local);
}

// Undoes what a finished run leaves behind: the label at y 150, scale 1.5 and alpha 0. The kill
// comes first, or an old sequence would go on writing over the reset values.
void CurrencyFX::Prepare() {
    Tw::Tweens::Kill(this);
    auto* label = _value.Get();
    if (!label) return;
    if (auto* labelRect = label->GetComponent<Platform::RectTransform>()) labelRect->SetAnchoredPosition({0.0f, 0.0f});
    label->GetTransform().SetLocalScale(Platform::Vector3::one);
    label->SetColor(label->GetColor().WithAlpha(1.0f));
    for (auto* outline : label->GetComponents<Platform::Outline>()) outline->SetEffectColor(_outlineColor);
}

void CurrencyFX::Animate(std::function<void()> onComplete) {
    // Zero, negative and NaN durations become 0. With 0.5 the fade starts at 0.25 and lasts 0.25,
    // ending together with the rise.
    const float duration = _animationDuration > 0.0f ? _animationDuration : 0.0f;
    const float half = duration * 0.5f;
    auto sequence = Tw::Tweens::CreateSequence();
    if (auto* label = _value.Get()) {
        // Rise and growth over the whole time; the fade over its second half.
        if (auto* labelRect = label->GetComponent<Platform::RectTransform>())
            sequence.Insert(0.0f, UITweens::AnchoredPositionTo(*labelRect, {0.0f, RiseHeight}, duration).SetEase(Tw::Ease::OutCubic));
        sequence.Insert(0.0f, UITweens::LocalScaleTo(label->GetTransform(), Platform::Vector3::one * RiseScale, duration)
                          .SetEase(Tw::Ease::OutCubic));
        sequence.Insert(half, UITweens::AlphaTo(*label, 0.0f, half));
        // The outlines end on the label's colour at alpha 0, not their own, so Prepare has to
        // restore the whole _outlineColor and not just the alpha.
        const Platform::Color faded = label->GetColor().WithAlpha(0.0f);
        for (auto* outline : label->GetComponents<Platform::Outline>()) sequence.Insert(half, UITweens::ColorTo(*outline, faded, half));
    }
    // The whole length even without a label, so the effect still ends and returns to its pool.
    sequence.Insert(0.0f, Tw::Tweens::Virtual(0.0f, 1.0f, duration, [](float) {}));
    sequence.SetUpdate(true).SetId(this);
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void CurrencyFX::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
