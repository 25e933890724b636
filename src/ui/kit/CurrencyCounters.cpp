/*
 * Animates currency amounts and reward lines. In a reward line the setters store a value and
 * redraw through UpdateIcons and UpdateTexts, which leave the variant's own images and texts to
 * the virtual ShowIcon and ShowMultiplied. Show and Hide scale the holder first and the button
 * slightly later, guarded by one visibility flag. Each component tags its tweens with itself as
 * id, so a new animation or the component's destruction can kill what is still running.
 */
#include "ui/kit/CurrencyCounters.h"

#include <limits>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// Counter.

void ResourceCounterControl::SetValueTo(int value, float duration) {
    // Comes before the new value is written, since a count still running would overwrite it at its
    // next step.
    Tweens::Kill(this);
    auto* text = _value.Get();
    if (!text) return;
    // The bound is the smallest positive float, so zero and negative durations take this branch
    // and no positive one does.
    if (duration < std::numeric_limits<float>::denorm_min()) {
        text->SetValue(value);
        return;
    }
    Platform::ObjectRef<UIIntTextValue> handle(text);
    // Counts from what the text holds now, not from the previous target: a text at 60 that is sent
    // to 20 runs from 60 down to 20.
    Tweens::Virtual<int>(text->Value(), value, duration,
                         [handle](int step) {
                             if (auto* t = handle.Get()) t->SetValue(step);
                         })
        .SetEase(Ease::OutQuint)
        .SetUpdate(true)
        .SetId(this);
}

void ResourceCounterControl::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_icon);
    remap.Remap(_value);
    remap.Remap(_root);
}

void ResourceCounterControl::OnDestroy() { Tweens::Kill(this); }

// Reward lines.

CurrencyRewardLine::CurrencyRewardLine(const CurrencyRewardLine& other)
    : Component(other),
      _rootGroup(other._rootGroup),
      _rewardHolder(other._rewardHolder),
      _rewardText(other._rewardText),
      _rewardValueText(other._rewardValueText),
      _currencyDefinition(other._currencyDefinition),
      _currency(other._currency),
      _rewardMultiplier(other._rewardMultiplier),
      _reward(other._reward) {}

// The pointer is borrowed from the line's shared pointers, so don't keep it across a change of
// currency or definition.
const ICurrency* CurrencyRewardLine::Currency() const {
    if (_currency) return _currency.get();
    return _currencyDefinition.get();
}

// Passing null falls back to the definition's icon, or clears the sprites when there is no
// definition either.
void CurrencyRewardLine::SetCurrency(std::shared_ptr<const ICurrency> currency) {
    _currency = std::move(currency);
    UpdateIcons();
}

void CurrencyRewardLine::SetReward(int value) {
    _reward = value;
    UpdateTexts();
}

void CurrencyRewardLine::SetRewardMultiplier(int value) {
    _rewardMultiplier = value;
    UpdateTexts();
}

// Draws what was only stored so far, such as copied settings or a definition, whose setter does
// not redraw.
void CurrencyRewardLine::Start() {
    UpdateIcons();
    UpdateTexts();
}

void CurrencyRewardLine::UpdateIcons() {
    const ICurrency* currency = Currency();
    ShowIcon(currency ? currency->Icon() : nullptr);
}

void CurrencyRewardLine::UpdateTexts() {
    // A reward of 50 with multiplier 3 shows "50" here, then "X3" and "150" in the variant's
    // texts.
    SetText(_rewardValueText.Get(), std::to_string(_reward));
    // In 64 bits: a large reward times its multiplier must not wrap into a negative amount.
    ShowMultiplied("X" + std::to_string(_rewardMultiplier),
                   std::to_string(static_cast<long long>(_reward) * _rewardMultiplier));
}

void CurrencyRewardLine::SetIcon(Platform::Image* image, const std::shared_ptr<const Platform::Sprite>& icon) {
    if (!image) return;
    image->SetSprite(icon);
    image->SetImageType(Platform::ImageType::Simple);
    image->SetPreserveAspect(true);
}

