#pragma once
// One section of a store screen: its header, a product card per product (from the card template)
// and an optional info line after them. It follows the store offers handler's product changes
// and forwards its cards' purchases. The cash popup of the screens below puts one on its scene
// through the maker this library installs; such a container takes the store's shipped card.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/StoreProductsContainerBase.h"
#include "platform/data/JsonValue.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/LayoutGroup.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/WenButton.h"
#include "state/Currency.h"
#include "store/StoreScreenIAPProduct.h"

namespace Game {

class StoreOffersHandler;

/// A section's title and description; its preferred height follows what it shows.
class StoreScreenProductsContainerHeader final : public Platform::Component {
public:
    StoreScreenProductsContainerHeader() = default;
    StoreScreenProductsContainerHeader(const StoreScreenProductsContainerHeader&) = default;

    /// Sets the non-empty keys; hidden when it shows neither a title nor a description.
    void Initialize(const std::string& titleKey, const std::string& descriptionKey);
    /// The title, then the description, grow after `delay` + 0.05 s each (the delay advances).
    void AnimateIn(float duration, float& delay);
    bool ShowsTitle() const;
    bool ShowsDescription() const;

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _description;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    float _titleHeight = 80.0f, _descriptionHeight = 50.0f, _spacing = 10.0f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenProductsContainerHeader>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The info that sends the player to the map; the screen holding it closes on SwitchedToMap.
class StoreScreenInfoPanel final : public Platform::Component {
public:
    StoreScreenInfoPanel() = default;
    StoreScreenInfoPanel(const StoreScreenInfoPanel& other) : Component(other), _mapButton(other._mapButton) {}
    Platform::Event<>& SwitchedToMap() { return _switchedToMap; }
    /// Raises SwitchedToMap, reports it, hides the HUD and loads the map behind the splash.
    void SwitchToMap();

    Platform::ObjectRef<Wendax::UI::WenButton> _mapButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenInfoPanel>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::Event<> _switchedToMap;
    Platform::Subscription _click;
};

class StoreScreenProductsContainer final : public StoreProductsContainerBase {
public:
    static constexpr float CardWidth = 240.0f, CardHeight = 320.0f, Spacing = 12.0f;
    static constexpr int CardsPerRow = 4;

    /// What the store screens pass beyond the popups' configuration.
    struct Config : StoreProductsContainerBase::Config {
        bool unchangedColorScheme = false;
        std::optional<Platform::JsonValue> analyticsData;
        StoreProductPurchaseFeedbackHandler* feedbackHandler = nullptr;
    };

    StoreScreenProductsContainer() = default;
    StoreScreenProductsContainer(const StoreScreenProductsContainer& other);

    void InitializeProducts(const StoreProductsContainerBase::Config& config, float& flareDelay) override;
    /// The cards in list order, each flare delay 0.3 s × its index after the one before;
    /// ArgumentException on a product id listed twice.
    void InitializeProducts(const Config& config, float& flareDelay);
    void AnimateIn(float duration, float& delay) override;

    Currency ProductType() const { return _productType; }
    Platform::RectTransform* Root() const;
    bool IsActive() const { return !_products.empty(); }
    /// The cards by product id, in list order.
    const std::vector<std::pair<std::string, Platform::ObjectRef<StoreScreenIAPProduct>>>& Products() const { return _products; }
    StoreScreenIAPProduct* Card(const std::string& productId) const;
    const Config& Configuration() const { return _config; }
    Platform::Event<const IAPStoreProductSettings&>& ProductPurchaseStarted() { return _productPurchaseStarted; }

    /// Installs this container as the store's (StoreProductsContainerBase::AddTo).
    static void Install();

    Currency _productType = Currency::Bucks;
    Platform::ObjectRef<StoreScreenProductsContainerHeader> _header;
    Platform::ObjectRef<Platform::RectTransform> _productsRoot;
    Platform::ObjectRef<Platform::RectTransform> _info;
    Platform::ObjectRef<StoreScreenIAPProduct> _iapProductTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenProductsContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void Clear();
    void Layout();
    void OnOfferStateChanged(const std::string& productId);

    Config _config;
    std::vector<std::pair<std::string, Platform::ObjectRef<StoreScreenIAPProduct>>> _products;
    std::vector<Platform::Subscription> _cardEvents;
    Platform::Subscription _offerStateChanged;
    Platform::Event<const IAPStoreProductSettings&> _productPurchaseStarted;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreenProductsContainerHeader, "Game.StoreScreenProductsContainerHeader")
PLATFORM_TYPE_NAME(Game::StoreScreenInfoPanel, "Game.StoreScreenInfoPanel")
PLATFORM_TYPE_NAME(Game::StoreScreenProductsContainer, "Game.StoreScreenProductsContainer")
