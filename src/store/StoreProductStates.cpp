/*
 * Drives the price and lock parts of a store product card: it shows and hides them, switches their
 * buttons and reports a purchase. Initialize has to come before activation, because the price, the
 * placement and the lock lookup come from the settings it stores. Both activation methods begin by
 * killing the state's own tweens, then switch the buttons and the visible parts, at once or by
 * scaling. A purchase ends in RaisePurchaseCompletedEvent, while the locked states answer clicks
 * with a hint and refresh a countdown under a separate tween id.
 */
#include "store/StoreProductStates.h"

#include <cmath>
#include <cstdio>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/Descriptors.h"
#include "economy/IngamePurchasesHelper.h"
#include "platform/core/Console.h"
#include "platform/data/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/IAPStoreProductData.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/IAlertsService.h"

namespace Game {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

namespace StoreStateTweens {

// The lambdas hold an ObjectRef, not the raw reference, so an object destroyed in mid-animation is
// skipped instead of written to. The start value is read from the object: a shrink stopped at
// scale 0.4 and replaced by a growth goes on from 0.4 instead of jumping to 0.
Tw::Tween ScaleTo(Platform::GameObject& target, float scale, float duration, Tw::Ease ease, const void* id) {
    Platform::ObjectRef<Platform::GameObject> object(&target);
    return Tw::Tweens::To<Vector3>([object] { return object ? object->GetTransform().LocalScale() : Vector3::one; },
                                   [object](Vector3 value) {
                                       if (object) object->GetTransform().SetLocalScale(value);
                                   },
                                   Vector3::one * scale, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(id);
}

Tw::Tween Show(Platform::GameObject& part, bool show, float duration, const void* id) {
    if (show) {
        // Activated before the growth starts, or the part would scale up unseen.
        part.SetActive(true);
        return ScaleTo(part, 1.0f, duration, Tw::Ease::OutBack, id);
    }
    Platform::ObjectRef<Platform::GameObject> object(&part);
    // Deactivation waits for the end of the shrink, since an inactive part would vanish before the
    // animation is seen.
    return ScaleTo(part, 0.0f, duration, Tw::Ease::InBack, id).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// Takes null so that callers can pass an unset reference straight from ObjectOf. The scale is set
// along with the active flag because a later Show animates from whatever scale is left here.
void ShowImmediate(Platform::GameObject* part, bool show) {
    if (!part) return;
    part->GetTransform().SetLocalScale(show ? Vector3::one : Vector3::zero);
    part->SetActive(show);
}

}  // namespace StoreStateTweens

namespace {

using StoreStateTweens::Show;
using StoreStateTweens::ShowImmediate;

// Null for an unset reference; ShowImmediate and Animate accept that, but Show takes a reference,
// so its callers check first.
template <class T>
Platform::GameObject* ObjectOf(const Platform::ObjectRef<T>& ref) {
    auto* component = ref.Get();
    return component ? &component->GetGameObject() : nullptr;
}

// Runs `callback` when the main part's animation ends, or at once without that part.
void Animate(Platform::GameObject* main, bool active, const void* id, std::function<void()> callback) {
    // With no main part there is nothing to wait for, so the callback runs before SetActive
    // returns.
    if (!main) {
        if (callback) callback();
        return;
    }
    auto tween = Show(*main, active, StoreScreenIAPProductState::AnimationDuration, id);
    // Show has already set a completion handler on a shrinking tween. This one deactivates the
    // part itself, so hiding does not depend on both handlers being kept, and it does so before
    // the callback, which then finds the part inactive.
    if (callback) tween.OnComplete([callback = std::move(callback), object = Platform::ObjectRef<Platform::GameObject>(main), active] {
        if (object && !active) object->SetActive(false);
        callback();
    });
}

// A missing button gives an empty subscription, so callers can store the result without a check.
template <class Button, class F>
Platform::Subscription OnClick(Button* button, F&& action) {
    return button ? button->OnClick().Subscribe(std::forward<F>(action)) : Platform::Subscription{};
}

}  // namespace

// The copy constructor takes over only the component base and _stateType, not these two values, so
// a cloned state needs its own Initialize before use.
void StoreScreenIAPProductState::Initialize(const IAPStoreProductSettings& settings, const std::string& placement, const std::string&) {
    productSettings = settings;
    productPlacement = placement;
}

// Stops what was started with this object as tween id. The lock countdown has another id and goes
// on running.
void StoreScreenIAPProductState::KillTweens() { Tw::Tweens::Kill(this); }

// --- free

void StoreScreenIAPProductFreeState::RemapReferences(const Platform::ObjectRemap& remap) {
    // After cloning, the copied references still name the original card's objects; each one has to
    // be remapped here to reach the clone's own parts.
    remap.Remap(_freeTransform);
    remap.Remap(_button);
    remap.Remap(_notificationBadge);
}

// Dropping the old subscription before adding a new one keeps one click at one purchase, even when
// the state is activated twice in a row.
void StoreScreenIAPProductFreeState::Listen(bool active) {
    if (auto* button = _button.Get()) button->SetInteractable(active);
    _click.Reset();
    if (!active) return;
    // The click handler keeps a checked reference, so a click that arrives after the component is
    // gone does nothing.
    Platform::ObjectRef<StoreScreenIAPProductFreeState> self(this);
    _click = OnClick(_button.Get(), [self] {
        if (self) self->RaisePurchaseCompletedEvent();
    });
}

void StoreScreenIAPProductFreeState::SetActiveImmediate(bool active) {
    // Has to come first: a shrink still running would go on changing the scale set below and
    // deactivate the part at its end.
    KillTweens();
    Listen(active);
    ShowImmediate(ObjectOf(_notificationBadge), active);
    ShowImmediate(ObjectOf(_freeTransform), active);
}

void StoreScreenIAPProductFreeState::SetActive(bool active, std::function<void()> callback) {
    KillTweens();
    Listen(active);
    // The badge animates beside the main part under the same id, but the callback waits for the
    // main part alone.
    if (auto* badge = ObjectOf(_notificationBadge)) Show(*badge, active, AnimationDuration, this);
    Animate(ObjectOf(_freeTransform), active, this, std::move(callback));
}

// --- rewarded

void StoreScreenIAPProductRewardedState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_smallButton);
    remap.Remap(_button);
    remap.Remap(_notificationBadge);
}

void StoreScreenIAPProductRewardedState::Initialize(const IAPStoreProductSettings& settings, const std::string& placement,
                                                    const std::string& rewardedPlacement) {
    StoreScreenIAPProductState::Initialize(settings, placement, rewardedPlacement);
    // Subscriptions of an earlier Initialize are dropped, or a repeated call would raise the
    // events twice per use.
    _uses.clear();
    Platform::ObjectRef<StoreScreenIAPProductRewardedState> self(this);
    for (auto* button : {_smallButton.Get(), _button.Get()}) {
        if (!button) continue;
        button->Initialize({rewardedPlacement, rewardedPlacement}, false);
        _uses.push_back(button->UseStarting().Subscribe([self](Wendax::UI::ComplexButton&) {
            // The subscriptions live as long as the state is initialized, not just while it is
            // shown, so _active silences both events for a hidden state. Of the states here, this
            // is the one that raises _purchaseStarted.
            if (self && self->_active) self->_purchaseStarted.Raise(*self);
        }));
        _uses.push_back(button->UseCompleted().Subscribe([self](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) {
            // A use that ends without success raises nothing, so a start is not always followed by
            // a completion.
            if (self && self->_active && success) self->RaisePurchaseCompletedEvent();
        }));
    }
}

void StoreScreenIAPProductRewardedState::SetInteractable(bool active) {
    _active = active;
    for (auto* button : {_smallButton.Get(), _button.Get()})
        if (button) button->SetInteractable(active);
    // The big button appears and disappears at once, also in the animated path; the small button
    // is the main part that scales.
    if (auto* big = ObjectOf(_button)) big->SetActive(active);
}

void StoreScreenIAPProductRewardedState::SetActiveImmediate(bool active) {
    KillTweens();
    SetInteractable(active);
    ShowImmediate(ObjectOf(_notificationBadge), active);
    ShowImmediate(ObjectOf(_smallButton), active);
}

void StoreScreenIAPProductRewardedState::SetActive(bool active, std::function<void()> callback) {
    KillTweens();
    SetInteractable(active);
    if (auto* badge = ObjectOf(_notificationBadge)) Show(*badge, active, AnimationDuration, this);
    Animate(ObjectOf(_smallButton), active, this, std::move(callback));
}

// --- in-game currency

void StoreScreenIAPProductIngameCurrencyState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_priceTransform);
    remap.Remap(_priceIcon);
    remap.Remap(_priceAmount);
    remap.Remap(_button);
    remap.Remap(_smallButton);
}

