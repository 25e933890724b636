/*
 * Drives timed events from the network clock: a pass over the configured events begins those whose
 * window is open, moves saved records from state to state, completes those whose time is up, and
 * arms one delay for the nearest deadline. Passes also follow a finished mission or a direct Sync.
 * State changes queue screens as game actions and may open the event's house level. The saved
 * records live in a list, with an index of pointers into it by id. Completing an event destroys
 * its record, so code that runs after a state change looks the record up again by id.
 */
#include "events/GameEventsController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "app/AppHost.h"
#include "app/TaskExtensions.h"
#include "economy/EconomyLinks.h"
#include "economy/IMissions.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/time/DateTimeService.h"

namespace Game {

namespace {

using Platform::Console;
using Wendax::Analytics::AnalyticsHelper;

// Marks a pass that found no deadline. A real interval in seconds compares below it, so the first
// candidate replaces it.
constexpr double NoDeadline = std::numeric_limits<double>::max();

// Null without an app host. IsActive then reports false, while Now falls back to the system clock.
const Wendax::Timing::IDateTimeService* NetworkClock() {
    return Vornis::AppHost::Instance() ? Wendax::Timing::DateTimeService::Instance() : nullptr;
}

// Signed: the result is negative when `to` lies before `from`, and the passes use that sign to
// drop moments already gone.
double SecondsBetween(Platform::DateTime from, Platform::DateTime to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / Platform::TimeSpan::TicksPerSecond;
}

/// `start` plus `seconds`, clamped to the calendar.
Platform::DateTime AddSeconds(Platform::DateTime start, double seconds) {
    // The sum is taken in double, where a very long duration gives a large number instead of an
    // integer overflow, and it is clamped before the cast back to ticks.
    const double ticks = static_cast<double>(start.Ticks()) + seconds * Platform::TimeSpan::TicksPerSecond;
    const double clamped = std::clamp(ticks, 0.0, static_cast<double>(Platform::DateTime::MaxTicks));
    return Platform::DateTime(static_cast<std::int64_t>(clamped), Platform::DateTimeKind::Utc);
}

// The slot behind Current(). The reset hook is registered once, on the first call, and empties the
// slot when the Events layer of the process state is reset.
GameEventsController*& Running() {
    static GameEventsController* running = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Events, [] { running = nullptr; });
    return running;
}

// Counts as zero when the missions are not there, so unlock conditions are then tested against 0.
std::int32_t CompletedMissionsCount() {
    const auto* missions = EconomyLinks::Missions();
    return missions ? missions->CompletedMissionsCount() : 0;
}

}  // namespace

// Life and timers.

GameEventsController::GameEventsController(GameEventsData& data, const GameEventsSettings& settings)
    : _data(data), _settings(settings) {
    // Set before the first passes below, so that code they reach can already find this controller
    // through Current().
    Running() = this;
    // The index keeps the addresses of the list's own elements, which stay put while other records
    // are added or erased. The iterator advances by hand because erase already returns the next
    // element.
    for (auto it = _data.ActiveEvents.begin(); it != _data.ActiveEvents.end();) {
        // A repeated record would be a second event of one id (a second HUD button): the first stays.
        if (!_activeEventsById.emplace(it->Id, &*it).second) {
            Console::LogError("Game events: the saved event '" + it->Id + "' is listed twice; the later record is dropped.");
            it = _data.ActiveEvents.erase(it);
        } else {
            ++it;
        }
    }
    DebugModifyEventsSettingsIfNeeded();
    if (auto* missions = EconomyLinks::Missions())
        _missionCompleted = missions->MissionCompleted().Subscribe([this] {
            // A finished mission can satisfy an unlock condition. A locked event leaves no
            // deadline to wake up for, so the pass has to run here.
            SyncEvents(true);
            SyncEventsPremium(true);
        });
    // A bundle that arrives may be the house of an event waiting for its view content.
    if (auto* bundles = BundlesLibrary::Instance())
        _bundleDownloaded = bundles->OnNewBundleDownloaded().Subscribe([this](BundleID) { SyncEventsContentLoadingState(); });
    // These passes may already begin or complete events, so the subscriptions and the index must
    // be in place before them.
    SyncEvents(false);
    SyncEventsPremium(false);
}

GameEventsController::~GameEventsController() { Dispose(); }

GameEventsController* GameEventsController::Current() { return Running(); }

