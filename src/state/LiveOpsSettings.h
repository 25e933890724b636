#pragma once
// The settings hub's block "_liveOpsSettings": the tuning of the design contests (queues and their
// slots, room sequences and rewards, prices, XP, titles, ratings, extra time, recent-list
// lengths). Elements carry the members' names; elements it does not declare pass through, and
// remote configuration joins into it (see OpenRecord).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"
#include "state/UnpackingSettings.h"

namespace Game {

struct LiveOpsEventRewardSettings {
    RewardSettings Reward;
    /// First shown as a closed gift box.
    bool IsHiden = false;
    static void Describe(Platform::Members<LiveOpsEventRewardSettings>& m);
};

struct LiveOpsEventRewardPool {
    std::vector<LiveOpsEventRewardSettings> Rewards;
    static void Describe(Platform::Members<LiveOpsEventRewardPool>& m);
};

struct LiveOpsRewards {
    std::vector<LiveOpsEventRewardPool> SmallRoomRewards, MediumRoomRewards, LargeRoomRewards, XLargeRoomRewards;
    /// The pools of a room size (Small for Unknown).
    const std::vector<LiveOpsEventRewardPool>& ForRoomSize(RoomSize size) const;
    static void Describe(Platform::Members<LiveOpsRewards>& m);
};

struct LiveOpsSlotSettings {
    std::int32_t DurationMinMinutes = 60;
    std::int32_t DurationMaxMinutes = 240;
    /// Pause between removing a finished contest and creating the next.
    std::int32_t CoolDownSeconds = 0;
    /// Not read: a contest's rewards come from its queue.
    std::vector<LiveOpsEventRewardSettings> Rewards;
    static void Describe(Platform::Members<LiveOpsSlotSettings>& m);
};

struct LiveOpsEventSettings {
    /// The room scene of a contest room.
    std::string RoomName;
    static void Describe(Platform::Members<LiveOpsEventSettings>& m);
};

struct LiveOpsQueueSettings {
    std::vector<LiveOpsSlotSettings> Slots;
    std::vector<LiveOpsEventSettings> EventsSequence;
    std::int32_t ForcedSequenceRoomsCount = 3;
    std::int32_t RandomizeWhenLowUnusedRooms = 2;
    LiveOpsRewards Rewards;
    static void Describe(Platform::Members<LiveOpsQueueSettings>& m);
};

struct LiveOpsRoomTypeStrings {
    Game::RoomType RoomType = Game::RoomType::Unknown;
    std::vector<std::string> Strings;
    static void Describe(Platform::Members<LiveOpsRoomTypeStrings>& m);
};

/// The upper bound is excluded from the draw.
struct LiveOpsRoomXp {
    std::int32_t MinXP = 0;
    std::int32_t MaxXP = 0;
    static void Describe(Platform::Members<LiveOpsRoomXp>& m);
};

struct ExtraTimeData {
    ResourceValue Price;
    std::int32_t ExtraTimeMinutes = 0;
    static void Describe(Platform::Members<ExtraTimeData>& m);
};

struct ExtraTimeSettings {
    std::vector<ExtraTimeData> ExtraTimePrices;
    /// The offer for the next extra time of a contest that had `timeOutTimes` time-outs with extra
    /// time: entry 1 for a first time-out once the free grants (`globalUseCount`) exceed
    /// `globalMaxUseCount`, else entry `timeOutTimes`; null past the list (or for a negative count).
    const ExtraTimeData* GetExtraTimePrice(std::int32_t timeOutTimes, std::int32_t globalUseCount, std::int32_t globalMaxUseCount) const;
    static void Describe(Platform::Members<ExtraTimeSettings>& m);
};

struct RecentlyDataCounts {
    std::int32_t VotedRooms = 25;
    std::int32_t VotedDesigns = 20;
    std::int32_t CompletedEvents = 100;
    static void Describe(Platform::Members<RecentlyDataCounts>& m);
};

class LiveOpsSettings : public OpenRecord<LiveOpsSettings> {
public:
    bool EnableLiveops = true;
    std::int32_t EnableLiveopsAfterCompletedLevels = 0;
    std::int32_t FirstVotingTimeInMinutes = 1;
    std::int32_t VotingTimeInMinutes = 10;
    LiveOpsQueueSettings FreeQueue, PriceQueue, VipQueue;
    ResourceValue SmallRoomPrice, MediumRoomPrice, LargeRoomPrice, XLargeRoomPrice;
    std::vector<LiveOpsRoomTypeStrings> RoomTypeTitles, RoomTypeDescriptions, RoomTypePreviews;
    std::int32_t NumberOfPredefinedRoomsPairsForVoting = 10;
    /// For the n-th leaderboard (n fully completed contests before it) the player's 1-based place.
    std::vector<std::int32_t> PredefinedEventPlaces;
    std::int32_t MinimumVotesForRealPlace = 10;
    float DesignMinRating = 3;
    float DesignMaxRating = 5;
    float GoodDesignMinRating = 4;
    float GoodDesignThreshold = 0.5f;
    std::int32_t RedTimerMinutes = 1;
    LiveOpsRoomXp SmallRoomXP, MediumRoomXP, LargeRoomXP, XLargeRoomXP;
    std::int32_t GlobalFreeExtraTimeMaxUseCount = 100;
    Game::ExtraTimeSettings ExtraTimeSettings;
    RecentlyDataCounts RecentlyCountsSettings;

    /// By room size (Small for Unknown).
    const ResourceValue& GetRoomPrice(RoomSize roomSize) const;
    const LiveOpsRoomXp& GetEventRewardXp(RoomSize roomSize) const;
    /// A uniformly random string of the first entry of the room type; empty when no entry matches
    /// or its list is empty.
    static std::string GerRandomString(const std::vector<LiveOpsRoomTypeStrings>& roomTypeStrings, Game::RoomType roomType);
    std::string GetEventTitle(Game::RoomType roomType, RoomSize roomSize) const;
    std::string GetEventDescription(Game::RoomType roomType, RoomSize roomSize) const;
    std::string GetEventPreview(Game::RoomType roomType) const;
    /// PredefinedEventPlaces[completedEvents], or -1 past the list (the votes decide).
    std::int32_t GetPredefinedUserPlace(std::int32_t completedEvents) const;
    /// ExtraTimeSettings.GetExtraTimePrice with the save's free grants so far and this maximum.
    const ExtraTimeData* GetExtraTimePrice(std::int32_t timeOutTimes, std::int32_t globalFreeExtraTimeUseCount) const {
        return ExtraTimeSettings.GetExtraTimePrice(timeOutTimes, globalFreeExtraTimeUseCount, GlobalFreeExtraTimeMaxUseCount);
    }

    static void Describe(Platform::Members<LiveOpsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsEventRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSettings);
