#pragma once
// The main store's products, one list per section: the block "_iapStoreSettings" of the hub's
// "_iapSettings". Only what the game reads so far is declared: each product's id, caption and
// reward, and the cards' labels.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/RewardSettings.h"

namespace Game {

/// One price of a product's chain: `_priceType` None 0, IAP 1, Currency 2, Free 3, RewardedVideo 4;
/// it serves `_limitCount` purchases before the chain moves on.
struct IAPStoreLimitedProductPrice {
    std::int32_t _priceType = 0;
    std::string _id;
    std::int32_t _amount = 0;
    std::int32_t _limitCount = 0;

    static void Describe(Platform::Members<IAPStoreLimitedProductPrice>& m);
};

/// One product of a store section.
struct IAPStoreProductSettings {
    std::string _productId;
    /// The card's caption, shown only when not empty.
    std::string _productName;
    /// The price chain, used in order.
    std::vector<IAPStoreLimitedProductPrice> _prices;
    /// None 0, Any 1, All 2.
    std::int32_t _lockConditionType = 0;
    /// Seconds a lock lasts; 1 or more makes the product timed (only timed ones count purchases).
    std::int32_t _lockDuration = 0;
    /// What one purchase gives.
    DetailedRewardSettings _reward;

    bool IsTimed() const { return _lockDuration >= 1; }
    /// The sum of the chain's limits.
    std::int32_t GetAllPricesLimit() const;
    /// `purchasesCount` reaches the sum of the limits (an empty chain is always used up).
    bool IsAllPricesUsedUp(std::int32_t purchasesCount) const { return purchasesCount >= GetAllPricesLimit(); }

    static void Describe(Platform::Members<IAPStoreProductSettings>& m);
};

/// A card label: `specialOfferType` None 0, MostPopular 1; `value` is carried, never read.
struct IAPStoreProductSpecialOffer {
    std::string productId;
    std::int32_t specialOfferType = 0;
    std::int32_t value = 0;

    static void Describe(Platform::Members<IAPStoreProductSpecialOffer>& m);
};

struct IAPStoreSettings {
    std::vector<IAPStoreProductSettings> _bucks, _tickets, _gems, _keys, _so;
    std::vector<IAPStoreProductSpecialOffer> _specialOffers;

    /// The labels by product id; ArgumentException when one product is labelled twice.
    std::map<std::string, IAPStoreProductSpecialOffer> SpecialOffersById() const;

    /// The bucks a rewarded video gives when bucks run short: the hub's "_iapSettings" →
    /// "_notEnoughCurrencyAmount", else 250.
    static constexpr std::int32_t DefaultNotEnoughCurrencyAmount = 250;
    static std::int32_t NotEnoughCurrencyAmount();

    /// The hub's block; empty without a hub or without the member. A block that does not read
    /// (or labels a product twice) is logged and empty.
    static IAPStoreSettings FromHub();

    static void Describe(Platform::Members<IAPStoreSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreLimitedProductPrice);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductSpecialOffer);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreSettings);
