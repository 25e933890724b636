/*
 * Implements the decoration settings: the edits and lookups on the unlock lists and tier tables,
 * and the mapping of the settings records to their stored names. RemoveGuidFromUnlocks edits the
 * two unlock lists in place, while GetRewardObjects reads the reward list through a position that
 * the caller keeps and passes back in. The tier lookup depends on the loaded tables and falls back
 * to 100 where a row has no value. The Describe functions pair stored names with members, and the
 * codec lines at the end cover each record described.
 */
#include "state/RedecorSettings.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace Game {

namespace {

// Erases a single match, so later duplicates of the guid stay in the list and the order of the
// other entries is kept. A guid that is absent leaves the list unchanged; the test is needed
// because erasing end() is undefined.
void RemoveFirst(std::vector<std::string>& list, const std::string& guid) {
    auto found = std::find(list.begin(), list.end(), guid);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void TiersProbability::Describe(Platform::Members<TiersProbability>& m) { m.Field("Probabilities", &TiersProbability::Probabilities); }

void RedecorOverrides::Describe(Platform::Members<RedecorOverrides>& m) {
    using O = RedecorOverrides;
    m.Field("Guid", &O::Guid)
        .Field("Tier", &O::Tier)
        .Field("Price", &O::Price)
        .Field("Tags", &O::Tags)
        .Field("FirstUseForAd", &O::FirstUseForAd)
        .Field("AllUsesForAd", &O::AllUsesForAd)
        .Field("RemoveFromLibrary", &O::RemoveFromLibrary);
}

void ForceObjectsForAds::Describe(Platform::Members<ForceObjectsForAds>& m) {
    using F = ForceObjectsForAds;
    m.Field("EnableForLevels", &F::EnableForLevels)
        .Field("TargetObjectsPercent", &F::TargetObjectsPercent)
        .Field("NotTargetObjectsPercent", &F::NotTargetObjectsPercent)
        .Field("MinimumNotForAdsTargetObjects", &F::MinimumNotForAdsTargetObjects)
        .Field("EnableForHome", &F::EnableForHome)
        .Field("ObjectsPercentInHome", &F::ObjectsPercentInHome)
        .Field("MinimumNotForAdsInHome", &F::MinimumNotForAdsInHome);
}

// With five entries, index 3 and count 4, the range is 3 to 5: two entries are returned and the
// index becomes 5. An index already past the end, such as 9, gives an empty result and is brought
// back to 5.
std::vector<std::string> RedecorLevelRewardSettings::GetRewardObjects(std::int32_t count, std::int32_t& levelRewardIndex) const {
    const auto size = static_cast<std::int64_t>(_rewardObjects.size());
    const std::int64_t from = std::clamp<std::int64_t>(levelRewardIndex, 0, size);
    // A negative count is treated as 0, which gives an empty range. The sum is 64-bit because
    // `from` is, so a very large count cannot overflow before it is clamped to the list size.
    const std::int64_t to = std::clamp<std::int64_t>(from + std::max(count, 0), from, size);
    std::vector<std::string> taken(_rewardObjects.begin() + from, _rewardObjects.begin() + to);
    // Advances by the number actually taken, not by `count`, so a short last batch leaves the
    // index at the end of the list.
    levelRewardIndex = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{levelRewardIndex} + static_cast<std::int64_t>(taken.size()), size));
    return taken;
}

void RedecorLevelRewardSettings::Describe(Platform::Members<RedecorLevelRewardSettings>& m) {
    m.Field("_rewardObjects", &RedecorLevelRewardSettings::_rewardObjects);
}

void RedecorLevelRewardsCount::Describe(Platform::Members<RedecorLevelRewardsCount>& m) {
    m.Field("_levelType", &RedecorLevelRewardsCount::_levelType).Field("_count", &RedecorLevelRewardsCount::_count);
}

// Each list is searched on its own, so the guid may be in both, one or neither. Entries of
// _redecorOverrides for the same guid are left alone.
void RedecorSettings::RemoveGuidFromUnlocks(const std::string& guid) {
    RemoveFirst(_gacha, guid);
    RemoveFirst(_levelRewardObjectsSettings._rewardObjects, guid);
}

