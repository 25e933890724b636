/*
 * Describes the reward records to the settings reader and answers two lookups on them. Both
 * lookups scan their list in order and stop at the first match, so the order of entries in the
 * settings decides between duplicates. They differ on a miss: the level number lookup gives null,
 * while the scene name lookup falls back to the default reward. Both results point into this
 * object and hold only while its lists and default stay unchanged.
 */
#include "state/LevelRewardsSettings.h"

#include "platform/data/Members.h"

namespace Game {

void LevelRewardSettings::Describe(Platform::Members<LevelRewardSettings>& m) {
    m.Field("levelsToUnlock", &LevelRewardSettings::levelsToUnlock)
        .Field("rewardSettings", &LevelRewardSettings::rewardSettings);
}

void LevelCurrencyReward::Describe(Platform::Members<LevelCurrencyReward>& m) {
    m.Field("reward", &LevelCurrencyReward::reward).Field("rewardMultiplier", &LevelCurrencyReward::rewardMultiplier);
}

// "rewardValue" is optional, so an entry can name a level and still leave its reward to the
// default.
void LevelCurrencyRewardSettings::Describe(Platform::Members<LevelCurrencyRewardSettings>& m) {
    m.Field("levelName", &LevelCurrencyRewardSettings::levelName)
        .Field("rewardValue", &LevelCurrencyRewardSettings::rewardValue);
}

void ExtraLevelReward::Describe(Platform::Members<ExtraLevelReward>& m) {
    m.Field("levelType", &ExtraLevelReward::levelType)
        .Field("type", &ExtraLevelReward::type)
        .Field("currency", &ExtraLevelReward::currency)
        .Field("extraValue", &ExtraLevelReward::extraValue)
        .Field("extraTextKey", &ExtraLevelReward::extraTextKey);
}

void LevelTaskRewardSettings::Describe(Platform::Members<LevelTaskRewardSettings>& m) {
    m.Field("sourceType", &LevelTaskRewardSettings::sourceType)
        .Field("rewardValue", &LevelTaskRewardSettings::rewardValue);
}

void LevelRewardsSettings::Describe(Platform::Members<LevelRewardsSettings>& m) {
    using S = LevelRewardsSettings;
    m.Field("_predefinedRewards", &S::_predefinedRewards)
        .Field("_defaultCurrencyReward", &S::_defaultCurrencyReward)
        .Field("_overridedCurrencyRewards", &S::_overridedCurrencyRewards)
        .Field("_currencyMultipliers", &S::_currencyMultipliers)
        .Field("_isCurrencyRewardLimitedAds", &S::_isCurrencyRewardLimitedAds)
        .Field("_currencyRewardAdsLimit", &S::_currencyRewardAdsLimit)
        .Field("_currencyRewardAdsLimitRefreshInterval", &S::_currencyRewardAdsLimitRefreshInterval)
        .Field("_starsToKeysConvertCoeff", &S::_starsToKeysConvertCoeff)
        .Field("_stuffRewardsLockCompletedMissionsCount", &S::_stuffRewardsLockCompletedMissionsCount)
        .Field("_nextStuffPrice", &S::_nextStuffPrice)
        .Field("_maxStuffRewardsCount", &S::_maxStuffRewardsCount)
        .Field("_levelsToNextStuff", &S::_levelsToNextStuff)
        .Field("_allStuffUnlockAvailableAfterLevel", &S::_allStuffUnlockAvailableAfterLevel)
        .Field("_predefinedGiftRewards", &S::_predefinedGiftRewards)
        .Field("_levelsToUnlockGiftReward", &S::_levelsToUnlockGiftReward)
        .Field("_giftRewardsSequence", &S::_giftRewardsSequence);
}

const RewardSettings* LevelRewardsSettings::GetLevelReward(std::int32_t levelNumber) const {
    // The number must be equal, not merely reached: with entries for 3 and 7, level 5 gets null.
    for (const auto& entry : _predefinedRewards)
        if (entry.levelsToUnlock == levelNumber) return &entry.rewardSettings;
    return nullptr;
}

const LevelCurrencyReward& LevelRewardsSettings::GetLevelCurrencyReward(const std::string& levelName) const {
    // The first entry with the name ends the search even when it has no value. With "A" empty and
    // a second "A" worth 50, the default is returned, not 50. Both branches of the choice are
    // existing const objects of one type, so the returned reference is never to a temporary copy.
    for (const auto& entry : _overridedCurrencyRewards)
        if (entry.levelName == levelName) return entry.rewardValue ? *entry.rewardValue : _defaultCurrencyReward;
    return _defaultCurrencyReward;
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelRewardSettings);
PLATFORM_RECORD_CODEC(Game::LevelCurrencyReward);
PLATFORM_RECORD_CODEC(Game::LevelCurrencyRewardSettings);
PLATFORM_RECORD_CODEC(Game::ExtraLevelReward);
PLATFORM_RECORD_CODEC(Game::LevelTaskRewardSettings);
PLATFORM_RECORD_CODEC(Game::LevelRewardsSettings);
