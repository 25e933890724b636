#pragma once
// The game's small button pieces:
//   PulsingButton             a button that pulses while shown
//   ButtonWithCounter         a counter badge on a button
//   UniformScalableButton     a button whose content shrinks while pressed
//   SupportButtonModule       opens the publisher's support page
//   RewardedVideoIconSelector a watch-an-ad icon or a plain one
// Main thread.
#include <memory>

#include "framework/ComponentModule.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// Show restarts the pulse of its content from scale 1 (this component as tween id).
class PulsingButton : public Platform::Component {
public:
    PulsingButton() = default;
    PulsingButton(const PulsingButton&) = default;

    WenButton* Button() const { return _button.Get(); }
    void SetParts(WenButton* button, Platform::RectTransform* content) {
        _button = button;
        _content = content;
    }
    void Show();
    void Hide();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PulsingButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    Platform::ObjectRef<WenButton> _button;
    Platform::ObjectRef<Platform::RectTransform> _content;
};

/// An equal value changes nothing, so the editor's text stays until the first different one.
class ButtonWithCounter : public ComponentModule<WenButton> {
public:
    ButtonWithCounter() = default;
    ButtonWithCounter(const ButtonWithCounter& other) : ComponentModule(other), _counter(other._counter) {}

    int Value() const { return _value; }
    void SetCounter(int value);
    void SetCounterText(Platform::Text* text) { _counter = text; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonWithCounter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_counter); }

private:
    Platform::ObjectRef<Platform::Text> _counter;
    int _value = 0;
};

/// While interactable, a press scales the content to the press scale and a release back to 1
/// (unscaled time); when not interactable the press does not even reach the button.
class UniformScalableButton : public WenButton {
public:
    UniformScalableButton() = default;
    UniformScalableButton(const UniformScalableButton& other)
        : WenButton(other), _pressScale(other._pressScale), _pressDuration(other._pressDuration),
          _contentTransform(other._contentTransform) {}

    Platform::GameObject* ContentTransform() const { return _contentTransform.Get(); }
    /// The object whose transform scales; its own when unset.
    void SetContentTransform(Platform::GameObject* content) { _contentTransform = content; }
    void SetPress(float scale, float duration) {
        _pressScale = scale;
        _pressDuration = duration;
    }
    void Reset() override;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UniformScalableButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale);

    float _pressScale = 0.9f;
    float _pressDuration = 0.1f;
    // Held by its object: a transform is no scene object of its own.
    Platform::ObjectRef<Platform::GameObject> _contentTransform;
    Platform::Tweening::Tween _tween;
};

/// A click opens the support page (with no extra text) while enabled.
class SupportButtonModule : public ComponentModule<WenButton> {
public:
    SupportButtonModule() = default;
    SupportButtonModule(const SupportButtonModule& other) : ComponentModule(other) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SupportButtonModule>(*this); }
    void OnEnable() override;
    void OnDisable() override { _click.Reset(); }

private:
    Platform::Subscription _click;
};

/// On enabling shows the watch-an-ad image when the settings ask for it, else the normal one;
/// a missing image is skipped.
class RewardedVideoIconSelector : public Platform::Component {
public:
    RewardedVideoIconSelector() = default;
    RewardedVideoIconSelector(const RewardedVideoIconSelector&) = default;

    void SetImages(Platform::Image* normal, Platform::Image* watchAd) {
        _normalImage = normal;
        _watchAdImage = watchAd;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardedVideoIconSelector>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;

private:
    Platform::ObjectRef<Platform::Image> _normalImage, _watchAdImage;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::PulsingButton, "Wendax.UI.PulsingButton")
PLATFORM_TYPE_NAME(Wendax::UI::ButtonWithCounter, "Wendax.UI.ButtonWithCounter")
PLATFORM_TYPE_NAME(Wendax::UI::UniformScalableButton, "Wendax.UI.UniformScalableButton")
PLATFORM_TYPE_NAME(Wendax::UI::SupportButtonModule, "Wendax.UI.SupportButtonModule")
PLATFORM_TYPE_NAME(Wendax::UI::RewardedVideoIconSelector, "Wendax.UI.RewardedVideoIconSelector")
