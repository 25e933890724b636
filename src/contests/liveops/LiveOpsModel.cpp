/*
 * Runs the life of the contests: a queue picks rooms, a slot holds one contest or waits out a
 * cool-down, and a contest moves between states by timers, connection and player actions. An
 * update goes from queue to slot to contest, after which the slot may drop the ended contest and
 * create the next. Queues and slots keep their lasting state in the game save, reached through
 * their Data methods. A contest's changes stay in memory until its slot's UpdateSaveData copies
 * them there. A slot must be owned by a shared pointer before Restore or CreateEvent runs, since
 * both hand it to the contest.
 */
#include "contests/liveops/LiveOpsModel.h"

#include <algorithm>

#include "contests/ContestViewLibraries.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsTime.h"
#include "framework/Random.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Task.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using Contests::State;
using Wendax::Analytics::AnalyticsHelper;

const LiveOpsSettings& ContestSettings() { return LiveOpsManager::Instance()->Settings(); }

// Null while there is no save; the Data methods then fall back to a record held in memory.
LiveOpsSaveData* SaveRecord() {
    auto* save = GameSaveData::Instance();
    return save ? &save->LiveOps : nullptr;
}

std::string Joined(const OrderedSet<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

// The upper bound of the draw is exclusive, so the size itself is never used as an index. The
// result is empty only for an empty sequence, which GetNextEventSettings rules out before it
// dereferences the result.
std::optional<LiveOpsEventSettings> RandomRoom(const LiveOpsQueueSettings& settings) {
    if (settings.EventsSequence.empty()) return std::nullopt;
    return settings.EventsSequence[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(settings.EventsSequence.size())))];
}

/// Rounds a draw of [min, max) to tens, halves to even.
std::int32_t RandomXp(const LiveOpsRoomXp& xp) {
    // Limits that are equal or reversed give MinXP without a draw.
    const std::int32_t draw = xp.MaxXP > xp.MinXP ? Tovik::Random::Range(xp.MinXP, xp.MaxXP) : xp.MinXP;
    const std::int32_t tens = draw / 10, rest = draw % 10;
    std::int32_t rounded = tens;
    // On a tie the even ten wins: 25 has tens 2 and stays 20, 35 has tens 3 and becomes 40, while
    // 37 goes to 40 by its rest of 7.
    if (rest > 5 || (rest == 5 && tens % 2 != 0)) rounded = tens + 1;
    // Division truncates toward zero, so a negative draw has a negative rest: -35 gives tens -3
    // and rest -5 and becomes -40.
    if (rest < -5 || (rest == -5 && tens % 2 != 0)) rounded = tens - 1;
    return rounded * 10;
}

// Guards the cast to the enum against a number outside 1 to 8. The time-out state chosen instead
// lets the next update with removeObsoleteEvents clear the slot, rather than leave it stuck on a
// state no case handles.
State SavedState(std::int32_t value, const std::string& slot) {
    if (value >= 1 && value <= 8) return static_cast<State>(value);
    Platform::Console::LogError("LiveOps slot " + slot + ": the saved contest state " + std::to_string(value) +
                                " is unknown; it reads as 7 (out of time) and the slot frees.");
    return State::OutOfTimeNotCompleted;
}

