#pragma once
// One section of the store's product cards, as screens below the store fill it: the store's
// container is put on a screen's object by the maker the composition root installs, and the
// screen hands it the products.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "state/IAPStoreSettings.h"

namespace Game {

/// Main thread.
class StoreProductsContainerBase : public Platform::Component {
public:
    struct Config {
        std::string titleKey, descriptionKey;
        std::vector<IAPStoreProductSettings> productsSettings;
        std::map<std::string, IAPStoreProductSpecialOffer> specialOffers;
        std::string placement, rewardedPlacement;
    };

    StoreProductsContainerBase() = default;
    StoreProductsContainerBase(const StoreProductsContainerBase& other) : Component(other) {}

    /// One card per product, in list order; `flareDelay` is read and advanced.
    virtual void InitializeProducts(const Config& config, float& flareDelay) = 0;
    /// The cards animate in; `delay` is read and advanced.
    virtual void AnimateIn(float duration, float& delay) = 0;
    /// A card's purchase completed.
    Platform::Event<const IAPStoreProductSettings&>& ProductPurchaseCompleted() { return _productPurchaseCompleted; }

    using Maker = std::function<StoreProductsContainerBase*(Platform::GameObject& holder)>;
    static void SetMaker(Maker maker);
    static bool HasMaker();
    /// The store's container on `holder`; null (nothing added) without a store.
    static StoreProductsContainerBase* AddTo(Platform::GameObject& holder);

protected:
    Platform::Event<const IAPStoreProductSettings&> _productPurchaseCompleted;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreProductsContainerBase, "Game.StoreProductsContainerBase")