void StoreScreenIAPProductIngameCurrencyState::Initialize(const IAPStoreProductSettings& settings, const std::string& placement,
                                                          const std::string& rewardedPlacement) {
    StoreScreenIAPProductState::Initialize(settings, placement, rewardedPlacement);
    // Reset before the early returns, so a product without a usable currency price ends with None
    // and Purchase does nothing, whatever an earlier Initialize had set.
    _priceCurrency = Currency::None;
    const auto* price = settings.GetPrice(IAPStoreProductPriceType::Currency);
    if (!price) return;
    _price = *price;
    // An empty id is not parsed and takes the same path as an unknown one: a warning, and no price
    // shown by this call.
    const auto currency = price->_id.empty() ? std::nullopt : CurrencyInfo::ParseDefined(price->_id);
    if (!currency) {
        Platform::Console::LogWarning("Store: the price of " + settings._productId + " names no currency ('" + price->_id + "').");
        return;
    }
    _priceCurrency = *currency;
    if (auto* icon = _priceIcon.Get()) {
        const auto* library = ResourcesLibrary::Instance();
        // Without the library or a descriptor the icon keeps its present sprite; the amount is
        // still set and the product can still be bought.
        if (const auto* descriptor = library ? library->GetResourceDescriptor(_priceCurrency, ResourcePackType::Pack0) : nullptr)
            icon->SetSprite(std::make_shared<const Platform::Sprite>(descriptor->smallIcon));
    }
    if (auto* amount = _priceAmount.Get()) amount->SetText(std::to_string(price->_amount));
}

