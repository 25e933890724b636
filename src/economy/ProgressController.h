#pragma once
// The player's experience and level over the save's progress record, with the HUD's copy that
// trails it by up to one level so the bar can fill and level up visibly.
//
// Sections: construction and saved progress, changes, level-ups, the HUD copy, members.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "state/ProgressData.h"
#include "state/ProgressSettings.h"

namespace Game {

/// Created by the game controller for the game layer (after the missions handler) and dropped
/// with it; the record and the block are not owned and outlive it. Main thread. Queries of a
/// level the settings do not cover throw "Incorrect progress settings".
class ProgressController {
public:
    static constexpr const char* LevelUpPlacement = "level_up";

    ProgressController(ProgressData& data, const ProgressSettings& settings);

    std::int32_t Level() const { return _data.Level; }
    /// The saved level, or the next one while a level-up is pending.
    std::int32_t RealLevel() const { return _realLevel; }
    std::int32_t Xp() const { return _data.Xp; }
    /// Stores the XP; reaching the level's XP makes a level-up pending and parks its rewards.
    void SetXp(std::int32_t value);

    Platform::Event<ProgressController&>& ProgressChanged() { return _progressChanged; }
    Platform::Event<ProgressController&>& LevelUpped() { return _levelUpped; }

    /// Adds XP (saturating), dropped while a level-up is pending; `syncUI` moves the HUD copy now.
    void ChangeXp(std::int32_t value, bool syncUI);
    void ChangeProgress(ProgressSourceType sourceType, bool syncUI);
    /// value x the source's XP (saturating); nothing for 0 or a source without a row.
    void ChangeProgress(ProgressSourceType sourceType, std::int32_t value, bool syncUI);
    /// Catalogue purchase XP: takes back the previous object's (when bought in this level), adds the new one's.
    void ChangeProgress(ProgressSourceType sourceType, const std::string* previousObject, const std::string& newObject, bool syncUI);
    /// Exactly enough XP to reach the level.
    void ChangeProgressForLevelUp(bool syncUI);

    /// Completes a pending level-up: fills an empty furniture reward, gives the parked rewards
    /// ("level_up"), moves to the next level with the excess XP.
    void LevelUpIfNeeded();
    /// With a level-up pending: LevelUpIfNeeded, then the game's level-up screen.
    void SyncProgress();
    void SaveProgressBeforeMissionStart() { _data.BeforeMissionStartXp = _data.Xp; }
    void ResetMissionProgress();
    void ClearLevelPurchasedObjects() { _purchasedObjects.clear(); }

    std::int32_t GetRewardLockedLevel(EntityType rewardType, const std::string& rewardId) const {
        return _settings.FindLockedRewardLevel(rewardType, rewardId);
    }
    std::int32_t GetRoomRenovationRewardXp(bool isOffice) const {
        return isOffice ? _settings.OfficeRoomRenovationRewardXp() : _settings.HouseRoomRenovationRewardXp();
    }
    std::int32_t GetVoteRewardXp() const { return _settings.VoteSubmitRewardXp(); }
    /// `xp` plus the XP of every level below `level` (total XP).
    std::int32_t GetLevelXp(std::int32_t level, std::int32_t xp) const;

    // The HUD copy.

    /// The number the HUD shows (its level + 1).
    std::int32_t UILevel() const { return _uiLevel + 1; }
    /// Clamped to 0..1.
    float UIProgress() const;
    std::int32_t UIXp() const { return _uiXp; }
    /// A different value is stored and raises ProgressChanged.
    void SetUIXpValue(std::int32_t xp);
    std::int32_t UIRemainingXP() const { return _uiLevelSettings.Xp - _uiXp; }
    const std::optional<std::vector<RewardSettings>>& UIRewards() const { return _uiLevelSettings.Rewards; }
    /// Capped at the HUD level's XP while the HUD lags a level.
    void SetUIXp(std::int32_t xp);
    void SyncUIXp() { SetUIXp(_deferredUIXp); }
    void SetActualUIXp(std::int32_t xp) { _deferredUIXp = xp; }
    /// XP the HUD still has to show, across level boundaries.
    std::int32_t GetUIXpDiff() const;
    bool UIIsLevelUpped() const { return _realLevel != _uiLevel; }
    /// The HUD copy catches up one level and raises LevelUpped.
    void UILevelUpIfNeeded();

private:
    ProgressData& _data;
    const ProgressSettings& _settings;
    LevelProgress _levelSettings;
    std::set<std::string> _purchasedObjects;
    std::int32_t _realLevel = 0;
    Platform::Event<ProgressController&> _progressChanged;
    Platform::Event<ProgressController&> _levelUpped;
    std::int32_t _uiLevel = 0;
    std::int32_t _uiXp = 0;
    std::int32_t _deferredUIXp = 0;
    LevelProgress _uiLevelSettings;
};

}  // namespace Game
