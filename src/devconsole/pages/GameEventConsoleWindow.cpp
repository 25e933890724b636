/*
 * Lists the timed events as console rows and lets a tester reschedule, stop or reset them and
 * change their progress. The window builds its rows and input fields once; from console opening to
 * closing a refresh routine then hands the current time to the rows, and each row derives its
 * state from its own settings and the save. Buttons act through the game events controller found
 * at the moment of the click. After a stop, a rescheduling or a full reset, the affected rows take
 * their settings from that controller before they are redrawn.
 */
#include "devconsole/pages/GameEventConsoleWindow.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "app/AppHost.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/Dropdowns.h"
#include "devconsole/ui/InputFields.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/runtime/FrameLoop.h"
#include "services/time/IDateTimeService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Wendax {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

constexpr float TimerLabelWidth = 100;
constexpr float TimerWidth = 350;
constexpr float ButtonWidth = 110;
constexpr float FieldWidth = 150;

double RealTimeNow() { return Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime); }

/// The current culture's general date and time.
std::string DateTimeText(const Platform::DateTime& time) {
    Platform::DateTimeFields fields{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), time.Millisecond()};
    return Platform::Format("{0}", fields);
}

/// "hh:mm:ss" of a span under a day; a span already over counts as zero.
std::string CountdownText(Platform::TimeSpan left) {
    if (left.Ticks() < 0) left = Platform::TimeSpan();
    char text[16];
    // A span of 3725 seconds prints as 01:02:05. Hours are taken within the day, so a caller must
    // not pass a day or more.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

/// The configured events, each rescheduled one as the copy the save keeps.
std::vector<Game::GameEventSettings> ListedEvents() {
    std::vector<Game::GameEventSettings> events;
    auto* settings = Game::GameSettings::Instance();
    if (!settings) return events;
    // An exception part way through ends the listing but keeps the events already added, so the
    // window is still built, with fewer rows.
    try {
        const auto* data = GameEventConsoleItem::EventsData();
        for (const auto& configured : settings->GameEventsSettings().Events()) {
            const Game::GameEventSettings* chosen = &configured;
            if (data && data->DebugData)
                for (const auto& modified : data->DebugData->ModifiedEvents)
                    if (modified.Id() == configured.Id()) {
                        // The first saved copy with the same id wins, and it replaces the
                        // configured event in place, so the list keeps the configured order.
                        chosen = &modified;
                        break;
                    }
            // The event is copied out, so the list does not depend on the settings or the save
            // once it is returned.
            events.push_back(*chosen);
        }
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("The events are not listed: ") + error.what());
    }
    return events;
}

// The service container is asked only when the app host exists. A null result is a normal outcome:
// UtcNow then falls back to the device's clock.
std::shared_ptr<Timing::IDateTimeService> FindClock() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::Ioc::ServiceProviderExtensions::GetService<Timing::IDateTimeService>(Vornis::AppHost::ServiceContainer());
}

}  // namespace

// --- GameEventConsoleItem ---

GameEventConsoleItem::GameEventConsoleItem(Game::GameEventSettings settings, Platform::DateTime utcNow,
                                           Vornis::DevConsole::IConsoleContainerWidget& container, std::function<void(const std::string&)> stop)
    : _settings(std::move(settings)), _stop(std::move(stop)) {
    // The item keeps plain pointers to the widgets it adds here, so it must not be updated after
    // the container has dropped them.
    auto& row = ConsoleUI::AddHorizontalLayout(container);
    ConsoleUI::SetFlexibleWidth(ConsoleUI::AddText(row, _settings.Id()), 1);
    _timerLabel = &ConsoleUI::SetFixedWidth(ConsoleUI::AddText(row), TimerLabelWidth);
    _timer = &ConsoleUI::SetFixedWidth(ConsoleUI::AddText(row, "N/A"), TimerWidth);
    _stopButton = &ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(row, "Stop"), ButtonWidth);
    // The handler holds this object's address, so an item must stay where it was built; the window
    // therefore keeps each one behind a unique_ptr. The id is read at the click, from the settings
    // the row has by then.
    _stopButton->AddClickHandler([this](ConsoleUI::ConsoleButton&) {
        if (_stop) Platform::Console::Guarded([this] { _stop(EventId()); });
    });
    _status = &ConsoleUI::SetFixedWidth(ConsoleUI::AddText(row), WaitingStatusWidth);
    _status->SetTextAlignment(Platform::TextAnchor::MiddleRight);
    // Has to come last, because drawing the first state writes to the widgets created above.
    UpdateState(utcNow);
}

Game::GameEventsData* GameEventConsoleItem::EventsData() {
    auto* save = Game::GameSaveData::Instance();
    return save ? &save->GameEventsData : nullptr;
}

