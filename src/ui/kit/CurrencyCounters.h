#pragma once
// Amounts of a currency on screen: the pairing of a currency with its HUD counter, a counter that
// counts to a new value, and the reward line that shows a reward, its multiplied value and the
// button that earns it (the rewarded-video variant here; the ticket variant beside the complex
// button).
#include <functional>
#include <memory>

#include "framework/records/CurrencyDefinition.h"
#include "framework/records/ICurrency.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/Currency.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/kit/IWenUi.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/UITextValue.h"

namespace Wendax::UI {

/// A currency with the HUD counter that shows it (one entry of the HUD's list).
struct CurrencyDescriptor {
    Game::Currency currency = Game::Currency::Gems;
    Platform::ObjectRef<CurrencyControl> control;
};

/// An icon and an integer text that counts to new values. Main thread.
class ResourceCounterControl : public Platform::Component {
public:
    ResourceCounterControl() = default;
    ResourceCounterControl(const ResourceCounterControl&) = default;

    /// Stops its running count; a duration of 0 or less shows `value` at once, else counts to it
    /// (out-quint, unscaled time, this component as id).
    void SetValueTo(int value, float duration = 0);

    void SetParts(Platform::Image* icon, UIIntTextValue* value, Platform::RectTransform* root) {
        _icon = icon;
        _value = value;
        _root = root;
    }
    Platform::Image* Icon() const { return _icon.Get(); }
    Platform::RectTransform* Root() const { return _root.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResourceCounterControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<UIIntTextValue> _value;
    Platform::ObjectRef<Platform::RectTransform> _root;
};

/// What both reward lines share: the currency and its icons, the reward with its multiplier and
/// texts, and the show and hide animation of the holder and the button (which then pulses). The
/// line starts visible. Missing parts are skipped. Every tween carries the line as id. Main thread.
class CurrencyRewardLine : public Platform::Component, public IWenUi {
public:
    static constexpr float DefaultDuration = 0.4f;
    /// The button follows the holder by this much.
    static constexpr float ButtonLag = 0.1f;

    float alpha() const override { return _rootGroup ? _rootGroup->Alpha() : 0.0f; }
    void set_alpha(float value) override {
        if (auto* group = _rootGroup.Get()) group->SetAlpha(value);
    }
    Platform::Transform& transform() override { return GetTransform(); }

    /// The currency set here, else the definition's (null with neither).
    const ICurrency* Currency() const;
    void SetCurrency(std::shared_ptr<const ICurrency> currency);
    void SetCurrencyDefinition(std::shared_ptr<CurrencyDefinition> definition) { _currencyDefinition = std::move(definition); }
    int Reward() const { return _reward; }
    void SetReward(int value);
    int RewardMultiplier() const { return _rewardMultiplier; }
    void SetRewardMultiplier(int value);
    bool IsVisible() const { return _isVisible; }
    Platform::Text* RewardText() const { return _rewardText.Get(); }
    Platform::Text* RewardValueText() const { return _rewardValueText.Get(); }

    void Show(bool animate = true, float duration = DefaultDuration, float delay = 0);
    void Hide(bool animate = true, float duration = DefaultDuration, float delay = 0);

    void SetCommonParts(Platform::CanvasGroup* rootGroup, Platform::RectTransform* rewardHolder, Platform::Text* rewardText,
                        Platform::Text* rewardValueText) {
        _rootGroup = rootGroup;
        _rewardHolder = rewardHolder;
        _rewardText = rewardText;
        _rewardValueText = rewardValueText;
    }

protected:
    CurrencyRewardLine() = default;
    CurrencyRewardLine(const CurrencyRewardLine& other);
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    /// The button that scales in and out and pulses; null when unset.
    virtual Platform::Transform* ButtonTransform() const = 0;
    virtual void ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) = 0;
    /// "X{multiplier}" and reward × multiplier in the variant's own texts.
    virtual void ShowMultiplied(const std::string& multiplier, const std::string& multiplied) = 0;

    /// Shows the sprite in the image, drawn simple and preserving its aspect.
    static void SetIcon(Platform::Image* image, const std::shared_ptr<const Platform::Sprite>& icon);
    static void SetText(Platform::Text* text, const std::string& value);
    static void SetCustomText(Localization::LocalizedTextModule* text, const std::string& value);

    void UpdateIcons();
    void UpdateTexts();

private:
    void Kill();

