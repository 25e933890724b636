#pragma once
// The player save's element "LiveOps": the contests' lasting state — one record per queue ("qs")
// and per slot ("ss"), every submitted contest ("_completedEvents"), the recent voting
// candidates, the extra-time grants and the first-level flag. Elements it does not declare pass
// through as they were read (see OpenRecord).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"
#include "state/LiveOpsCompletedEventData.h"
#include "state/LiveOpsSettings.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"
#include "state/UserDesignScreenshotData.h"

namespace Game {

class GameSaveData;
class GameSettings;

/// "r" used room names (an array), "n" contests created, "i" the next index of the unused-room scan.
struct LiveOpsQueueData {
    OrderedSet<std::string> UsedRooms;
    std::int32_t CreatedEventsCount = 0;
    std::int32_t NextUnusedRoomIndex = 0;

    /// Drops every used room name no RoomName of the sequence has (ordinal comparison).
    void CleanUpUsedRooms(const std::vector<LiveOpsEventSettings>& allRoomsInSequence);
    static void Describe(Platform::Members<LiveOpsQueueData>& m);
};

/// The save form of a contest: "n" title key, "d" description key, "p" preview id, "r" room
/// name, "s" state, "nn" number in queue, "rewards", "xp", "id" design id, "rid" room server id,
/// "ct" creation and "vt" voting start (ticks; 0 = not started), "ed" contest and "vd" voting
/// durations (minutes), "sh" the design's picture or null, "to" time-outs with extra time.
struct LiveOpsEventData {
    std::string Title, Description, Preview, RoomName;
    std::int32_t State = 0;
    std::int32_t NumberInQueue = 0;
    std::vector<LiveOpsEventRewardSettings> Rewards;
    std::int32_t Xp = 0;
    std::string DesignID, RoomServerID;
    std::int64_t CreationTime = 0;
    std::int64_t VotingStartTime = 0;
    std::int32_t EventDurationMinutes = 0;
    std::int32_t VotingDurationMinutes = 0;
    std::optional<UserDesignScreenshotData> Screenshot;
    std::int32_t TimeOutTimes = 0;
    static void Describe(Platform::Members<LiveOpsEventData>& m);
};

/// "t" next-contest time (ticks; 0 = none), "e" the current contest or null, "l" the saved
/// leaderboard or null (its rows are kept as they were stored until the leaderboard reads them).
struct LiveOpsSlotData {
    std::int64_t NextEventTime = 0;
    std::optional<LiveOpsEventData> Event;
    std::optional<Platform::JsonValue> Leaderboard;
    static void Describe(Platform::Members<LiveOpsSlotData>& m);
};

class LiveOpsSaveData : public OpenRecord<LiveOpsSaveData> {
public:
    /// Every submitted contest, in submission order.
    const std::vector<LiveOpsCompletedEventData>& CompletedEvents() const { return _completedEvents; }
    /// Appends the record unless one with the same design server id is there (then logs "Already
    /// has completed event with designID: <id>" as a warning); true when it was added.
    bool AddCompletedEventData(LiveOpsCompletedEventData data);
    /// The first record of that design server id, or null.
    const LiveOpsCompletedEventData* GetCompletedEventData(const std::string& designServerID) const;
    LiveOpsCompletedEventData* GetCompletedEventData(const std::string& designServerID);
    /// The records with a rating above 0.
    std::int32_t GetFullyCompletedEventsCount() const;
    /// The design ids of the last `count` records (the settings' CompletedEvents), oldest first.
    std::vector<std::string> GetRecentlyCompletedEventServerIDs(std::int32_t count = 100) const;

    /// The record under the key, made empty and stored when missing.
    LiveOpsQueueData& GetOrCreateQueueData(std::int32_t queueType);
    LiveOpsSlotData& GetOrCreateSlotData(const std::string& slotID);
    const std::map<std::int32_t, LiveOpsQueueData>& Queues() const { return _queues; }
    const std::map<std::string, LiveOpsSlotData>& Slots() const { return _slots; }

    /// Appends, then drops the oldest beyond `keep` (the settings' VotedRooms, VotedDesigns).
    void AddRecentlyVotedRoom(const std::string& roomID, std::int32_t keep = 25);
    void AddRecentlyVotedDesign(const std::string& designID, std::int32_t keep = 20);
    const std::vector<std::string>& RecentlyVotedRooms() const { return _recentlyVotedRooms; }
    const std::vector<std::string>& RecentVotedDesigns() const { return _recentVotedDesigns; }

    /// The contest reset when the contest tutorial starts, over the save that holds this record:
    /// nothing once ShowLiveOpsTutorial is done; else the queues, slots, completed contests and
    /// contest level saves go, the decoration-tutorial packs (when that tutorial is done) and the
    /// packs and furniture of the contest packs tutorial (when it is done) leave the inventory, and
    /// both tutorials are pending again with the inventory's contest furniture list renewed.
    void PrepareLiveOpsDataForTutorial(GameSaveData& save, const GameSettings* settings);

    std::int32_t GlobalFreeExtraTimeUseCount = 0;
    bool IsFirstLiveOpsLevelStarted = false;

    static void Describe(Platform::Members<LiveOpsSaveData>& m);

    std::vector<LiveOpsCompletedEventData> _completedEvents;

private:
    std::map<std::int32_t, LiveOpsQueueData> _queues;
    std::map<std::string, LiveOpsSlotData> _slots;
    std::vector<std::string> _recentlyVotedRooms;
    std::vector<std::string> _recentVotedDesigns;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsQueueData);
PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsEventData);
PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSlotData);
PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSaveData);
