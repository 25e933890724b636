/*
 * Opens the shortage popups and turns the way each one ends into its caller's callback. Open wraps
 * that callback for Show; OnLoaded passes the parameters to Load and wires the close controls only
 * when Load succeeds. Rewarded buttons are wired earlier, in Awake. The cash popup also keeps a
 * process-wide flag from Open until its close, and the currency popup pays into the save before
 * closing with a result.
 */
#include "screens/ShortagePopups.h"

#include <utility>

#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/IAPStoreSettings.h"

namespace Game {

// --- the cash popup of a house level

namespace {
/// A cash popup is asked for and not closed yet (it may still be loading).
bool& CashPopupRequested() {
    // Flag and registration are both created on the first call. The registered callback clears the
    // flag with the Game layer's state, so a request that never reached its close cannot block
    // later ones.
    static bool requested = false;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { requested = false; });
    return requested;
}
}  // namespace

// A call made while a popup is pending returns at once, and its own `closed` is dropped, not
// queued.
void NotEnoughCashInHousePopup::Open(std::function<void()> closed) {
    if (CashPopupRequested()) return;
    // Set before Show, so a second tap during loading is already refused.
    CashPopupRequested() = true;
    Platform::Console::Log("NotEnoughCashInHousePopup: opening.");
    Show([closed = std::move(closed)](const std::any&) {
        // Cleared before `closed` runs, which lets the callback open the popup again.
        CashPopupRequested() = false;
        if (closed) closed();
    });
}

void NotEnoughCashInHousePopup::OnLoaded(const std::any& parameters) {
    // True only when this popup managed to set the record; Close relies on it to leave a record
    // set elsewhere alone.
    _ownTrackingData =
        Wendax::Analytics::AnalyticsHelper::TrySetPurchaseTrackingData(TrackingSource, Wendax::Analytics::ActionInitiator::User);
    SetPlaneDistance(500.0f);
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
    Platform::ObjectRef<NotEnoughCashInHousePopup> self(this);
    if (auto* toMap = _toMapButton.Get())
        _toMap = toMap->OnClick().Subscribe([self] {
            if (self) self->GoToMap();
        });
    auto* container = _offersContainer.Get();
    if (!container) {
        Platform::Console::LogWarning("NotEnoughCashInHousePopup: no store to show the offers of.");
        return;
    }
    const auto store = IAPStoreSettings::FromHub();
    StoreProductsContainerBase::Config config;
    // Takes the first products in store order, capped by the list's size: of five products the
    // first three, of two both. Without the cap the end iterator could run past the vector.
    config.productsSettings.assign(store._bucks.begin(),
                                   store._bucks.begin() + static_cast<std::ptrdiff_t>(std::min(OffersCount, store._bucks.size())));
    config.specialOffers = store.SpecialOffersById();
    config.placement = RewardPlacement;
    config.rewardedPlacement = RewardedPlacement;
    float flareDelay = 0.0f;
    container->InitializeProducts(config, flareDelay);
    _purchaseCompleted = container->ProductPurchaseCompleted().Subscribe([self](const IAPStoreProductSettings&) {
        if (self) self->Close({});
    });
}

// The Interactable check stops a tap during closing from loading the map twice. The popup closes
// even when there is no game manager.
void NotEnoughCashInHousePopup::GoToMap() {
    if (!Interactable()) return;
    Platform::Console::Log("NotEnoughCashInHousePopup: back to the map.");
    if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
    Close({});
}

// Subscriptions go first, so neither the map button nor a purchase calls back into a popup that is
// closing. Clearing _ownTrackingData keeps a repeated Close from resetting a record someone else
// has set since.
void NotEnoughCashInHousePopup::Close(const std::any& result) {
    _toMap.Reset();
    _purchaseCompleted.Reset();
    if (_ownTrackingData) Wendax::Analytics::AnalyticsHelper::ResetPurchaseTrackingData();
    _ownTrackingData = false;
    NoticePopup::Close(result);
}

// --- bucks for a rewarded video

void NotEnoughCurrencyPopup::Open(std::function<void(std::optional<Output>)> closed) {
    Show(Input{}, [closed = std::move(closed)](const Output& output) {
        // A plain close arrives as a default Output with the flag false and becomes nullopt; the
        // caller sees a value only after a payment.
        if (closed) closed(output.IsCurrencyReceived ? std::optional<Output>(output) : std::nullopt);
    });
}

void NotEnoughCurrencyPopup::Awake() {
    NoticePopup::Awake();
    auto* button = _rewardedVideoButton.Get();
    if (!button) return;
    button->SetAdsPlacement(AdsPlacement);
    Platform::ObjectRef<NotEnoughCurrencyPopup> self(this);
    _impression = button->AdImpressionCompleted().Subscribe(
        [self](Wendax::UI::RewardedVideoButtonModule&, const Wendax::IAdsImpressionResult& result) {
            if (self) self->OnAdImpressionCompleted(result);
        });
}

