// The events controller's progress levels, reward tracks and premium daily rewards.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "economy/EntitiesHelper.h"
#include "economy/Entities.h"
#include "economy/EntityAnalyticsData.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

namespace {

using Platform::Console;
using Wendax::Analytics::AnalyticsHelper;

// Counts an event's points into levels, finds and gives the rewards they open, and times the
// premium daily rewards. Progress is held as two pairs: Level and LevelProgress are the actual
// state, CurrentLevel and CurrentLevelProgress the state last synced. ChangeEventProgressValue
// moves the first pair, SyncEventProgress copies it to the second, and the difference drives the
// notification count. Searches for claimable rewards use the synced pair, the final sweep in
// ClaimAllAvailableRewards the actual one. Both reward tracks go through the claims kept in the
// event's record, and SyncEventsPremium keeps one delay for the nearest refresh.
constexpr const char* CompletionPlacement = "event_completion";
// Used for rewards claimed one by one. The final sweep reports the placement above, and premium
// daily rewards report whatever their caller passes.
constexpr const char* RewardPlacement = "event_reward";

// Declared as never returning, since callers use the pointer they have just tested without a
// further branch.
[[noreturn]] void NoProgress(const std::string& id) {
    throw Platform::ArgumentException("Event " + id + " does not contain progress settings.");
}
[[noreturn]] void NoRewards(const std::string& id) {
    throw Platform::ArgumentException("Event " + id + " does not contain rewards settings.");
}
[[noreturn]] void NotActive(const std::string& id) { throw Platform::ArgumentException("Event " + id + " isn't active."); }

// Signed on purpose of the callers' arithmetic: for an empty list Count - 1 is -1 and the loops up
// to it do not run, where an unsigned size would wrap to a huge number.
std::int32_t Count(const std::vector<GameEventLevelRewardsSettings>& list) { return static_cast<std::int32_t>(list.size()); }

/// Gives one reward definition with the placement: the name of what was given, or none (logged)
/// for a definition without an entity.
std::optional<std::string> Grant(const RewardSettings& reward, const std::string& placement, const std::string& eventId,
                                 const std::string& kind) {
    auto entity = EntitiesHelper::GetEntity(reward);
    if (!entity) {
        Console::LogError("Game events: a " + kind + " of the event '" + eventId + "' has no entity; it is not given.");
        return std::nullopt;
    }
    const EntityAnalyticsData analytics{placement, std::nullopt};
    entity->Give(&analytics, nullptr);
    // An entity without a name was still given, so the result is an empty string and not an empty
    // optional; Give relies on that to track it.
    return entity->Name().value_or("");
}

void Give(const RewardSettings& reward, const std::string& placement, const std::string& eventId, std::int32_t index,
          GameEventRewardType type) {
    // Tracked only when something was given; a definition without an entity leaves its log entry
    // and no claim in the analytics.
    if (const auto name = Grant(reward, placement, eventId, "reward"))
        AnalyticsHelper::TrackGameEventRewardClaimed(eventId, index, static_cast<std::int32_t>(type), *name);
}

}  // namespace

// Progress.

const GameEventProgressSettings* GameEventsController::GetEventProgressSettings(const std::string& eventId) const {
    return FindById(_settings.EventProgressSettingsById(), eventId);
}

// The result is an index, not a count: five levels give 4, and settings without levels give -1.
std::int32_t GameEventsController::GetEventProgressMaxLevel(const std::string& eventId) const {
    const auto* settings = GetEventProgressSettings(eventId);
    if (!settings) NoProgress(eventId);
    return static_cast<std::int32_t>(settings->predefinedLevels.size()) - 1;
}