// A specific start is taken from the settings as it is. Otherwise only a pass event gets a start,
// counted from the last completed pass: with a relative time of 3600 and a pass completed at
// 10:00, the start is 11:00. The minimum date-time stands for "no start"; as it lies in the past,
// ComputeState does not report such an event as waiting.
Platform::DateTime GameEventConsoleItem::ComputeStartTime() const {
    const auto& start = _settings.StartDateTime();
    if (start.dateTimeType == Game::GameEventDateTimeType::Specific) {
        try {
            return start.specificTime.GetDateTime();
        } catch (const std::exception& error) {
            Platform::Console::LogWarning("The event " + EventId() + " has no start: " + error.what());
            return Platform::DateTime::MinValue();
        }
    }
    if (_settings.EventType() != Game::GameEventType::Pass) return Platform::DateTime::MinValue();
    const auto* data = EventsData();
    // Until one pass has been completed there is no completion time to count from.
    if (!data || data->CompletedPasses.empty()) return Platform::DateTime::MinValue();
    return data->LastPassCompleteDateTime.AddSeconds(start.relativeTime);
}

// The order of the checks sets their priority. Completion comes first, so a completed event whose
// start lies in the future still shows as completed. A future start comes next, and only then does
// the active record decide. Needs _startTime to be up to date.
GameEventConsoleItem::State GameEventConsoleItem::ComputeState(Platform::DateTime utcNow) {
    auto* data = EventsData();
    if (data && data->IsCompleted(EventId())) return State::Completed;
    // A start exactly at the current time no longer counts as waiting.
    if ((_startTime - utcNow).Ticks() > 0) return State::Waiting;
    // The save's active list may have changed since the last update, so the old pointer is only
    // compared by address with the records now in it, not read. Without a match, or without a
    // save, it is dropped.
    if (_cachedEvent) {
        bool present = false;
        if (data)
            for (const auto& record : data->ActiveEvents) present = present || &record == _cachedEvent;
        if (!present) _cachedEvent = nullptr;
    }
    // The search by id runs only while nothing is cached; a record found here is reused until it
    // leaves the list, the event completes or Reset is called.
    if (!_cachedEvent && data)
        for (const auto& record : data->ActiveEvents)
            if (record.Id == EventId()) {
                _cachedEvent = &record;
                break;
            }
    // The start has passed, or there is none, but the save holds no active record for the event.
    if (!_cachedEvent) return State::None;
    switch (_cachedEvent->ActiveState) {
        case Game::GameEvent::State::ReadyToStart: return State::ReadyToStart;
        case Game::GameEvent::State::InProgress: return State::InProgress;
        case Game::GameEvent::State::ReadyToComplete: return State::ReadyToComplete;
        default: return State::None;
    }
}

void GameEventConsoleItem::UpdateState(Platform::DateTime utcNow) {
    // The start must be computed before the state, since ComputeState compares it with the current
    // time.
    _startTime = ComputeStartTime();
    _state = ComputeState(utcNow);
    switch (_state) {
        case State::Waiting:
            ShowTimer("start at:", "start in:", _startTime, _startTime != Platform::DateTime::MinValue(), utcNow);
            _stopButton->SetVisible(false);
            _status->SetVisible(true);
            // ShowStatusOnly may have made the status flexible on an earlier update, so the fixed
            // width is set again.
            ConsoleUI::SetFixedWidth(*_status, WaitingStatusWidth);
            _status->SetText("Waiting");
            break;
        case State::ReadyToStart: ShowStatusOnly("Ready To Start"); break;
        case State::InProgress: {
            const bool hasStart = _startTime != Platform::DateTime::MinValue();
            // The end is derived from the start and the duration in seconds: a start at 12:00:00
            // with a duration of 600 gives 12:10:00.
            ShowTimer("ends at:", "ends in:", _startTime.AddSeconds(_settings.Duration()), hasStart, utcNow);
            _stopButton->SetVisible(true);
            _status->SetVisible(false);
            break;
        }
        case State::ReadyToComplete: ShowStatusOnly("Ready To Complete"); break;
        case State::Completed:
            // ComputeState returns before it checks the cached record of a completed event, so the
            // pointer is cleared here rather than kept unchecked.
            _cachedEvent = nullptr;
            ShowStatusOnly("Completed");
            break;
        case State::None: break;
    }
}

void GameEventConsoleItem::ShowTimer(const char* farLabel, const char* nearLabel, Platform::DateTime target, bool hasTarget,
                                     Platform::DateTime utcNow) {
    const auto left = target - utcNow;
    // A target 36 hours away is 1.5 days off and is shown as a date; one 5 hours away is shown as
    // the countdown 05:00:00. A target already past gives a negative span, which counts down as
    // 00:00:00.
    const bool far = left.TotalDays() >= 1;
    _timerLabel->SetVisible(true);
    _timer->SetVisible(true);
    _timerLabel->SetText(far ? farLabel : nearLabel);
    _timer->SetText(far ? (hasTarget ? DateTimeText(target) : "N/A") : CountdownText(left));
}