// The destructor calls this too, so it can run twice for one controller. The slot is cleared only
// if it still points here, because a newer controller may have taken it. The flag makes a pass in
// progress stop before its next event.
void GameEventsController::Dispose() {
    if (Running() == this) Running() = nullptr;
    _disposed = true;
    _eventsDelay.Cancel();
    _premiumDelay.Cancel();
    _missionCompleted = {};
    _bundleDownloaded = {};
    _contentCancellation.Cancel();
}

void GameEventsController::Sync(bool interrupt) {
    SyncEvents(interrupt);
    SyncEventsPremium(interrupt);
}

bool GameEventsController::IsActive() const {
    const auto* clock = NetworkClock();
    return clock && clock->IsSynchronized();
}

// SyncEvents has checked for a network clock before its pass asks for the time; the fallback
// serves direct calls, such as completing or starting an event by id.
Platform::DateTime GameEventsController::Now() const {
    const auto* clock = NetworkClock();
    return (clock ? clock->UtcNow() : Platform::DateTime::UtcNow()).WithKind(Platform::DateTimeKind::Utc);
}

// Raised only on a change. SyncEvents sets it after the pass, so listeners find the records
// already brought up to date.
void GameEventsController::SetIsEventsSynced(bool value) {
    if (_isEventsSynced == value) return;
    _isEventsSynced = value;
    _eventsSynced.Raise(*this);
}

// Does nothing until the clock is synchronized, and arms no delay then, so a later call has to
// bring the next pass.
void GameEventsController::SyncEvents(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _eventsDelay.Cancel();
    if (!IsActive()) return;
    double minInterval = NoDeadline;
    InternalSyncEvents(Now(), minInterval);
    // Listeners called during the pass may have disposed the controller, and a delay must not be
    // armed after that.
    if (_disposed) return;
    if (!_isEventsSynced) SetIsEventsSynced(true);
    // With one event ending in 300 seconds and another starting in 90, the delay is 90; the pass
    // that follows works out the next one. With no deadline left, the old delay is dropped.
    if (minInterval > 0 && minInterval < NoDeadline)
        StartEventsDelay(minInterval);
    else
        _eventsDelay.Cancel();
}

void GameEventsController::StartEventsDelay(double seconds) {
    // Rounded up to whole ticks, so that the pass never comes before its deadline.
    const auto delay = Platform::TimeSpan(static_cast<std::int64_t>(std::ceil(seconds * Platform::TimeSpan::TicksPerSecond)));
    // Passed as not interrupting, because the delay that would be cancelled is the one that has
    // just run out.
    _eventsDelay.Start(delay, [this] {
        SyncEvents(false);
        SyncEventsPremium(false);
    });
}

// A delay of its own, so that a premium deadline runs only the premium pass and leaves the events'
// deadline alone.
void GameEventsController::StartPremiumDelay(double seconds) {
    const auto delay = Platform::TimeSpan(static_cast<std::int64_t>(std::ceil(seconds * Platform::TimeSpan::TicksPerSecond)));
    _premiumDelay.Start(delay, [this] { SyncEventsPremium(false); });
}

void GameEventsController::InternalSyncEvents(Platform::DateTime now, double& minInterval) {
    // By index: a listener may not change the settings, but the records change under the pass.
    const auto& events = GetEvents();
    for (std::size_t i = 0; i < events.size() && !_disposed; ++i) {
        const auto& settings = events[i];
        // A completed event has no record any more, so without this test SyncEvent would take it
        // for one not yet begun and could start it again.
        if (_data.IsCompleted(settings.Id())) continue;
        // One bad record or setting must not stop the events after it. An event that throws before
        // its deadline is merged adds none to this pass.
        try {
            SyncEvent(settings, now, minInterval);
        } catch (const std::exception& error) {
            Console::LogError("Game events: the event '" + settings.Id() + "' is passed over: " + error.what());
        }
    }
}

