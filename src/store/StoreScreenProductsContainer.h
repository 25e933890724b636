#pragma once
// The store's section of product cards in its least form: one card per product, in a row, each
// showing its caption (the product name, else the reward's amount); pressing a card gives its
// reward at once with the section's placement and reports the purchase completed.
#include <string>
#include <vector>

#include "economy/StoreProductsContainerBase.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Main thread.
class StoreScreenProductsContainer final : public StoreProductsContainerBase {
public:
    static constexpr float CardWidth = 260.0f, CardHeight = 320.0f, Spacing = 20.0f;

    StoreScreenProductsContainer() = default;
    StoreScreenProductsContainer(const StoreScreenProductsContainer& other) : StoreProductsContainerBase(other) {}

    /// Replaces the cards; each card's flare delay is 0.5 s after the previous one's.
    void InitializeProducts(const Config& config, float& flareDelay) override;
    void AnimateIn(float duration, float& delay) override;

    struct Card {
        IAPStoreProductSettings product;
        Platform::ObjectRef<Wendax::UI::WenButton> button;
        float flareDelay = 0.0f;
    };
    const std::vector<Card>& Cards() const { return _cards; }
    const Config& Configuration() const { return _config; }
    /// Gives the card's reward with the placement and raises ProductPurchaseCompleted.
    void Purchase(std::size_t card);
    /// Installs this container as the store's (StoreProductsContainerBase::AddTo).
    static void Install();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenProductsContainer>(*this); }
    void OnDestroy() override;

private:
    Config _config;
    std::vector<Card> _cards;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreenProductsContainer, "Game.StoreScreenProductsContainer")
