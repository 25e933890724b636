#pragma once
// The result screen's stage that pays a level's currency: the before and after photos and the
// stars, the level's quality stars added to the stars balance, the keys bar, the recycling
// materials collected during the level, and the level's bucks paid either as they are by the claim
// button or multiplied through the extra button (a rewarded video or a ticket).
//   CollectedResourceItem              one row of a collected material
//   ResultScreenCollectedResources     the panel of those rows
//   ResultScreenCurrentRewardAdsCounter  "{used}/{limit}" of the multiplying videos
//   ResultScreenCurrencyReward         the stage
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/KeysProgressController.h"
#include "screens/ResultScreenStageBase.h"
#include "state/Currency.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/StarsProgress.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Main thread.
class CollectedResourceItem final : public Platform::Component {
public:
    CollectedResourceItem() = default;
    CollectedResourceItem(const CollectedResourceItem&) = default;
    void Initialize(std::shared_ptr<const Platform::Sprite> icon, std::int32_t count);

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _count;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CollectedResourceItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_icon);
        remap.Remap(_count);
    }
};

/// Main thread.
class ResultScreenCollectedResources final : public Platform::Component {
public:
    /// Shows a row: (row transform, duration, delay).
    using AnimationMethod = std::function<void(Platform::Transform&, float, float)>;

    ResultScreenCollectedResources() = default;
    /// A copy takes the template, not the rows.
    ResultScreenCollectedResources(const ResultScreenCollectedResources& other)
        : Component(other), _collectedResourceItem(other._collectedResourceItem) {}

    /// One row per recycling material of the map, in its order, that has a pile picture for its
    /// count; the panel hides when no row was made. Nothing for no map.
    void Initialize(const std::map<Currency, std::int32_t>* resources);
    /// While the panel shows: for each row `delay` += 0.1 and `method` shows it at that delay.
    void Animate(float& delay, float duration, const AnimationMethod& method);
    static bool IsRecyclingResource(Currency currency);
    const std::vector<Platform::ObjectRef<CollectedResourceItem>>& Items() const { return _items; }

    Platform::ObjectRef<CollectedResourceItem> _collectedResourceItem;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenCollectedResources>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_collectedResourceItem); }

private:
    std::vector<Platform::ObjectRef<CollectedResourceItem>> _items;
};

/// Main thread.
class ResultScreenCurrentRewardAdsCounter final : public Platform::Component {
public:
    ResultScreenCurrentRewardAdsCounter() = default;
    ResultScreenCurrentRewardAdsCounter(const ResultScreenCurrentRewardAdsCounter& other)
        : Component(other), _counter(other._counter), _buttonContainer(other._buttonContainer) {}
    /// "{0}/{1}": the save's available multiplying videos and the settings' limit.
    void UpdateCounter();

    Platform::ObjectRef<Platform::Text> _counter;
    Platform::ObjectRef<Wendax::UI::ButtonContainerBase> _buttonContainer;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenCurrentRewardAdsCounter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_counter);
        remap.Remap(_buttonContainer);
    }
    void Awake() override { UpdateCounter(); }
    void Start() override;

private:
    Platform::Subscription _used;
};

/// Runs when the input carries a currency reward. Interactable from the end of the extra
/// button's scale-in until a payment or Hide. Main thread.
class ResultScreenCurrencyReward final : public ResultScreenStageBase {
public:
    static constexpr const char* Placement = "result_reward";
    static constexpr const char* DoubleRewardPlacement = "double_result_reward";
    static constexpr const char* AdsPlacement = "ad_rewarded_result_double";
    /// Game seconds between a payment and the stage's hide.
    static constexpr float HideDelay = 1.5f;

    ResultScreenCurrencyReward();
    ~ResultScreenCurrencyReward() override;

    /// The multiplied amount: multiplier x base in single precision, to the nearest integer,
    /// halves to even.
    static std::int32_t MultipliedAmount(std::int32_t base, float multiplier);