void StoreScreenIAPProductIngameCurrencyState::Listen(bool active) {
    if (auto* button = _button.Get()) button->SetInteractable(active);
    // The small button is switched at once, while the price part is animated by the caller.
    if (auto* small = ObjectOf(_smallButton)) small->SetActive(active);
    _clicks.clear();
    if (!active) return;
    Platform::ObjectRef<StoreScreenIAPProductIngameCurrencyState> self(this);
    // Both buttons lead to the same Purchase. A missing one only adds an empty subscription.
    for (auto* button : {_button.Get(), _smallButton.Get()})
        _clicks.push_back(OnClick(button, [self] {
            if (self) self->Purchase();
        }));
}

void StoreScreenIAPProductIngameCurrencyState::Purchase() {
    if (_priceCurrency == Currency::None) return;
    Platform::ObjectRef<StoreScreenIAPProductIngameCurrencyState> self(this);
    // Completion is raised from the helper's callback, not from the click itself, and only if this
    // state still exists by then.
    IngamePurchasesHelper::TryPurchase(_priceCurrency, _price._amount, Placement(), Placement(), [self] {
        if (self) self->RaisePurchaseCompletedEvent();
    });
}

void StoreScreenIAPProductIngameCurrencyState::SetActiveImmediate(bool active) {
    KillTweens();
    Listen(active);
    ShowImmediate(ObjectOf(_priceTransform), active);
}

void StoreScreenIAPProductIngameCurrencyState::SetActive(bool active, std::function<void()> callback) {
    KillTweens();
    Listen(active);
    Animate(ObjectOf(_priceTransform), active, this, std::move(callback));
}

// --- locked

void StoreScreenIAPProductLockedState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_lockTimer);
    remap.Remap(_button);
}

std::string StoreScreenIAPProductLockedState::FormatTimer(Platform::TimeSpan remaining) {
    // The added second makes the countdown round up: 59.2 seconds left give floor(60.2) = 60,
    // shown as "01:00", and 0.4 seconds still show "00:01". A lock that ended 5 seconds ago gives
    // -4, which is raised to 0 below.
    const auto total = static_cast<std::int64_t>(std::floor((remaining + Platform::TimeSpan::FromSeconds(1)).TotalSeconds()));
    const auto seconds = total < 0 ? 0 : total;
    // Hours are not wrapped at 24: 25 hours left become 90001 seconds, shown as "25:00:01".
    const auto hours = seconds / 3600, minutes = (seconds / 60) % 60, rest = seconds % 60;
    char text[40];
    if (hours < 1)
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(rest));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(rest));
    return text;
}

// Only adds to _clicks and never clears it, so it can be called for several buttons in turn; the
// activation methods clear the list beforehand.
void StoreScreenIAPProductLockedState::ListenHint(Wendax::UI::WenButton* button, bool active) {
    if (!button) return;
    button->SetInteractable(active);
    if (!active) return;
    Platform::ObjectRef<StoreScreenIAPProductLockedState> self(this);
    _clicks.push_back(button->OnClick().Subscribe([self] {
        if (self) self->ShowHint();
    }));
}

void StoreScreenIAPProductLockedState::ShowHint() {
    // The service is asked for only while an AppHost exists; otherwise the hint is just logged.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::LogWarning(std::string("Store: no alerts to show the hint ") + WaitingHintKey + " in.");
        return;
    }
    Wendax::AlertsServiceExtensions::ShowHint(*alerts, std::string(), WaitingHintKey, 1.0f);
}

