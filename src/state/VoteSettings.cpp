/*
 * Gives the voting code usable numbers from authored settings that may be absent or out of range.
 * The stored members stay as they were read and the readers bound them on each call, so a record
 * written back still holds the authored values. Describe ties the raw members to their stored
 * names.
 */
#include "state/VoteSettings.h"

#include <algorithm>

#include "platform/data/Members.h"

namespace Game {

std::int32_t VoteSettings::NextVotePause() const { return std::max(_nextVotePause, 0); }
std::int32_t VoteSettings::VariantsPages() const { return std::max(_variantsPages, 1); }
std::int32_t VoteSettings::CoolDownMinutes() const { return std::max(_coolDownMinutes, 0); }
std::int32_t VoteSettings::UpdateHour() const { return std::clamp(_updateHour, 0, 23); }
std::int32_t VoteSettings::UpdateMinute() const { return std::clamp(_updateMinute, 0, 59); }
std::int32_t VoteSettings::PeriodDays() const { return std::max(_periodDays, 1); }

std::pair<std::optional<RewardSettings>, std::int32_t> VoteSettings::GetNextReward(std::int32_t index) const {
    if (_rewards.empty()) return {std::nullopt, index};
    // With three rewards, indices 0, 1 and 2 give the next index 1, 2 and 3; index 3 is past the
    // end, so it gives the first reward again and 1. A negative index restarts the same way.
    if (index >= 0 && static_cast<std::size_t>(index) < _rewards.size()) return {_rewards[static_cast<std::size_t>(index)], index + 1};
    return {_rewards.front(), 1};
}

void VoteSettings::Describe(Platform::Members<VoteSettings>& m) {
    using S = VoteSettings;
    m.Field("_isVoteEnabled", &S::_isVoteEnabled)
        .Field("_tutorialAfterLevel", &S::_tutorialAfterLevel)
        .Field("_nextVotePause", &S::_nextVotePause)
        .Field("_allowPauseSkip", &S::_allowPauseSkip)
        .Field("_variantsPages", &S::_variantsPages)
        .Field("_rewards", &S::_rewards)
        .Field("_coolDownSkipResource", &S::_coolDownSkipResource)
        .Field("_coolDownMinutes", &S::_coolDownMinutes)
        .Field("_dailyCyclesCount", &S::_dailyCyclesCount)
        .Field("_updateHour", &S::_updateHour)
        .Field("_updateMinute", &S::_updateMinute)
        .Field("_periodDays", &S::_periodDays);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::VoteSettings);
