#pragma once
// Console window "Events": every timed game event with its state and countdown; rescheduling,
// stopping, undoing every rescheduling and changing an event's progress.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/pages/ConsoleRefreshRoutine.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "platform/data/DateTime.h"
#include "state/GameEventsData.h"
#include "state/GameEventsSettings.h"

namespace Vornis::DevConsole {
class IConsoleContainerWidget;
}  // namespace Vornis::DevConsole

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
class IntInputField;
class StringDropdown;
}  // namespace Vornis::DevConsole::UI

namespace Wendax::Timing {
class IDateTimeService;
}  // namespace Wendax::Timing

namespace Game {
class GameEventsController;
}  // namespace Game

namespace Wendax {

/// One row of the events window: id, timer label, timer, "Stop" and status.
class GameEventConsoleItem {
public:
    enum class State : std::int32_t { None = 0, Waiting = 1, ReadyToStart = 2, InProgress = 3, ReadyToComplete = 4, Completed = 5 };

    static constexpr float WaitingStatusWidth = 110;

    GameEventConsoleItem(Game::GameEventSettings settings, Platform::DateTime utcNow, Vornis::DevConsole::IConsoleContainerWidget& container,
                         std::function<void(const std::string&)> stop);

    /// Recomputes the start and the state and shows them; None leaves the row as it was.
    void UpdateState(Platform::DateTime utcNow);
    void UpdateEventSettings(Game::GameEventSettings settings) { _settings = std::move(settings); }
    /// Forgets the cached event record.
    void Reset() { _cachedEvent = nullptr; }

    const std::string& EventId() const { return _settings.Id(); }
    State CurrentState() const { return _state; }
    /// The minimum date-time when the event has no start.
    Platform::DateTime StartTime() const { return _startTime; }
    bool HasCachedEvent() const { return _cachedEvent != nullptr; }

    Vornis::DevConsole::UI::ConsoleText& TimerLabel() const { return *_timerLabel; }
    Vornis::DevConsole::UI::ConsoleText& Timer() const { return *_timer; }
    Vornis::DevConsole::UI::ConsoleButton& StopButton() const { return *_stopButton; }
    Vornis::DevConsole::UI::ConsoleText& Status() const { return *_status; }

    /// The saved events record, or null without a save.
    static Game::GameEventsData* EventsData();

private:
    Platform::DateTime ComputeStartTime() const;
    State ComputeState(Platform::DateTime utcNow);
    void ShowTimer(const char* farLabel, const char* nearLabel, Platform::DateTime target, bool hasTarget, Platform::DateTime utcNow);
    void ShowStatusOnly(const char* text);

    Game::GameEventSettings _settings;
    std::function<void(const std::string&)> _stop;
    // A record of the save's active list, checked to be still there before each use.
    const Game::GameEvent* _cachedEvent = nullptr;
    Platform::DateTime _startTime;
    State _state = State::None;
    Vornis::DevConsole::UI::ConsoleText* _timerLabel = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _timer = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _stopButton = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _status = nullptr;
};

/// The rows are built once from the settings hub's events (each rescheduled one as its saved
/// copy); while the console is open they are refreshed at once and then every RefreshInterval
/// seconds of real time. Every change goes through the game events controller of the moment.
class GameEventConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                     public Vornis::DevConsole::IConsoleOpeningHandler,
                                     public Vornis::DevConsole::IConsoleClosedHandler,
                                     public std::enable_shared_from_this<GameEventConsoleWindow> {
public:
    static constexpr double RefreshInterval = 0.3;

    GameEventConsoleWindow();
    ~GameEventConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    /// The network clock's UTC time when it exists and is synchronised, else the device's.
    Platform::DateTime UtcNow() const;
    /// Shows every row's state for the current time (also done by the refresh routine).
    void UpdateItems();
    GameEventConsoleItem* Item(const std::string& eventId) const;
    bool IsRefreshing() const { return _refresh.IsRunning(); }

private:
    void StopEvent(const std::string& eventId);
    void ModifyEvent();
    void ResetAll();
    void ResetProgress();
    void ChangeProgressLevel();
    void ChangeProgressValue();
    /// The row forgets its record, takes its settings from the controller and shows its state.
    void RefreshItem(GameEventConsoleItem& item, Game::GameEventsController& controller, Platform::DateTime utcNow);

    std::shared_ptr<Timing::IDateTimeService> _service;
    Vornis::DevConsole::IConsoleContainerWidget* _eventsRoot = nullptr;
    Vornis::DevConsole::UI::StringDropdown* _eventId = nullptr;
    Vornis::DevConsole::UI::IntInputField* _timeToStart = nullptr;
    Vornis::DevConsole::UI::IntInputField* _duration = nullptr;
    Vornis::DevConsole::UI::StringDropdown* _progressEventId = nullptr;
    Vornis::DevConsole::UI::IntInputField* _progressLevel = nullptr;
    Vornis::DevConsole::UI::IntInputField* _progressValue = nullptr;
    std::map<std::string, std::unique_ptr<GameEventConsoleItem>> _items;
    ConsoleRefreshRoutine _refresh;
};

}  // namespace Wendax
