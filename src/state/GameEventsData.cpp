/*
 * Describes the saved state of game events and season passes, and answers the questions asked of
 * it: which rewards are claimed, whether an event still runs, whether it is completed. The records
 * nest, a GameEvent holding its store, premium, progress, reward and analytics parts, so reading
 * the outer record runs the descriptions of the inner ones. Most members use the default
 * conversion; the list of modified events has its own reader, which tolerates single bad entries.
 */
#include "state/GameEventsData.h"

#include <algorithm>

#include "platform/core/TimeSpan.h"
#include "platform/data/Members.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueCodec.h"

namespace Game {

namespace {

// Looks up with find rather than the subscript, so asking about an unclaimed index adds no empty
// entry to the saved map.
bool Holds(const GameEventRewardsData::Claims& claims, std::int32_t index, GameEventRewardType type) {
    const auto found = claims.find(index);
    return found != claims.end() && std::find(found->second.begin(), found->second.end(), type) != found->second.end();
}

// The subscript creates the list at the first claim of an index. A type already present is not
// added again, so repeating a claim changes nothing.
void Add(GameEventRewardsData::Claims& claims, std::int32_t index, GameEventRewardType type) {
    auto& types = claims[index];
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

}  // namespace

void GameEventStoreData::Describe(Platform::Members<GameEventStoreData>& m) {
    m.Field("PurchasedOffers", &GameEventStoreData::PurchasedOffers);
}

void GameEventPremiumData::Describe(Platform::Members<GameEventPremiumData>& m) {
    // The stored names are shorter than the members and differ from them; saves are matched by the
    // stored name.
    m.Field("rewards_avail", &GameEventPremiumData::IsDailyRewardsAvailable)
        .Field("ref_dt", &GameEventPremiumData::DailyRewardsRefreshDateTime);
}

void GameEventProgressData::Describe(Platform::Members<GameEventProgressData>& m) {
    using D = GameEventProgressData;
    m.Field("CurrentLevel", &D::CurrentLevel)
        .Field("CurrentLevelProgress", &D::CurrentLevelProgress)
        .Field("Level", &D::Level)
        .Field("LevelProgress", &D::LevelProgress);
}

// Free and other rewards are kept in separate maps under the same kind of index. A free claim at
// index 3 leaves IsRewardClaimed false for index 3.
bool GameEventRewardsData::IsFreeRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) const {
    return Holds(ClaimedFreeRewards, rewardIdx, rewardType);
}
void GameEventRewardsData::FreeRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) {
    Add(ClaimedFreeRewards, rewardIdx, rewardType);
}
bool GameEventRewardsData::IsRewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) const {
    return Holds(ClaimedRewards, rewardIdx, rewardType);
}
void GameEventRewardsData::RewardClaimed(std::int32_t rewardIdx, GameEventRewardType rewardType) {
    Add(ClaimedRewards, rewardIdx, rewardType);
}
// Clears both claim maps together with the level, so that no claim outlives the progress it
// belonged to. The level goes to -1, not 0.
void GameEventRewardsData::Reset() {
    Level = -1;
    ClaimedFreeRewards.clear();
    ClaimedRewards.clear();
}

void GameEventRewardsData::Describe(Platform::Members<GameEventRewardsData>& m) {
    using D = GameEventRewardsData;
    m.Field("Level", &D::Level).Field("ClaimedFreeRewards", &D::ClaimedFreeRewards).Field("ClaimedRewards", &D::ClaimedRewards);
}

void GameEventAnalyticsData::Describe(Platform::Members<GameEventAnalyticsData>& m) {
    m.Field("IsEventStartTracked", &GameEventAnalyticsData::IsEventStartTracked)
        .Field("IsEventEndTracked", &GameEventAnalyticsData::IsEventEndTracked);
}

// The duration is in seconds and the end is exclusive: with 60, the event is active at 59 seconds
// after its start and no longer at 60. Only the end is compared, so a time before the start also
// counts as active. Doubles cannot hold present-day tick counts exactly; near 6.4e17 they step by
// 128 ticks, about 13 microseconds, which does not matter for events lasting seconds or more.
bool GameEvent::IsActive(Platform::DateTime currentTime, float eventDuration) const {
    // In ticks, so that a saved start near the calendar's end cannot overflow.
    const double end = static_cast<double>(StartDateTime.Ticks()) +
                       static_cast<double>(eventDuration) * static_cast<double>(Platform::TimeSpan::TicksPerSecond);
    return static_cast<double>(currentTime.Ticks()) < end;
}

void GameEvent::Describe(Platform::Members<GameEvent>& m) {
    using E = GameEvent;
    m.Field("Id", &E::Id)
        .Field("ActiveState", &E::ActiveState)
        .Field("StartDateTime", &E::StartDateTime)
        .Field("IsNew", &E::IsNew)
        .Field("IsPassScreenProposed", &E::IsPassScreenProposed)
        .Field("StoreData", &E::StoreData)
        .Field("PremiumData", &E::PremiumData)
        .Field("ProgressData", &E::ProgressData)
        .Field("RewardsData", &E::RewardsData)
        .Field("AnalyticsData", &E::AnalyticsData);
}