// With a record, the event moves on by its saved state; without one, it may begin. The candidate
// is the number of seconds to its next moment, either its end or its start, and stays empty when
// something other than time must move it on.
void GameEventsController::SyncEvent(const GameEventSettings& settings, Platform::DateTime now, double& minInterval) {
    const auto& id = settings.Id();
    std::optional<double> candidate;
    if (auto* record = FindEvent(id)) {
        // The state comes from saved data and may hold any number. The switch has no default, so a
        // stray value would be passed over silently; thrown here, it is logged by the calling
        // pass.
        const auto state = static_cast<std::int32_t>(record->ActiveState);
        if (state < 0 || state > 4)
            throw Platform::ArgumentOutOfRangeException("ActiveState", "The saved state " + std::to_string(state) + " is not a state.");
        const bool running = record->IsActive(now, settings.Duration());
        // An event of 3600 seconds that started 600 seconds ago has 3000 left, which becomes the
        // candidate while it runs.
        const auto remaining = SecondsBetween(now, AddSeconds(record->StartDateTime, settings.Duration()));
        switch (record->ActiveState) {
            case State::ReadyToStart:
                // A Relative event waits for the player to start it.
                if (settings.StartDateTime().dateTimeType == GameEventDateTimeType::Relative) break;
                // The screen is asked for again on each pass until the state moves on. Without its
                // content the event stays ready and the download is requested instead.
                if (running) {
                    if (IsEventContentAvailable(id))
                        TryShowStartEventScreen(*record);
                    else
                        EnsureContent(id);
                    TrackStartGameEventState(*record, record->ActiveState);
                    candidate = remaining;
                } else {
                    // The time ran out before the event was started, so it completes directly,
                    // without a complete screen even if it supports one.
                    CompleteEvent(*record, false);
                }
                break;
            case State::InProgress:
                // While the event runs, its end is the deadline. Once over, an event with a
                // complete screen waits in ReadyToComplete for that screen, and one without it
                // completes at once.
                if (running) {
                    if (!IsEventContentAvailable(id)) EnsureContent(id);
                    TrackStartGameEventState(*record, record->ActiveState);
                    candidate = remaining;
                } else if (HasAnyFlag(settings.SupportedElements(), GameEventElementType::CompleteScreen)) {
                    if (!IsEventContentAvailable(id)) EnsureContent(id);
                    // No sync, because this is already inside a pass. The state change queues the
                    // complete screen if the content is there; otherwise a later pass does so from
                    // the ReadyToComplete case.
                    SetEventState(*record, State::ReadyToComplete, false);
                } else {
                    CompleteEvent(*record, false);
                }
                break;
            // Time no longer matters here: the record stays, without a deadline, until
            // CompleteEvent is called for it.
            case State::ReadyToComplete:
                if (IsEventContentAvailable(id))
                    TryShowCompleteEventScreen(*record);
                else
                    EnsureContent(id);
                break;
            case State::None:
            case State::Completed:
                break;
        }
    } else {
        // A locked event is left without a candidate, since only the count of completed missions
        // can open it.
        if (settings.UnlockCondition() && !settings.UnlockCondition()->IsMatch(CompletedMissionsCount())) return;
        const auto start = PendingStart(settings);
        if (!start) return;
        const auto end = AddSeconds(*start, settings.Duration());
        // The start belongs to the window and the end does not. Outside it, a start 3600 seconds
        // ahead gives 3600, while a window already past gives a negative number, which the test at
        // the end of this method drops.
        if (*start <= now && now < end)
            BeginEvent(settings, *start, minInterval);
        else
            candidate = SecondsBetween(now, *start);
    }
    if (candidate && *candidate > 0 && *candidate < minInterval) minInterval = *candidate;
}

std::optional<Platform::DateTime> GameEventsController::PendingStart(const GameEventSettings& settings) const {
    const auto& rule = settings.StartDateTime();
    if (rule.dateTimeType != GameEventDateTimeType::Relative) return GetEventStartTime(rule, std::nullopt);
    // A Relative event counts from the last completed pass; before one there is nothing to count from.
    if (_data.LastPassCompleteDateTime == Platform::DateTime::MinValue()) return std::nullopt;
    return GetEventStartTime(rule, _data.LastPassCompleteDateTime);
}