void NotEnoughCurrencyPopup::OnLoaded(const Input& parameters) {
    // The same setting is read again at payment, so the amount shown and the amount paid share one
    // source.
    const auto amount = IAPStoreSettings::NotEnoughCurrencyAmount();
    if (auto* text = _currencyAmount.Get()) text->SetText(std::to_string(amount));
    const auto* library = ResourcesLibrary::Instance();
    if (const auto* descriptor = library ? library->GetResourceDescriptor(Currency::Bucks, ResourcePackType::Pack0) : nullptr)
        if (auto* icon = _currencyIcon.Get()) icon->SetSprite(NamedSprite(descriptor->smallIcon));
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
    Wendax::Analytics::AnalyticsHelper::TrackRewardedVideoOffer(std::string(AdsPlacement));
}

// Without a save nothing is paid and the popup stays open.
void NotEnoughCurrencyPopup::OnAdImpressionCompleted(const Wendax::IAdsImpressionResult& result) {
    // Once closing (paid already, or closed) a late report pays nothing.
    if (!result.IsWatched() || !Interactable()) return;
    auto* save = GameSaveData::Instance();
    if (!save) return;
    const auto amount = IAPStoreSettings::NotEnoughCurrencyAmount();
    // The save changes before the HUD effect, whose getter reads the balance back from it: with
    // 100 bucks and a reward of 50 it returns 150.
    save->ChangeCurrency(Currency::Bucks, amount, Placement);
    if (auto* hud = GameHudManager::Instance()) {
        const auto* icon = _currencyIcon.Get();
        hud->SetCurrencyWithFx(
            Currency::Bucks, amount,
            [] {
                auto* current = GameSaveData::Instance();
                return current ? current->GetCurrency(Currency::Bucks) : 0;
            },
            icon ? icon->GetTransform().Position() : GetTransform().Position(), {}, true, 1.5f);
    }
    Close(Output{true});
}

// --- the items

void NotEnoughCashItem::RemapReferences(const Platform::ObjectRemap& remap) {
    // A copied item still holds the source's references. The base remaps _content and this class
    // its own _button; skipping either would leave a clone tied to the source's object.
    NotEnoughCurrencyItemBase::RemapReferences(remap);
    remap.Remap(_button);
}

void NotEnoughCashItem::OnEnable() {
    auto* button = _button.Get();
    if (!button) return;
    Platform::ObjectRef<NotEnoughCashItem> self(this);
    // Lives from enable to disable; assigning to _click replaces an earlier subscription.
    _click = button->OnClick().Subscribe([self] {
        if (self) self->OnItemSelected();
    });
}

void NotEnoughCurrencyRewardedVideoItem::RemapReferences(const Platform::ObjectRemap& remap) {
    NotEnoughCurrencyItemBase::RemapReferences(remap);
    remap.Remap(_button);
}

void NotEnoughCurrencyRewardedVideoItem::Initialize() {
    auto* button = _button.Get();
    if (!button) return;
    const auto placement = Placement();
    button->Initialize({placement, placement}, true);
    Platform::ObjectRef<NotEnoughCurrencyRewardedVideoItem> self(this);
    // The old subscription is dropped before the new one is made, so a repeated Initialize does
    // not raise the selection twice per use.
    _used.Reset();
    _used = button->UseCompleted().Subscribe([self](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) {
        if (self && success) self->OnItemSelected();
    });
}

// --- gems and likes

void NotEnoughGemsPopup::Open(std::function<void()> closed) {
    // The result is ignored: `closed` learns that the popup ended, not how.
    Show([closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void NotEnoughGemsPopup::OnLoaded(const std::any& parameters) {
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
}

void NoLikesPopup::Open(std::function<void()> closed) {
    Show([closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void NoLikesPopup::Awake() {
    NoticePopup::Awake();
    auto* button = _rewardedButton.Get();
    if (!button) return;
    button->Initialize({AdsPlacement, AdsPlacement}, true);
    Platform::ObjectRef<NoLikesPopup> self(this);
    // The success flag is left unnamed because a failed use closes the popup just like a
    // successful one, unlike the rewarded-video item, which ignores failures.
    _used = button->UseCompleted().Subscribe([self](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool) {
        if (self) self->Close({});
    });
}

void NoLikesPopup::OnLoaded(const std::any& parameters) {
    SetPlaneDistance(500.0f);
    SetOrder(10);
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
}

}  // namespace Game
