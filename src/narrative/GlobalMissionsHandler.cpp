/*
 * Works on the save's mission list, split by _activeCount into missions that can be found and
 * progressed and a tail that waits for SyncUnlockedMissions. CompleteMissionGoal lowers matching
 * goals, and a goal at 0 or below sends its mission to CompleteMission, which updates the
 * counters, removes it, raises the event and brings in the next predefined one. The completed
 * count must rise before TryUnlockMission, which uses it as the index of the next mission.
 */
#include "narrative/GlobalMissionsHandler.h"

#include <algorithm>
#include <string>

#include "platform/core/Console.h"

namespace Game {

GlobalMissionsHandler::GlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings)
    : _data(data), _settings(settings), _activeCount(data.Missions.size()) {
    // Both tests are needed: a player who has finished all predefined missions also has an empty
    // list, but a count above 0.
    if (_data.CompletedMissionsCount < 1 && _data.Missions.empty() && !_settings.PredefinedMissions().empty()) {
        AddMission(_settings.PredefinedMissions().front());
        _data.Missions.back().IsNew = false;
        // AddMission leaves the new mission outside the active range, so the boundary is moved
        // here.
        _activeCount = _data.Missions.size();
    }
}

const Mission* GlobalMissionsHandler::GetMapObjectActiveMission(const std::string& mapObjectId) const {
    for (std::size_t i = 0; i < _activeCount; ++i)
        if (const auto* config = GetMapObjectMissionConfig(_data.Missions[i]); config && config->mapObjectId == mapObjectId)
            return &_data.Missions[i];
    return nullptr;
}

const Mission* GlobalMissionsHandler::GetDefaultMapObjectActiveMission() const {
    return GetMapObjectActiveMission(_settings.DefaultObject());
}

const MapObjectMissionConfig* GlobalMissionsHandler::GetMapObjectMissionConfig(const Mission& mission) {
    if (mission.MissionType != MissionType::CompleteLevel && mission.MissionType != MissionType::CompleteSortingLevel)
        return nullptr;
    return mission.Config ? &*mission.Config : nullptr;
}

void GlobalMissionsHandler::AddMission(const MapObjectMissionSettings& settings) {
    Mission mission;
    mission.MissionType = settings.missionType;
    mission.Goal = settings.goal;
    mission.Rewards = settings.rewards;
    if (settings.missionType == MissionType::CompleteLevel || settings.missionType == MissionType::CompleteSortingLevel) {
        mission.Config = settings.config;
        // Runs on the mission's own copy of the config, and before the goal's source is taken from
        // its level settings.
        mission.Config->ConfigureLevelSettings();
        // The goal counts the completions of this mission's own level.
        mission.Goal.source = mission.Config->levelSettings.PredefinedScene;
    }
    _data.Missions.push_back(std::move(mission));
}

void GlobalMissionsHandler::CompleteMissionGoal(MissionType missionType, const std::string& source, std::int32_t value) {
    std::size_t i = 0;
    // The bound is read afresh each round because CompleteMission changes both the list and
    // _activeCount.
    while (i < _activeCount) {
        auto& mission = _data.Missions[i];
        if (mission.MissionType != missionType || (!source.empty() && mission.Goal.source != source)) {
            ++i;
            continue;
        }
        // May go below 0: a goal of 3 less 5 is -2 and completes the mission; the surplus of 2 is
        // dropped with it.
        mission.Goal.value -= value;
        if (mission.Goal.value <= 0)
            CompleteMission(i);  // removes it: the next mission moved into place i
        else
            ++i;
    }
}

void GlobalMissionsHandler::CompleteMission(std::size_t index) {
    ++_data.CompletedMissionsCount;
    if (const auto* config = GetMapObjectMissionConfig(_data.Missions[index])) {
        const auto objectId = config->mapObjectId;
        const auto count = ++_data.CompletedMissionsCountForObject[objectId];
        // The default object is never marked complete. With a required count of 3, another object
        // is marked on its third completion.
        if (objectId != _settings.DefaultObject() && count >= _settings.MapObjectMissionsCount())
            _data.CompletedMapObjects.Add(objectId);
    }
    // The config pointer above dies with this erase. The count drops with it, so the active range
    // still covers the same remaining missions.
    _data.Missions.erase(_data.Missions.begin() + static_cast<std::ptrdiff_t>(index));
    --_activeCount;
    Platform::Console::Log("Mission completed: " + std::to_string(_data.CompletedMissionsCount) + " in all.");
    // Listeners see the new counts and the mission gone, but its successor is not yet in the list.
    _missionCompleted.Raise();
    // Until mission rewards and the narrative's unlock steps exist, a completion unlocks the next
    // predefined mission and shows it at once.
    TryUnlockMission({});
    SyncUnlockedMissions();
}

void GlobalMissionsHandler::TryUnlockMission(const std::string& missionId) {
    if (!missionId.empty()) return;
    const auto& predefined = _settings.PredefinedMissions();
    // After 2 completions the index is 2, the third predefined mission. A negative saved count is
    // taken as 0 before the unsigned cast.
    const auto next = static_cast<std::size_t>(std::max(_data.CompletedMissionsCount, 0));
    if (next < predefined.size()) AddMission(predefined[next]);
}

void GlobalMissionsHandler::SyncUnlockedMissions() { _activeCount = _data.Missions.size(); }

}  // namespace Game
