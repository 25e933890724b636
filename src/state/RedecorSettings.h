#pragma once
// The settings hub's block "_redecorSettings": the decoration economy's unlock lists, per-object
// overrides of the furniture library, tier weights, experience values, the catalogue's options and
// the choose-one-of-three selector's tier tables. Members marked "not read" belong to the stored
// format only. Other elements pass through.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "state/DecorTypes.h"
#include "state/LevelType.h"
#include "state/OpenRecord.h"

namespace Game {

/// "Probabilities": percent chances of Tier1 to Tier4; a row made without values holds 100 each.
struct TiersProbability {
    std::vector<std::int32_t> Probabilities{100, 100, 100, 100};
    static void Describe(Platform::Members<TiersProbability>& m);
};

/// One entry of "_redecorOverrides", applied to the furniture library at start-up.
struct RedecorOverrides {
    std::string Guid;
    RedecorObjectTier Tier = RedecorObjectTier::Tier1;
    std::int32_t Price = 0;
    std::vector<std::string> Tags;
    bool FirstUseForAd = false;
    bool AllUsesForAd = false;
    bool RemoveFromLibrary = false;
    static void Describe(Platform::Members<RedecorOverrides>& m);
};

/// Not read.
struct ForceObjectsForAds {
    bool EnableForLevels = false;
    std::int32_t TargetObjectsPercent = 50;
    std::int32_t NotTargetObjectsPercent = 50;
    std::int32_t MinimumNotForAdsTargetObjects = 1;
    bool EnableForHome = false;
    std::int32_t ObjectsPercentInHome = 50;
    std::int32_t MinimumNotForAdsInHome = 1;
    static void Describe(Platform::Members<ForceObjectsForAds>& m);
};

/// The level reward furniture, in order.
class RedecorLevelRewardSettings {
public:
    const std::vector<std::string>& RewardObjects() const { return _rewardObjects; }
    void SetRewardObjects(std::vector<std::string> list) { _rewardObjects = std::move(list); }
    /// Dormant: the entries from `levelRewardIndex` up to `count` of them, advancing the index by
    /// the number returned and clamping it to the list. (The library's locked-guid top-up is
    /// always empty, so nothing is appended.)
    std::vector<std::string> GetRewardObjects(std::int32_t count, std::int32_t& levelRewardIndex) const;
    static void Describe(Platform::Members<RedecorLevelRewardSettings>& m);

    std::vector<std::string> _rewardObjects;
};

/// Dormant: no setting holds it.
struct RedecorLevelRewardsCount {
    Game::LevelType _levelType = Game::LevelType::Default;
    std::int32_t _count = 0;
    Game::LevelType LevelType() const { return _levelType; }
    std::int32_t Count() const { return _count; }
    static void Describe(Platform::Members<RedecorLevelRewardsCount>& m);
};

class RedecorSettings : public OpenRecord<RedecorSettings> {
public:
    /// Dormant: no setting holds it.
    struct GuidList {
        std::vector<std::string> items;
        static void Describe(Platform::Members<GuidList>& m) { m.Field("items", &GuidList::items); }
    };