void StoreScreenIAPProductLockedState::RefreshTimer() {
    // Cleared first, so that each early return leaves the timer marked as stopped. Once the
    // product is no longer locked, the chain of delayed calls ends here by itself.
    _timerRunning = false;
    auto* save = GameSaveData::Instance();
    const auto& id = productSettings._productId;
    if (!save || !save->IsProductLocked(id)) return;
    // The time left is computed anew from the stored end of the lock, so late or missed refreshes
    // do not add up to an error.
    if (auto* timer = _lockTimer.Get())
        if (const auto* record = save->GetIAPProductData(id)) timer->SetText(FormatTimer(record->lockDateTime - Platform::DateTime::UtcNow()));
    _timerRunning = true;
    Platform::ObjectRef<StoreScreenIAPProductLockedState> self(this);
    // Game time, beside the card's unscaled animations: the timer's own id.
    Tw::Tweens::DelayedCall(0.1f, [self] {
        // Each refresh schedules just the next one; the flag also stops a call that arrives after
        // StopTimer.
        if (self && self->_timerRunning) self->RefreshTimer();
    }).SetId(&_timerRunning);
}

void StoreScreenIAPProductLockedState::StartTimer() {
    // Ends any pending refresh first, so restarting does not leave two chains running side by
    // side.
    StopTimer();
    RefreshTimer();
}

void StoreScreenIAPProductLockedState::StopTimer() {
    Tw::Tweens::Kill(&_timerRunning);
    _timerRunning = false;
}

void StoreScreenIAPProductLockedState::OnDestroy() {
    // The base class kills only tweens with this object as id, so the countdown has to be stopped
    // separately.
    StopTimer();
    StoreScreenIAPProductState::OnDestroy();
}

void StoreScreenIAPProductLockedState::SetActiveImmediate(bool active) {
    KillTweens();
    _clicks.clear();
    ListenHint(_button.Get(), active);
    ShowImmediate(ObjectOf(_lockTimer), active);
    if (active) StartTimer();
    else StopTimer();
}

void StoreScreenIAPProductLockedState::SetActive(bool active, std::function<void()> callback) {
    KillTweens();
    _clicks.clear();
    ListenHint(_button.Get(), active);
    // Without a timer text the callback has already run when the countdown is started or stopped
    // below.
    Animate(ObjectOf(_lockTimer), active, this, std::move(callback));
    if (active) StartTimer();
    else StopTimer();
}

// --- energy locked

void StoreScreenIAPProductEnergyLockedState::RemapReferences(const Platform::ObjectRemap& remap) {
    // The timer and the main button belong to the base class and are remapped there.
    StoreScreenIAPProductLockedState::RemapReferences(remap);
    remap.Remap(_rewardedButton);
    remap.Remap(_currencyButton);
    remap.Remap(_rewardedButtonTop);
    remap.Remap(_currencyButtonTop);
}

void StoreScreenIAPProductEnergyLockedState::Initialize(const IAPStoreProductSettings& settings, const std::string& placement,
                                                        const std::string& rewardedPlacement) {
    StoreScreenIAPProductLockedState::Initialize(settings, placement, rewardedPlacement);
    _isRewardedVideoPrice = settings.IsAnyPrice(IAPStoreProductPriceType::RewardedVideo);
    _isCurrencyPrice = settings.IsAnyPrice(IAPStoreProductPriceType::Currency);
}

// Moves the inherited timer onto the button of the product's price and hides the other button. A
// rewarded video wins when both kinds of price exist; with neither, the timer's parent and both
// buttons' visibility stay as they are.
void StoreScreenIAPProductEnergyLockedState::PlaceTimer(bool active) {
    auto* rewarded = ObjectOf(_rewardedButton);
    auto* currency = ObjectOf(_currencyButton);
    ListenHint(_rewardedButton.Get(), active);
    ListenHint(_currencyButton.Get(), active);
    auto* timer = _lockTimer.Get();
    if (_isRewardedVideoPrice) {
        if (rewarded) rewarded->SetActive(active);
        if (currency) currency->SetActive(false);
        if (timer && _rewardedButtonTop) {
            timer->GetTransform().SetParent(&_rewardedButtonTop->GetTransform(), false);
            timer->SetColor({1, 1, 1, 1});
        }
    } else if (_isCurrencyPrice) {
        if (currency) currency->SetActive(active);
        if (rewarded) rewarded->SetActive(false);
        if (timer && _currencyButtonTop) {
            timer->GetTransform().SetParent(&_currencyButtonTop->GetTransform(), false);
            timer->SetColor({0, 0, 0, 1});
        }
    }
}

void StoreScreenIAPProductEnergyLockedState::SetActiveImmediate(bool active) {
    // The base call has to come first: it clears _clicks, and would otherwise drop the hint
    // subscriptions that PlaceTimer adds for the two price buttons.
    StoreScreenIAPProductLockedState::SetActiveImmediate(active);
    PlaceTimer(active);
}

void StoreScreenIAPProductEnergyLockedState::SetActive(bool active, std::function<void()> callback) {
    StoreScreenIAPProductLockedState::SetActive(active, std::move(callback));
    // Runs right after the animation is started, not at its end, so when hiding, the price button
    // goes at once.
    PlaceTimer(active);
}

}  // namespace Game
