#pragma once
// Add-ons that make a button a rewarded-video offer or a purchase for currency.
#include <functional>
#include <optional>
#include <string>

#include "framework/ComponentModule.h"
#include "framework/records/ICurrency.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsImpressionResult.h"
#include "ui/kit/UITextValue.h"
#include "ui/kit/WenButton.h"
#include "ui/kit/WenButtonModule.h"

namespace Wendax::UI {

/// Keeps its button interactable only while the ads facade has a video for the placement,
/// checking every 0.5 s of real time while enabled and not showing one; a click shows the video
/// and raises the completion events. A facade answer that arrives after the module was
/// destroyed does nothing. Main thread.
class RewardedVideoButtonModule : public ComponentModule<WenButton> {
public:
    static constexpr float StatusUpdaterInterval = 0.5f;

    RewardedVideoButtonModule() = default;
    RewardedVideoButtonModule(const RewardedVideoButtonModule& other);

    WenButton* Button() const { return MainComponent(); }
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    const std::string& AdsPlacement() const { return _adsPlacement; }
    /// A new placement restarts a running poll, which checks it at once.
    void SetAdsPlacement(std::string placement);

    Platform::Event<RewardedVideoButtonModule&>& AdsImpressionStarting() { return _adsImpressionStarting; }
    Platform::Event<RewardedVideoButtonModule&, const IAdsImpressionResult&>& AdImpressionCompleted() {
        return _adImpressionCompleted;
    }
    Platform::Event<RewardedVideoButtonModule&, bool>& AdImpressionComplete() { return _adImpressionComplete; }

    void RestartAdsStatusUpdater();
    /// Only while alive, active in the hierarchy and not already polling; the first check runs at once.
    void StartAdsStatusUpdater();
    void StopAdsStatusUpdater();
    virtual void UpdateView();

    void SetViews(Platform::GameObject* loading, Platform::GameObject* ready) {
        _adsLoadingView = loading;
        _adsReadyView = ready;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClicked();
    virtual void OnAdsImpressionStarting();
    virtual void OnAdImpressionComplete(const IAdsImpressionResult& result);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardedVideoButtonModule>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_adsLoadingView);
        remap.Remap(_adsReadyView);
    }

private:
    void Check();

    Platform::ObjectRef<Platform::GameObject> _adsLoadingView;
    Platform::ObjectRef<Platform::GameObject> _adsReadyView;
    bool _isAdsAvailable = false;
    std::string _adsPlacement;
    std::optional<Platform::RoutineHandle> _adsStatusUpdaterRoutine;
    Platform::Subscription _click;
    Platform::Event<RewardedVideoButtonModule&> _adsImpressionStarting;
    Platform::Event<RewardedVideoButtonModule&, const IAdsImpressionResult&> _adImpressionCompleted;
    Platform::Event<RewardedVideoButtonModule&, bool> _adImpressionComplete;
};

class RewardedVideoWenButtonModule : public RewardedVideoButtonModule {
protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardedVideoWenButtonModule>(*this); }
};

/// A click buys at a cost of one currency from the framework save.
class CurrencyButtonModule : public WenButtonModule {
public:
    /// Where a missing icon sprite comes from: the HUD's currency definition of an index. The HUD
    /// sits above the kit and installs it.
    static void SetCurrencyLookup(std::function<const ICurrency*(int)> lookup);

    CurrencyButtonModule() = default;
    CurrencyButtonModule(const CurrencyButtonModule& other);

    /// An empty placement keeps the one set before.
    void Init(int currencyIdx, int cost, const std::string& placement);
    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    Platform::Event<>& SuccessPurchase() { return _successPurchase; }
    /// With the amount missing.
    Platform::Event<int>& NotEnough() { return _notEnough; }

    void SetParts(Platform::Image* icon, UIIntTextValue* costValue, Platform::Text* costText) {
        _icon = icon;
        _costFormattedValue = costValue;
        _costText = costText;
    }
    void SetIsAutoCharge(bool value) { _isAutoCharge = value; }
    void SetIsOneTimePurchase(bool value) { _isOneTimePurchase = value; }

protected:
    void OnEnable() override;
    void OnDisable() override { _click = {}; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyButtonModule>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnClick();

    bool _isAutoCharge = true;
    bool _isOneTimePurchase = true;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<UIIntTextValue> _costFormattedValue;
    Platform::ObjectRef<Platform::Text> _costText;
    std::string _placement;
    Platform::Event<> _successPurchase;
    Platform::Event<int> _notEnough;
    int _boundCurrency = 0;
    int _cost = 0;
    bool _bought = false;
    Platform::Subscription _click;
};

class CurrencyWenButtonModule : public WenButtonModule {
protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyWenButtonModule>(*this); }
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RewardedVideoButtonModule, "Wendax.UI.RewardedVideoButtonModule")
PLATFORM_TYPE_NAME(Wendax::UI::CurrencyButtonModule, "Wendax.UI.CurrencyButtonModule")
