// The events controller's developer overrides: moved events kept as settings copies in the
// save's "DebugData", laid over the configured ones in development builds.
#include <algorithm>

#include "assets/BundlesLibrary.h"
#include "events/GameEventsController.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Game {

// Lets a developer move an event in time, reset or push its progress, and stop it. A moved event
// is a changed copy of its configured settings kept in the save; development builds lay it over
// the original in two places, the override map that FindSettings asks first and the cached list
// that GetEvents returns. These two and the saved copies have to change together, or the sweep
// over all events and the lookup by id would disagree. Changes to dates end with both syncs, so
// they take effect at once.
bool GameEventsController::IsDevelopmentBuild() {
    const auto* hub = Wendax::WenGameSettings<>::Instance();
    return hub && hub->IsDevelopmentBuild();
}

const std::vector<GameEventSettings>& GameEventsController::GetEvents() const {
    return IsDevelopmentBuild() ? GetDebugEvents() : _settings.Events();
}

// A moved copy wins over the configured settings. Outside development builds the map is kept
// empty, so the lookup falls through to the configuration.
const GameEventSettings* GameEventsController::FindSettings(const std::string& eventId) const {
    if (!_eventOverrides.empty()) {
        const auto moved = _eventOverrides.find(eventId);
        if (moved != _eventOverrides.end()) return &moved->second;
    }
    return FindById(_settings.EventSettingsById(), eventId);
}

// Built once and then kept, in configured order with one entry per configured event. A saved copy
// whose id is no longer configured is left out. Since the list is not rebuilt, whoever changes the
// copies must also update it.
const std::vector<GameEventSettings>& GameEventsController::GetDebugEvents() const {
    if (_eventSettingsList) return *_eventSettingsList;
    std::vector<GameEventSettings> list;
    list.reserve(_settings.Events().size());
    for (const auto& configured : _settings.Events()) {
        const GameEventSettings* copy = nullptr;
        if (_data.DebugData) {
            const auto& moved = _data.DebugData->ModifiedEvents;
            const auto found = std::find_if(moved.begin(), moved.end(), [&](const GameEventSettings& e) { return e.Id() == configured.Id(); });
            if (found != moved.end()) copy = &*found;
        }
        list.push_back(copy ? *copy : configured);
    }
    return _eventSettingsList.emplace(std::move(list));
}

void GameEventsController::DebugModifyEventsSettingsIfNeeded() {
    // A player build keeps the saved copies but applies none: the sweep and the lookups agree.
    _eventOverrides.clear();
    // Cleared before this check, so overrides from an earlier load do not survive when there is
    // nothing to apply now.
    if (!IsDevelopmentBuild() || !_data.DebugData) return;
    for (const auto& configured : _settings.Events()) {
        const auto& moved = _data.DebugData->ModifiedEvents;
        const auto copy = std::find_if(moved.begin(), moved.end(), [&](const GameEventSettings& e) { return e.Id() == configured.Id(); });
        if (copy != moved.end()) _eventOverrides.insert_or_assign(configured.Id(), *copy);
    }
}

// Gives an event a new start and length and lets it begin as if it had never run: its completed
// mark, its live record and any earlier copy are removed first.
void GameEventsController::ModifyGameEvent(const std::string& eventId, Platform::DateTime startDateTime, float duration) {
    const auto& configured = _settings.Events();
    const auto source = std::find_if(configured.begin(), configured.end(), [&](const GameEventSettings& e) { return e.Id() == eventId; });
    // Checked before anything is changed, so an unknown id leaves the save as it was.
    if (source == configured.end()) throw Platform::KeyNotFoundException::ForKey(eventId);
    if (!_data.DebugData) _data.DebugData.emplace();
    std::erase(_data.CompletedEvents, eventId);
    // The index entry and the record in the save go together; leaving either would let the old run
    // of the event still be found.
    _activeEventsById.erase(eventId);
    _data.ActiveEvents.remove_if([&](const GameEvent& record) { return record.Id == eventId; });
    std::erase_if(_data.DebugData->ModifiedEvents, [&](const GameEventSettings& e) { return e.Id() == eventId; });

    // The copy is taken from the configured settings, not from an earlier moved one, so repeated
    // moves replace each other and do not add up.
    auto copy = source->Clone();
    const auto start = startDateTime.WithKind(Platform::DateTimeKind::Utc);
    GameEventDateTime rule;
    // A relative start becomes a fixed date as well, so the event is from now on judged by the
    // calendar, for example in IsEventContentShouldBeDownloaded.
    rule.dateTimeType = GameEventDateTimeType::Specific;
    // The rule holds whole seconds; any fraction of a second in the given time is dropped.
    rule.specificTime = {.hour = start.Hour(), .minute = start.Minute(), .second = start.Second(),
                         .day = start.Day(), .month = start.Month(), .year = start.Year()};
    copy.SetStartDateTime(rule);
    copy.SetDuration(duration);
    _data.DebugData->ModifiedEvents.push_back(copy);
    if (IsDevelopmentBuild()) {
        _eventOverrides.insert_or_assign(eventId, copy);
        // The list may not have been built yet; then GetDebugEvents will pick up the saved copy by
        // itself. A list already built is patched in place.
        if (_eventSettingsList)
            for (auto& entry : *_eventSettingsList)
                if (entry.Id() == eventId) entry = copy;
    }

    // The moved event's bundle comes in once its new start is within reach.
    if (auto* bundles = BundlesLibrary::Instance()) bundles->StartDownloadingBundlesIfNeeded(_contentCancellation.Token());
    SyncEvents(true);
    SyncEventsPremium(true);
}

