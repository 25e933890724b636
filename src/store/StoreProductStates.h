#pragma once
// The state components of a store product card: each offers the product's current price (free, a
// rewarded video, an in-game currency) or, while the product is locked, a countdown to the end of
// the lock. One is shown at a time; switching shrinks the old one and grows the new one.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Currency.h"
#include "state/IAPStoreSettings.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"

namespace Game {

enum class StoreScreenIAPProductStateType : std::int32_t {
    None = 0,
    Free = 1,
    Rewarded = 2,
    Ingame = 3,
    /// The current price is a real-money one: no component answers it, the card shows its contents only.
    IAP = 4,
    Locked = 5,
};

namespace StoreStateTweens {

/// The transform's scale to `scale` over `duration` on unscaled time, with `id` as tween id.
Platform::Tweening::Tween ScaleTo(Platform::GameObject& target, float scale, float duration, Platform::Tweening::Ease ease,
                                  const void* id);
/// Grows the part (activated first) or shrinks it and deactivates it at the end; the tween.
Platform::Tweening::Tween Show(Platform::GameObject& part, bool show, float duration, const void* id);
/// At once: scale 1 and active, or scale 0 and inactive.
void ShowImmediate(Platform::GameObject* part, bool show);

}  // namespace StoreStateTweens

class StoreScreenIAPProductState : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    StoreScreenIAPProductState() = default;
    StoreScreenIAPProductState(const StoreScreenIAPProductState& other) : Component(other), _stateType(other._stateType) {}

    /// The analytics placement of a purchase made in this state.
    virtual std::string Placement() const = 0;
    /// Keeps the settings and the placement.
    virtual void Initialize(const IAPStoreProductSettings& settings, const std::string& placement, const std::string& rewardedPlacement);
    virtual void SetActiveImmediate(bool active) = 0;
    /// Animated; `callback` runs when the main part's animation ends.
    virtual void SetActive(bool active, std::function<void()> callback) = 0;

    void KillTweens();
    void RaisePurchaseCompletedEvent() { _purchaseCompleted.Raise(*this); }

    StoreScreenIAPProductStateType StateType() const { return _stateType; }
    Platform::Event<StoreScreenIAPProductState&>& PurchaseStarted() { return _purchaseStarted; }
    Platform::Event<StoreScreenIAPProductState&>& PurchaseCompleted() { return _purchaseCompleted; }
    const IAPStoreProductSettings& ProductSettings() const { return productSettings; }

    StoreScreenIAPProductStateType _stateType = StoreScreenIAPProductStateType::None;

protected:
    void OnDestroy() override { KillTweens(); }

    IAPStoreProductSettings productSettings;
    std::string productPlacement;
    Platform::Event<StoreScreenIAPProductState&> _purchaseStarted;
    Platform::Event<StoreScreenIAPProductState&> _purchaseCompleted;
};

/// The product for nothing: a click completes the purchase at once.
class StoreScreenIAPProductFreeState : public StoreScreenIAPProductState {
public:
    StoreScreenIAPProductFreeState() { _stateType = StoreScreenIAPProductStateType::Free; }
    StoreScreenIAPProductFreeState(const StoreScreenIAPProductFreeState& other)
        : StoreScreenIAPProductState(other), _freeTransform(other._freeTransform), _button(other._button),
          _notificationBadge(other._notificationBadge) {}

    std::string Placement() const override { return "free_store"; }
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;

    Platform::ObjectRef<Platform::RectTransform> _freeTransform;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::RectTransform> _notificationBadge;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductFreeState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Listen(bool active);
    Platform::Subscription _click;
};

/// The product for a rewarded video (or tickets), through two complex buttons.
class StoreScreenIAPProductRewardedState : public StoreScreenIAPProductState {
public:
    StoreScreenIAPProductRewardedState() { _stateType = StoreScreenIAPProductStateType::Rewarded; }
    StoreScreenIAPProductRewardedState(const StoreScreenIAPProductRewardedState& other)
        : StoreScreenIAPProductState(other), _smallButton(other._smallButton), _button(other._button),
          _notificationBadge(other._notificationBadge) {}

    std::string Placement() const override { return productPlacement + "_store_rewarded"; }
    /// Both buttons take `rewardedPlacement` as their ads and tickets placement, without analytics of their own.
    void Initialize(const IAPStoreProductSettings& settings, const std::string& placement, const std::string& rewardedPlacement) override;
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;

