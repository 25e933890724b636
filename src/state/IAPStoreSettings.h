#pragma once
// The main store's products, one list per section: the block "_iapStoreSettings" of the hub's
// "_iapSettings". Sections: the price and lock types, a product's prices and its price chain,
// card labels and their map by product id, the sections.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/RewardSettings.h"

namespace Game {

enum class IAPStoreProductPriceType : std::int32_t {
    None = 0,
    /// A real-money price: nothing here takes real money, so such a product shows its contents only.
    IAP = 1,
    Currency = 2,
    Free = 3,
    RewardedVideo = 4,
};

/// When purchases lock a timed product: never, once any price is used up, once every one is.
enum class IAPStoreProductLockConditionType : std::int32_t { None = 0, Any = 1, All = 2 };

enum class IAPStoreProductSpecialOfferType : std::int32_t { None = 0, MostPopular = 1 };

/// One price: for a Currency price `_id` names the currency (any case), for an IAP price the
/// store's product id.
struct IAPStoreProductPriceNew {
    IAPStoreProductPriceType _priceType = IAPStoreProductPriceType::None;
    std::string _id;
    std::int32_t _amount = 0;

    static void Describe(Platform::Members<IAPStoreProductPriceNew>& m);
};

/// A price inside a chain: it serves `_limitCount` purchases before the chain moves on (none at 0
/// or below; the product cards show a limit of 0 as unlimited).
struct IAPStoreLimitedProductPrice : IAPStoreProductPriceNew {
    std::int32_t _limitCount = 0;

    static void Describe(Platform::Members<IAPStoreLimitedProductPrice>& m);
};

/// One product of a store section. Its prices are used in list order, so a purchase record's count
/// is the position in the chain.
struct IAPStoreProductSettings {
    std::string _productId;
    /// The card's caption, shown only when not empty.
    std::string _productName;
    std::vector<IAPStoreLimitedProductPrice> _prices;
    IAPStoreProductLockConditionType _lockConditionType = IAPStoreProductLockConditionType::None;
    /// Seconds a lock lasts; 1 or more makes the product timed (only timed ones count purchases).
    std::int32_t _lockDuration = 0;
    /// What one purchase gives.
    DetailedRewardSettings _reward;

    bool IsTimed() const { return _lockDuration >= 1; }
    /// The first price of that type, or null.
    const IAPStoreLimitedProductPrice* GetPrice(IAPStoreProductPriceType priceType) const;
    bool IsAnyPrice(IAPStoreProductPriceType priceType) const { return GetPrice(priceType) != nullptr; }
    /// The sum of the chain's limits.
    std::int32_t GetAllPricesLimit() const;
    /// Whether the first price of that type still serves a purchase after `purchasesCount`: the count
    /// lies below the end of its stretch of the chain. False without such a price.
    bool IsPriceAvailable(IAPStoreProductPriceType priceType, std::int32_t purchasesCount) const;
    /// Some price that serves purchases is used up at its own place in the chain: the count reaches
    /// the sum of the limits up to and including it.
    bool IsAnyPriceUsedUp(std::int32_t purchasesCount) const;
    /// The count reaches the sum of the limits (an empty chain is always used up).
    bool IsAllPricesUsedUp(std::int32_t purchasesCount) const { return purchasesCount >= GetAllPricesLimit(); }

    static void Describe(Platform::Members<IAPStoreProductSettings>& m);
};

/// A card label (elements without underscores); `value` is carried, never read.
struct IAPStoreProductSpecialOffer {
    std::string productId;
    IAPStoreProductSpecialOfferType specialOfferType = IAPStoreProductSpecialOfferType::None;
    std::int32_t value = 0;

    static void Describe(Platform::Members<IAPStoreProductSpecialOffer>& m);
};

using IAPSpecialOffersMap = std::map<std::string, IAPStoreProductSpecialOffer>;

/// A list's labels by product id, built on the first read and kept: later changes of the list are
/// not seen. A copy builds its own. A product labelled twice keeps its first label (logged once,
/// with the list's name). Main thread.
class IAPSpecialOffersById {
public:
    IAPSpecialOffersById() = default;
    IAPSpecialOffersById(const IAPSpecialOffersById&) {}
    IAPSpecialOffersById& operator=(const IAPSpecialOffersById&) {
        _map.reset();
        return *this;
    }

    const IAPSpecialOffersMap& Get(const std::vector<IAPStoreProductSpecialOffer>& labels, std::string_view list) const;

private:
    mutable std::optional<IAPSpecialOffersMap> _map;
};

struct IAPStoreSettings {
    /// `_so` takes the place of `_tickets` in the store while it is not empty.
    std::vector<IAPStoreProductSettings> _bucks, _tickets, _gems, _keys, _so;
    std::vector<IAPStoreProductSpecialOffer> _specialOffers;

    const IAPSpecialOffersMap& SpecialOffersById() const { return _specialOffersById.Get(_specialOffers, "IAPStoreSettings._specialOffers"); }

    /// The bucks a rewarded video gives when bucks run short: the hub's "_iapSettings" →
    /// "_notEnoughCurrencyAmount", else 250.
    static constexpr std::int32_t DefaultNotEnoughCurrencyAmount = 250;
    static std::int32_t NotEnoughCurrencyAmount();

    /// A copy of the hub's sections; empty without a hub or its "_iapSettings".
    static IAPStoreSettings FromHub();

    static void Describe(Platform::Members<IAPStoreSettings>& m);

private:
    IAPSpecialOffersById _specialOffersById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductPriceNew);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreLimitedProductPrice);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductSpecialOffer);
PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreSettings);