void GameEventConsoleItem::ShowStatusOnly(const char* text) {
    _timerLabel->SetVisible(false);
    _timer->SetVisible(false);
    _stopButton->SetVisible(false);
    _status->SetVisible(true);
    // With the timer and the button hidden, the status takes the free width of the row.
    ConsoleUI::SetFlexibleWidth(*_status, 1);
    _status->SetText(text);
}

// --- GameEventConsoleWindow ---

GameEventConsoleWindow::GameEventConsoleWindow() : _service(FindClock()) {
    SetCaption("Events");
    // The rows and both dropdowns are built from this one list, so every id that can be chosen
    // also has a row.
    const auto events = ListedEvents();
    std::vector<std::string> ids;
    for (const auto& event : events) ids.push_back(event.Id());
    // UtcNow reads _service, which the initializer list has already set. All rows are first drawn
    // for this same moment.
    const auto now = UtcNow();

    auto& rows = ConsoleUI::AddVerticalLayout(*this);
    _eventsRoot = &rows;
    ConsoleUI::SetFlexibleWidth(ConsoleUI::AddText(rows, "Date Time:"), 1).SetTextAlignment(Platform::TextAnchor::MiddleCenter);
    // Each row gets StopEvent as its callback, because stopping needs the controller and fresh
    // settings, which the row cannot fetch itself.
    for (const auto& event : events)
        _items.insert_or_assign(event.Id(), std::make_unique<GameEventConsoleItem>(event, now, rows, [this](const std::string& id) {
                                    StopEvent(id);
                                }));

    auto& scheduleRow = ConsoleUI::AddHorizontalLayout(*this);
    _eventId = &ConsoleUI::AddStringDropdown(&scheduleRow);
    _eventId->AddItems(ids);
    // With no events there is no item to select; the handlers check HasValue for that case.
    if (!ids.empty()) _eventId->SetSelectedItemIndex(0);
    ConsoleUI::AddSpace(scheduleRow, 20);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddText(scheduleRow, "st:"), 30);
    _timeToStart = &ConsoleUI::SetFixedWidth(ConsoleUI::AddIntInputField(scheduleRow), FieldWidth).SetValue(30);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddText(scheduleRow, "dur:"), 48);
    _duration = &ConsoleUI::SetFixedWidth(ConsoleUI::AddIntInputField(scheduleRow), FieldWidth).SetValue(600);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(scheduleRow, "Modify"), ButtonWidth).AddClickHandler([this](ConsoleUI::ConsoleButton&) { Platform::Console::Guarded([this] { ModifyEvent(); }); });

    ConsoleUI::AddButton(*this, "Reset All").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Platform::Console::Guarded([this] { ResetAll(); }); });

    ConsoleUI::AddSplitter(*this);
    ConsoleUI::SetFlexibleWidth(ConsoleUI::AddText(*this, "Progress:"), 1).SetTextAlignment(Platform::TextAnchor::MiddleCenter);
    auto& progressRow = ConsoleUI::AddHorizontalLayout(*this);
    _progressEventId = &ConsoleUI::AddStringDropdown(&progressRow);
    _progressEventId->AddItems(ids);
    if (!ids.empty()) _progressEventId->SetSelectedItemIndex(0);
    ConsoleUI::AddSpace(progressRow, 20);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(progressRow, "Reset"), ButtonWidth).AddClickHandler([this](ConsoleUI::ConsoleButton&) { Platform::Console::Guarded([this] { ResetProgress(); }); });

    auto& changeRow = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddText(changeRow, "level:"), 90);
    _progressLevel = &ConsoleUI::SetFixedWidth(ConsoleUI::AddIntInputField(changeRow), FieldWidth).SetValue(1);
    ConsoleUI::AddSpace(changeRow, 20);
    ConsoleUI::SetFlexibleWidth(ConsoleUI::AddButton(changeRow, "Modify"), 1).AddClickHandler([this](ConsoleUI::ConsoleButton&) { Platform::Console::Guarded([this] { ChangeProgressLevel(); }); });
    ConsoleUI::AddSpace(changeRow, 60);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddText(changeRow, "progress:"), 120);
    _progressValue = &ConsoleUI::SetFixedWidth(ConsoleUI::AddIntInputField(changeRow), FieldWidth).SetValue(5);
    ConsoleUI::AddSpace(changeRow, 20);
    ConsoleUI::SetFlexibleWidth(ConsoleUI::AddButton(changeRow, "Modify"), 1).AddClickHandler([this](ConsoleUI::ConsoleButton&) { Platform::Console::Guarded([this] { ChangeProgressValue(); }); });
}

