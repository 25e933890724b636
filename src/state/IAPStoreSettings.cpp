/*
 * Binds the main store's catalogue to its element names and does the arithmetic of price chains. A
 * product's prices form one line of purchases: each takes a stretch as long as its limit, and a
 * purchase count is a position on that line. The chain methods therefore walk `_prices` in list
 * order and share Served for the length of a stretch. The rest builds the label map on first use
 * and reads the hub, with defaults when there is none.
 */
#include "state/IAPStoreSettings.h"

#include <algorithm>
#include <limits>

#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"

namespace Game {

namespace {

// Chain arithmetic in 64 bits: limits come from content and remote configuration, and their sums
// must not overflow. A limit below 0 serves no purchase, as 0 does.
std::int64_t Served(const IAPStoreLimitedProductPrice& price) { return std::max<std::int64_t>(price._limitCount, 0); }

}  // namespace

void IAPStoreProductPriceNew::Describe(Platform::Members<IAPStoreProductPriceNew>& m) {
    m.Field("_priceType", &IAPStoreProductPriceNew::_priceType)
        .Field("_id", &IAPStoreProductPriceNew::_id)
        .Field("_amount", &IAPStoreProductPriceNew::_amount);
}

void IAPStoreLimitedProductPrice::Describe(Platform::Members<IAPStoreLimitedProductPrice>& m) {
    // The base's elements are taken over as a group, so an element added to
    // IAPStoreProductPriceNew reaches limited prices too.
    m.Base<IAPStoreProductPriceNew>().Field("_limitCount", &IAPStoreLimitedProductPrice::_limitCount);
}

void IAPStoreProductSettings::Describe(Platform::Members<IAPStoreProductSettings>& m) {
    m.Field("_productId", &IAPStoreProductSettings::_productId)
        .Field("_productName", &IAPStoreProductSettings::_productName)
        .Field("_prices", &IAPStoreProductSettings::_prices)
        .Field("_lockConditionType", &IAPStoreProductSettings::_lockConditionType)
        .Field("_lockDuration", &IAPStoreProductSettings::_lockDuration)
        .Field("_reward", &IAPStoreProductSettings::_reward);
}

const IAPStoreLimitedProductPrice* IAPStoreProductSettings::GetPrice(IAPStoreProductPriceType priceType) const {
    for (const auto& price : _prices)
        if (price._priceType == priceType) return &price;
    return nullptr;
}

std::int32_t IAPStoreProductSettings::GetAllPricesLimit() const {
    std::int64_t sum = 0;
    for (const auto& price : _prices) sum += Served(price);
    // The sum is capped, not wrapped: two limits of 2000000000 give 2147483647. A wrapped sum
    // would be negative, and IsAllPricesUsedUp would then be true from a count of 0.
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

bool IAPStoreProductSettings::IsPriceAvailable(IAPStoreProductPriceType priceType, std::int32_t purchasesCount) const {
    std::int64_t left = purchasesCount;
    for (const auto& price : _prices) {
        // `left` is the count minus the stretches already passed. With limits Free 2 and Currency
        // 3, a count of 4 leaves 2 for Currency, below 3, so it is available; a count of 5 leaves
        // 3 and it is not. At a count of 1 `left` is -1, so a price whose turn has not come also
        // counts as available. A second price of the same type is never reached.
        if (price._priceType == priceType) return left < Served(price);
        left -= Served(price);
    }
    return false;
}

bool IAPStoreProductSettings::IsAnyPriceUsedUp(std::int32_t purchasesCount) const {
    // Each price is used up where its stretch of the chain ends; the first to end decides.
    std::int64_t end = 0;
    for (const auto& price : _prices) {
        // A price that serves nothing has no stretch to use up; without this skip, a leading limit
        // of 0 would report true at a count of 0.
        if (Served(price) < 1) continue;
        end += Served(price);
        // Later stretches end further on, so the first one settles the answer: with limits 0, 2
        // and 5, a count of 1 gives false and 2 gives true.
        return purchasesCount >= end;
    }
    return false;
}

void IAPStoreProductSpecialOffer::Describe(Platform::Members<IAPStoreProductSpecialOffer>& m) {
    m.Field("productId", &IAPStoreProductSpecialOffer::productId)
        .Field("specialOfferType", &IAPStoreProductSpecialOffer::specialOfferType)
        .Field("value", &IAPStoreProductSpecialOffer::value);
}

const IAPSpecialOffersMap& IAPSpecialOffersById::Get(const std::vector<IAPStoreProductSpecialOffer>& labels,
                                                     std::string_view list) const {
    // Later calls return the kept map without looking at `labels`, even when it is empty. The
    // reference holds until this object is assigned to or destroyed.
    if (_map) return *_map;
    auto& byId = _map.emplace();
    // Remote configuration may label a product twice; the store still shows its sections.
    for (const auto& label : labels)
        if (!byId.emplace(label.productId, label).second)
            Platform::Console::LogError("The label of '" + label.productId + "' is given twice in " + std::string(list) +
                                        "; the first is kept.");
    return byId;
}

void IAPStoreSettings::Describe(Platform::Members<IAPStoreSettings>& m) {
    m.Field("_bucks", &IAPStoreSettings::_bucks)
        .Field("_tickets", &IAPStoreSettings::_tickets)
        .Field("_gems", &IAPStoreSettings::_gems)
        .Field("_keys", &IAPStoreSettings::_keys)
        .Field("_so", &IAPStoreSettings::_so)
        .Field("_specialOffers", &IAPStoreSettings::_specialOffers);
}

std::int32_t IAPStoreSettings::NotEnoughCurrencyAmount() {
    const auto* hub = GameSettings::NullableInstance();
    // The constant covers only a missing hub; with a hub, its own method decides the amount.
    return hub ? hub->NotEnoughCurrencyAmount() : DefaultNotEnoughCurrencyAmount;
}

IAPStoreSettings IAPStoreSettings::FromHub() {
    const auto* iap = IAPSettings::FromHub();
    return iap ? iap->_iapStoreSettings : IAPStoreSettings{};
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPStoreProductPriceNew);
PLATFORM_RECORD_CODEC(Game::IAPStoreLimitedProductPrice);
PLATFORM_RECORD_CODEC(Game::IAPStoreProductSettings);
PLATFORM_RECORD_CODEC(Game::IAPStoreProductSpecialOffer);
PLATFORM_RECORD_CODEC(Game::IAPStoreSettings);
