#include "state/IAPStoreSettings.h"

#include <exception>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSettings.h"

namespace Game {

void IAPStoreLimitedProductPrice::Describe(Platform::Members<IAPStoreLimitedProductPrice>& m) {
    m.Field("_priceType", &IAPStoreLimitedProductPrice::_priceType)
        .Field("_id", &IAPStoreLimitedProductPrice::_id)
        .Field("_amount", &IAPStoreLimitedProductPrice::_amount)
        .Field("_limitCount", &IAPStoreLimitedProductPrice::_limitCount);
}

void IAPStoreProductSettings::Describe(Platform::Members<IAPStoreProductSettings>& m) {
    m.Field("_productId", &IAPStoreProductSettings::_productId)
        .Field("_productName", &IAPStoreProductSettings::_productName)
        .Field("_prices", &IAPStoreProductSettings::_prices)
        .Field("_lockConditionType", &IAPStoreProductSettings::_lockConditionType)
        .Field("_lockDuration", &IAPStoreProductSettings::_lockDuration)
        .Field("_reward", &IAPStoreProductSettings::_reward);
}

std::int32_t IAPStoreProductSettings::GetAllPricesLimit() const {
    std::int32_t sum = 0;
    for (const auto& price : _prices) sum += price._limitCount;
    return sum;
}

void IAPStoreProductSpecialOffer::Describe(Platform::Members<IAPStoreProductSpecialOffer>& m) {
    m.Field("productId", &IAPStoreProductSpecialOffer::productId)
        .Field("specialOfferType", &IAPStoreProductSpecialOffer::specialOfferType)
        .Field("value", &IAPStoreProductSpecialOffer::value);
}

void IAPStoreSettings::Describe(Platform::Members<IAPStoreSettings>& m) {
    m.Field("_bucks", &IAPStoreSettings::_bucks)
        .Field("_tickets", &IAPStoreSettings::_tickets)
        .Field("_gems", &IAPStoreSettings::_gems)
        .Field("_keys", &IAPStoreSettings::_keys)
        .Field("_so", &IAPStoreSettings::_so)
        .Field("_specialOffers", &IAPStoreSettings::_specialOffers);
}

std::map<std::string, IAPStoreProductSpecialOffer> IAPStoreSettings::SpecialOffersById() const {
    std::map<std::string, IAPStoreProductSpecialOffer> byId;
    for (const auto& offer : _specialOffers)
        if (!byId.emplace(offer.productId, offer).second)
            throw Platform::ArgumentException("The special offer of '" + offer.productId + "' is given twice.");
    return byId;
}

std::int32_t IAPStoreSettings::NotEnoughCurrencyAmount() {
    const auto* hub = GameSettings::NullableInstance();
    return hub ? hub->NotEnoughCurrencyAmount() : DefaultNotEnoughCurrencyAmount;
}

IAPStoreSettings IAPStoreSettings::FromHub() {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return {};
    try {
        const auto& kept = hub->IAPSettings().UnknownMembers();
        if (!kept.contains("_iapStoreSettings")) return {};
        auto block = Platform::RecordSerializer::FromDocument<IAPStoreSettings>(kept["_iapStoreSettings"]);
        if (!block) return {};
        block->SpecialOffersById();
        return std::move(*block);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The store's products cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPStoreLimitedProductPrice);
PLATFORM_RECORD_CODEC(Game::IAPStoreProductSettings);
PLATFORM_RECORD_CODEC(Game::IAPStoreProductSpecialOffer);
PLATFORM_RECORD_CODEC(Game::IAPStoreSettings);
