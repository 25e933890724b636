#pragma once
// The contests as they run: three queues of slots, each slot holding at most one contest at a
// time, and the contest's state machine (deadline, voting time, connection changes). Their
// lasting state is the save's "LiveOps" record, written through the slots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/LiveOpsEvent.h"
#include "state/LiveOpsSaveData.h"
#include "state/LiveOpsSettings.h"
#include "state/ResourceValue.h"
#include "state/RoomNames.h"
#include "contests/liveops/LiveOpsLeaderboardItem.h"

namespace Platform {
class Component;
class Sprite;
}

namespace Game {

enum class QueueType : std::int32_t { Unknown = 0, Free = 1, Price = 2, Vip = 3 };
const char* QueueTypeName(QueueType type);

class LiveOpsSlot;
class LiveOpsQueue;

namespace Contests {

/// The values are saved.
enum class State : std::int32_t {
    NoEvent = 0,
    WaitingUserToEnterEvent = 1,
    EventIsInProgress = 2,
    OutOfTimeNotEntered = 3,
    EventIsInVoting = 4,
    EventsResultReady = 5,
    EventCompleted = 6,
    OutOfTimeNotCompleted = 7,
    EventIsInVotingNoInternet = 8,
};

/// One contest of a slot. Times are the network clock's UTC. Main thread.
class LiveOpsEvent final : public Game::LiveOpsEvent, public std::enable_shared_from_this<LiveOpsEvent> {
public:
    /// A new contest: waiting for the player, XP 100, no design, no voting yet.
    LiveOpsEvent(const std::shared_ptr<LiveOpsSlot>& slot, std::int32_t numberInQueue, const LiveOpsEventSettings& eventSettings,
                 Platform::DateTime createTime, Platform::TimeSpan eventDuration);
    /// From the save form: the previous UI state is the saved state. A state outside 1-8 reads
    /// as 7 (the slot frees), times outside the calendar and negative minutes as 0 (logged).
    LiveOpsEvent(const std::shared_ptr<LiveOpsSlot>& slot, const LiveOpsEventData& saved);
    ~LiveOpsEvent() override;

    std::shared_ptr<LiveOpsSlot> Slot() const { return _slot.lock(); }
    State CurrentState() const { return static_cast<State>(state); }
    const std::string& RoomName() const { return roomName; }

    std::int32_t NumberInQueue = 0;
    State PreviousUIState = State::NoEvent;
    std::string DesignServerID, RoomServerID;
    std::optional<UserDesignScreenshotData> DesignScreenshot;
    Platform::DateTime CreationTime;
    Platform::TimeSpan EventDuration;
    Platform::DateTime VotingStartTime;
    Platform::TimeSpan VotingDuration;
    std::string TitleKey, DescriptionKey, PreviewId;
    std::vector<LiveOpsEventRewardSettings> RewardsSettings;
    std::int32_t RewardXp = 100;
    std::int32_t TimeOutTimes = 0;

    Game::RoomType RoomType() const;
    Game::RoomSize RoomSize() const;
    bool EventTimeIsOver() const;
    bool VotingTimeIsOver() const;
    Platform::TimeSpan TimeBeforeEventIsOver() const;
    Platform::TimeSpan TimeBeforeVotingIsOver() const;
    bool IsInVoting() const { return CurrentState() == State::EventIsInVoting || CurrentState() == State::EventIsInVotingNoInternet; }
    bool HasDesignID() const { return !DesignServerID.empty(); }
    /// Free 0, Price 1, Vip 2.
    std::int32_t QueueAnalyticsId() const { return queueType - 1; }
    /// The room price by size for a Price-queue contest; zero otherwise.
    ResourceValue EventPrice() const;
    /// The contest level's progress (0..1) from the slot's level save; 0 without one.
    float GetRoomProgress() const;
    /// The picture of the contest's preview id in the contest pictures; none without one.
    std::shared_ptr<Platform::Sprite> GetPreviewSprite() const;
    double SecondsLeft() const override { return TimeBeforeEventIsOver().TotalSeconds(); }
    Wendax::Analytics::AnalyticsLiveopsEvent AnalyticsEvent() const;

    LiveOpsEventData CreateSaveData() const;
    void SetEventPreviewInfo(std::string titleKey, std::string descriptionKey, std::string previewId);
    void SetEventRewards(std::vector<LiveOpsEventRewardSettings> rewards) { RewardsSettings = std::move(rewards); }
    void SetEventRewardXp(std::int32_t xp) { RewardXp = xp; }
    void SaveDesignData(std::string roomServerID, std::string designID, std::optional<UserDesignScreenshotData> screenshot);