// Checks the connection once a second and updates the slot when it comes or goes. It holds the
// contest weakly, so the loop does not keep a removed contest alive.
Platform::Task<void> WatchConnection(std::weak_ptr<Contests::LiveOpsEvent> contest, Platform::CancellationToken token) {
    bool reachable = LiveOpsManager::IsInternetReachable();
    while (true) {
        {
            // The strong pointer ends with this block, before the wait; held across it, it would
            // keep the contest alive for another second.
            auto alive = contest.lock();
            if (!alive || !alive->IsInVoting() || token.IsCancellationRequested()) co_return;
        }
        try {
            co_await Platform::DelaySeconds(1.0, token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        // Locked again because the contest may have been destroyed or have left voting during the
        // wait.
        auto alive = contest.lock();
        if (!alive || !alive->IsInVoting()) co_return;
        const bool now = LiveOpsManager::IsInternetReachable();
        if (now == reachable) continue;
        reachable = now;
        // The update lets UpdateStateByTimers switch between the two voting states. It starts no
        // second watch, as this one is still registered in the contest. Passing false leaves ended
        // contests in place.
        if (auto slot = alive->Slot()) slot->Update(false);
    }
}

}  // namespace

const char* QueueTypeName(QueueType type) {
    switch (type) {
        case QueueType::Free: return "Free";
        case QueueType::Price: return "Price";
        case QueueType::Vip: return "Vip";
        default: return "Unknown";
    }
}

namespace Contests {

// A new contest waits for the player to enter. Its texts, rewards and XP are still unset here;
// CreateEvent fills them in before the first save.
LiveOpsEvent::LiveOpsEvent(const std::shared_ptr<LiveOpsSlot>& slot, std::int32_t numberInQueue, const LiveOpsEventSettings& eventSettings,
                           Platform::DateTime createTime, Platform::TimeSpan eventDuration)
    : NumberInQueue(numberInQueue), CreationTime(createTime), EventDuration(eventDuration), _slot(slot) {
    roomName = eventSettings.RoomName;
    slotId = slot ? slot->SlotID() : std::string();
    queueType = slot ? static_cast<std::int32_t>(slot->Queue().Type()) : 0;
    state = static_cast<std::int32_t>(State::WaitingUserToEnterEvent);
}

// The counterpart of CreateSaveData: a field added to one must be added to the other or it is lost
// on reload. Slot id and queue type come from the slot and are not read from the save.
LiveOpsEvent::LiveOpsEvent(const std::shared_ptr<LiveOpsSlot>& slot, const LiveOpsEventData& saved) : _slot(slot) {
    slotId = slot ? slot->SlotID() : std::string();
    queueType = slot ? static_cast<std::int32_t>(slot->Queue().Type()) : 0;
    const std::string where = "LiveOps slot " + slotId;
    state = static_cast<std::int32_t>(SavedState(saved.State, slotId));
    // Both states start equal, so a restored contest shows no change of state left over from
    // before.
    PreviousUIState = CurrentState();
    NumberInQueue = saved.NumberInQueue;
    DesignServerID = saved.DesignID;
    RoomServerID = saved.RoomServerID;
    DesignScreenshot = saved.Screenshot;
    CreationTime = LiveOpsTime::FromTicks(saved.CreationTime, where + " creation");
    EventDuration = LiveOpsTime::FromMinutes(saved.EventDurationMinutes, where + " duration");
    VotingStartTime = LiveOpsTime::FromTicks(saved.VotingStartTime, where + " voting start");
    VotingDuration = LiveOpsTime::FromMinutes(saved.VotingDurationMinutes, where + " voting duration");
    roomName = saved.RoomName;
    TitleKey = saved.Title;
    DescriptionKey = saved.Description;
    PreviewId = saved.Preview;
    RewardsSettings = saved.Rewards;
    TimeOutTimes = saved.TimeOutTimes;
    RewardXp = saved.Xp;
}

LiveOpsEvent::~LiveOpsEvent() = default;

Game::RoomType LiveOpsEvent::RoomType() const {
    // Unknown doubles as "not looked up yet", so a name that resolves to Unknown is looked up
    // again at each call.
    if (_roomType == Game::RoomType::Unknown) _roomType = RoomNames::GetRoomTypeBySceneName(roomName);
    return _roomType;
}

Game::RoomSize LiveOpsEvent::RoomSize() const {
    // Cached like the type. Nothing here clears either value, so roomName must not change after
    // the first call.
    if (_roomSize == Game::RoomSize::Unknown) _roomSize = RoomNames::GetRoomSizeBySceneName(roomName);
    return _roomSize;
}

// The end itself still counts as running: a contest created at 10:00 for 90 minutes is over just
// after 11:30.
bool LiveOpsEvent::EventTimeIsOver() const { return LiveOpsTime::UtcNow() > CreationTime + EventDuration; }
// Has meaning only once a start time is set. From DateTime::MinValue an ordinary duration would
// read as over at once, so UpdateStateByTimers asks this in EventIsInVoting, which StartVoting
// enters together with a start time.
bool LiveOpsEvent::VotingTimeIsOver() const { return LiveOpsTime::UtcNow() > VotingStartTime + VotingDuration; }
// Turns negative after the end; AnalyticsEvent clamps it to zero for that reason.
Platform::TimeSpan LiveOpsEvent::TimeBeforeEventIsOver() const { return CreationTime + EventDuration - LiveOpsTime::UtcNow(); }
Platform::TimeSpan LiveOpsEvent::TimeBeforeVotingIsOver() const { return VotingStartTime + VotingDuration - LiveOpsTime::UtcNow(); }

// Progress comes from the level save under the slot's id. It is 0 before such a save exists and
// again after submission, which deletes it.
float LiveOpsEvent::GetRoomProgress() const {
    auto* save = GameSaveData::Instance();
    const auto* level = save ? save->GetLiveOpsLevelSave(slotId) : nullptr;
    return level ? level->PlayData.LevelProgress : 0.0f;
}

std::shared_ptr<Platform::Sprite> LiveOpsEvent::GetPreviewSprite() const {
    auto* views = LiveOpsEventsViewLibrary::Instance();
    const auto* view = views ? views->GetViewSettingsByEventId(PreviewId) : nullptr;
    return view ? std::make_shared<Platform::Sprite>(view->View) : nullptr;
}

ResourceValue LiveOpsEvent::EventPrice() const {
    // Contests of the other queues cost nothing to enter; here the price follows the room's size.
    if (static_cast<QueueType>(queueType) != QueueType::Price) return ResourceValue::Zero();
    return ContestSettings().GetRoomPrice(RoomSize());
}

Wendax::Analytics::AnalyticsLiveopsEvent LiveOpsEvent::AnalyticsEvent() const {
    Wendax::Analytics::AnalyticsLiveopsEvent e;
    e.RoomName = roomName;
    e.NumberInQueue = NumberInQueue;
    e.QueueAnalyticsId = QueueAnalyticsId();
    // Counts the time left to enter and finish the room, not the voting time; 90 seconds past the
    // end is reported as 0.
    e.SecondsLeft = std::max<std::int64_t>(0, static_cast<std::int64_t>(TimeBeforeEventIsOver().TotalSeconds()));
    e.IsInVoting = IsInVoting();
    return e;
}

LiveOpsEventData LiveOpsEvent::CreateSaveData() const {
    LiveOpsEventData data;
    data.Title = TitleKey;
    data.Description = DescriptionKey;
    data.Preview = PreviewId;
    data.RoomName = roomName;
    data.State = state;
    data.NumberInQueue = NumberInQueue;
    data.Rewards = RewardsSettings;
    data.Xp = RewardXp;
    data.DesignID = DesignServerID;
    data.RoomServerID = RoomServerID;
    // Moments are stored as ticks and durations as minutes; the loading constructor converts them
    // back the same way.
    data.CreationTime = CreationTime.Ticks();
    data.VotingStartTime = VotingStartTime.Ticks();
    data.EventDurationMinutes = LiveOpsTime::ToMinutes(EventDuration);
    data.VotingDurationMinutes = LiveOpsTime::ToMinutes(VotingDuration);
    data.Screenshot = DesignScreenshot;
    data.TimeOutTimes = TimeOutTimes;
    return data;
}

void LiveOpsEvent::SetEventPreviewInfo(std::string titleKey, std::string descriptionKey, std::string previewId) {
    TitleKey = std::move(titleKey);
    DescriptionKey = std::move(descriptionKey);
    PreviewId = std::move(previewId);
}

// Changes memory only; the caller must follow with something that saves, as
// SubmitRoomForVotingAsync does with StartVoting.
void LiveOpsEvent::SaveDesignData(std::string roomServerID, std::string designID, std::optional<UserDesignScreenshotData> screenshot) {
    RoomServerID = std::move(roomServerID);
    DesignServerID = std::move(designID);
    DesignScreenshot = std::move(screenshot);
}

// Keeps the state being left in PreviousUIState. Entering the same state twice makes the two equal
// and so loses the earlier one. Nothing is saved here.
void LiveOpsEvent::Enter(State next) {
    PreviousUIState = CurrentState();
    state = static_cast<std::int32_t>(next);
}

void LiveOpsEvent::SaveThroughSlot() {
    if (auto slot = Slot()) slot->UpdateSaveData();
}

// Used both for the first start and for each switch between online and offline voting, when it is
// called again with the unchanged duration.
void LiveOpsEvent::StartVoting(Platform::TimeSpan votingDuration) {
    const bool online = LiveOpsManager::IsInternetReachable();
    Enter(online ? State::EventIsInVoting : State::EventIsInVotingNoInternet);
    // The clock starts at the first moment online and is not reset later. A 60-minute voting
    // submitted offline at 10:00 and first online at 12:00 ends at 13:00; one started online at
    // 10:00 still ends at 11:00 if the connection drops in between.
    if (VotingStartTime == Platform::DateTime::MinValue() && online) VotingStartTime = LiveOpsTime::UtcNow();
    VotingDuration = votingDuration;
    SaveThroughSlot();
    AnalyticsHelper::TrackLiveopsRoomVoteStarted(AnalyticsEvent(), static_cast<std::int64_t>(VotingDuration.TotalSeconds()));
}

void LiveOpsEvent::SetEventsResultIsReady() {
    Enter(State::EventsResultReady);
    // State and save are settled before the game is told, so code reached from there already finds
    // the results ready.
    SaveThroughSlot();
    if (auto* game = GameManager::Instance()) game->StartLiveopsCheckResultsTutorial();
    AnalyticsHelper::TrackLiveopsRoomVoteEnded(AnalyticsEvent());
}

// Makes at most one move per call. States without a case, such as results ready or completed, wait
// for the player or for the slot to remove the contest.
void LiveOpsEvent::UpdateStateByTimers() {
    switch (CurrentState()) {
        case State::WaitingUserToEnterEvent:
            if (!EventTimeIsOver()) return;
            Enter(State::OutOfTimeNotEntered);
            AnalyticsHelper::TrackLiveopsRoomTimeout(AnalyticsEvent(), "not_entered");
            return;
        case State::EventIsInProgress:
            if (!EventTimeIsOver()) return;
            Enter(State::OutOfTimeNotCompleted);
            AnalyticsHelper::TrackLiveopsRoomTimeout(AnalyticsEvent(), "not_completed");
            return;
        case State::EventIsInVoting:
            // The end is checked before the connection, so a voting whose time has passed finishes
            // even when the device has just gone offline.
            if (VotingTimeIsOver()) SetEventsResultIsReady();
            else if (!LiveOpsManager::IsInternetReachable()) StartVoting(VotingDuration);
            return;
        case State::EventIsInVotingNoInternet:
            // The end is not checked here: a voting that ran out offline first returns to
            // EventIsInVoting, and the following update makes its results ready.
            if (LiveOpsManager::IsInternetReachable()) StartVoting(VotingDuration);
            return;
        default: return;
    }
}

void LiveOpsEvent::UserEntersEvent() { Enter(State::EventIsInProgress); }
void LiveOpsEvent::EventCompleted() { Enter(State::EventCompleted); }

void LiveOpsEvent::UpdateEventState(State newState, bool updateUIStateToo) {
    // With updateUIStateToo both states become equal and no change is left to show; otherwise the
    // old state is kept, as in Enter.
    PreviousUIState = updateUIStateToo ? newState : CurrentState();
    state = static_cast<std::int32_t>(newState);
}

void LiveOpsEvent::SetEventDurationToEndIn(Platform::TimeSpan time) {
    // The duration counts from creation, so the time already passed is added: 40 minutes after
    // creation, a request to end in 10 gives a duration of 50.
    EventDuration = (LiveOpsTime::UtcNow() - CreationTime) + time;
    SaveThroughSlot();
}

// Called at every slot update, and keeps at most one watch running. For a contest not in voting
// the loop ends at its first check, and the completion below clears _watch, so a later update can
// start it again once voting has begun.
void LiveOpsEvent::CheckConnectionStatePeriodic() {
    if (_watch && !_watch->IsCancellationRequested()) return;
    _watch = std::make_shared<Platform::CancellationTokenSource>();
    auto watch = _watch;
    auto task = WatchConnection(weak_from_this(), watch->Token());
    std::weak_ptr<LiveOpsEvent> self = weak_from_this();
    task.OnCompleted([self, watch] {
        // The comparison matters when a watch was cancelled and a new one started: the old one's
        // late completion must not clear its successor.
        if (auto alive = self.lock(); alive && alive->_watch == watch) alive->_watch.reset();
    });
}

void LiveOpsEvent::CancelCheckConnectionState() {
    if (!_watch) return;
    // Moved out before cancelling, since Cancel may run the completion handler at once, and that
    // handler looks at _watch.
    auto watch = std::move(_watch);
    watch->Cancel();
}

}  // namespace Contests

// --- slots ---

LiveOpsSlot::LiveOpsSlot(LiveOpsQueue& queue, std::int32_t slotIDx, const LiveOpsSlotSettings& settings)
    : _queue(&queue), _index(slotIDx), _settings(settings) {}

// Kept apart from the constructor because shared_from_this works only once a shared pointer owns
// the slot; the queue calls it after creating its slots.
void LiveOpsSlot::Restore() {
    auto& data = Data();
    _nextEventTime = LiveOpsTime::FromTicks(data.NextEventTime, "LiveOps slot " + SlotID() + " next contest");
    if (data.Event) _currentEvent = std::make_shared<Contests::LiveOpsEvent>(shared_from_this(), *data.Event);
}

// The queue type's number and the slot's position, so type 2 and index 0 give "2_0". Slot data and
// level saves are keyed by it, so reordering the slots in the settings attaches saved contests to
// other slots. The queue is reached by a plain pointer and must outlive the slot.
std::string LiveOpsSlot::SlotID() const { return std::to_string(static_cast<std::int32_t>(_queue->Type())) + "_" + std::to_string(_index); }

// A next time of DateTime::MinValue, or one already reached, means no waiting, and Update creates
// a contest at once.
bool LiveOpsSlot::IsCoolDownWaiting() const { return !_currentEvent && _nextEventTime > LiveOpsTime::UtcNow(); }

Platform::TimeSpan LiveOpsSlot::CoolDownTime() const { return _nextEventTime - LiveOpsTime::UtcNow(); }

// Without a save the slot works on its own detached record, which is not carried over when a save
// appears. Fetch the data again at each use rather than keep the reference.
LiveOpsSlotData& LiveOpsSlot::Data() const {
    auto* save = SaveRecord();
    return save ? save->GetOrCreateSlotData(SlotID()) : _detached;
}

void LiveOpsSlot::Update(bool removeObsoleteEvents) {
    // Holding the old contest keeps its address from being reused, so the pointer comparison at
    // the end reliably detects a replacement.
    const auto before = _currentEvent;
    const auto stateBefore = SlotState();
    if (_currentEvent) {
        _currentEvent->UpdateStateByTimers();
        _currentEvent->CheckConnectionStatePeriodic();
        const auto now = _currentEvent->CurrentState();
        if (removeObsoleteEvents &&
            (now == State::OutOfTimeNotEntered || now == State::OutOfTimeNotCompleted || now == State::EventCompleted))
            RemoveCurrentEvent(true);
    }
    // Runs after the removal, so with a cool-down of 0 seconds the ended contest is replaced
    // within the same update.
    if (!_currentEvent && !IsCoolDownWaiting()) CreateEvent();
    if (_currentEvent != before || SlotState() != stateBefore) RaiseSlotStateChanged();
}

LiveOpsSlot::EventPtr LiveOpsSlot::CreateEvent() {
    // This already marks the room as used and raises the queue's count, so it must be called once
    // per contest created.
    auto room = _queue->GetNextEventSettings();
    if (!room) return nullptr;
    // Read after the count was raised, so the first contest of a fresh queue has number 1.
    const auto number = _queue->Data().CreatedEventsCount;
    // A maximum below the minimum is lifted to it. The draw's upper bound is exclusive, hence the
    // +1: limits of 60 and 90 give 60 to 90 minutes, limits of 60 and 0 give exactly 60.
    const auto low = _settings.DurationMinMinutes, high = std::max(_settings.DurationMinMinutes, _settings.DurationMaxMinutes);
    const auto minutes = Tovik::Random::Range(low, high + 1);
    auto contest = std::make_shared<Contests::LiveOpsEvent>(shared_from_this(), number, *room, LiveOpsTime::UtcNow(),
                                                            Platform::TimeSpan::FromMinutes(minutes));
    const auto& settings = ContestSettings();
    const auto type = contest->RoomType();
    const auto size = contest->RoomSize();
    contest->SetEventPreviewInfo(settings.GetEventTitle(type, size), settings.GetEventDescription(type, size), settings.GetEventPreview(type));
    const auto& pools = _queue->Settings().Rewards.ForRoomSize(size);
    std::vector<LiveOpsEventRewardSettings> rewards;
    // One reward set is drawn from those for the room's size; with none defined the contest simply
    // has no rewards.
    if (!pools.empty()) rewards = pools[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pools.size())))].Rewards;
    contest->SetEventRewards(std::move(rewards));
    contest->SetEventRewardXp(RandomXp(settings.GetEventRewardXp(size)));
    // Set before saving, because UpdateSaveData writes whatever the slot currently holds. The
    // change event is left to Update.
    _currentEvent = contest;
    UpdateSaveData();
    Platform::Console::Log("LiveOps: contest " + std::to_string(number) + " of slot " + SlotID() + " created in room " + contest->RoomName() +
                           " for " + std::to_string(minutes) + " minutes");
    if (LiveOpsManager::ReportCreateEventAnalytics) AnalyticsHelper::TrackLiveopsRoomAvailable(contest->AnalyticsEvent());
    return contest;
}

