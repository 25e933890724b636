#pragma once
// The settings hub's block "_houseOffersSettings": the sale of renovated houses by auction (offer
// plans per house and a default plan, amounts, the skip price, the house price formula) and the
// rewards of a house when the auction is off. Other elements pass through (see OpenRecord).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/CharacterType.h"
#include "state/IdLookup.h"
#include "state/OpenRecord.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"

namespace Game {

/// The value of a house from its furniture pins and decoration slots, in 32-bit floats:
/// furnitureItemPrice x pins x furnitureMultiplier + decorItemPrice x slots x decorMultiplier.
struct HousePriceFactors {
    float _furnitureItemPrice = 0.0f;
    float _decorItemPrice = 0.0f;
    float _furniturePriceMultiplier = 0.0f;
    float _decorPriceMultiplier = 0.0f;

    float Value(std::int32_t furniturePins, std::int32_t decorSlots) const;

    static void Describe(Platform::Members<HousePriceFactors>& m);
};

/// How far an offer lies from the house price: "_from" and "_to" percent, "_capValue" bucks.
struct OfferAmountOffsetSettings {
    float _from = 0.0f;
    float _to = 0.0f;
    std::int32_t _capValue = 0;

    /// Draws r in [from, to] and brings (1 + r %) x spentValue to the nearest multiple of
    /// roundValue (halves to even), then returns its distance from spentValue, at most capValue
    /// either way. A roundValue of 0 or less rounds to whole bucks.
    std::int32_t GetValue(std::int32_t spentValue, std::int32_t roundValue) const;

    static void Describe(Platform::Members<OfferAmountOffsetSettings>& m);
};

/// One buyer: the offset of the amount, "_waitingTime" (minutes before this offer comes) and the
/// characters that may make it ("_offerPossibleOwners"; empty: any buyer character).
struct OfferSettings {
    OfferAmountOffsetSettings _offerAmountOffset;
    float _waitingTime = 0.0f;
    std::vector<CharacterType> _offerPossibleOwners;

    static void Describe(Platform::Members<OfferSettings>& m);
};

/// An offer plan: the predefined offers in order, then random ones.
struct OffersSettings {
    std::vector<OfferSettings> _predefinedOffers;
    std::vector<OfferSettings> _randomOffers;

    bool IsEmpty() const { return _predefinedOffers.empty() && _randomOffers.empty(); }

    static void Describe(Platform::Members<OffersSettings>& m);
};

/// The plan of one house ("_houseId": its scene name); "_offersSettings" may be absent.
struct HouseOfferSettings {
    std::string _houseId;
    std::optional<OffersSettings> _offersSettings;

    static void Describe(Platform::Members<HouseOfferSettings>& m);
};

/// One reward of a house sold without an auction: the kind and id of "_reward", its value from the
/// house price formula with this entry's factors.
struct HouseRewardSettings : HousePriceFactors {
    RewardSettings _reward;

    static void Describe(Platform::Members<HouseRewardSettings>& m);
};

struct HouseRewardsSettings {
    std::string _houseId;
    std::vector<HouseRewardSettings> _rewards;

    static void Describe(Platform::Members<HouseRewardsSettings>& m);
};

/// The house price factors are the block's own "_furnitureItemPrice", "_decorItemPrice",
/// "_furniturePriceMultiplier" and "_decorPriceMultiplier".
class HouseOffersSettings : public OpenRecord<HouseOffersSettings>, public HousePriceFactors {
public:
    bool IsAuctionEnabled() const { return _isAuctionEnabled; }
    bool IsPurchaseNewBlockedBeforeLastCompleted() const { return _isPurchaseNewBlockedBeforeLastCompleted; }
    const std::vector<HouseOfferSettings>& HouseOffers() const { return _houseOffers; }
    const OffersSettings& DefaultOffersSettings() const { return _defaultOffersSettings; }
    std::int32_t OfferAmountRoundValue() const { return _offerAmountRoundValue; }
    const ResourceValue& SkipOfferWaitingPrice() const { return _skipOfferWaitingPrice; }
    const HousePriceFactors& PriceFactors() const { return *this; }
    const HouseRewardsSettings& DefaultRenovationReward() const { return _defaultRenovationReward; }

    /// The plan of a house, or null (HouseOffersById; a repeated id is logged, the first kept).
    const HouseOfferSettings* FindHouseOffers(const std::string& houseId) const {
        return _houseOffersById.Find(_houseOffers, houseId, "_houseOffersSettings._houseOffers");
    }
    /// The house's own rewards, or null (HouseRenovationRewardsById; likewise).
    const HouseRewardsSettings* FindHouseRenovationRewards(const std::string& houseId) const {
        return _rewardsById.Find(_houseRenovationRewards, houseId, "_houseOffersSettings._houseRenovationRewards");
    }

    static void Describe(Platform::Members<HouseOffersSettings>& m);

    bool _isAuctionEnabled = true;
    bool _isPurchaseNewBlockedBeforeLastCompleted = true;
    std::vector<HouseOfferSettings> _houseOffers;
    OffersSettings _defaultOffersSettings;
    std::int32_t _offerAmountRoundValue = 0;
    ResourceValue _skipOfferWaitingPrice;
    std::vector<HouseRewardsSettings> _houseRenovationRewards;
    HouseRewardsSettings _defaultRenovationReward;

private:
    IdLookup<HouseOfferSettings, &HouseOfferSettings::_houseId> _houseOffersById;
    IdLookup<HouseRewardsSettings, &HouseRewardsSettings::_houseId> _rewardsById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HousePriceFactors);
PLATFORM_EXTERN_RECORD_CODEC(Game::OfferAmountOffsetSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::OfferSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::OffersSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOfferSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::HouseRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::HouseRewardsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOffersSettings);