void GameEventsController::ResetAllModifiedEvents() {
    if (!_data.DebugData) return;
    // A copy: completing a record does not touch the list, but the walk must not depend on it.
    const auto moved = _data.DebugData->ModifiedEvents;
    for (const auto& copy : moved) {
        // The override goes before the record is completed, so that completion already works with
        // the configured settings.
        _eventOverrides.erase(copy.Id());
        if (auto* record = FindEvent(copy.Id())) {
            CompleteEvent(*record, false);
            // It may begin anew under its configured dates.
            std::erase(_data.CompletedEvents, copy.Id());
        }
    }
    _data.DebugData.reset();
    _eventOverrides.clear();
    // Filled straight from the configuration, since the saved copies are gone and the old list
    // still held their dates.
    _eventSettingsList = _settings.Events();
    SyncEvents(true);
    SyncEventsPremium(true);
}

// An event with a complete screen is only moved to the state that waits for it, so the usual
// ending can follow; one without such a screen is completed directly.
void GameEventsController::ForceStopGameEvent(const std::string& eventId) {
    auto* record = FindEvent(eventId);
    if (!record) return;
    if (IsEventSupportElement(eventId, GameEventElementType::CompleteScreen))
        SetEventState(*record, State::ReadyToComplete, true);
    else
        CompleteEvent(*record, true);
}

void GameEventsController::ResetEventProgress(const std::string& eventId) {
    auto* record = FindEvent(eventId);
    if (!GetEventProgressSettings(eventId) || !record || !record->ProgressData) return;
    record->ProgressData->Reset();
}

void GameEventsController::ResetEventRewardsProgress(const std::string& eventId) {
    auto* record = FindEvent(eventId);
    if (!GetEventProgressSettings(eventId) || !record || !record->RewardsData) return;
    record->RewardsData->Reset();
}

void GameEventsController::ResetEventPremium(const std::string& eventId) {
    auto* record = FindEvent(eventId);
    if (GetEventProgressSettings(eventId) && record && record->PremiumData) record->PremiumData->Reset();
    // The pending delay was worked out from the data before the reset, so it is stopped and worked
    // out anew.
    SyncEventsPremium(true);
}

// The value is a number of levels to add, and may be negative. With five levels, from level 3 a
// step of 1 gives level 4 with no points, 2 gives level 4 filled up, and -5 gives level 0. Only
// the actual pair changes; the shown pair follows in SyncEventProgress.
void GameEventsController::ChangeEventProgressLevel(const std::string& eventId, std::int32_t value, bool notify) {
    const auto* settings = GetEventProgressSettings(eventId);
    auto* record = FindEvent(eventId);
    if (!settings || !record || !record->ProgressData || settings->predefinedLevels.empty()) return;
    auto& progress = *record->ProgressData;
    const auto last = static_cast<std::int32_t>(settings->predefinedLevels.size()) - 1;
    const auto level = std::max(progress.Level + value, 0);
    if (level > last) {
        progress.Level = last;
        // Stepping past the end fills the last level, because ReachedLevel counts it as reached
        // only when its points are complete.
        progress.LevelProgress = settings->predefinedLevels.back().progress;
    } else {
        progress.Level = level;
        progress.LevelProgress = 0;
    }
    if (notify) _progressChanged.Raise(*this, *record);
}

}  // namespace Game
