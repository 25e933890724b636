#pragma once
// The settings hub's block "_levelRewardsSettings": what a finished level gives (rewards on fixed
// level numbers, the currency reward per level scene with its video multiplier, the limits of
// multiplying ads, the star-to-key rate, the rhythm of item and gift rewards), and the records
// the result screen's extra rewards are made of. Elements it does not declare pass through.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/LevelType.h"
#include "state/OpenRecord.h"
#include "state/RenovationTaskType.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"

namespace Game {

/// "levelsToUnlock": the level number the reward belongs to.
struct LevelRewardSettings {
    std::int32_t levelsToUnlock = 0;
    RewardSettings rewardSettings;
    static void Describe(Platform::Members<LevelRewardSettings>& m);
};

/// "rewardMultiplier": the factor a rewarded video applies to the amount on the result screen.
struct LevelCurrencyReward {
    ResourceValue reward;
    float rewardMultiplier = 0;
    static void Describe(Platform::Members<LevelCurrencyReward>& m);
    friend bool operator==(const LevelCurrencyReward&, const LevelCurrencyReward&) = default;
};

/// The currency reward of one level scene; an entry without a value stands for the default.
struct LevelCurrencyRewardSettings {
    std::string levelName;
    std::optional<LevelCurrencyReward> rewardValue;
    static void Describe(Platform::Members<LevelCurrencyRewardSettings>& m);
};

enum class ExtraLevelRewardType : std::int32_t {
    Default = 0,
    FixValue = 1,
    ExtraAdditionalValue = 2,
    ExtraMultipliedValue = 3,
};

/// An extra reward of a kind of level, as the result screen's extra-reward factory reads it.
struct ExtraLevelReward {
    Game::LevelType levelType = Game::LevelType::Default;
    ExtraLevelRewardType type = ExtraLevelRewardType::Default;
    Game::Currency currency = Game::Currency::None;
    float extraValue = 0;
    std::string extraTextKey;
    static void Describe(Platform::Members<ExtraLevelReward>& m);
};

/// A reward per renovation task; no settings hold one.
struct LevelTaskRewardSettings {
    RenovationTaskType sourceType{};
    std::int32_t rewardValue = 0;
    static void Describe(Platform::Members<LevelTaskRewardSettings>& m);
};

class LevelRewardsSettings : public OpenRecord<LevelRewardsSettings> {
public:
    /// The reward of the first entry for the level number, or none.
    const RewardSettings* GetLevelReward(std::int32_t levelNumber) const;
    /// The first entry for the scene name (exact): its value when it has one; otherwise, and
    /// without an entry, the default. Later entries of the same name are not consulted.
    const LevelCurrencyReward& GetLevelCurrencyReward(const std::string& levelName) const;

    const std::vector<float>& CurrencyMultipliers() const { return _currencyMultipliers; }
    bool IsCurrencyRewardLimitedAds() const { return _isCurrencyRewardLimitedAds; }
    std::int32_t CurrencyRewardAdsLimit() const { return _currencyRewardAdsLimit; }
    std::int32_t CurrencyRewardAdsLimitRefreshInterval() const { return _currencyRewardAdsLimitRefreshInterval; }
    std::int32_t StarsToKeysConvertCoeff() const { return _starsToKeysConvertCoeff; }
    std::int32_t StuffRewardsLockCompletedMissionsCount() const { return _stuffRewardsLockCompletedMissionsCount; }
    const ResourceValue& NextStuffPrice() const { return _nextStuffPrice; }
    std::int32_t MaxStuffRewardsCount() const { return _maxStuffRewardsCount; }
    std::int32_t LevelsToNextStuff() const { return _levelsToNextStuff; }
    std::int32_t AllStuffUnlockAvailableAfterLevel() const { return _allStuffUnlockAvailableAfterLevel; }
    const std::vector<LevelRewardSettings>& PredefinedGiftRewards() const { return _predefinedGiftRewards; }
    std::int32_t LevelsToUnlockGiftReward() const { return _levelsToUnlockGiftReward; }
    const std::vector<RewardSettings>& GiftRewardsSequence() const { return _giftRewardsSequence; }

    static void Describe(Platform::Members<LevelRewardsSettings>& m);

    std::vector<LevelRewardSettings> _predefinedRewards;
    LevelCurrencyReward _defaultCurrencyReward;
    std::vector<LevelCurrencyRewardSettings> _overridedCurrencyRewards;
    std::vector<float> _currencyMultipliers;
    bool _isCurrencyRewardLimitedAds = false;
    std::int32_t _currencyRewardAdsLimit = 0;
    std::int32_t _currencyRewardAdsLimitRefreshInterval = 0;
    std::int32_t _starsToKeysConvertCoeff = 0;
    std::int32_t _stuffRewardsLockCompletedMissionsCount = 0;
    ResourceValue _nextStuffPrice;
    std::int32_t _maxStuffRewardsCount = 0;
    std::int32_t _levelsToNextStuff = 0;
    std::int32_t _allStuffUnlockAvailableAfterLevel = 0;
    std::vector<LevelRewardSettings> _predefinedGiftRewards;
    std::int32_t _levelsToUnlockGiftReward = 0;
    std::vector<RewardSettings> _giftRewardsSequence;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::LevelCurrencyReward);
PLATFORM_EXTERN_RECORD_CODEC(Game::LevelCurrencyRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ExtraLevelReward);
PLATFORM_EXTERN_RECORD_CODEC(Game::LevelTaskRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::LevelRewardsSettings);