    /// Into voting (4 online, 8 offline); the voting clock starts at the first online moment.
    void StartVoting(Platform::TimeSpan votingDuration);
    void SetEventsResultIsReady();
    /// Deadline in states 1 and 2, voting time in 4, connection in 4 and 8.
    void UpdateStateByTimers();
    void UserEntersEvent();
    void EventCompleted();
    void UpdateEventState(State newState, bool updateUIStateToo);
    /// The deadline becomes now + `time`; saved.
    void SetEventDurationToEndIn(Platform::TimeSpan time);

    /// Starts the connection watch unless one runs: while in voting, every second of game time,
    /// a change of reachability updates the slot.
    void CheckConnectionStatePeriodic();
    void CancelCheckConnectionState();
    bool IsWatchingConnection() const { return _watch != nullptr; }

private:
    void Enter(State next);
    void SaveThroughSlot();

    std::weak_ptr<LiveOpsSlot> _slot;
    mutable Game::RoomType _roomType = Game::RoomType::Unknown;
    mutable Game::RoomSize _roomSize = Game::RoomSize::Unknown;
    std::shared_ptr<Platform::CancellationTokenSource> _watch;
};

}  // namespace Contests

/// One place of a queue for one contest at a time. Main thread.
class LiveOpsSlot : public std::enable_shared_from_this<LiveOpsSlot> {
public:
    using EventPtr = std::shared_ptr<Contests::LiveOpsEvent>;

    LiveOpsSlot(LiveOpsQueue& queue, std::int32_t slotIDx, const LiveOpsSlotSettings& settings);
    /// Reads the next-contest time and rebuilds the saved contest.
    void Restore();

    LiveOpsQueue& Queue() const { return *_queue; }
    const LiveOpsSlotSettings& Settings() const { return _settings; }
    std::int32_t SlotIndex() const { return _index; }
    /// "<queue type number>_<index>", such as "1_0".
    std::string SlotID() const;
    const EventPtr& CurrentEvent() const { return _currentEvent; }
    Contests::State SlotState() const { return _currentEvent ? _currentEvent->CurrentState() : Contests::State::NoEvent; }
    Platform::DateTime NextEventTime() const { return _nextEventTime; }
    bool IsCoolDownWaiting() const;
    Platform::TimeSpan CoolDownTime() const;
    /// The slot's record of the save (a record of its own without a save).
    LiveOpsSlotData& Data() const;

    /// The map panel; only stored here.
    Platform::Component* View = nullptr;
    Platform::Event<LiveOpsSlot&>& OnSlotStateChanged() { return _stateChanged; }

    void Update(bool removeObsoleteEvents);
    EventPtr CreateEvent();
    void RemoveCurrentEvent(bool useCoolDownToCreateNew);
    void UpdateSaveData();
    void RaiseSlotStateChanged() { _stateChanged.Raise(*this); }
    void ClearLeaderboard();
    /// The saved rows; none when there is no saved leaderboard, or it does not read (logged).
    std::optional<std::vector<LiveOpsLeaderboardItem>> GetSavedLeaderboard() const;
    void SaveLeadeboard(const std::vector<LiveOpsLeaderboardItem>& leaderboard);

private:
    LiveOpsQueue* _queue;
    std::int32_t _index;
    LiveOpsSlotSettings _settings;
    EventPtr _currentEvent;
    Platform::DateTime _nextEventTime;
    mutable LiveOpsSlotData _detached;
    Platform::Event<LiveOpsSlot&> _stateChanged;
};

/// A queue of slots over a room sequence. Main thread.
class LiveOpsQueue {
public:
    LiveOpsQueue(const LiveOpsQueueSettings& settings, QueueType type);

    const LiveOpsQueueSettings& Settings() const { return _settings; }
    QueueType Type() const { return _type; }
    bool IsFreeQueue = false, IsPriceQueue = false, IsVipQueue = false;
    const std::vector<std::shared_ptr<LiveOpsSlot>>& Slots() const { return _slots; }
    /// The queue's record of the save.
    LiveOpsQueueData& Data() const;

    void UpdateAllSlots(bool removeObsoleteEvents);
    /// The room of the next contest (strict sequence, then by scan, then random); it is marked
    /// used and counted. None (logged) for a sequence without rooms.
    std::optional<LiveOpsEventSettings> GetNextEventSettings();
    /// The first room from the start (or from the saved index, one outside the sequence read as
    /// 0) that is not used, wrapping once; its index + 1 is saved. None when all are used.
    static std::optional<LiveOpsEventSettings> GetNextUnusedRoom(const LiveOpsQueueSettings& settings, LiveOpsQueueData& queueData,
                                                                 bool fromStart);

private:
    LiveOpsQueueSettings _settings;
    QueueType _type;
    std::vector<std::shared_ptr<LiveOpsSlot>> _slots;
    mutable LiveOpsQueueData _detached;
};

}  // namespace Game