// Returns the index of the highest completed level, or -1 for none. The given level is the one
// being filled, so those below it are complete: level 2 gives 1 whatever its points. The last one
// has no successor to move to, so its points decide. With five levels and 100 points needed for
// the last, level 4 with 40 points gives 3, and with 100 points gives 4.
std::int32_t GameEventsController::ReachedLevel(const GameEventProgressSettings& settings, std::int32_t level,
                                                std::int32_t points) const {
    const auto last = static_cast<std::int32_t>(settings.predefinedLevels.size()) - 1;
    if (last < 0) return -1;
    if (level >= last) {
        // Only the last level can stand full at its own index.
        const bool full = level > last || points >= settings.predefinedLevels[static_cast<std::size_t>(last)].progress;
        return full ? last : last - 1;
    }
    return std::max(level, 0) - 1;
}

// Uses the synced pair, so levels gained since the last SyncEventProgress do not count yet. With a
// synced level of 1 and an actual level of 3, this gives 0 and GetEventActualReachedLevel gives 2.
std::int32_t GameEventsController::GetEventReachedLevel(const std::string& eventId) const {
    const auto* settings = GetEventProgressSettings(eventId);
    if (!settings) NoProgress(eventId);
    const auto* record = FindEvent(eventId);
    if (!record) NotActive(eventId);
    const auto progress = record->ProgressData.value_or(GameEventProgressData{});
    return ReachedLevel(*settings, progress.CurrentLevel, progress.CurrentLevelProgress);
}

std::int32_t GameEventsController::GetEventActualReachedLevel(const std::string& eventId) const {
    const auto* settings = GetEventProgressSettings(eventId);
    if (!settings) NoProgress(eventId);
    const auto* record = FindEvent(eventId);
    if (!record) NotActive(eventId);
    const auto progress = record->ProgressData.value_or(GameEventProgressData{});
    return ReachedLevel(*settings, progress.Level, progress.LevelProgress);
}

// Spends the points level by level. Suppose the levels need 10, 20 and 30 and the event stands at
// level 0 with 4 points: adding 20 uses 6 to finish level 0 and leaves 14 on level 1. A value of
// zero or less changes no points, yet listeners are still told when asked for.
void GameEventsController::ChangeEventProgressValue(const std::string& eventId, std::int32_t value, bool notify) {
    const auto* settings = GetEventProgressSettings(eventId);
    auto* record = FindEvent(eventId);
    if (!settings || !record) return;
    const auto& levels = settings->predefinedLevels;
    if (levels.empty()) {
        Console::LogError("Game events: the event '" + eventId + "' has progress settings without levels; points are not counted.");
        return;
    }
    if (!record->ProgressData) record->ProgressData.emplace();
    auto& progress = *record->ProgressData;
    const auto last = static_cast<std::int32_t>(levels.size()) - 1;
    // A saved level may lie outside the configured ones, for instance after their number shrank;
    // it is brought into range before it is used as an index.
    progress.Level = std::clamp(progress.Level, 0, last);
    while (value > 0) {
        const auto need = levels[static_cast<std::size_t>(progress.Level)].progress - progress.LevelProgress;
        // Strictly less: points that exactly fill a level move on to the next one with zero
        // points, so only the last level can stand full.
        if (value < need) {
            progress.LevelProgress += value;
            break;
        }
        if (progress.Level + 1 > last) {
            // Points beyond the last level are dropped; it stands full.
            progress.LevelProgress = levels[static_cast<std::size_t>(last)].progress;
            break;
        }
        ++progress.Level;
        progress.LevelProgress = 0;
        // Stored points may exceed what the level now needs, which makes the need negative. Taking
        // off at least zero keeps that surplus from being added to the points still to spend.
        value -= std::max(need, 0);
    }
    if (notify) _progressChanged.Raise(*this, *record);
}

void GameEventsController::PlayChangeEventProgressValueFeedback(const std::string& eventId, std::int32_t resourcesCount,
                                                                Platform::Vector3 sourcePosition) {
    if (const auto* record = FindEvent(eventId)) _progressChangedWithFeedback.Raise(*record, resourcesCount, sourcePosition);
}

