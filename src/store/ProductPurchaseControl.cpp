/*
 * Shows an offer's price and takes its payment in an in-game currency. The control's Initialize
 * hands the price to each module whose type matches and hides the others; the matching module
 * fills its icon and amount, then listens to its button. A click goes through Purchase to
 * IngamePurchasesHelper, whose callback raises the module's completed event, and the control
 * raises its own in turn. The callbacks hold an ObjectRef and test it, so one that arrives after
 * its component is gone does nothing.
 */
#include "store/ProductPurchaseControl.h"

#include "economy/Descriptors.h"
#include "economy/IngamePurchasesHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "store/StoreProductStates.h"

namespace Game {

// The rewarded placement and the colour scheme are not kept here; a derived module that needs them
// reads them in its own override, as CurrencyPurchaseModule does with the text colour.
void ProductPurchaseModule::Initialize(const std::string& id_, const IAPStoreProductPriceNew& price, const std::string& placement,
                                       const std::string&, const std::string& source_, const std::optional<ColorScheme>&) {
    id = id_;
    source = source_;
    priceSettings = price;
    productPlacement = placement;
}

// The key is this module, the same pointer SetActive hands to its tween.
void ProductPurchaseModule::KillTweens() { Platform::Tweening::Tweens::Kill(this); }

void CurrencyPurchaseModule::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_priceTransform);
    remap.Remap(_priceIcon);
    remap.Remap(_priceAmount);
    remap.Remap(_button);
}

void CurrencyPurchaseModule::Initialize(const std::string& id_, const IAPStoreProductPriceNew& price, const std::string& placement,
                                        const std::string& rewardedPlacement, const std::string& source_,
                                        const std::optional<ColorScheme>& colorScheme) {
    ProductPurchaseModule::Initialize(id_, price, placement, rewardedPlacement, source_, colorScheme);
    // An id that names no currency becomes None: the icon and amount then stay as they were, and
    // Purchase returns without charging.
    _priceCurrency = CurrencyInfo::ParseDefined(price._id).value_or(Currency::None);
    if (_priceCurrency != Currency::None) {
        if (auto* icon = _priceIcon.Get()) {
            const auto* library = ResourcesLibrary::Instance();
            if (const auto* descriptor = library ? library->GetResourceDescriptor(_priceCurrency, ResourcePackType::Pack0) : nullptr)
                icon->SetSprite(std::make_shared<const Platform::Sprite>(descriptor->smallIcon));
        }
        if (auto* amount = _priceAmount.Get()) amount->SetText(std::to_string(price._amount));
    }
    if (colorScheme && colorScheme->textColor)
        if (auto* amount = _priceAmount.Get()) amount->SetColor(*colorScheme->textColor);
}

void CurrencyPurchaseModule::Listen(bool active) {
    auto* button = _button.Get();
    if (button) button->SetInteractable(active);
    // The old subscription goes before a new one is made, so repeated activation cannot leave two
    // handlers that charge twice for one click.
    _click.Reset();
    if (!active || !button) return;
    Platform::ObjectRef<CurrencyPurchaseModule> self(this);
    _click = button->OnClick().Subscribe([self] {
        if (self) self->Purchase();
    });
}

void CurrencyPurchaseModule::Purchase() {
    if (_priceCurrency == Currency::None) return;
    const auto placement = productPlacement + "_store";
    Platform::ObjectRef<CurrencyPurchaseModule> self(this);
    IngamePurchasesHelper::TryPurchase(_priceCurrency, priceSettings._amount, placement, placement, [self] {
        if (self) self->RaisePurchaseCompletedEvent();
    });
}

void CurrencyPurchaseModule::SetActiveImmediate(bool active) {
    // A fade still running would go on changing the part after its state was set at once.
    KillTweens();
    Listen(active);
    StoreStateTweens::ShowImmediate(_priceTransform ? &_priceTransform->GetGameObject() : nullptr, active);
}

void CurrencyPurchaseModule::SetActive(bool active, std::function<void()> callback) {
    KillTweens();
    Listen(active);
    auto* part = _priceTransform ? &_priceTransform->GetGameObject() : nullptr;
    // With nothing to animate the callback runs immediately, so a caller waiting for the end of
    // the change still gets it.
    if (!part) {
        if (callback) callback();
        return;
    }
    auto tween = StoreStateTweens::Show(*part, active, _animationDuration, this);
    if (callback) tween.OnComplete([callback = std::move(callback), object = Platform::ObjectRef<Platform::GameObject>(part), active] {
        // The part may have been destroyed during the tween, hence the test; the callback runs
        // either way.
        if (object && !active) object->SetActive(false);
        callback();
    });
}

void ProductPurchaseControl::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& module : _modules) remap.Remap(module);
}

void ProductPurchaseControl::Initialize(const std::string& id, const IAPStoreProductPriceNew& price, const std::string& placement,
                                        const std::string& rewardedPlacement, const std::string& source,
                                        const std::optional<ProductPurchaseModule::ColorScheme>& colorScheme) {
    // Ends the forwards of an earlier Initialize; without this a reused control would raise its
    // events twice.
    _forwards.clear();
    Platform::ObjectRef<ProductPurchaseControl> self(this);
    for (const auto& ref : _modules) {
        auto* module = ref.Get();
        if (!module) continue;
        if (module->PriceType() != price._priceType) {
            // Hiding also drops the module's click subscription, so a price of another type cannot
            // be paid through it.
            module->SetActiveImmediate(false);
            continue;
        }
        module->Initialize(id, price, placement, rewardedPlacement, source, colorScheme);
        module->SetActiveImmediate(true);
        _forwards.push_back(module->PurchaseStarted().Subscribe([self](ProductPurchaseModule&) {
            if (self) self->_purchaseStarted.Raise();
        }));
        _forwards.push_back(module->PurchaseCompleted().Subscribe([self](ProductPurchaseModule&) {
            if (self) self->_purchaseCompleted.Raise();
        }));
    }
}

}  // namespace Game