namespace {

/// Each saved copy on its own: one that does not read is logged with its path and dropped, so that
/// its configured event stands (a copy with a member left at its default would be a wrong event).
struct ModifiedEventsConverter : Platform::DefaultConverter<std::vector<GameEventSettings>> {
    // Only reading is replaced; writing stays with the default converter.
    void Read(Platform::ValueReader& reader, std::vector<GameEventSettings>& value, Platform::ReadContext& ctx) const {
        // Takes the whole value out of the reader first. A bad entry then fails inside its own
        // copy, and the outer reader is already past the list.
        const auto document = reader.ReadDocument();
        // Cleared before the checks, so a null or a value of the wrong kind gives an empty list
        // rather than the previous one.
        value.clear();
        if (document.is_null()) return;
        if (!document.is_array()) {
            Platform::Console::LogError("The saved event copies at '" + ctx.Path() + "' are not a list; none is kept.");
            return;
        }
        for (std::size_t i = 0; i < document.size(); ++i) {
            // A fresh entry each time, so nothing read from a failed copy leaks into the next.
            GameEventSettings entry;
            try {
                Platform::DocumentReader attempt(document[i], ctx.Format());
                Platform::ValueCodec<GameEventSettings>::Read(attempt, entry, ctx);
            } catch (const Platform::SerializationException& error) {
                // The index is the position in the saved list, not in the result. If the second of
                // three copies fails, the log names [1] and the result holds the first and third.
                Platform::Console::LogError("The saved event copy at '" + ctx.Path() + "[" + std::to_string(i) +
                                            "]' does not read and is dropped: " + error.what());
                continue;
            }
            value.push_back(std::move(entry));
        }
    }
};

}  // namespace

void GameEventDebugData::Describe(Platform::Members<GameEventDebugData>& m) {
    m.Field("ModifiedEvents", &GameEventDebugData::ModifiedEvents, ModifiedEventsConverter{});
}

// An exact, case-sensitive search through the list; an id that was never added gives false.
bool GameEventsData::IsCompleted(const std::string& eventId) const {
    return std::find(CompletedEvents.begin(), CompletedEvents.end(), eventId) != CompletedEvents.end();
}

void GameEventsData::Describe(Platform::Members<GameEventsData>& m) {
    using D = GameEventsData;
    // The three tutorial flags are stored under abbreviated names, so search for those strings
    // when looking at a save.
    m.Field("ActiveEvents", &D::ActiveEvents)
        .Field("CompletedEvents", &D::CompletedEvents)
        .Field("CompletedPasses", &D::CompletedPasses)
        .Field("LastPassCompleteDateTime", &D::LastPassCompleteDateTime)
        .Field("claim_free_rew_tut", &D::IsClaimFreeRewardTutorialCompleted)
        .Field("open_pass_scr_tut", &D::IsOpenPassScreenTutorialCompleted)
        .Field("claim_first_rew_tut", &D::IsClaimFirstRewardTutorialCompleted)
        .Field("DebugData", &D::DebugData);
}

void SeasonPassProgressData::Describe(Platform::Members<SeasonPassProgressData>& m) {
    using D = SeasonPassProgressData;
    m.Field("CurrentPassLevel", &D::CurrentPassLevel)
        .Field("CurrentPassLevelProgress", &D::CurrentPassLevelProgress)
        .Field("PassLevel", &D::PassLevel)
        .Field("PassLevelProgress", &D::PassLevelProgress);
}

void SeasonPassData::Describe(Platform::Members<SeasonPassData>& m) {
    // The base description comes first, so a season pass is stored as an event data record with
    // PassProgress added to the same object.
    m.Base<GameEventData>().Field("PassProgress", &SeasonPassData::PassProgress);
}

}  // namespace Game

// These stand outside the namespace, hence the qualified names. A record type added above needs
// its own line here.
PLATFORM_RECORD_CODEC(Game::GameEventStoreData);
PLATFORM_RECORD_CODEC(Game::GameEventPremiumData);
PLATFORM_RECORD_CODEC(Game::GameEventProgressData);
PLATFORM_RECORD_CODEC(Game::GameEventRewardsData);
PLATFORM_RECORD_CODEC(Game::GameEventAnalyticsData);
PLATFORM_RECORD_CODEC(Game::GameEvent);
PLATFORM_RECORD_CODEC(Game::GameEventDebugData);
PLATFORM_RECORD_CODEC(Game::GameEventsData);
PLATFORM_RECORD_CODEC(Game::GameEventData);
PLATFORM_RECORD_CODEC(Game::SeasonPassProgressData);
PLATFORM_RECORD_CODEC(Game::SeasonPassData);