    const std::vector<std::string>& Gacha() const { return _gacha; }
    const RedecorLevelRewardSettings& LevelRewardObjectsSettings() const { return _levelRewardObjectsSettings; }
    const std::vector<RedecorOverrides>& RedecorOverridesList() const { return _redecorOverrides; }
    std::int32_t Tier1Probability() const { return _tier1Probability; }
    std::int32_t Tier2Probability() const { return _tier2Probability; }
    std::int32_t Tier3Probability() const { return _tier3Probability; }
    std::int32_t Tier4Probability() const { return _tier4Probability; }
    std::int32_t Tier4AfterNUnlocks() const { return _tier4AfterNUnlocks; }
    std::int32_t XpForLevelStar() const { return _xpForLevelStar; }
    std::int32_t XpForRedecorObject() const { return _xpForRedecorObject; }
    std::int32_t XpForSortingStuff() const { return _xpForSortingStuff; }
    std::int32_t XpForPackingStage() const { return _xpForPackingStage; }
    bool IsNewIngameRedecorObjectsCatalog() const { return _isNewIngameRedecorObjectsCatalog; }
    bool AutoSelectIngamePurchasedObject() const { return _autoSelectIngamePurchasedObject; }
    bool AutoSelectMetaPurchasedObject() const { return _autoSelectMetaPurchasedObject; }
    bool IsRandomIngameItemAvailable() const { return _isRandomIngameItemAvailable; }
    std::int32_t RandomIngameItemIndex() const { return _randomIngameItemIndex; }
    bool IsPackPurchaseInCatalogAvailable() const { return _isPackPurchaseInCatalogAvailable; }
    std::int32_t ItemsPackCount() const { return _itemsPackCount; }
    std::int32_t ItemsPackSale() const { return _itemsPackSale; }
    std::int32_t ItemsPackFreeItems() const { return _itemsPackFreeItems; }
    std::int32_t LevelUpRewardUnlocksCount() const { return _levelUpRewardUnlocksCount; }
    bool EnableStageTargets() const { return _enableStageTargets; }
    const Game::ForceObjectsForAds& ForceObjectsForAds() const { return _forceObjectsForAds; }
    const std::vector<std::string>& NoRewardedGiftCategories() const { return _noRewardedGiftCategories; }
    std::int32_t MaxRewardedGiftsPerLevel() const { return _maxRewardedGiftsPerLevel; }
    std::int32_t RewardedGiftStartLevel() const { return _rewardedGiftStartLevel; }
    bool ExtraMoneyEnable() const { return _extraMoneyEnable; }
    std::int32_t ExtraMoneyStartLevel() const { return _extraMoneyStartLevel; }
    std::int32_t ExtraMoneyEndLevel() const { return _extraMoneyEndLevel; }
    std::int32_t ExtraMoneyMinDeficit() const { return _extraMoneyMinDeficit; }
    std::int32_t ExtraMoneyMaxSum() const { return _extraMoneyMaxSum; }
    float ExtraMoneyMultiplier() const { return _extraMoneyMultiplier; }

    /// Removes the first occurrence of the guid from "_gacha" and from the level reward list.
    void RemoveGuidFromUnlocks(const std::string& guid);
    /// Entry 0..3 of the row for Tier1..Tier4, 100 for any other tier value. The row must exist
    /// (ArgumentOutOfRangeException otherwise).
    std::int32_t GetSelectorFrom3_TiersProbabilities(std::int32_t itemIndex, RedecorObjectTier tier) const;

    static void Describe(Platform::Members<RedecorSettings>& m);

    std::vector<std::string> _gacha;
    RedecorLevelRewardSettings _levelRewardObjectsSettings;
    std::vector<RedecorOverrides> _redecorOverrides;
    std::int32_t _tier1Probability = 74;
    std::int32_t _tier2Probability = 20;
    std::int32_t _tier3Probability = 5;
    std::int32_t _tier4Probability = 1;
    std::int32_t _tier4AfterNUnlocks = 100;
    std::int32_t _xpForLevelStar = 25;
    std::int32_t _xpForRedecorObject = 10;
    std::int32_t _xpForSortingStuff = 1;
    std::int32_t _xpForPackingStage = 10;
    bool _isNewIngameRedecorObjectsCatalog = false;
    bool _autoSelectIngamePurchasedObject = false;
    bool _autoSelectMetaPurchasedObject = false;
    bool _isRandomIngameItemAvailable = false;
    std::int32_t _randomIngameItemIndex = 0;
    bool _isPackPurchaseInCatalogAvailable = false;
    std::int32_t _itemsPackCount = 0;
    std::int32_t _itemsPackSale = 0;
    std::int32_t _itemsPackFreeItems = 0;
    std::int32_t _levelUpRewardUnlocksCount = 30;
    bool _enableStageTargets = true;
    Game::ForceObjectsForAds _forceObjectsForAds;
    std::vector<std::string> _noRewardedGiftCategories;
    std::int32_t _maxRewardedGiftsPerLevel = 3;
    std::int32_t _rewardedGiftStartLevel = 2;
    bool _extraMoneyEnable = false;
    std::int32_t _extraMoneyStartLevel = 3;
    std::int32_t _extraMoneyEndLevel = 10;
    std::int32_t _extraMoneyMinDeficit = 500;
    std::int32_t _extraMoneyMaxSum = 1000;
    float _extraMoneyMultiplier = 1.0f;
    std::vector<TiersProbability> _selectorFrom3_TiersProbabilities{
        {{100, 0, 0, 0}}, {{0, 40, 60, 0}}, {{0, 0, 40, 60}}, {{0, 0, 20, 80}}};
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::TiersProbability);
PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorOverrides);
PLATFORM_EXTERN_RECORD_CODEC(Game::ForceObjectsForAds);
PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorLevelRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorLevelRewardsCount);
PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorSettings::GuidList);
PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorSettings);