// The row is checked before the tier, so a bad index throws even for a tier that would give 100.
// With the default tables, index 1 and Tier3 read entry 2 of {0, 40, 60, 0} and return 60, while
// index 4 throws.
std::int32_t RedecorSettings::GetSelectorFrom3_TiersProbabilities(std::int32_t itemIndex, RedecorObjectTier tier) const {
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= _selectorFrom3_TiersProbabilities.size())
        throw Platform::ArgumentOutOfRangeException("There is no tier table for the variant " + std::to_string(itemIndex) + ".");
    std::size_t entry = 0;
    switch (tier) {
        case RedecorObjectTier::Tier1: entry = 0; break;
        case RedecorObjectTier::Tier2: entry = 1; break;
        case RedecorObjectTier::Tier3: entry = 2; break;
        case RedecorObjectTier::Tier4: entry = 3; break;
        default: return 100;
    }
    const auto& row = _selectorFrom3_TiersProbabilities[static_cast<std::size_t>(itemIndex)].Probabilities;
    // A loaded row may hold fewer than four values; a tier beyond its end counts as 100 instead of
    // reading outside the vector.
    return entry < row.size() ? row[entry] : 100;
}

void RedecorSettings::Describe(Platform::Members<RedecorSettings>& m) {
    using S = RedecorSettings;
    // The strings are the stored keys, so a member can be renamed freely but its string must stay
    // for existing data to match. Nested records such as _forceObjectsForAds list their own keys
    // in their own Describe.
    m.Field("_gacha", &S::_gacha)
        .Field("_levelRewardObjectsSettings", &S::_levelRewardObjectsSettings)
        .Field("_redecorOverrides", &S::_redecorOverrides)
        .Field("_tier1Probability", &S::_tier1Probability)
        .Field("_tier2Probability", &S::_tier2Probability)
        .Field("_tier3Probability", &S::_tier3Probability)
        .Field("_tier4Probability", &S::_tier4Probability)
        .Field("_tier4AfterNUnlocks", &S::_tier4AfterNUnlocks)
        .Field("_xpForLevelStar", &S::_xpForLevelStar)
        .Field("_xpForRedecorObject", &S::_xpForRedecorObject)
        .Field("_xpForSortingStuff", &S::_xpForSortingStuff)
        .Field("_xpForPackingStage", &S::_xpForPackingStage)
        .Field("_isNewIngameRedecorObjectsCatalog", &S::_isNewIngameRedecorObjectsCatalog)
        .Field("_autoSelectIngamePurchasedObject", &S::_autoSelectIngamePurchasedObject)
        .Field("_autoSelectMetaPurchasedObject", &S::_autoSelectMetaPurchasedObject)
        .Field("_isRandomIngameItemAvailable", &S::_isRandomIngameItemAvailable)
        .Field("_randomIngameItemIndex", &S::_randomIngameItemIndex)
        .Field("_isPackPurchaseInCatalogAvailable", &S::_isPackPurchaseInCatalogAvailable)
        .Field("_itemsPackCount", &S::_itemsPackCount)
        .Field("_itemsPackSale", &S::_itemsPackSale)
        .Field("_itemsPackFreeItems", &S::_itemsPackFreeItems)
        .Field("_levelUpRewardUnlocksCount", &S::_levelUpRewardUnlocksCount)
        .Field("_enableStageTargets", &S::_enableStageTargets)
        .Field("_forceObjectsForAds", &S::_forceObjectsForAds)
        .Field("_noRewardedGiftCategories", &S::_noRewardedGiftCategories)
        .Field("_maxRewardedGiftsPerLevel", &S::_maxRewardedGiftsPerLevel)
        .Field("_rewardedGiftStartLevel", &S::_rewardedGiftStartLevel)
        .Field("_extraMoneyEnable", &S::_extraMoneyEnable)
        .Field("_extraMoneyStartLevel", &S::_extraMoneyStartLevel)
        .Field("_extraMoneyEndLevel", &S::_extraMoneyEndLevel)
        .Field("_extraMoneyMinDeficit", &S::_extraMoneyMinDeficit)
        .Field("_extraMoneyMaxSum", &S::_extraMoneyMaxSum)
        .Field("_extraMoneyMultiplier", &S::_extraMoneyMultiplier)
        .Field("_selectorFrom3_TiersProbabilities", &S::_selectorFrom3_TiersProbabilities);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::TiersProbability);
PLATFORM_RECORD_CODEC(Game::RedecorOverrides);
PLATFORM_RECORD_CODEC(Game::ForceObjectsForAds);
PLATFORM_RECORD_CODEC(Game::RedecorLevelRewardSettings);
PLATFORM_RECORD_CODEC(Game::RedecorLevelRewardsCount);
PLATFORM_RECORD_CODEC(Game::RedecorSettings::GuidList);
PLATFORM_RECORD_CODEC(Game::RedecorSettings);