void LiveOpsSlot::RemoveCurrentEvent(bool useCoolDownToCreateNew) {
    if (_currentEvent) {
        // A room the player never entered becomes available again, while one that was started
        // stays used. This has to happen before the contest is released.
        if (_currentEvent->CurrentState() == State::OutOfTimeNotEntered) _queue->Data().UsedRooms.Remove(_currentEvent->RoomName());
        _currentEvent->CancelCheckConnectionState();
    }
    _currentEvent.reset();
    _nextEventTime = useCoolDownToCreateNew ? LiveOpsTime::UtcNow().AddSeconds(_settings.CoolDownSeconds) : Platform::DateTime::MinValue();
    auto& data = Data();
    data.NextEventTime = _nextEventTime.Ticks();
    data.Event.reset();
    data.Leaderboard.reset();
    // The next contest gets the same slot id, so a level save left behind would show up as its
    // progress.
    if (auto* save = GameSaveData::Instance()) save->RemoveLiveOpsLevelSave(SlotID());
}

// Stores a full snapshot, so later changes to the contest need another call. The next contest time
// is not touched here; RemoveCurrentEvent writes it.
void LiveOpsSlot::UpdateSaveData() {
    auto& data = Data();
    if (_currentEvent) data.Event = _currentEvent->CreateSaveData();
    else data.Event.reset();
}

