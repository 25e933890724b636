#pragma once
// The settings hub's block "_progressSettings": XP and rewards per player level, the open-ended
// rows beyond the predefined levels, and XP per progress source. No code defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/Members.h"
#include "state/EntityType.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

enum class ProgressSourceType : std::int32_t {
    None = 0,
    Stars = 1,
    SpentCurrency = 2,
    Unpacking = 3,
    Trash = 4,
    Sorting = 5,
    Stain = 6,
    SellFurniture = 7,
    Recycling = 8,
    UnlockMapObject = 9,
    RenovateMapObject = 10,
};

/// "_xp" needed to complete the level and "_rewards" given when it is completed.
struct LevelProgressSettings {
    std::int32_t Xp() const { return _xp; }
    const std::vector<RewardSettings>& Rewards() const { return _rewards; }
    static void Describe(Platform::Members<LevelProgressSettings>& m);

    std::int32_t _xp = 0;
    std::vector<RewardSettings> _rewards;
};

/// "_xp" of every level from "_fromLevel" on (until a later row).
struct InfiniteLevelProgressSettings {
    std::int32_t Xp() const { return _xp; }
    std::int32_t FromLevel() const { return _fromLevel; }
    static void Describe(Platform::Members<InfiniteLevelProgressSettings>& m);

    std::int32_t _xp = 0;
    std::int32_t _fromLevel = 0;
};

/// "_sourceType" and "_progressValue" (XP per unit of the source).
struct ProgressSourceSettings {
    ProgressSourceType SourceType() const { return _sourceType; }
    std::int32_t ProgressValue() const { return _progressValue; }
    static void Describe(Platform::Members<ProgressSourceSettings>& m);

    ProgressSourceType _sourceType = ProgressSourceType::None;
    std::int32_t _progressValue = 0;
};

/// A level's rewards replaced; no block holds one, so it has no effect.
struct OverrodeLevelRewardsSettings {
    std::int32_t Level() const { return _level; }
    const std::vector<RewardSettings>& Rewards() const { return _rewards; }
    static void Describe(Platform::Members<OverrodeLevelRewardsSettings>& m);

    std::int32_t _level = 0;
    std::vector<RewardSettings> _rewards;
};

/// A level's XP and its rewards (none when the level has none).
struct LevelProgress {
    std::int32_t Xp = 0;
    std::optional<std::vector<RewardSettings>> Rewards;
};

/// Other elements pass through. The two lookups are built on first use and kept; a repeated
/// source type or locked reward keeps its first entry (logged) instead of failing every lookup.
class ProgressSettings : public OpenRecord<ProgressSettings> {
public:
    ProgressSettings() = default;
    /// Copies start without lookups of their own.
    ProgressSettings(const ProgressSettings& other);
    ProgressSettings& operator=(const ProgressSettings& other);
    ProgressSettings(ProgressSettings&&) noexcept = default;
    ProgressSettings& operator=(ProgressSettings&&) noexcept = default;

    const std::vector<LevelProgressSettings>& PredefinedLevels() const { return _predefinedLevels; }
    std::int32_t VoteSubmitRewardXp() const { return _voteSubmitRewardXp; }
    std::int32_t HouseRoomRenovationRewardXp() const { return _houseRoomRenovationRewardXp; }
    std::int32_t OfficeRoomRenovationRewardXp() const { return _officeRoomRenovationRewardXp; }

    /// A predefined row's XP and a copy of its rewards (none for an empty list); beyond them the
    /// last open-ended row whose FromLevel is at most `level`, without rewards. Throws
    /// Platform::Exception "Incorrect progress settings" when no row qualifies.
    LevelProgress GetLevelProgressSettings(std::int32_t level) const;
    std::int32_t GetLevelXp(std::int32_t level) const { return GetLevelProgressSettings(level).Xp; }
    /// True for none, or for rewards without a mechanic or recycling object.
    static bool IsDefaultRewards(const std::vector<RewardSettings>* rewards);

    /// The source's row, or null.
    const ProgressSourceSettings* FindProgressSource(ProgressSourceType type) const;
    /// The level index whose completion gives the reward, or -1 (always for currencies, experience
    /// and energy, which every level may give).
    std::int32_t FindLockedRewardLevel(EntityType type, const std::string& id) const;

    static void Describe(Platform::Members<ProgressSettings>& m);

    std::vector<LevelProgressSettings> _predefinedLevels;
    std::vector<InfiniteLevelProgressSettings> _infiniteLevels;
    std::vector<RewardSettings> _infiniteLevelRewards;
    std::vector<ProgressSourceSettings> _progressSourceSettings;
    std::int32_t _voteSubmitRewardXp = 0;
    std::int32_t _houseRoomRenovationRewardXp = 0;
    std::int32_t _officeRoomRenovationRewardXp = 0;

private:
    void BuildProgressSources() const;
    void BuildLockedRewards() const;

    mutable std::optional<std::unordered_map<ProgressSourceType, ProgressSourceSettings>> _progressSourceSettingsByType;
    mutable std::optional<std::unordered_map<EntityType, std::unordered_map<std::string, std::int32_t>>> _lockedRewardsByLevel;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelProgressSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::InfiniteLevelProgressSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProgressSourceSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::OverrodeLevelRewardsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProgressSettings);
