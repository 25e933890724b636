#pragma once
// The settings hub's block "_voteSettings": design voting — whether it is offered, the vote
// tutorial's level, the pause after a page, pages per cycle, cycle rewards in turn, the price to
// skip a cooldown, the cooldown, the daily quota and the daily reset's UTC time. Elements it does
// not declare pass through, and remote configuration joins into it (see OpenRecord).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"

namespace Game {

/// Every member is authored; absent ones are 0 or false. The readers clamp them to what voting
/// needs: at least one page, no negative pause, a reset at 0-23:0-59, a period of a day or more.
class VoteSettings : public OpenRecord<VoteSettings> {
public:
    bool _isVoteEnabled = false;
    std::int32_t _tutorialAfterLevel = 0;
    std::int32_t _nextVotePause = 0;
    bool _allowPauseSkip = false;
    std::int32_t _variantsPages = 0;
    std::vector<RewardSettings> _rewards;
    ResourceValue _coolDownSkipResource;
    std::int32_t _coolDownMinutes = 0;
    std::int32_t _dailyCyclesCount = 0;
    std::int32_t _updateHour = 0;
    std::int32_t _updateMinute = 0;
    std::int32_t _periodDays = 0;

    bool IsVoteEnabled() const { return _isVoteEnabled; }
    std::int32_t TutorialAfterLevel() const { return _tutorialAfterLevel; }
    /// Seconds; never negative.
    std::int32_t NextVotePause() const;
    bool AllowPauseSkip() const { return _allowPauseSkip; }
    /// At least 1.
    std::int32_t VariantsPages() const;
    const ResourceValue& CoolDownSkipResource() const { return _coolDownSkipResource; }
    /// Never negative.
    std::int32_t CoolDownMinutes() const;
    std::int32_t DailyCyclesCount() const { return _dailyCyclesCount; }
    /// 0-23 and 0-59.
    std::int32_t UpdateHour() const;
    std::int32_t UpdateMinute() const;
    /// At least 1.
    std::int32_t PeriodDays() const;

    /// The reward at `index` and index + 1 while the index is inside the list, else the first
    /// reward and 1; none (and the index kept) without rewards.
    std::pair<std::optional<RewardSettings>, std::int32_t> GetNextReward(std::int32_t index) const;

    static void Describe(Platform::Members<VoteSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::VoteSettings);