void LiveOpsSlot::ClearLeaderboard() { Data().Leaderboard.reset(); }

// Empty when nothing is saved, the document is null or it cannot be read, so a damaged leaderboard
// costs a rebuild and not a failure.
std::optional<std::vector<LiveOpsLeaderboardItem>> LiveOpsSlot::GetSavedLeaderboard() const {
    const auto& saved = Data().Leaderboard;
    if (!saved || saved->is_null()) return std::nullopt;
    try {
        auto rows = Platform::RecordSerializer::FromDocument<std::vector<LiveOpsLeaderboardItem>>(*saved);
        if (!rows) return std::nullopt;
        for (auto& row : *rows) row.IsLoaded = true;
        return rows;
    } catch (const std::exception& error) {
        Platform::Console::LogError("LiveOps slot " + SlotID() + ": the saved leaderboard does not read (" + error.what() +
                                    "); it is built again.");
        return std::nullopt;
    }
}

void LiveOpsSlot::SaveLeadeboard(const std::vector<LiveOpsLeaderboardItem>& leaderboard) {
    Data().Leaderboard = Platform::RecordSerializer::ToDocument(leaderboard);
}

// --- queues ---

LiveOpsQueue::LiveOpsQueue(const LiveOpsQueueSettings& settings, QueueType type) : _settings(settings), _type(type) {
    Data().CleanUpUsedRooms(_settings.EventsSequence);
    for (std::size_t i = 0; i < _settings.Slots.size(); ++i)
        _slots.push_back(std::make_shared<LiveOpsSlot>(*this, static_cast<std::int32_t>(i), _settings.Slots[i]));
    // A second pass, because the restored contests need slots that are already owned by shared
    // pointers.
    for (auto& slot : _slots) slot->Restore();
}