void GameEventsController::RaiseEventProgressChanged(const GameEvent& gameEvent) { _progressChanged.Raise(*this, gameEvent); }

// Makes the synced pair equal to the actual one. After this the progress notifications fall to
// zero and the newly reached levels become claimable. Listeners are told even if the event has no
// progress data.
void GameEventsController::SyncEventProgress(GameEvent& gameEvent) {
    if (gameEvent.ProgressData) {
        auto& progress = *gameEvent.ProgressData;
        progress.CurrentLevel = progress.Level;
        progress.CurrentLevelProgress = progress.LevelProgress;
    }
    _progressSynced.Raise(*this, gameEvent);
}

// Counts the levels completed since the last sync. From synced level 1 to actual level 3 that is
// 2. With last level 4, going from 3 to a full 4 is also 2, one for the step and one for the
// filled last level.
std::int32_t GameEventsController::GetEventProgressNotificationsCount(const GameEvent& gameEvent) const {
    const auto* settings = GetEventProgressSettings(gameEvent.Id);
    if (!settings || !gameEvent.ProgressData || settings->predefinedLevels.empty()) return 0;
    const auto& progress = *gameEvent.ProgressData;
    const auto last = static_cast<std::int32_t>(settings->predefinedLevels.size()) - 1;
    const bool lastFull = progress.Level == last &&
                          progress.LevelProgress >= settings->predefinedLevels[static_cast<std::size_t>(last)].progress;
    if (progress.CurrentLevel < progress.Level) return progress.Level - progress.CurrentLevel + (lastFull ? 1 : 0);
    // Same level on both sides: only the last one filling up is news. Points gained within any
    // other level count for nothing here.
    return lastFull && progress.CurrentLevelProgress != progress.LevelProgress ? 1 : 0;
}

std::int32_t GameEventsController::GetEventNotificationsCount(const std::string& eventId) const {
    const auto* record = FindEvent(eventId);
    return record ? GetEventProgressNotificationsCount(*record) : 0;
}

bool GameEventsController::IsEventNotificationActive(const std::string& eventId) const {
    const auto* record = FindEvent(eventId);
    if (!record) return false;
    if (GetEventProgressNotificationsCount(*record) > 0) return true;
    // The settings are tested first because the search behind IsAnyNotClaimedReward throws for an
    // event without rewards settings.
    if (GetEventRewardsSettings(eventId) && IsAnyNotClaimedReward(eventId)) return true;
    return record->PremiumData && record->PremiumData->IsDailyRewardsAvailable;
}

// Rewards.

const GameEventRewardsSettings* GameEventsController::GetEventRewardsSettings(const std::string& eventId) const {
    return FindById(_settings.EventRewardsSettingsById(), eventId);
}

const GameEventRewardsSettings& GameEventsController::RequireRewards(const GameEvent& gameEvent) const {
    const auto* settings = GetEventRewardsSettings(gameEvent.Id);
    if (!settings) NoRewards(gameEvent.Id);
    return *settings;
}

// Throws for a type it does not know, whereas Counts quietly leaves such a reward out. Sweeps over
// whole lists use Counts, so one unknown type does not stop them.
bool GameEventsController::IsEventRewardTypeUnlocked(const GameEvent& gameEvent, GameEventRewardType rewardType) const {
    if (rewardType == GameEventRewardType::Default) return true;
    if (rewardType == GameEventRewardType::Premium) return IsEventPremiumActivated(gameEvent.Id);
    throw Platform::ArgumentException("Not supported reward type for event - " + gameEvent.Id);
}

bool GameEventsController::Counts(const GameEventRewardSettings& reward, bool isPremiumActivated) const {
    if (reward.rewardType == GameEventRewardType::Default) return true;
    return reward.rewardType == GameEventRewardType::Premium && isPremiumActivated;
}