    Platform::ObjectRef<Platform::CanvasGroup> _rootGroup;
    Platform::ObjectRef<Platform::RectTransform> _rewardHolder;
    Platform::ObjectRef<Platform::Text> _rewardText;
    Platform::ObjectRef<Platform::Text> _rewardValueText;
    std::shared_ptr<CurrencyDefinition> _currencyDefinition;
    std::shared_ptr<const ICurrency> _currency;
    int _rewardMultiplier = 3;
    int _reward = 0;
    bool _isVisible = true;
};

/// The reward line whose button offers a rewarded video.
class CurrencyRewardControl : public CurrencyRewardLine {
public:
    CurrencyRewardControl() = default;
    CurrencyRewardControl(const CurrencyRewardControl&) = default;

    RewardedVideoButtonModule* Button() const { return _button.Get(); }
    void SetParts(RewardedVideoButtonModule* button, Platform::Image* icon1, Platform::Image* icon2,
                  Platform::Image* icon2Outline, Platform::Text* multiplierText, Localization::LocalizedTextModule* multipliedRewardText) {
        _button = button;
        _rewardIcon1 = icon1;
        _rewardIcon2 = icon2;
        _rewardIcon2Outline = icon2Outline;
        _multiplierText = multiplierText;
        _multipliedRewardText = multipliedRewardText;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyRewardControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    Platform::Transform* ButtonTransform() const override;
    void ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) override;
    void ShowMultiplied(const std::string& multiplier, const std::string& multiplied) override;

private:
    Platform::ObjectRef<RewardedVideoButtonModule> _button;
    Platform::ObjectRef<Platform::Image> _rewardIcon1, _rewardIcon2, _rewardIcon2Outline;
    Platform::ObjectRef<Platform::Text> _multiplierText;
    Platform::ObjectRef<Localization::LocalizedTextModule> _multipliedRewardText;
};

/// The reward line whose button is a complex button (a video or a ticket); every icon and text is
/// optional, the video and ticket variants written only when both are set.
class TicketCurrencyRewardControl : public CurrencyRewardLine {
public:
    TicketCurrencyRewardControl() = default;
    TicketCurrencyRewardControl(const TicketCurrencyRewardControl&) = default;

    ComplexButton* Button() const { return _button.Get(); }
    void SetButton(ComplexButton* button) { _button = button; }
    void SetIcons(Platform::Image* icon, Platform::Image* vbIcon, Platform::Image* tbIcon, Platform::Image* vbOutline,
                  Platform::Image* tbOutline) {
        _rewardIcon = icon;
        _rewardVBIcon = vbIcon;
        _rewardTBIcon = tbIcon;
        _rewardVBIconOutline = vbOutline;
        _rewardTBIconOutline = tbOutline;
    }
    void SetMultiplierTexts(Platform::Text* vb, Platform::Text* tb, Localization::LocalizedTextModule* multipliedVB,
                            Localization::LocalizedTextModule* multipliedTB) {
        _multiplierVBText = vb;
        _multiplierTBText = tb;
        _multipliedVBRewardText = multipliedVB;
        _multipliedTBRewardText = multipliedTB;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TicketCurrencyRewardControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    Platform::Transform* ButtonTransform() const override;
    void ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) override;
    void ShowMultiplied(const std::string& multiplier, const std::string& multiplied) override;

private:
    Platform::ObjectRef<ComplexButton> _button;
    Platform::ObjectRef<Platform::Image> _rewardIcon, _rewardVBIcon, _rewardTBIcon, _rewardVBIconOutline, _rewardTBIconOutline;
    Platform::ObjectRef<Platform::Text> _multiplierVBText, _multiplierTBText;
    Platform::ObjectRef<Localization::LocalizedTextModule> _multipliedVBRewardText, _multipliedTBRewardText;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::TicketCurrencyRewardControl, "Wendax.UI.TicketCurrencyRewardControl")
PLATFORM_TYPE_NAME(Wendax::UI::ResourceCounterControl, "Wendax.UI.ResourceCounterControl")
PLATFORM_TYPE_NAME(Wendax::UI::CurrencyRewardLine, "Wendax.UI.CurrencyRewardLine")
PLATFORM_TYPE_NAME(Wendax::UI::CurrencyRewardControl, "Wendax.UI.CurrencyRewardControl")