    Platform::ObjectRef<Wendax::UI::ComplexButton> _smallButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _button;
    Platform::ObjectRef<Platform::RectTransform> _notificationBadge;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductRewardedState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void SetInteractable(bool active);
    bool _active = false;
    std::vector<Platform::Subscription> _uses;
};

/// The product for an in-game currency: the chain's first currency price.
class StoreScreenIAPProductIngameCurrencyState : public StoreScreenIAPProductState {
public:
    StoreScreenIAPProductIngameCurrencyState() { _stateType = StoreScreenIAPProductStateType::Ingame; }
    StoreScreenIAPProductIngameCurrencyState(const StoreScreenIAPProductIngameCurrencyState& other)
        : StoreScreenIAPProductState(other), _priceTransform(other._priceTransform), _priceIcon(other._priceIcon),
          _priceAmount(other._priceAmount), _button(other._button), _smallButton(other._smallButton) {}

    std::string Placement() const override { return productPlacement + "_store"; }
    void Initialize(const IAPStoreProductSettings& settings, const std::string& placement, const std::string& rewardedPlacement) override;
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;
    /// Pays through IngamePurchasesHelper (too little: the store on that currency); no currency: nothing.
    void Purchase();
    Currency PriceCurrency() const { return _priceCurrency; }

    Platform::ObjectRef<Platform::RectTransform> _priceTransform;
    Platform::ObjectRef<Platform::Image> _priceIcon;
    Platform::ObjectRef<Platform::Text> _priceAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Wendax::UI::WenButton> _smallButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductIngameCurrencyState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Listen(bool active);
    IAPStoreLimitedProductPrice _price;
    Currency _priceCurrency = Currency::None;
    std::vector<Platform::Subscription> _clicks;
};

/// The countdown to the end of the product's lock; a click shows the waiting hint.
class StoreScreenIAPProductLockedState : public StoreScreenIAPProductState {
public:
    static constexpr const char* WaitingHintKey = "waiting_hint_key";

    StoreScreenIAPProductLockedState() { _stateType = StoreScreenIAPProductStateType::Locked; }
    StoreScreenIAPProductLockedState(const StoreScreenIAPProductLockedState& other)
        : StoreScreenIAPProductState(other), _lockTimer(other._lockTimer), _button(other._button) {}

    std::string Placement() const override { return productPlacement + "_store_locked"; }
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;
    Platform::Text* LockTimer() const { return _lockTimer.Get(); }
    /// The timer's text for the time left: one second is added; "mm:ss" below an hour, else
    /// "hh:mm:ss" with the whole hours (a lock of more than a day shows all its hours).
    static std::string FormatTimer(Platform::TimeSpan remaining);
    bool IsTimerRunning() const { return _timerRunning; }

    Platform::ObjectRef<Platform::Text> _lockTimer;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductLockedState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;
    void ListenHint(Wendax::UI::WenButton* button, bool active);
    void ShowHint();

private:
    void StartTimer();
    void StopTimer();
    void RefreshTimer();
    bool _timerRunning = false;
    std::vector<Platform::Subscription> _clicks;
};

/// The lock of an energy product: the timer sits on the button of the price that follows the lock.
class StoreScreenIAPProductEnergyLockedState final : public StoreScreenIAPProductLockedState {
public:
    StoreScreenIAPProductEnergyLockedState() = default;
    StoreScreenIAPProductEnergyLockedState(const StoreScreenIAPProductEnergyLockedState& other)
        : StoreScreenIAPProductLockedState(other), _rewardedButton(other._rewardedButton), _currencyButton(other._currencyButton),
          _rewardedButtonTop(other._rewardedButtonTop), _currencyButtonTop(other._currencyButtonTop) {}

    void Initialize(const IAPStoreProductSettings& settings, const std::string& placement, const std::string& rewardedPlacement) override;
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _rewardedButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _currencyButton;
    Platform::ObjectRef<Platform::RectTransform> _rewardedButtonTop;
    Platform::ObjectRef<Platform::RectTransform> _currencyButtonTop;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductEnergyLockedState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void PlaceTimer(bool active);
    bool _isRewardedVideoPrice = false;
    bool _isCurrencyPrice = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductState, "Game.StoreScreenIAPProductState")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductFreeState, "Game.StoreScreenIAPProductFreeState")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductRewardedState, "Game.StoreScreenIAPProductRewardedState")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductIngameCurrencyState, "Game.StoreScreenIAPProductIngameCurrencyState")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductLockedState, "Game.StoreScreenIAPProductLockedState")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductEnergyLockedState, "Game.StoreScreenIAPProductEnergyLockedState")