// Reads the claims from the live record found by id, not from the event passed in, which may be an
// older copy. Without a record or its rewards data nothing counts as claimed.
bool GameEventsController::IsEventRewardClaimed(const GameEvent& gameEvent, std::int32_t rewardIdx, bool isFree,
                                                GameEventRewardType rewardType) const {
    const auto* record = FindEvent(gameEvent.Id);
    if (!record || !record->RewardsData) return false;
    return isFree ? record->RewardsData->IsFreeRewardClaimed(rewardIdx, rewardType)
                  : record->RewardsData->IsRewardClaimed(rewardIdx, rewardType);
}

void GameEventsController::ClaimEventReward(GameEvent& gameEvent, IEntity& entityReward, std::int32_t rewardIdx, bool isFree,
                                            GameEventRewardType rewardType) {
    // The claim must be written to the live record, so it is fetched by id as well. Without a
    // place to store the claim nothing is given.
    auto* record = FindEvent(gameEvent.Id);
    const auto* settings = GetEventRewardsSettings(gameEvent.Id);
    if (!record || !record->RewardsData || !settings) return;
    // A second claim of one slot would grant it twice.
    if (IsEventRewardClaimed(*record, rewardIdx, isFree, rewardType)) {
        Console::LogWarning("Game events: the reward " + std::to_string(rewardIdx) + " of the event '" + gameEvent.Id +
                            "' is already claimed.");
        return;
    }
    const EntityAnalyticsData analytics{RewardPlacement, std::nullopt};
    entityReward.Give(&analytics, nullptr);
    if (isFree)
        record->RewardsData->FreeRewardClaimed(rewardIdx, rewardType);
    else
        record->RewardsData->RewardClaimed(rewardIdx, rewardType);
    // Analytics number both tracks in one row, the free slots first. With 3 free slots, level slot
    // 2 is reported as 5; ClaimAllAvailableRewards shifts by the same amount.
    const auto index = isFree ? rewardIdx : rewardIdx + Count(settings->freeRewards);
    AnalyticsHelper::TrackGameEventRewardClaimed(record->Id, index, static_cast<std::int32_t>(rewardType),
                                                 entityReward.Name().value_or(""));
    _rewardClaimed.Raise(*record);
}

// Gives what the player earned but did not collect. It writes no claims back, so it belongs to the
// end of an event and is to be run once.
void GameEventsController::ClaimAllAvailableRewards(const GameEvent& gameEvent) {
    const auto* settings = GetEventRewardsSettings(gameEvent.Id);
    if (!settings) return;
    // This looks for the live record by id. The sweep therefore has to run before the record is
    // removed, or the premium rewards would be left out.
    const bool premium = IsEventPremiumActivated(gameEvent.Id);
    const auto rewards = gameEvent.RewardsData.value_or(GameEventRewardsData{});
    const auto freeCount = Count(settings->freeRewards);
    for (std::int32_t i = 0; i < freeCount; ++i)
        for (const auto& reward : settings->freeRewards[static_cast<std::size_t>(i)].rewards)
            if (Counts(reward, premium) && !rewards.IsFreeRewardClaimed(i, reward.rewardType))
                Give(reward.reward, CompletionPlacement, gameEvent.Id, i, reward.rewardType);
    // Without levels there is no reached level: the free slots are all it earns.
    const auto* progressSettings = GetEventProgressSettings(gameEvent.Id);
    if (!progressSettings) return;
    // The actual pair: levels reached while the player never opened the pass screen count too.
    const auto progress = gameEvent.ProgressData.value_or(GameEventProgressData{});
    // There may be fewer reward slots than levels: reaching level 6 with 5 slots stops at index 4.
    // With nothing reached the result is -1 and the loop below does not run.
    const auto reached = std::min(ReachedLevel(*progressSettings, progress.Level, progress.LevelProgress),
                                  Count(settings->levelRewards) - 1);
    for (std::int32_t i = 0; i <= reached; ++i)
        for (const auto& reward : settings->levelRewards[static_cast<std::size_t>(i)].rewards)
            if (Counts(reward, premium) && !rewards.IsRewardClaimed(i, reward.rewardType))
                Give(reward.reward, CompletionPlacement, gameEvent.Id, i + freeCount, reward.rewardType);
}

