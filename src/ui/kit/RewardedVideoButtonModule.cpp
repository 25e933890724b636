/*
 * Two add-ons that decide what a click on their button does. The video one polls the ads service
 * and caches the answer, which drives the button and both views; a click stops the poll, shows the
 * video, and the result callback starts the poll again before raising the completion events. The
 * currency one is given its price by Init, and a click compares that with the saved balance, then
 * raises either the purchase or the shortage event.
 */
#include "ui/kit/RewardedVideoButtonModule.h"

#include "framework/records/WenGameSaveData.h"
#include "platform/runtime/FrameLoop.h"
#include "services/ads/AdsService.h"

namespace Wendax::UI {

// A copy takes only the setup. Availability, the poll, the click subscription and the events start
// fresh, as they belong to the one instance.
RewardedVideoButtonModule::RewardedVideoButtonModule(const RewardedVideoButtonModule& other)
    : ComponentModule(other), _adsLoadingView(other._adsLoadingView), _adsReadyView(other._adsReadyView),
      _adsPlacement(other._adsPlacement) {}

void RewardedVideoButtonModule::SetAdsPlacement(std::string placement) {
    if (placement == _adsPlacement) return;
    _adsPlacement = std::move(placement);
    RestartAdsStatusUpdater();
}

void RewardedVideoButtonModule::OnEnable() {
    ComponentModule::OnEnable();
    if (auto* button = Button()) _click = button->OnClick().Subscribe([this] { OnButtonClicked(); });
    StartAdsStatusUpdater();
    // The first check refreshes the views only on a change, so this call is what shows the state
    // when the answer is still the same as before.
    UpdateView();
}

void RewardedVideoButtonModule::OnDisable() {
    _click = {};
    StopAdsStatusUpdater();
}

void RewardedVideoButtonModule::Check() {
    const bool old = _isAdsAvailable;
    IAdsService* ads = AdsService::Instance();
    // Without an ads service the video counts as unavailable.
    _isAdsAvailable = ads && ads->IsRewardedVideoAvailable(_adsPlacement);
    if (_isAdsAvailable != old) UpdateView();
}

void RewardedVideoButtonModule::StartAdsStatusUpdater() {
    // The stored handle marks a running poll until StopAdsStatusUpdater resets it, so repeated
    // calls never start a second one.
    if (IsDestroyPending() || _adsStatusUpdaterRoutine || !GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled())
        return;
    Check();
    auto& loop = Platform::FrameLoop::Instance();
    double next = loop.RealtimeSinceStartup() + StatusUpdaterInterval;
    _adsStatusUpdaterRoutine = StartRoutine([this, next]() mutable {
        auto& frames = Platform::FrameLoop::Instance();
        if (frames.RealtimeSinceStartup() < next) return true;
        Check();
        // Counted from this check, not from the missed deadline: a check due at 10.5 s that runs
        // at 10.7 s puts the next at 11.2 s, so a long frame causes no burst of checks.
        next = frames.RealtimeSinceStartup() + StatusUpdaterInterval;
        return true;
    });
}

void RewardedVideoButtonModule::StopAdsStatusUpdater() {
    if (_adsStatusUpdaterRoutine) StopRoutine(*_adsStatusUpdaterRoutine);
    _adsStatusUpdaterRoutine.reset();
}

void RewardedVideoButtonModule::RestartAdsStatusUpdater() {
    // With no poll running, a changed placement is just stored; the next start checks it.
    if (!_adsStatusUpdaterRoutine) return;
    StopAdsStatusUpdater();
    StartAdsStatusUpdater();
}

void RewardedVideoButtonModule::UpdateView() {
    if (auto* button = Button()) button->SetInteractable(_isAdsAvailable);
    if (auto* ready = _adsReadyView.Get()) ready->SetActive(_isAdsAvailable);
    if (auto* loading = _adsLoadingView.Get()) loading->SetActive(!_isAdsAvailable);
}

void RewardedVideoButtonModule::OnButtonClicked() {
    if (!_isAdsAvailable) return;
    // Clears the handle too, without which the start in the callback below would return early.
    StopAdsStatusUpdater();
    OnAdsImpressionStarting();
    IAdsService* ads = AdsService::Instance();
    if (!ads) return;
    Platform::ObjectRef<RewardedVideoButtonModule> self(this);
    ads->ShowRewardedVideo(_adsPlacement, [self](AdsImpressionResultPtr result) {
        // The screen may have closed while the video played.
        auto* module = self.Get();
        if (!module || !result) return;
        // Runs before the events, so on an enabled module their listeners already read a fresh
        // availability. On a disabled one it does nothing, and OnEnable starts the poll later.
        module->StartAdsStatusUpdater();
        module->OnAdImpressionComplete(*result);
    });
}

void RewardedVideoButtonModule::OnAdsImpressionStarting() { _adsImpressionStarting.Raise(*this); }

void RewardedVideoButtonModule::OnAdImpressionComplete(const IAdsImpressionResult& result) {
    // Both events are raised for an unwatched video as well; a listener that grants a reward must
    // look at the result or the flag.
    _adImpressionCompleted.Raise(*this, result);
    _adImpressionComplete.Raise(*this, result.IsWatched());
}

namespace {
std::function<const ICurrency*(int)>& CurrencyLookup() {
    // One lookup shared by all currency buttons. As a function-local static it is built on first
    // use, whatever the order in which other globals are initialised.
    static std::function<const ICurrency*(int)> lookup;
    return lookup;
}
}  // namespace

void CurrencyButtonModule::SetCurrencyLookup(std::function<const ICurrency*(int)> lookup) {
    CurrencyLookup() = std::move(lookup);
}

// Price, currency index and the bought flag are not copied, so a copy needs its own Init.
CurrencyButtonModule::CurrencyButtonModule(const CurrencyButtonModule& other)
    : WenButtonModule(other), _isAutoCharge(other._isAutoCharge), _isOneTimePurchase(other._isOneTimePurchase),
      _icon(other._icon), _costFormattedValue(other._costFormattedValue), _costText(other._costText),
      _placement(other._placement) {}

void CurrencyButtonModule::RemapReferences(const Platform::ObjectRemap& remap) {
    WenButtonModule::RemapReferences(remap);
    remap.Remap(_icon);
    remap.Remap(_costFormattedValue);
    remap.Remap(_costText);
}

void CurrencyButtonModule::Init(int currencyIdx, int cost, const std::string& placement) {
    _cost = cost;
    _boundCurrency = currencyIdx;
    // A new Init opens a one-time purchase again.
    _bought = false;
    if (!placement.empty()) _placement = placement;
    // A sprite already set on the icon wins over the currency's own.
    if (auto* icon = _icon.Get(); icon && !icon->GetSprite() && CurrencyLookup())
        if (const ICurrency* currency = CurrencyLookup()(currencyIdx)) icon->SetSprite(currency->Icon());
    // The plain text gets the cost only when there is no formatted value.
    if (auto* value = _costFormattedValue.Get())
        value->SetValue(cost);
    else if (auto* text = _costText.Get())
        text->SetText(std::to_string(cost));
}

void CurrencyButtonModule::OnEnable() {
    WenButtonModule::OnEnable();
    if (auto* button = Button()) _click = button->OnClick().Subscribe([this] { OnClick(); });
}

void CurrencyButtonModule::OnClick() {
    if (_isOneTimePurchase && _bought) return;
    WenGameSaveData* save = WenGameSaveData::Instance();
    // Without a save the balance is 0, so any positive cost is refused.
    const int amount = save ? save->GetCurrency(_boundCurrency) : 0;
    if (amount < _cost) {
        // Reports the shortfall: a cost of 100 with 30 saved raises 70.
        _notEnough.Raise(_cost - amount);
        return;
    }
    // Charged before the event, so its listeners see the reduced balance. With auto charge off the
    // balance is left as it is.
    if (_isAutoCharge && save) save->SetCurrency(_boundCurrency, amount - _cost, _placement);
    // Set before raising, so a listener that calls Init for the next offer keeps the flag cleared.
    _bought = true;
    _successPurchase.Raise();
}

}  // namespace Wendax::UI