void CurrencyRewardLine::SetText(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void CurrencyRewardLine::SetCustomText(Localization::LocalizedTextModule* text, const std::string& value) {
    if (text) text->SetCustomText(value, false);
}

void CurrencyRewardLine::Kill() { Tweens::Kill(this); }

// The flag flips when the animation starts, not when it ends, so a second Show during the first is
// ignored. As a line starts visible, Show has no effect until a Hide has run.
void CurrencyRewardLine::Show(bool animate, float duration, float delay) {
    if (_isVisible) return;
    _isVisible = true;
    // Also cancels a pending Hide, whose final callback would otherwise deactivate the object just
    // shown.
    Kill();
    GetGameObject().SetActive(true);
    Platform::Transform* holder = _rewardHolder ? &_rewardHolder.Get()->GetTransform() : nullptr;
    Platform::Transform* button = ButtonTransform();
    Platform::ObjectRef<CurrencyRewardLine> self(this);
    auto pulse = [self] {
        auto* line = self.Get();
        if (!line) return;
        // The bounce has no end of its own; the line's id is what lets Hide and OnDestroy stop it.
        if (auto* b = line->ButtonTransform()) TweenPresets::DOBounceInfinite(*b, 0.03f, 0.18f).SetId(line);
    };
    if (!animate) {
        // An animated Hide leaves the scales at zero or part of the way there, so they must be
        // restored even without animation.
        if (holder) holder->SetLocalScale(Platform::Vector3::one);
        if (button) button->SetLocalScale(Platform::Vector3::one);
        pulse();
        return;
    }
    if (holder) {
        holder->SetLocalScale(Platform::Vector3::zero);
        UITweens::LocalScaleTo(*holder, Platform::Vector3::one, duration)
            .SetDelay(delay)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    }
    if (button) {
        button->SetLocalScale(Platform::Vector3::zero);
        // With the default times the holder grows from 0 to 0.4 seconds and the button from 0.1 to
        // 0.5. The pulse waits for the button's completion because both animate that button.
        UITweens::LocalScaleTo(*button, Platform::Vector3::one, duration)
            .SetDelay(delay + ButtonLag)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete(pulse);
    } else {
        pulse();
    }
}

void CurrencyRewardLine::Hide(bool animate, float duration, float delay) {
    if (!_isVisible) return;
    _isVisible = false;
    // Ends the endless pulse and any unfinished Show, so that they don't compete with the
    // shrinking below.
    Kill();
    if (!animate) {
        GetGameObject().SetActive(false);
        return;
    }
    // No start scale is set, so a Show that was cut short shrinks back from the size it had
    // reached.
    if (auto* holder = _rewardHolder.Get())
        UITweens::LocalScaleTo(holder->GetTransform(), Platform::Vector3::zero, duration)
            .SetDelay(delay)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this);
    Platform::ObjectRef<Platform::GameObject> object(&GetGameObject());
    auto deactivate = [object] {
        if (auto* o = object.Get()) o->SetActive(false);
    };
    // The button finishes last, so its completion deactivates the object; doing it when the holder
    // ends would cut the button off.
    if (auto* button = ButtonTransform())
        UITweens::LocalScaleTo(*button, Platform::Vector3::zero, duration)
            .SetDelay(delay + ButtonLag)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete(deactivate);
    else
        Tweens::DelayedCall(delay + ButtonLag + duration, deactivate, true).SetId(this);
}

void CurrencyRewardLine::OnDestroy() { Kill(); }

void CurrencyRewardLine::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rootGroup);
    remap.Remap(_rewardHolder);
    remap.Remap(_rewardText);
    remap.Remap(_rewardValueText);
}

Platform::Transform* CurrencyRewardControl::ButtonTransform() const {
    auto* button = _button.Get();
    return button ? &button->GetTransform() : nullptr;
}

void CurrencyRewardControl::ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) {
    for (auto* image : {_rewardIcon1.Get(), _rewardIcon2.Get(), _rewardIcon2Outline.Get()}) SetIcon(image, icon);
}

void CurrencyRewardControl::ShowMultiplied(const std::string& multiplier, const std::string& multiplied) {
    SetText(_multiplierText.Get(), multiplier);
    SetCustomText(_multipliedRewardText.Get(), multiplied);
}

void CurrencyRewardControl::RemapReferences(const Platform::ObjectRemap& remap) {
    // The base's references are private to it, so an override that left out this call would leave
    // them unmapped.
    CurrencyRewardLine::RemapReferences(remap);
    remap.Remap(_button);
    remap.Remap(_rewardIcon1);
    remap.Remap(_rewardIcon2);
    remap.Remap(_rewardIcon2Outline);
    remap.Remap(_multiplierText);
    remap.Remap(_multipliedRewardText);
}

Platform::Transform* TicketCurrencyRewardControl::ButtonTransform() const {
    auto* button = _button.Get();
    return button ? &button->GetTransform() : nullptr;
}

void TicketCurrencyRewardControl::ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) {
    SetIcon(_rewardIcon.Get(), icon);
    // The two icons are written as a pair or not at all, and the outlines below are checked as a
    // pair of their own, so either pair may be absent.
    if (_rewardVBIcon && _rewardTBIcon) {
        SetIcon(_rewardVBIcon.Get(), icon);
        SetIcon(_rewardTBIcon.Get(), icon);
    }
    if (_rewardVBIconOutline && _rewardTBIconOutline) {
        SetIcon(_rewardVBIconOutline.Get(), icon);
        SetIcon(_rewardTBIconOutline.Get(), icon);
    }
}

void TicketCurrencyRewardControl::ShowMultiplied(const std::string& multiplier, const std::string& multiplied) {
    if (_multiplierVBText) {
        SetText(_multiplierVBText.Get(), multiplier);
        SetText(_multiplierTBText.Get(), multiplier);
    }
    SetCustomText(_multipliedVBRewardText.Get(), multiplied);
    SetCustomText(_multipliedTBRewardText.Get(), multiplied);
}

void TicketCurrencyRewardControl::RemapReferences(const Platform::ObjectRemap& remap) {
    CurrencyRewardLine::RemapReferences(remap);
    remap.Remap(_button);
    // The list holds pointers because Remap has to change the members themselves; a list of
    // references by value would remap copies.
    for (auto* ref : {&_rewardIcon, &_rewardVBIcon, &_rewardTBIcon, &_rewardVBIconOutline, &_rewardTBIconOutline}) remap.Remap(*ref);
    remap.Remap(_multiplierVBText);
    remap.Remap(_multiplierTBText);
    remap.Remap(_multipliedVBRewardText);
    remap.Remap(_multipliedTBRewardText);
}

}  // namespace Wendax::UI