// Creates the record of an event whose window is open. The optional parts for premium, progress
// and rewards exist only if the event has such settings, so other code must test them before use.
void GameEventsController::BeginEvent(const GameEventSettings& settings, Platform::DateTime start, double& minInterval) {
    const auto& id = settings.Id();
    if (!IsEventContentAvailable(id)) EnsureContent(id);
    GameEvent record;
    record.Id = id;
    record.IsNew = true;
    record.StoreData.emplace();
    record.AnalyticsData.emplace();
    if (GetEventPremiumSettings(id)) record.PremiumData.emplace();
    if (GetEventProgressSettings(id)) record.ProgressData.emplace();
    if (GetEventRewardsSettings(id)) record.RewardsData.emplace();
    record.StartDateTime = start.WithKind(Platform::DateTimeKind::Utc);
    auto& added = _data.ActiveEvents.emplace_back(std::move(record));
    // Must come before the state change: SetEventState looks the record up by id before raising
    // its event, and would tell no listener if the index did not know it yet.
    _activeEventsById[id] = &added;
    // An event without a start screen skips ReadyToStart and is in progress at once, which may
    // also open its level.
    const bool hasStartScreen = HasAnyFlag(settings.SupportedElements(), GameEventElementType::StartScreen);
    SetEventState(added, hasStartScreen ? State::ReadyToStart : State::InProgress, false);
    // The state change may have completed or dropped the record (a listener, a level start).
    auto* begun = FindEvent(id);
    if (!begun) return;
    TrackStartGameEventState(*begun, begun->ActiveState);
    // The time left to its end, not its whole duration: an event begun late ends on time.
    const auto left = SecondsBetween(Now(), AddSeconds(begun->StartDateTime, settings.Duration()));
    if (left > 0 && left < minInterval) minInterval = left;
}

// Called again on each pass that finds the content missing. The id is noted before the download is
// requested, so it is already waiting when a bundle arrives.
void GameEventsController::EnsureContent(const std::string& eventId) {
    _waitingContentLoadingEvents.insert(eventId);
    TryDownloadEventViewContent(eventId);
}

// Queries.

GameEvent* GameEventsController::FindEvent(const std::string& eventId) const {
    // The pointer is good only until the record is removed by CompleteEvent, so do not keep it
    // across a state change or a pass.
    const auto found = _activeEventsById.find(eventId);
    return found == _activeEventsById.end() ? nullptr : found->second;
}

// Throws for an unknown id, unlike FindSettings, and so does IsEventSupportElement, which relies
// on it.
const GameEventSettings& GameEventsController::GetEventSettings(const std::string& eventId) const {
    const auto* settings = FindSettings(eventId);
    if (!settings) throw Platform::KeyNotFoundException::ForKey(eventId);
    return *settings;
}

// An event in progress whose content has not arrived is left out, so it stays hidden until it can
// be shown. The pointers lead into the saved list and end with their records.
std::vector<GameEvent*> GameEventsController::GetActiveEvents() const {
    std::vector<GameEvent*> events;
    for (auto& record : _data.ActiveEvents)
        if (record.ActiveState == State::InProgress && IsEventContentAvailable(record.Id)) events.push_back(&record);
    return events;
}

bool GameEventsController::IsEventActive(const std::string& eventId) const {
    const auto* record = FindEvent(eventId);
    return record && record->ActiveState == State::InProgress && IsEventContentAvailable(eventId);
}

// A new event still waiting in ReadyToStart, or without its content, is not counted yet.
std::int32_t GameEventsController::GetNewEventsCount() const {
    std::int32_t count = 0;
    for (const auto* record : GetActiveEvents())
        if (record->IsNew) ++count;
    return count;
}

void GameEventsController::SetEventIsNew(GameEvent& gameEvent, bool isNew) {
    if (gameEvent.IsNew == isNew) return;
    gameEvent.IsNew = isNew;
    _eventNewStateChanged.Raise(gameEvent);
}

// MinValue means that the event has no record or no settings, so callers must test for it before
// counting down.
Platform::DateTime GameEventsController::GetEventEndTime(const std::string& eventId) const {
    const auto* record = FindEvent(eventId);
    const auto* settings = FindSettings(eventId);
    if (!record || !settings) return Platform::DateTime::MinValue();
    return AddSeconds(record->StartDateTime, settings->Duration());
}

// A Relative rule with 86400 seconds starts one day after the given moment, and has no start
// without one. A type outside the two known ones throws.
std::optional<Platform::DateTime> GameEventsController::GetEventStartTime(const GameEventDateTime& dateTimeSettings,
                                                                          std::optional<Platform::DateTime> relativeDateTime) const {
    switch (dateTimeSettings.dateTimeType) {
        case GameEventDateTimeType::Specific:
            return dateTimeSettings.specificTime.GetDateTime();
        case GameEventDateTimeType::Relative:
            if (!relativeDateTime) return std::nullopt;
            return AddSeconds(*relativeDateTime, dateTimeSettings.relativeTime);
    }
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(dateTimeSettings.dateTimeType)));
}