// The one search behind all the reward queries. It walks the slots from 0 to last, or back from
// last to 0, and returns the first reward that counts and is unclaimed. A slot may hold several
// rewards, which are tried in their configured order.
std::optional<GameEventsController::RewardRef> GameEventsController::FindNotClaimedReward(
    const GameEvent& gameEvent, const std::vector<GameEventLevelRewardsSettings>& list, std::int32_t last, bool isFree,
    bool isPremiumActivated, bool fromLast) const {
    // Cut to the slots that exist. A reached level of -1 stays negative, so the walk is skipped
    // and nothing is found.
    last = std::min(last, Count(list) - 1);
    for (std::int32_t step = 0; step <= last; ++step) {
        // With last at 3 the backward walk visits 3, 2, 1, 0.
        const auto i = fromLast ? last - step : step;
        for (const auto& reward : list[static_cast<std::size_t>(i)].rewards)
            if (Counts(reward, isPremiumActivated) && !IsEventRewardClaimed(gameEvent, i, isFree, reward.rewardType))
                return RewardRef{i, reward.rewardType};
    }
    return std::nullopt;
}

std::optional<GameEventsController::RewardRef> GameEventsController::GetFirstNotClaimedFreeReward(const GameEvent& gameEvent) const {
    // The reference is needed below without a null case, so an event without rewards settings ends
    // here with an exception.
    const auto& settings = RequireRewards(gameEvent);
    return FindNotClaimedReward(gameEvent, settings.freeRewards, Count(settings.freeRewards) - 1, true,
                                IsEventPremiumActivated(gameEvent.Id), false);
}

bool GameEventsController::IsAnyNotClaimedFreeReward(const GameEvent& gameEvent) const {
    return IsAnyNotClaimedFreeReward(gameEvent, RequireRewards(gameEvent), IsEventPremiumActivated(gameEvent.Id));
}

bool GameEventsController::IsAnyNotClaimedFreeReward(const GameEvent& gameEvent, const GameEventRewardsSettings& rewardsSettings,
                                                     bool isPremiumActivated) const {
    return FindNotClaimedReward(gameEvent, rewardsSettings.freeRewards, Count(rewardsSettings.freeRewards) - 1, true,
                                isPremiumActivated, false)
        .has_value();
}

std::optional<GameEventsController::RewardRef> GameEventsController::GetLastNotClaimedReward(const GameEvent& gameEvent) const {
    const auto& settings = RequireRewards(gameEvent);
    // Bounded by the synced level: rewards of levels gained since then are offered only after
    // SyncEventProgress.
    return FindNotClaimedReward(gameEvent, settings.levelRewards, GetEventReachedLevel(gameEvent.Id), false,
                                IsEventPremiumActivated(gameEvent.Id), true);
}

bool GameEventsController::IsAnyNotClaimedReward(const GameEvent& gameEvent) const {
    return IsAnyNotClaimedReward(gameEvent, RequireRewards(gameEvent), IsEventPremiumActivated(gameEvent.Id));
}

bool GameEventsController::IsAnyNotClaimedReward(const GameEvent& gameEvent, const GameEventRewardsSettings& rewardsSettings,
                                                 bool isPremiumActivated) const {
    // The reached level needs both progress settings and a live record; without either the call
    // throws before any slot is looked at.
    return FindNotClaimedReward(gameEvent, rewardsSettings.levelRewards, GetEventReachedLevel(gameEvent.Id), false,
                                isPremiumActivated, false)
        .has_value();
}

