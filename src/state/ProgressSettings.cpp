/*
 * Answers what a player level costs and gives, what a progress source is worth and which level
 * unlocks a reward. Level queries read the configured rows directly. Source and reward queries go
 * through two tables, each built from the rows by the first query that needs it and then kept, so
 * the rows should be final by then. Copying drops those tables, and the copy builds its own from
 * its own rows.
 */
#include "state/ProgressSettings.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Game {

namespace {
// Two map objects of the first map unlock with level index 5 whatever the table says.
constexpr std::int32_t MapObjectsUnlockLevel = 5;
constexpr const char* MapObjectsUnlockedWithLevel[] = {"w0_house_3", "w0_house_5"};
}  // namespace

void LevelProgressSettings::Describe(Platform::Members<LevelProgressSettings>& m) {
    m.Field("_xp", &LevelProgressSettings::_xp).Field("_rewards", &LevelProgressSettings::_rewards);
}

void InfiniteLevelProgressSettings::Describe(Platform::Members<InfiniteLevelProgressSettings>& m) {
    m.Field("_xp", &InfiniteLevelProgressSettings::_xp).Field("_fromLevel", &InfiniteLevelProgressSettings::_fromLevel);
}

void ProgressSourceSettings::Describe(Platform::Members<ProgressSourceSettings>& m) {
    m.Field("_sourceType", &ProgressSourceSettings::_sourceType).Field("_progressValue", &ProgressSourceSettings::_progressValue);
}

void OverrodeLevelRewardsSettings::Describe(Platform::Members<OverrodeLevelRewardsSettings>& m) {
    m.Field("_level", &OverrodeLevelRewardsSettings::_level).Field("_rewards", &OverrodeLevelRewardsSettings::_rewards);
}

// The two lookup tables are left out on purpose: a copy whose rows are then changed must not
// answer from the old ones. Since the members are listed by hand, a new stored member has to be
// added here, or copies silently lose it.
ProgressSettings::ProgressSettings(const ProgressSettings& other)
    : OpenRecord(other),
      _predefinedLevels(other._predefinedLevels),
      _infiniteLevels(other._infiniteLevels),
      _infiniteLevelRewards(other._infiniteLevelRewards),
      _progressSourceSettings(other._progressSourceSettings),
      _voteSubmitRewardXp(other._voteSubmitRewardXp),
      _houseRoomRenovationRewardXp(other._houseRoomRenovationRewardXp),
      _officeRoomRenovationRewardXp(other._officeRoomRenovationRewardXp) {}

ProgressSettings& ProgressSettings::operator=(const ProgressSettings& other) {
    // The temporary is an rvalue, so this calls the defaulted move assignment rather than itself.
    // Its empty tables replace the ones held here, which would otherwise describe the old rows.
    // Self-assignment is skipped and keeps the tables.
    if (this != &other) *this = ProgressSettings(other);
    return *this;
}

LevelProgress ProgressSettings::GetLevelProgressSettings(std::int32_t level) const {
    if (level >= 0 && static_cast<std::size_t>(level) < _predefinedLevels.size()) {
        const auto& row = _predefinedLevels[static_cast<std::size_t>(level)];
        LevelProgress progress{row._xp, std::nullopt};
        // An empty list leaves Rewards unset, so callers see one form of "no rewards".
        if (!row._rewards.empty()) progress.Rewards = row._rewards;
        return progress;
    }
    // The scan runs from the back and takes the first row that fits, so rows must be listed by
    // rising _fromLevel. With rows from 10 and 20, level 15 passes over the second and takes the
    // first, while level 25 takes the second.
    for (auto row = _infiniteLevels.rbegin(); row != _infiniteLevels.rend(); ++row)
        if (row->_fromLevel <= level) return {row->_xp, std::nullopt};
    // A gap ends here as well: with ten predefined levels and a first open-ended row from 12,
    // levels 10 and 11 throw.
    throw Platform::Exception("Incorrect progress settings");
}

bool ProgressSettings::IsDefaultRewards(const std::vector<RewardSettings>* rewards) {
    if (!rewards) return true;
    // One mechanic or recycling object is enough to make the whole list special; an empty list
    // counts as default, like null.
    for (const auto& reward : *rewards)
        if (reward.RewardType() == EntityType::Mechanic || reward.RewardType() == EntityType::RecyclingObject) return false;
    return true;
}

