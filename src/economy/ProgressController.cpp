/*
 * Keeps the player's saved experience and level, and a second copy for the HUD that catches up
 * later. Gains pass through ChangeXp to SetXp, which on reaching the level's threshold raises only
 * _realLevel. While that is ahead of the saved level a level-up is pending and further gains are
 * dropped, until LevelUpIfNeeded gives the rewards and advances the saved level. UILevelUpIfNeeded
 * then moves the HUD copy from the saved values, so it has to run after LevelUpIfNeeded.
 */
#include "economy/ProgressController.h"

#include <algorithm>
#include <limits>

#include "economy/EconomyLinks.h"
#include "economy/RewardsHelper.h"
#include "framework/NumericExtensions.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

std::int32_t SaturatingProduct(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} * b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The lowest 32-bit value has no positive counterpart and negating it would overflow, so it
// becomes the maximum.
std::int32_t SaturatingNegate(std::int32_t value) {
    return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -value;
}

RewardSettings* FirstFurniture(std::optional<std::vector<RewardSettings>>& rewards) {
    if (!rewards) return nullptr;
    for (auto& reward : *rewards)
        if (reward.RewardType() == EntityType::Furniture) return &reward;
    return nullptr;
}

RewardSettings* FirstFurniture(std::vector<RewardSettings>* rewards) {
    if (!rewards) return nullptr;
    for (auto& reward : *rewards)
        if (reward.RewardType() == EntityType::Furniture) return &reward;
    return nullptr;
}

}  // namespace

ProgressController::ProgressController(ProgressData& data, const ProgressSettings& settings)
    : _data(data), _settings(settings), _levelSettings(settings.GetLevelProgressSettings(data.Level)), _realLevel(data.Level) {
    _uiLevel = _data.Level;
    _uiXp = _data.Xp;
    // Nothing is waiting for the HUD yet: a sync before the next change keeps the saved XP.
    _deferredUIXp = _data.Xp;
    _uiLevelSettings = _levelSettings;
}

// Reaching the threshold exactly is enough: 100 XP on a 100 XP level. The saved level stays as it
// is, and the rewards wait under its number for LevelUpIfNeeded.
void ProgressController::SetXp(std::int32_t value) {
    if (value == _data.Xp) return;
    _data.Xp = value;
    if (value < _levelSettings.Xp) return;
    _realLevel = Tovik::NumericExtensions::SafePlus(_realLevel, 1);
    if (_levelSettings.Rewards) _data.NotObtainedRewardsForLevels[_data.Level] = *_levelSettings.Rewards;
}

void ProgressController::ChangeXp(std::int32_t value, bool syncUI) {
    if (_realLevel != _data.Level) return;  // offered while a level-up waits: dropped
    Platform::Console::Log("<color=#00CFFF>Add XP: " + std::to_string(value) + "</color>");
    SetXp(Tovik::NumericExtensions::SafePlus(_data.Xp, value));
    Platform::Console::Log("<color=#00CFFF>Current XP: " + std::to_string(_data.Xp) + "</color>");
    if (syncUI)
        SetUIXp(_data.Xp);
    else
        _deferredUIXp = _data.Xp;
}

void ProgressController::ChangeProgress(ProgressSourceType sourceType, bool syncUI) {
    if (const auto* source = _settings.FindProgressSource(sourceType)) ChangeXp(source->ProgressValue(), syncUI);
}

void ProgressController::ChangeProgress(ProgressSourceType sourceType, std::int32_t value, bool syncUI) {
    if (value == 0) return;
    if (const auto* source = _settings.FindProgressSource(sourceType))
        ChangeXp(SaturatingProduct(value, source->ProgressValue()), syncUI);
}

void ProgressController::ChangeProgress(ProgressSourceType sourceType, const std::string* previousObject,
                                        const std::string& newObject, bool syncUI) {
    const auto* source = _settings.FindProgressSource(sourceType);
    if (!source) return;
    auto* catalogue = EconomyLinks::Catalogue();
    auto price = [catalogue](const std::string& guid) { return catalogue ? catalogue->GetObjectPriceAmount(guid) : 0; };
    // The refund goes first: in the other order the new XP could make a level-up pending, and
    // ChangeXp would then drop the refund. At 2 XP per price unit, replacing an object of 30 with
    // one of 50 gives -60, then +100.
    if (previousObject && _purchasedObjects.erase(*previousObject) > 0)
        ChangeXp(SaturatingNegate(SaturatingProduct(source->ProgressValue(), price(*previousObject))), syncUI);
    ChangeXp(SaturatingProduct(source->ProgressValue(), price(newObject)), syncUI);
    _purchasedObjects.insert(newObject);
}