bool GameEventsController::IsAnyNotClaimedReward(const std::string& eventId) const {
    const auto* record = FindEvent(eventId);
    if (!record) NotActive(eventId);
    // The free track is searched first and does not depend on progress; the level track is looked
    // at only when nothing waits there.
    return IsAnyNotClaimedFreeReward(*record) || IsAnyNotClaimedReward(*record);
}

void GameEventsController::SyncEventRewardsProgress(GameEvent& gameEvent, std::int32_t rewardsLevel) {
    if (gameEvent.RewardsData) gameEvent.RewardsData->Level = rewardsLevel;
}

bool GameEventsController::IsClaimFreeRewardTutorialAvailable(const GameEvent& gameEvent) const {
    // The search comes last because it throws for an event without rewards settings, and a
    // finished tutorial makes it needless.
    return gameEvent.RewardsData && !IsClaimFreeRewardTutorialCompleted() && IsAnyNotClaimedFreeReward(gameEvent);
}

bool GameEventsController::IsClaimRewardTutorialAvailable(const GameEvent& gameEvent) const {
    return gameEvent.RewardsData && !IsClaimFirstRewardTutorialCompleted() && IsAnyNotClaimedReward(gameEvent);
}

// Premium daily rewards.

const GameEventPremiumSettings* GameEventsController::GetEventPremiumSettings(const std::string& eventId) const {
    return FindById(_settings.EventPremiumSettingsById(), eventId);
}

// Premium counts as activated when the event has premium settings and a live record; no other
// condition is asked. Once the record is gone the answer is no.
bool GameEventsController::IsEventPremiumActivated(const std::string& eventId) const {
    return GetEventPremiumSettings(eventId) && FindEvent(eventId);
}

// Refreshes lie on a grid counted from the event's start, and the result is the next grid point.
// With an interval of 86400 seconds, 100000 seconds in, one whole interval has passed, so the
// refresh is at 172800 seconds. Exactly at 86400 it is also 172800, as that point is already
// reached.
Platform::DateTime GameEventsController::GetEventPremiumDailyRewardsRefreshDateTime(const GameEvent& gameEvent,
                                                                                   Platform::DateTime currentDateTime,
                                                                                   const GameEventPremiumSettings& premiumSettings) {
    const auto interval = premiumSettings.dailyRewardsRefreshInterval;
    const double elapsed =
        static_cast<double>(currentDateTime.Ticks() - gameEvent.StartDateTime.Ticks()) / Platform::TimeSpan::TicksPerSecond;
    const float quotient = std::floor(static_cast<float>(elapsed) / static_cast<float>(interval));
    // Stands for a quotient that is no finite number, as an interval of zero would give.
    // SyncEventsPremium skips such intervals before it calls this.
    std::int32_t n = std::numeric_limits<std::int32_t>::min();
    // Clamped while still a double, because converting a value outside the integer's range is
    // undefined.
    if (std::isfinite(quotient))
        n = static_cast<std::int32_t>(std::clamp(static_cast<double>(quotient), double{std::numeric_limits<std::int32_t>::min()},
                                                 double{std::numeric_limits<std::int32_t>::max() - 1}));
    // In 64 bits: a long event's refresh time must not wrap round to before its start.
    const auto seconds = static_cast<std::int64_t>(interval) * (static_cast<std::int64_t>(n) + 1);
    const double ticks = static_cast<double>(gameEvent.StartDateTime.Ticks()) +
                         static_cast<double>(seconds) * static_cast<double>(Platform::TimeSpan::TicksPerSecond);
    // Keeps the result within the ticks a date can hold, even for a very long interval.
    const double clamped = std::clamp(ticks, 0.0, static_cast<double>(Platform::DateTime::MaxTicks));
    return Platform::DateTime(static_cast<std::int64_t>(clamped), Platform::DateTimeKind::Utc);
}