GameEventConsoleWindow::~GameEventConsoleWindow() = default;

Platform::DateTime GameEventConsoleWindow::UtcNow() const {
    // Synchronisation is checked on every call, so the rows can move from the device's clock to
    // the network's between two refreshes.
    if (_service && _service->IsSynchronized()) return _service->UtcNow();
    return Platform::DateTime::UtcNow();
}

GameEventConsoleItem* GameEventConsoleWindow::Item(const std::string& eventId) const {
    const auto found = _items.find(eventId);
    return found == _items.end() ? nullptr : found->second.get();
}

void GameEventConsoleWindow::UpdateItems() {
    const auto now = UtcNow();
    for (auto& [id, item] : _items) item->UpdateState(now);
}

void GameEventConsoleWindow::OnConsoleOpening() {
    // Ends a routine left from an earlier opening before a new one is started.
    _refresh.Stop();
    UpdateItems();
    // The routine holds the window weakly so that it does not keep it alive. This needs the window
    // to be owned by a shared_ptr; otherwise the lock fails on the first call and nothing is
    // refreshed.
    std::weak_ptr<GameEventConsoleWindow> self = weak_from_this();
    auto next = RealTimeNow() + RefreshInterval;
    _refresh.Start([self, next]() mutable {
        auto window = self.lock();
        if (!window) return false;
        if (RealTimeNow() >= next) {
            window->UpdateItems();
            // The next deadline counts from now and not from the missed one, so a long pause leads
            // to one refresh instead of a burst: a deadline of 10.3 reached at 12.0 moves to about
            // 12.3.
            next = RealTimeNow() + RefreshInterval;
        }
        return true;
    });
}

void GameEventConsoleWindow::OnConsoleClosed() { _refresh.Stop(); }

// The settings must be replaced before the update, since the start and the duration come from
// them. Forgetting the record first makes the update search the active list again by id.
void GameEventConsoleWindow::RefreshItem(GameEventConsoleItem& item, Game::GameEventsController& controller, Platform::DateTime utcNow) {
    item.Reset();
    item.UpdateEventSettings(controller.GetEventSettings(item.EventId()));
    item.UpdateState(utcNow);
}

void GameEventConsoleWindow::StopEvent(const std::string& eventId) {
    auto* controller = Game::GameEventsController::Current();
    auto* item = Item(eventId);
    if (!controller || !item) return;
    controller->ForceStopGameEvent(eventId);
    // The id passed in by a row's button refers to the string inside that row's settings, which
    // this call replaces, so eventId must not be used after it.
    RefreshItem(*item, *controller, UtcNow());
}

void GameEventConsoleWindow::ModifyEvent() {
    auto* controller = Game::GameEventsController::Current();
    if (!controller || !_eventId->HasValue()) return;
    const auto id = _eventId->Value();
    const auto now = UtcNow();
    // With the initial values 30 and 600, a click at 12:00:00 asks for a start at 12:00:30 and a
    // run of 600 seconds. The same moment is used for the redraw below.
    controller->ModifyGameEvent(id, now.AddSeconds(_timeToStart->Value()), static_cast<float>(_duration->Value()));
    if (auto* item = Item(id)) RefreshItem(*item, *controller, now);
}

void GameEventConsoleWindow::ResetAll() {
    auto* controller = Game::GameEventsController::Current();
    if (!controller) return;
    controller->ResetAllModifiedEvents();
    const auto now = UtcNow();
    // Any row may have shown a rescheduled copy, so all of them take their settings again.
    for (auto& [id, item] : _items) RefreshItem(*item, *controller, now);
}

// Progress and rewards progress are reset by separate calls. The rows show no progress, so none is
// redrawn here; a change of state appears with the next timed refresh.
void GameEventConsoleWindow::ResetProgress() {
    auto* controller = Game::GameEventsController::Current();
    if (!controller || !_progressEventId->HasValue()) return;
    controller->ResetEventProgress(_progressEventId->Value());
    controller->ResetEventRewardsProgress(_progressEventId->Value());
}

// The event comes from the progress dropdown, which is independent of the one used for
// rescheduling.
void GameEventConsoleWindow::ChangeProgressLevel() {
    auto* controller = Game::GameEventsController::Current();
    if (!controller || !_progressEventId->HasValue()) return;
    controller->ChangeEventProgressLevel(_progressEventId->Value(), _progressLevel->Value(), true);
}

void GameEventConsoleWindow::ChangeProgressValue() {
    auto* controller = Game::GameEventsController::Current();
    if (!controller || !_progressEventId->HasValue()) return;
    controller->ChangeEventProgressValue(_progressEventId->Value(), _progressValue->Value(), true);
}

}  // namespace Wendax
