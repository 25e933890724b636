/*
 * Splits a price display into a control and interchangeable modules: the abstract base keeps the
 * offer's data and events, and the currency module adds the widgets, the click and the payment. A
 * module must be initialized before it is activated, since activation is what lets the player
 * click. Copies carry the scene references and tuning values but no offer data or subscriptions,
 * so a cloned control needs its own Initialize.
 */
#pragma once
// The price control of bundle offer cards: one module per price type, of which the one serving the
// price is shown. Only in-game currency has a module: a real-money price shows no price.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Currency.h"
#include "state/IAPStoreSettings.h"
#include "ui/kit/WenButton.h"

namespace Game {

// Base of the price modules. A derived constructor sets _priceType, which the control compares
// with the price's type to decide whether the module is shown.
class ProductPurchaseModule : public Platform::Component {
public:
    struct ColorScheme {
        // When empty, the price text keeps the colour it already has.
        std::optional<Platform::Color> textColor;
    };

    ProductPurchaseModule() = default;
    // Copies the type and duration alone. The offer data and both events start fresh, so a copy
    // neither sells the original's offer nor calls its subscribers.
    ProductPurchaseModule(const ProductPurchaseModule& other)
        : Component(other), _priceType(other._priceType), _animationDuration(other._animationDuration) {}

    /// Keeps the id, source, price and placement.
    virtual void Initialize(const std::string& id, const IAPStoreProductPriceNew& priceSettings, const std::string& placement,
                            const std::string& rewardedPlacement, const std::string& source, const std::optional<ColorScheme>& colorScheme);
    virtual void SetActiveImmediate(bool active) = 0;
    // The callback may be empty; otherwise it runs when the change has finished, or at once if
    // there is nothing to animate.
    virtual void SetActive(bool active, std::function<void()> callback) = 0;
    void KillTweens();
    // Passes the module itself, so a subscriber to several modules can tell which one was paid.
    void RaisePurchaseCompletedEvent() { _purchaseCompleted.Raise(*this); }

    IAPStoreProductPriceType PriceType() const { return _priceType; }
    float AnimationDuration() const { return _animationDuration; }
    Platform::Event<ProductPurchaseModule&>& PurchaseStarted() { return _purchaseStarted; }
    Platform::Event<ProductPurchaseModule&>& PurchaseCompleted() { return _purchaseCompleted; }

    IAPStoreProductPriceType _priceType = IAPStoreProductPriceType::None;
    float _animationDuration = 0.2f;

protected:
    // Stops the animation keyed to this module, so its completion callback does not run for a
    // module that is gone.
    void OnDestroy() override { KillTweens(); }

    // Filled by Initialize. The currency module builds its purchase placement from
    // productPlacement and takes the amount from priceSettings at the moment of the click.
    std::string id, source, productPlacement;
    IAPStoreProductPriceNew priceSettings;
    Platform::Event<ProductPurchaseModule&> _purchaseStarted;
    Platform::Event<ProductPurchaseModule&> _purchaseCompleted;
};

/// Pays an in-game currency with the placement "<placement>_store".
class CurrencyPurchaseModule final : public ProductPurchaseModule {
public:
    CurrencyPurchaseModule() { _priceType = IAPStoreProductPriceType::Currency; }
    // The currency and the click subscription are left out on purpose of the copy's own setup: it
    // starts with None and cannot charge until its own Initialize and activation.
    CurrencyPurchaseModule(const CurrencyPurchaseModule& other)
        : ProductPurchaseModule(other), _priceTransform(other._priceTransform), _priceIcon(other._priceIcon),
          _priceAmount(other._priceAmount), _button(other._button) {}

    void Initialize(const std::string& id, const IAPStoreProductPriceNew& priceSettings, const std::string& placement,
                    const std::string& rewardedPlacement, const std::string& source, const std::optional<ColorScheme>& colorScheme) override;
    void SetActiveImmediate(bool active) override;
    void SetActive(bool active, std::function<void()> callback) override;
    void Purchase();
    Currency PriceCurrency() const { return _priceCurrency; }

    Platform::ObjectRef<Platform::RectTransform> _priceTransform;
    Platform::ObjectRef<Platform::Image> _priceIcon;
    Platform::ObjectRef<Platform::Text> _priceAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyPurchaseModule>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    // Enables or disables the button together with its click subscription, so the two cannot
    // disagree.
    void Listen(bool active);
    // Parsed from the price's id in Initialize; None makes Purchase do nothing.
    Currency _priceCurrency = Currency::None;
    Platform::Subscription _click;
};

// Gives a card one pair of events to follow, whichever module serves the price. Subscribers of the
// control stay attached when Initialize switches to another price.
class ProductPurchaseControl final : public Platform::Component {
public:
    ProductPurchaseControl() = default;
    ProductPurchaseControl(const ProductPurchaseControl& other) : Component(other), _modules(other._modules) {}

    /// Shows the module of the price's type (forwarding its events), hides every other one.
    void Initialize(const std::string& id, const IAPStoreProductPriceNew& priceSettings, const std::string& placement,
                    const std::string& rewardedPlacement, const std::string& source,
                    const std::optional<ProductPurchaseModule::ColorScheme>& colorScheme);
    Platform::Event<>& PurchaseStarted() { return _purchaseStarted; }
    Platform::Event<>& PurchaseCompleted() { return _purchaseCompleted; }

    // Empty references are skipped by Initialize. A price whose type matches no entry leaves every
    // module hidden.
    std::vector<Platform::ObjectRef<ProductPurchaseModule>> _modules;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProductPurchaseControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    // Subscriptions to the events of the shown modules, replaced as a whole by each Initialize.
    std::vector<Platform::Subscription> _forwards;
    Platform::Event<> _purchaseStarted;
    Platform::Event<> _purchaseCompleted;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ProductPurchaseModule, "Game.ProductPurchaseModule")
PLATFORM_TYPE_NAME(Game::CurrencyPurchaseModule, "Game.CurrencyPurchaseModule")
PLATFORM_TYPE_NAME(Game::ProductPurchaseControl, "Game.ProductPurchaseControl")