    ResultScreenStageType StageType() const override { return ResultScreenStageType::CurrencyRewards; }
    /// Shows the keys bar's old state, then adds the quality stars; fills icons, amounts and the
    /// materials panel; hides the stage.
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    /// Caption at d + 0.1 (confetti when it is in), photo pieces 0.05 apart, stars and their rise
    /// at the rewound d + 0.4, keys bar, material rows 0.1 apart, base panel + 0.1, extra button
    /// + 0.1 (live once in), claim button 2 s after it.
    void Show(float delay) override;
    /// Once: not interactable, the pre-complete callback, tweens killed; as the last stage it
    /// completes at once, otherwise it scales everything out and completes after the caption.
    void Hide() override;

    /// The claim button: pays the base amount and hides after 1.5 s of game time.
    void ClaimReward();
    /// The extra button's use: when it succeeded pays the multiplied amount (only) and hides after
    /// 1.5 s of game time; a failed use changes nothing.
    void GetDoubleRewardButton_OnUseCompleted(Wendax::UI::ComplexButton& button, Wendax::UI::ButtonContainerBase& container,
                                              bool succeed);
    void PlayFeedback();
    /// Opens the bonus information popup; no code calls it, a control of the stage's view may.
    void ShowInfoPopup();
    void PrepareElements();

    std::int32_t BaseAmount() const { return _baseAmount; }
    std::int32_t Multiplied() const { return _multipliedAmount; }

    Platform::ObjectRef<Platform::RectTransform> _caption;
    /// The level's stars bar.
    Platform::ObjectRef<Wendax::UI::StarsProgress> roomStarsProgress;
    Platform::ObjectRef<KeysProgressController> _keysProgressController;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _levelViewParts;
    Platform::ObjectRef<Platform::Image> _beforeLevelView, _afterLevelView;
    Platform::ObjectRef<Platform::RectTransform> _rewardCurrencyContainer;
    Platform::ObjectRef<Platform::Image> _rewardCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _rewardCurrencyAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _getRewardButton;
    Platform::ObjectRef<Platform::Image> _extraRewardAdsCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _extraRewardAdsCurrencyAmount;
    Platform::ObjectRef<Platform::Image> _extraRewardTicketsCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _extraRewardTicketsCurrencyAmount;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _getExtraRewardButton;
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;
    Platform::ObjectRef<ResultScreenCollectedResources> _resultScreenCollectedResources;

protected:
    void Awake() override;

private:
    /// Adds `amount` of the reward's currency with `placement`, flies it from `source` and hides
    /// after the delay.
    void Pay(std::int32_t amount, const char* placement, const Platform::Image* source);

    ResultScreenInput _parameters;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Currency _currency = Currency::Bucks;
    std::int32_t _baseAmount = 0;
    std::int32_t _multipliedAmount = 0;
    Platform::Subscription _claimClick, _extraUsed;
};

/// Calls `owner`'s claim handler at each click of `claim` and its use handler at each use of
/// `extra`, which gets the multiplying video's placements. Either button may be missing.
template <class Owner>
void BindPaymentButtons(Owner& owner, Wendax::UI::WenButton* claim, Wendax::UI::ComplexButton* extra, Platform::Subscription& claimClick,
                        Platform::Subscription& extraUsed, void (Owner::*onClaim)(),
                        void (Owner::*onUse)(Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool)) {
    Platform::ObjectRef<Owner> self(&owner);
    if (claim)
        claimClick = claim->OnClick().Subscribe([self, onClaim] {
            if (self) (self.Get()->*onClaim)();
        });
    if (!extra) return;
    extraUsed = extra->UseCompleted().Subscribe(
        [self, onUse](Wendax::UI::ComplexButton& button, Wendax::UI::ButtonContainerBase& container, bool succeed) {
            if (self) (self.Get()->*onUse)(button, container, succeed);
        });
    extra->Initialize({ResultScreenCurrencyReward::AdsPlacement, ResultScreenCurrencyReward::AdsPlacement}, true);
}

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CollectedResourceItem, "Game.CollectedResourceItem")
PLATFORM_TYPE_NAME(Game::ResultScreenCollectedResources, "Game.ResultScreenCollectedResources")
PLATFORM_TYPE_NAME(Game::ResultScreenCurrentRewardAdsCounter, "Game.ResultScreenCurrentRewardAdsCounter")
PLATFORM_TYPE_NAME(Game::ResultScreenCurrencyReward, "Game.ResultScreenCurrencyReward")