// The two waiting states exist only for events with the matching screen; the other states are open
// to all.
bool GameEventsController::IsEventStateAvailable(const std::string& eventId, State state) const {
    if (state == State::ReadyToComplete) return IsEventSupportElement(eventId, GameEventElementType::CompleteScreen);
    if (state == State::ReadyToStart) return IsEventSupportElement(eventId, GameEventElementType::StartScreen);
    return true;
}

bool GameEventsController::IsEventSupportElement(const std::string& eventId, GameEventElementType elementType) const {
    return HasAnyFlag(GetEventSettings(eventId).SupportedElements(), elementType);
}

// State changes.

void GameEventsController::SetEventState(GameEvent& gameEvent, State state, bool sync) {
    // Setting the same state again must not queue its screen or tell the listeners twice.
    if (gameEvent.ActiveState == state) return;
    Console::Log("Event = <color=#FF7900>" + gameEvent.Id + "</color>\n" + "                     state: <color=#98FB98>" +
                 std::to_string(static_cast<std::int32_t>(state)) + "</color>");
    gameEvent.SetState(state);
    // Copied because opening the level or the passes below may complete the event and destroy the
    // record. After the switch only the id is used.
    const auto id = gameEvent.Id;
    switch (state) {
        case State::ReadyToComplete:
            if (IsEventContentAvailable(id)) TryShowCompleteEventScreen(gameEvent);
            break;
        case State::InProgress: {
            // A Relative event counts its duration from the moment it is started. Offered at 10:00
            // and started at 14:00 with two hours to run, it ends at 16:00.
            const auto* settings = FindSettings(id);
            if (settings && settings->StartDateTime().dateTimeType == GameEventDateTimeType::Relative)
                gameEvent.SetStartDateTime(Now());
            TryOpenEventLevel(gameEvent, "start_event");
            break;
        }
        case State::ReadyToStart:
            if (IsEventContentAvailable(id)) TryShowStartEventScreen(gameEvent);
            break;
        default:
            break;
    }
    // Passes and BeginEvent give false here, so that a pass is not started inside another. A start
    // from outside gives true, so that the delay is worked out from the new start time.
    if (sync) {
        SyncEvents(true);
        SyncEventsPremium(true);
    }
    // If the record has gone in the meantime, CompleteEvent has already raised the event with its
    // own copy.
    if (auto* record = FindEvent(id)) _eventStateChanged.Raise(*record);
}

void GameEventsController::TryStartEvent(const std::string& eventId) {
    if (auto* record = FindEvent(eventId)) StartEvent(*record, true);
}

void GameEventsController::StartEvent(GameEvent& gameEvent, bool sync) {
    if (gameEvent.ActiveState != State::InProgress) SetEventState(gameEvent, State::InProgress, sync);
}

// An unknown id is ignored. No pass follows from here, so events that depend on this completion
// are looked at in the next one.
void GameEventsController::TryCompleteEvent(const std::string& eventId) {
    if (auto* record = FindEvent(eventId)) CompleteEvent(*record, false);
}

void GameEventsController::CompleteEvent(GameEvent& gameEvent, bool sync) {
    // Keeps a second completion from claiming the rewards and reporting the end again.
    if (_data.IsCompleted(gameEvent.Id)) return;
    // Set on the record directly, not through SetEventState, so that listeners hear of it once,
    // below, after the saved lists are up to date.
    gameEvent.SetState(State::Completed);
    ClaimAllAvailableRewards(gameEvent);
    AnalyticsHelper::TrackGameEventEnded(gameEvent.Id, gameEvent.ProgressData ? gameEvent.ProgressData->Level : 0);
    // The record leaves the list: listeners get a copy that outlives it.
    const GameEvent completed = gameEvent;
    // `gameEvent` refers to a destroyed record from here on; only the copy may be used.
    RemoveRecord(gameEvent);
    _data.CompletedEvents.push_back(completed.Id);
    // Without settings the event cannot be recognized as a pass, so it completes without moving
    // the reference time.
    const auto* settings = FindSettings(completed.Id);
    if (settings && settings->EventType() == GameEventType::Pass) {
        // The reference time of Relative events.
        _data.LastPassCompleteDateTime = Now();
        if (std::find(_data.CompletedPasses.begin(), _data.CompletedPasses.end(), completed.Id) == _data.CompletedPasses.end())
            _data.CompletedPasses.push_back(completed.Id);
    }
    _eventStateChanged.Raise(completed);
    if (sync) {
        SyncEvents(true);
        SyncEventsPremium(true);
    }
}

