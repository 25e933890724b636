#pragma once
// Timed game events. Until events are built the calendar is empty: no event is active and a sync
// has no deadline to re-check.
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

#include "services/time/ITimedControllers.h"

namespace Game {

class GameEventsData;
class GameEventsSettings;

/// Made by each build of the game layer over the save's "GameEventsData" record and the
/// "_gameEventsSettings" block, which outlive it. Main thread.
class GameEventsController final : public Wendax::ITimedController {
public:
    GameEventsController(GameEventsData& data, const GameEventsSettings& settings) : _data(data), _settings(settings) {}

    /// True when an event with that id is active, in progress and its content is available.
    bool IsEventActive(const std::string& eventId) const;
    /// The event's end on the network clock; none for an event not in the calendar (none are yet).
    std::optional<Platform::DateTime> GetEventEndTime(const std::string& eventId) const;
    /// Re-checks the events' deadlines against the clock (none are scheduled yet).
    void Sync(bool interrupt) override;
    /// Cancels the pending delay; the controller is not used afterwards.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    GameEventsData& Data() const { return _data; }
    const GameEventsSettings& Settings() const { return _settings; }

private:
    GameEventsData& _data;
    const GameEventsSettings& _settings;
    bool _disposed = false;
};

}  // namespace Game