void ProgressController::ChangeProgressForLevelUp(bool syncUI) {
    // With 35 XP on a 100 XP level this adds 65. The difference is taken in 64 bits, as a negative
    // XP could push it out of range.
    ChangeXp(static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{_levelSettings.Xp} - _data.Xp,
                                                                std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max())),
             syncUI);
}

void ProgressController::LevelUpIfNeeded() {
    if (_realLevel == _data.Level) return;
    const std::int32_t level = _data.Level;
    auto pending = _data.NotObtainedRewardsForLevels.find(level);
    auto* parked = pending != _data.NotObtainedRewardsForLevels.end() ? &pending->second : nullptr;
    if (auto* furniture = FirstFurniture(_levelSettings.Rewards); furniture && furniture->Id().empty()) {
        std::vector<std::string> drawn;
        if (auto* catalogue = EconomyLinks::Catalogue()) drawn = catalogue->GetRandomObjectsToUnlock(1, {});
        const std::string id = drawn.empty() ? std::string() : drawn.front();
        // The definitions are one set in the level's row, the parked rewards and the HUD's copy:
        // the drawn object is what is given and what the HUD shows.
        furniture->SetId(id);
        if (auto* parkedFurniture = FirstFurniture(parked); parkedFurniture && parkedFurniture->Id().empty())
            parkedFurniture->SetId(id);
        if (_uiLevel == level)
            if (auto* shown = FirstFurniture(_uiLevelSettings.Rewards); shown && shown->Id().empty()) shown->SetId(id);
    }
    if (parked) {
        // Moved out before the erase, which destroys the entry that parked points to. The record
        // no longer lists these rewards when GiveRewards runs.
        auto rewards = std::move(*parked);
        _data.NotObtainedRewardsForLevels.erase(level);
        RewardsHelper::GiveRewards(rewards, false, LevelUpPlacement);
    }
    _data.Level = Tovik::NumericExtensions::SafePlus(level, 1);
    // Only the excess carries over: 130 XP on a 100 XP level leaves 30. This must come before
    // _levelSettings is replaced, or the new level's threshold would be subtracted.
    _data.Xp = Tovik::NumericExtensions::SafePlus(_data.Xp, SaturatingNegate(_levelSettings.Xp));
    _levelSettings = _settings.GetLevelProgressSettings(_data.Level);
}

void ProgressController::SyncProgress() {
    if (_realLevel == _data.Level) return;
    LevelUpIfNeeded();
    if (auto* flow = EconomyLinks::GameFlow()) flow->ShowLevelUpScreen();
}

void ProgressController::ResetMissionProgress() {
    SetXp(_data.BeforeMissionStartXp);
    SetUIXp(_data.Xp);
    // Cancels a level-up reached during the mission. It comes last because SetXp above can itself
    // raise _realLevel.
    _realLevel = _data.Level;
}

std::int32_t ProgressController::GetLevelXp(std::int32_t level, std::int32_t xp) const {
    // If levels 0 and 1 need 100 and 150 XP, level 2 with 30 XP gives 280.
    std::int64_t total = xp;
    for (std::int32_t i = 0; i < level; ++i) total += _settings.GetLevelXp(i);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

float ProgressController::UIProgress() const {
    const float progress = static_cast<float>(_uiXp) / static_cast<float>(_uiLevelSettings.Xp);
    // The negated test also catches NaN, which 0 XP over a threshold of 0 produces. A positive XP
    // over 0 gives infinity and is capped at 1 below.
    if (!(progress > 0.0f)) return 0.0f;
    return std::min(progress, 1.0f);
}

void ProgressController::SetUIXpValue(std::int32_t xp) {
    if (xp == _uiXp) return;
    _uiXp = xp;
    _progressChanged.Raise(*this);
}

void ProgressController::SetUIXp(std::int32_t xp) {
    if (_realLevel != _uiLevel) xp = std::min(xp, _uiLevelSettings.Xp);
    SetUIXpValue(xp);
}

std::int32_t ProgressController::GetUIXpDiff() const {
    // Totals make different levels comparable: if level 0 needs 100 XP, a saved level 1 with 30 XP
    // against a HUD at level 0 with 60 XP gives 130 - 60 = 70.
    return static_cast<std::int32_t>(std::int64_t{GetLevelXp(_realLevel, _data.Xp)} - GetLevelXp(_uiLevel, _uiXp));
}

void ProgressController::UILevelUpIfNeeded() {
    if (_realLevel == _uiLevel) return;
    _uiLevel += 1;
    // Assigned directly, so ProgressChanged is not raised; listeners to LevelUpped have to read
    // the new XP as well.
    _uiXp = _data.Xp;
    _uiLevelSettings = _levelSettings;
    _deferredUIXp = _data.Xp;
    _levelUpped.Raise(*this);
}

}  // namespace Game