void GameEventsController::RemoveRecord(const GameEvent& gameEvent) {
    // The argument is usually the record being removed, so its id is copied first: the comparison
    // must not read a string that goes away with the record. The index entry goes too, or
    // FindEvent would return a dangling pointer.
    const auto id = gameEvent.Id;
    _activeEventsById.erase(id);
    _data.ActiveEvents.remove_if([&](const GameEvent& record) { return record.Id == id; });
}

// Without the action queue the request is dropped; the passes ask again while the event stays in
// its waiting state.
void GameEventsController::QueueScreen(const char* actionName, const std::string& eventId) {
    if (auto* actions = GameFlowLinks::Actions()) actions->AddAction({.Name = actionName, .TargetId = eventId});
}

void GameEventsController::TryShowStartEventScreen(const GameEvent& gameEvent) { QueueScreen("GameEventStartAction", gameEvent.Id); }

void GameEventsController::TryShowStartEventScreen(const std::string& eventId) {
    if (const auto* record = FindEvent(eventId)) TryShowStartEventScreen(*record);
}

void GameEventsController::TryShowCompleteEventScreen(const GameEvent& gameEvent) {
    QueueScreen("GameEventCompleteAction", gameEvent.Id);
}

void GameEventsController::TrackStartGameEventScreenClosed(const std::string& eventId) {
    AnalyticsHelper::TrackStartGameEventScreenClosed(eventId);
}

void GameEventsController::TrackStartGameEventState(GameEvent& gameEvent, State state) {
    // The flag sits in the record, so the start is reported once per event and not once per pass.
    // Returning before it is set, as when the content is missing, leaves the report to a later
    // pass.
    if (gameEvent.AnalyticsData && gameEvent.AnalyticsData->IsEventStartTracked) return;
    if (!IsEventContentAvailable(gameEvent.Id)) return;
    const bool tracked = state == State::ReadyToStart ||
                         (state == State::InProgress && !IsEventSupportElement(gameEvent.Id, GameEventElementType::CompleteScreen));
    if (!tracked) return;
    AnalyticsHelper::TrackGameEventStarted(gameEvent.Id);
    if (!gameEvent.AnalyticsData) gameEvent.AnalyticsData.emplace();
    gameEvent.AnalyticsData->IsEventStartTracked = true;
}

// The house level.

const GameEventLevelSettings* GameEventsController::GetEventLevelSettings(const std::string& eventId) const {
    return FindById(_settings.EventLevelsSettingsById(), eventId);
}

std::string GameEventsController::GetEventIdForLevelScene(const std::string& levelScene) const {
    // Several events may share a scene; the first match in the map's order is returned, and an
    // empty id if there is none.
    for (const auto& [id, settings] : _settings.EventLevelsSettingsById())
        if (settings->levelScene == levelScene) return id;
    return {};
}

std::string GameEventsController::GetActiveEventIdForLevelScene(const std::string& sceneName) const {
    auto id = GetEventIdForLevelScene(sceneName);
    return !id.empty() && IsEventActive(id) ? id : std::string();
}

void GameEventsController::TryOpenEventLevel(const GameEvent& gameEvent, const std::string& source) {
    // Without an open map the level is started with no scene to come from.
    auto* map = RenovationMapScreen::Current();
    TryOpenEventLevel(gameEvent, source, map ? &map->GetGameObject().GetScene() : nullptr);
}

void GameEventsController::TryOpenEventLevel(const GameEvent& gameEvent, const std::string& source, Platform::Scene* scene) {
    // An event without a house level is normal and opens nothing. The started task is handed to
    // the exception logger and not awaited, so the state change carries on without learning
    // whether the level opened.
    const auto* level = GetEventLevelSettings(gameEvent.Id);
    auto* game = GameManager::Instance();
    if (!level || !game) return;
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        game->StartHouseLevelAsync(level->levelScene, source, scene, true, {}), false);
}

}  // namespace Game
