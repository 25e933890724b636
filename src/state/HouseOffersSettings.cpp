/*
 * Prices a house from its furniture pins and decor slots, and draws how far a buyer's offer lies
 * from the money spent. The offer is scaled by a random percentage, rounded to a multiple of the
 * round value, and its distance from the spent value is then capped. The rest maps the nested
 * settings to their elements, with the price factors shared as a base by two of the types.
 */
#include "state/HouseOffersSettings.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/Random.h"

namespace Game {

namespace {

/// The nearest integer, halves to the even neighbour, within the range of int32.
std::int32_t RoundHalfToEven(float value) {
    // NaN and infinity have no integer value and converting them is undefined, so they give 0.
    if (!std::isfinite(value)) return 0;
    const float rounded = std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
    constexpr float limit = 2147483520.0f;        // the largest float below 2^31
    // Clamps before the cast, because converting a float outside the int32 range is undefined. In
    // range, 1.5 and 2.5 both give 2.
    if (rounded >= limit) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -limit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

float HousePriceFactors::Value(std::int32_t furniturePins, std::int32_t decorSlots) const {
    // With a furniture price of 10, 12 pins and multiplier 1.5 this part is 180; a decor price of
    // 5, 20 slots and multiplier 1 add 100, for 280 in total.
    const float furniture = _furnitureItemPrice * static_cast<float>(furniturePins) * _furniturePriceMultiplier;
    const float decor = _decorItemPrice * static_cast<float>(decorSlots) * _decorPriceMultiplier;
    return furniture + decor;
}

std::int32_t OfferAmountOffsetSettings::GetValue(std::int32_t spentValue, std::int32_t roundValue) const {
    // Guards the division below; a step of 1 rounds to whole units.
    if (roundValue <= 0) roundValue = 1;
    const float r = Tovik::Random::Range(_from, _to);
    // The drawn value is a percentage. Spending 1230 with a step of 100 and a draw of 10 gives 1.1
    // * 1230 / 100 = 13.53, which rounds to 14 steps.
    const float scaled = (r * 0.01f + 1.0f) * static_cast<float>(spentValue) / static_cast<float>(roundValue);
    // Continuing, 14 * 100 - 1230 = 170, so spent value plus offset is a multiple of the step. The
    // product is taken in 64 bits because it can exceed int32.
    const auto offset = static_cast<std::int64_t>(roundValue) * RoundHalfToEven(scaled) - spentValue;
    // Widened first, since the lowest int32 has no positive counterpart in 32 bits. The sign of
    // _capValue doesn't matter, and a cap of 0 forces the offset to 0.
    const auto cap = static_cast<std::int64_t>(std::abs(static_cast<std::int64_t>(_capValue)));
    // A capped offset can leave the offer off the step: a cap of 150 turns 170 into 150, an offer
    // of 1380.
    if (offset > cap) return static_cast<std::int32_t>(cap);
    if (offset < -cap) return static_cast<std::int32_t>(-cap);
    return static_cast<std::int32_t>(offset);
}

void OfferAmountOffsetSettings::Describe(Platform::Members<OfferAmountOffsetSettings>& m) {
    m.Field("_from", &OfferAmountOffsetSettings::_from)
        .Field("_to", &OfferAmountOffsetSettings::_to)
        .Field("_capValue", &OfferAmountOffsetSettings::_capValue);
}

void OfferSettings::Describe(Platform::Members<OfferSettings>& m) {
    m.Field("_offerAmountOffset", &OfferSettings::_offerAmountOffset)
        .Field("_waitingTime", &OfferSettings::_waitingTime)
        .Field("_offerPossibleOwners", &OfferSettings::_offerPossibleOwners);
}

void OffersSettings::Describe(Platform::Members<OffersSettings>& m) {
    m.Field("_predefinedOffers", &OffersSettings::_predefinedOffers).Field("_randomOffers", &OffersSettings::_randomOffers);
}

void HouseOfferSettings::Describe(Platform::Members<HouseOfferSettings>& m) {
    m.Field("_houseId", &HouseOfferSettings::_houseId).Field("_offersSettings", &HouseOfferSettings::_offersSettings);
}

// Also supplies the price elements of HouseRewardSettings and HouseOffersSettings, so a factor
// added here reaches both.
void HousePriceFactors::Describe(Platform::Members<HousePriceFactors>& m) {
    m.Field("_furnitureItemPrice", &HousePriceFactors::_furnitureItemPrice)
        .Field("_decorItemPrice", &HousePriceFactors::_decorItemPrice)
        .Field("_furniturePriceMultiplier", &HousePriceFactors::_furniturePriceMultiplier)
        .Field("_decorPriceMultiplier", &HousePriceFactors::_decorPriceMultiplier);
}

void HouseRewardSettings::Describe(Platform::Members<HouseRewardSettings>& m) {
    m.Field("_reward", &HouseRewardSettings::_reward);
    // Puts the price factors beside "_reward" in the same record, so each reward entry has factors
    // of its own.
    m.Base<HousePriceFactors>();
}

void HouseRewardsSettings::Describe(Platform::Members<HouseRewardsSettings>& m) {
    m.Field("_houseId", &HouseRewardsSettings::_houseId).Field("_rewards", &HouseRewardsSettings::_rewards);
}

void HouseOffersSettings::Describe(Platform::Members<HouseOffersSettings>& m) {
    using S = HouseOffersSettings;
    m.Field("_isAuctionEnabled", &S::_isAuctionEnabled)
        .Field("_isPurchaseNewBlockedBeforeLastCompleted", &S::_isPurchaseNewBlockedBeforeLastCompleted)
        .Field("_houseOffers", &S::_houseOffers)
        .Field("_defaultOffersSettings", &S::_defaultOffersSettings)
        .Field("_offerAmountRoundValue", &S::_offerAmountRoundValue)
        .Field("_skipOfferWaitingPrice", &S::_skipOfferWaitingPrice);
    // These factors belong to the settings as a whole and are separate from those held by a
    // HouseRewardSettings.
    m.Base<HousePriceFactors>();
    m.Field("_houseRenovationRewards", &S::_houseRenovationRewards)
        .Field("_defaultRenovationReward", &S::_defaultRenovationReward);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HousePriceFactors);
PLATFORM_RECORD_CODEC(Game::OfferAmountOffsetSettings);
PLATFORM_RECORD_CODEC(Game::OfferSettings);
PLATFORM_RECORD_CODEC(Game::OffersSettings);
PLATFORM_RECORD_CODEC(Game::HouseOfferSettings);
PLATFORM_RECORD_CODEC(Game::HouseRewardSettings);
PLATFORM_RECORD_CODEC(Game::HouseRewardsSettings);
PLATFORM_RECORD_CODEC(Game::HouseOffersSettings);