// Keyed by the queue type's number, so changing the enum's values would detach saved queues.
// Without a save a detached record is used, as for slots.
LiveOpsQueueData& LiveOpsQueue::Data() const {
    auto* save = SaveRecord();
    return save ? save->GetOrCreateQueueData(static_cast<std::int32_t>(_type)) : _detached;
}

void LiveOpsQueue::UpdateAllSlots(bool removeObsoleteEvents) {
    // Walks a copy of the list, which keeps the slots valid while change handlers run inside
    // Update.
    for (const auto& slot : std::vector<std::shared_ptr<LiveOpsSlot>>(_slots)) slot->Update(removeObsoleteEvents);
}

// Picks the next room in one of three ways by how many are used. With 10 rooms, a forced count of
// 3 and a low limit of 2, the first 3 picks take the earliest unused room, used counts 3 to 7
// continue from the saved index, and from 8 on, with 2 or fewer unused, rooms are drawn at random
// and may repeat.
std::optional<LiveOpsEventSettings> LiveOpsQueue::GetNextEventSettings() {
    auto& data = Data();
    if (_settings.EventsSequence.empty()) {
        Platform::Console::LogError(std::string("Queue ") + QueueTypeName(_type) + " has slots and no room in its sequence; no contest is created.");
        return std::nullopt;
    }
    const auto used = static_cast<std::int32_t>(data.UsedRooms.size());
    // The used names can outnumber the sequence, so the difference is kept from going negative.
    const auto unused = std::max<std::int32_t>(0, static_cast<std::int32_t>(_settings.EventsSequence.size()) - used);
    const std::string name = QueueTypeName(_type);
    std::optional<LiveOpsEventSettings> room;
    if (used < _settings.ForcedSequenceRoomsCount) {
        room = GetNextUnusedRoom(_settings, data, true);
        Platform::Console::Log("Queue " + name + ", " + Joined(data.UsedRooms) + " strict sequence " + (room ? room->RoomName : ""));
    } else if (_settings.RandomizeWhenLowUnusedRooms < unused) {
        room = GetNextUnusedRoom(_settings, data, false);
        Platform::Console::Log("Queue " + name + ", " + Joined(data.UsedRooms) + " not strict sequence " + (room ? room->RoomName : ""));
    } else {
        room = RandomRoom(_settings);
        Platform::Console::Log("Queue " + name + ", " + Joined(data.UsedRooms) + " randomize " + room->RoomName);
    }
    // Reached when every room is used, for example 5 rooms with a forced count of 8 after the
    // fifth pick. The sequence is not empty here, so the draw gives a room.
    if (!room) {
        room = RandomRoom(_settings);
        Platform::Console::Log("Queue " + name + ", " + Joined(data.UsedRooms) + " result == null, random " + room->RoomName);
    }
    // Marked as used when picked, not when entered. Adding a repeated room leaves the set's size
    // unchanged, while the count of created contests still goes up.
    data.UsedRooms.Add(room->RoomName);
    ++data.CreatedEventsCount;
    return room;
}

std::optional<LiveOpsEventSettings> LiveOpsQueue::GetNextUnusedRoom(const LiveOpsQueueSettings& settings, LiveOpsQueueData& queueData,
                                                                    bool fromStart) {
    const auto& sequence = settings.EventsSequence;
    const auto length = static_cast<std::int32_t>(sequence.size());
    std::int32_t start = fromStart ? 0 : queueData.NextUnusedRoomIndex;
    // The saved index equals the length after the last room was picked, and may lie beyond it if
    // the sequence got shorter; both wrap to the start.
    if (start < 0 || start >= length) start = 0;
    // Goes round the sequence once. With 5 rooms, index 3 and rooms 0 and 3 used, it skips 3,
    // returns 4 and saves 5; the next search wraps to 0, skips it and returns 1.
    for (std::int32_t step = 0; step < length; ++step) {
        const auto at = (start + step) % length;
        if (queueData.UsedRooms.Contains(sequence[static_cast<std::size_t>(at)].RoomName)) continue;
        // Saved for picks from the start as well, so the later search goes on from where the
        // forced part stopped.
        queueData.NextUnusedRoomIndex = at + 1;
        return sequence[static_cast<std::size_t>(at)];
    }
    return std::nullopt;
}

}  // namespace Game
