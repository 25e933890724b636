#pragma once
// The player save's element "GameEventsData": one record per begun, not completed event, the ids of
// completed events and the events' tutorial flags. Elements it does not declare pass through (see
// OpenRecord).
//
// Sections: an event's sub-records, the event's record, the element, dormant records.
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"
#include "state/GameEventsSettings.h"
#include "state/OpenRecord.h"

namespace Game {

// An event's sub-records.

struct GameEventStoreData {
    /// Offers already bought through this event's offers.
    std::vector<std::string> PurchasedOffers;
    /// The event's proposed offers were proposed during this run (not saved).
    bool IsStoreBundlesProposed = false;

    static void Describe(Platform::Members<GameEventStoreData>& m);
};

/// Elements "rewards_avail" and "ref_dt".
struct GameEventPremiumData {
    /// A premium daily reward waits to be claimed.
    bool IsDailyRewardsAvailable = false;
    /// When the next premium daily reward becomes available; the minimum date (UTC, as both stored
    /// forms keep it) at first.
    Platform::DateTime DailyRewardsRefreshDateTime{0, Platform::DateTimeKind::Utc};

    void Reset() { IsDailyRewardsAvailable = false; }
    static void Describe(Platform::Members<GameEventPremiumData>& m);
};

/// The shown pair ("CurrentLevel", "CurrentLevelProgress") and the actual pair ("Level",
/// "LevelProgress"): level index and points inside it.
struct GameEventProgressData {
    std::int32_t CurrentLevel = 0, CurrentLevelProgress = 0, Level = 0, LevelProgress = 0;

    void Reset() { CurrentLevel = CurrentLevelProgress = Level = LevelProgress = 0; }
    static void Describe(Platform::Members<GameEventProgressData>& m);
};

/// The claimed reward types by free slot ("ClaimedFreeRewards") and by level ("ClaimedRewards").
struct GameEventRewardsData {
    using Claims = std::map<std::int32_t, std::vector<GameEventRewardType>>;
    /// The reached level the reward track last displayed.
    std::int32_t Level = -1;
    Claims ClaimedFreeRewards, ClaimedRewards;

    bool IsFreeRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) const;
    void FreeRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType);
    bool IsRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) const;
    void RewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType);
    void Reset();

    static void Describe(Platform::Members<GameEventRewardsData>& m);
};

struct GameEventAnalyticsData {
    bool IsEventStartTracked = false;
    bool IsEventEndTracked = false;

    static void Describe(Platform::Members<GameEventAnalyticsData>& m);
};

// The event's record.

class GameEvent {
public:
    enum class State : std::int32_t { None = 0, ReadyToStart = 1, InProgress = 2, ReadyToComplete = 3, Completed = 4 };

    /// `currentTime` is before the start plus `eventDuration` seconds.
    bool IsActive(Platform::DateTime currentTime, float eventDuration) const;

    void SetState(State state) { ActiveState = state; }
    void SetStartDateTime(Platform::DateTime start) { StartDateTime = start; }
    void SetPremiumData(std::optional<GameEventPremiumData> data) { PremiumData = std::move(data); }
    void SetProgressData(std::optional<GameEventProgressData> data) { ProgressData = std::move(data); }
    void SetRewardsData(std::optional<GameEventRewardsData> data) { RewardsData = std::move(data); }

    static void Describe(Platform::Members<GameEvent>& m);

    std::string Id;
    State ActiveState = State::None;
    /// A Specific event's calendar start; a Relative event's entry into InProgress. UTC.
    Platform::DateTime StartDateTime;
    /// The player has not opened the pass screen yet.
    bool IsNew = true;
    bool IsPassScreenProposed = false;
    /// A loaded save may hold none of these; code that needs the store or analytics record makes it.
    std::optional<GameEventStoreData> StoreData;
    std::optional<GameEventPremiumData> PremiumData;
    std::optional<GameEventProgressData> ProgressData;
    std::optional<GameEventRewardsData> RewardsData;
    std::optional<GameEventAnalyticsData> AnalyticsData;
};

// The element.

/// Developer overrides of event settings.
struct GameEventDebugData {
    std::vector<GameEventSettings> ModifiedEvents;
    static void Describe(Platform::Members<GameEventDebugData>& m);
};

class GameEventsData : public OpenRecord<GameEventsData> {
public:
    /// In creation order; a list, so that records keep their place while others come and go.
    std::list<GameEvent> ActiveEvents;
    /// Never begun again.
    std::vector<std::string> CompletedEvents;
    /// Passes completed, and when the last was (the reference of Relative events).
    std::vector<std::string> CompletedPasses;
    /// The minimum date (UTC) until a pass completes.
    Platform::DateTime LastPassCompleteDateTime{0, Platform::DateTimeKind::Utc};
    bool IsClaimFreeRewardTutorialCompleted = false;
    bool IsOpenPassScreenTutorialCompleted = false;
    bool IsClaimFirstRewardTutorialCompleted = false;
    std::optional<GameEventDebugData> DebugData;

    bool IsCompleted(const std::string& eventId) const;

    static void Describe(Platform::Members<GameEventsData>& m);
};

// Dormant records.

struct GameEventData {
    virtual ~GameEventData() = default;
    static void Describe(Platform::Members<GameEventData>&) {}
};

struct SeasonPassProgressData {
    std::int32_t CurrentPassLevel = 0, CurrentPassLevelProgress = 0, PassLevel = 0, PassLevelProgress = 0;
    static void Describe(Platform::Members<SeasonPassProgressData>& m);
};

struct SeasonPassData : GameEventData {
    SeasonPassProgressData PassProgress;
    static void Describe(Platform::Members<SeasonPassData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventStoreData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventPremiumData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventProgressData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventRewardsData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventAnalyticsData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEvent);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventDebugData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventsData);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventData);
PLATFORM_EXTERN_RECORD_CODEC(Game::SeasonPassProgressData);
PLATFORM_EXTERN_RECORD_CODEC(Game::SeasonPassData);