// Refreshes the daily rewards that are due and plans one delay for the nearest coming refresh. An
// interrupting call stops the planned delay before anything else, so the old one cannot fire
// beside the new.
void GameEventsController::SyncEventsPremium(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _premiumDelay.Cancel();
    if (!IsActive()) return;
    const auto now = Now();
    // The largest value means that no event waits for a refresh; it is tested again at the end.
    double delay = std::numeric_limits<double>::max();
    // The ids first: a listener of a refresh may end events.
    std::vector<std::string> ids;
    for (const auto& record : _data.ActiveEvents) ids.push_back(record.Id);
    for (const auto& id : ids) {
        // A listener called in an earlier round may have disposed of the controller, so this is
        // asked each time.
        if (_disposed) return;
        auto* record = FindEvent(id);
        const auto* settings = GetEventPremiumSettings(id);
        if (!record || !settings || record->ActiveState != State::InProgress) continue;
        if (settings->dailyRewardsRefreshInterval <= 0) {
            // The insert succeeds only once per id, so a bad interval is logged once and not on
            // every sync.
            if (_badPremiumIntervals.insert(id).second)
                Console::LogError("Game events: the event '" + id + "' has the premium interval " +
                              std::to_string(settings->dailyRewardsRefreshInterval) + "; it offers no daily reward.");
            continue;
        }
        try {
            if (!record->PremiumData) record->PremiumData.emplace();
            auto& premium = *record->PremiumData;
            if (now >= premium.DailyRewardsRefreshDateTime) {
                // The next date is taken from now, so missed refreshes do not pile up: after three
                // days away one reward waits, not three. Both fields are set before the listeners
                // are told, so they read the new state.
                premium.DailyRewardsRefreshDateTime = GetEventPremiumDailyRewardsRefreshDateTime(*record, now, *settings);
                premium.IsDailyRewardsAvailable = true;
                _premiumRefreshed.Raise(*record);
            }
            // Listeners may have ended the event, which would leave the earlier reference
            // dangling. The record is fetched again before its date is read.
            if (auto* still = FindEvent(id); still && still->PremiumData) {
                const double left = static_cast<double>(still->PremiumData->DailyRewardsRefreshDateTime.Ticks() - now.Ticks()) /
                                    Platform::TimeSpan::TicksPerSecond;
                // One delay serves all events, so the shortest wait wins: of 3600 and 600 seconds,
                // 600 is planned.
                delay = std::min(delay, left);
            }
        } catch (const std::exception& error) {
            Console::LogError("Game events: the premium rewards of the event '" + id + "' are passed over: " + error.what());
        }
    }
    if (_disposed) return;
    if (delay > 0 && delay < std::numeric_limits<double>::max())
        StartPremiumDelay(delay);
    else
        _premiumDelay.Cancel();
}

// Gives every daily reward of one refresh together. Unknown settings or a missing record throw,
// while a reward not yet due only logs a warning.
void GameEventsController::ClaimPremiumDailyRewards(const std::string& eventId, const std::string& placement) {
    const auto* settings = GetEventPremiumSettings(eventId);
    if (!settings) throw Platform::ArgumentException("Event " + eventId + " does not contain premium settings.");
    auto* record = FindEvent(eventId);
    if (!record) NotActive(eventId);
    // Only a waiting reward is given: a second claim of one refresh gives nothing.
    if (!record->PremiumData || !record->PremiumData->IsDailyRewardsAvailable) {
        Console::LogWarning("Game events: the event '" + eventId + "' has no premium daily reward waiting.");
        return;
    }
    // The result is not looked at: a reward without an entity is logged by Grant and the others
    // are still given.
    for (const auto& reward : settings->dailyRewards) Grant(reward, placement, eventId, "premium reward");
    AnalyticsHelper::TrackGameEventPremiumRewardClaimed(eventId);
    record->PremiumData->Reset();
    // The same signal announces a new reward and a claimed one, so listeners have to read the
    // record to tell which it was.
    _premiumRefreshed.Raise(*record);
}

}  // namespace Game