void ProgressSettings::BuildProgressSources() const {
    // The optional itself marks the table as built, so even an empty one is not built again.
    if (_progressSourceSettingsByType) return;
    auto& byType = _progressSourceSettingsByType.emplace();
    for (const auto& row : _progressSourceSettings)
        if (!byType.try_emplace(row._sourceType, row).second)
            Platform::Console::LogError("ProgressSettings: the progress source " +
                                        std::to_string(static_cast<std::int32_t>(row._sourceType)) +
                                        " is listed twice; the first row is kept.");
}

const ProgressSourceSettings* ProgressSettings::FindProgressSource(ProgressSourceType type) const {
    BuildProgressSources();
    auto found = _progressSourceSettingsByType->find(type);
    // The pointer leads into the kept table, not into the configured rows, and must not outlive
    // these settings or an assignment to them.
    return found == _progressSourceSettingsByType->end() ? nullptr : &found->second;
}

void ProgressSettings::BuildLockedRewards() const {
    if (_lockedRewardsByLevel) return;
    auto& table = _lockedRewardsByLevel.emplace();
    auto add = [&table](EntityType type, const std::string& id, std::int32_t level) {
        // Ids are kept apart by type, so the same id under two types is no clash. Within a type
        // the first level added stays, which makes the order of the calls below matter.
        if (!table[type].try_emplace(id, level).second)
            Platform::Console::LogError("ProgressSettings: the reward " + std::to_string(static_cast<std::int32_t>(type)) +
                                        " '" + id + "' is given by two levels; level index " +
                                        std::to_string(table[type][id]) + " is kept.");
    };
    // Amounts (currencies, experience, energy) come again and again and unlock nothing: only the
    // things a level gives once are locks, so only they can be given twice by mistake.
    auto isAmount = [](EntityType type) {
        return type == EntityType::Resource || type == EntityType::Experience || type == EntityType::Energy;
    };
    // Rows are added from level 0 upwards, so a reward listed at levels 2 and 7 stays locked to 2.
    // Rewards without an id cannot be looked up and are skipped.
    for (std::size_t i = 0; i < _predefinedLevels.size(); ++i)
        for (const auto& reward : _predefinedLevels[i]._rewards)
            if (!reward.Id().empty() && !isAmount(reward.RewardType()))
                add(reward.RewardType(), reward.Id(), static_cast<std::int32_t>(i));
    // Added after the rows: if a predefined level already gives one of these ids, that level is
    // kept and the clash is logged.
    for (const char* id : MapObjectsUnlockedWithLevel) add(EntityType::MapObject, id, MapObjectsUnlockLevel);
}

std::int32_t ProgressSettings::FindLockedRewardLevel(EntityType type, const std::string& id) const {
    BuildLockedRewards();
    auto byType = _lockedRewardsByLevel->find(type);
    // The result is -1 rather than 0 when nothing is found, because 0 is a real level index.
    if (byType == _lockedRewardsByLevel->end()) return -1;
    auto found = byType->second.find(id);
    return found == byType->second.end() ? -1 : found->second;
}

void ProgressSettings::Describe(Platform::Members<ProgressSettings>& m) {
    using S = ProgressSettings;
    // The lookup tables are not described, so they are never stored. _infiniteLevelRewards is
    // stored, but GetLevelProgressSettings does not consult it.
    m.Field("_predefinedLevels", &S::_predefinedLevels)
        .Field("_infiniteLevels", &S::_infiniteLevels)
        .Field("_infiniteLevelRewards", &S::_infiniteLevelRewards)
        .Field("_progressSourceSettings", &S::_progressSourceSettings)
        .Field("_voteSubmitRewardXp", &S::_voteSubmitRewardXp)
        .Field("_houseRoomRenovationRewardXp", &S::_houseRoomRenovationRewardXp)
        .Field("_officeRoomRenovationRewardXp", &S::_officeRoomRenovationRewardXp);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelProgressSettings);
PLATFORM_RECORD_CODEC(Game::InfiniteLevelProgressSettings);
PLATFORM_RECORD_CODEC(Game::ProgressSourceSettings);
PLATFORM_RECORD_CODEC(Game::OverrodeLevelRewardsSettings);
PLATFORM_RECORD_CODEC(Game::ProgressSettings);
