/*
 * Keeps the missions record and the lists of active missions in step. Missions are stored by value
 * in the record, while the active and pending lists hold their addresses, so a mission has to
 * leave every list before it is erased. Progress enters through CompleteMissionGoal, which passes
 * finished missions to CompleteMission; that updates the counts, removes the mission, raises the
 * event and gives the rewards. Derived handlers join in through CreateMission and the two Extended
 * methods.
 */
#include "narrative/missions/MissionsHandler.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "economy/RewardsHelper.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Game {

void ValidateMissionType(MissionType missionType) {
    if (missionType != MissionType::None && missionType != MissionType::CompleteLevel &&
        missionType != MissionType::CompleteSortingLevel)
        throw Platform::ArgumentOutOfRangeException("missionType", "The mission type " +
                                                                       std::to_string(static_cast<int>(missionType)) +
                                                                       " is not known.");
}

MissionsHandler::MissionsHandler(MissionsData& data, const MissionsSettings& settings) : _data(data), _settings(settings) {}

// Null means no mission of the type was ever activated; after completions the list may also be
// there but empty.
const std::vector<Mission*>* MissionsHandler::GetActiveMissions(MissionType missionType) const {
    const auto found = _activeMissions.find(missionType);
    return found == _activeMissions.end() ? nullptr : &found->second;
}

std::int32_t MissionsHandler::GetNewMissionsCount() const {
    std::int32_t count = 0;
    for (const auto& [type, missions] : _activeMissions)
        for (const auto* mission : missions)
            if (mission->IsNew) ++count;
    return count;
}

Mission& MissionsHandler::AddMission(const MissionSettingsNew& missionSettings) {
    // Callers keep the address of the new element, so the record's container must not move its
    // elements when others are added or removed.
    return _data.Missions.emplace_back(CreateMission(missionSettings));
}

void MissionsHandler::AddActiveMission(Mission& mission) {
    _activeMissions[mission.MissionType].push_back(&mission);
    ExtendedAddActiveMission(mission);
    _missionAdded.Raise(*this, mission);
}

void MissionsHandler::CompleteMissionGoal(MissionType missionType, const std::string& source, std::int32_t value) {
    const auto found = _activeMissions.find(missionType);
    if (found == _activeMissions.end()) return;
    // A snapshot: completions change the list while it is walked.
    std::vector<Mission*> selected;
    // An empty `source` selects every active mission of the type; otherwise the goal's source must
    // match exactly.
    for (auto* mission : found->second)
        if (source.empty() || mission->Goal.source == source) selected.push_back(mission);
    for (auto* mission : selected) {
        // One completed by an earlier one's rewards has left the record (and its memory).
        const auto& active = found->second;
        // Only addresses are compared, so a mission that is already gone is not dereferenced.
        if (std::find(active.begin(), active.end(), mission) == active.end()) continue;
        if (mission->TryCompleteGoal(value)) CompleteMission(mission);
    }
}

void MissionsHandler::CompleteMission(Mission* mission) {
    if (!mission) return;
    if (_data.CompletedMissionsCount < std::numeric_limits<std::int32_t>::max()) ++_data.CompletedMissionsCount;
    // Must precede the removal below, because the derived handler still reads the mission's
    // config.
    ExtendedCompleteMission(*mission);
    for (auto& [type, missions] : _activeMissions) std::erase(missions, mission);
    // A pending mission can be completed too; if its address stayed here, the next sync would
    // activate a mission that no longer exists.
    std::erase(_unlockedMissions, mission);
    // The mission lives on here for the event and the rewards, which may add missions.
    Mission completed;
    const auto stored = std::find_if(_data.Missions.begin(), _data.Missions.end(), [&](const Mission& m) { return &m == mission; });
    if (stored != _data.Missions.end()) {
        // Moved out before the erase, after which `mission` points to nothing valid and only
        // `completed` may be used.
        completed = std::move(*stored);
        _data.Missions.erase(stored);
    } else {
        completed = *mission;
    }
    _missionCompleted.Raise(*this, completed);
    GiveMissionRewards(completed);
}

void MissionsHandler::GiveMissionRewards(const Mission& mission) { RewardsHelper::GiveRewards(mission.Rewards, false, std::string()); }

void MissionsHandler::ViewMission(const Mission& mission) {
    for (auto& stored : _data.Missions) {
        // Matches by address, so passing a copy of a stored mission changes nothing. The event is
        // raised only when the flag really changes.
        if (&stored != &mission) continue;
        if (!stored.IsNew) return;
        stored.IsNew = false;
        _missionStateChanged.Raise(*this, stored);
        return;
    }
}

void MissionsHandler::LoadMissions() {
    for (auto& mission : _data.Missions) {
        try {
            ValidateMissionType(mission.MissionType);
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            // A damaged save must not stop the game layer: the mission stays stored, inactive.
            Platform::Console::LogError(std::string("A stored mission is skipped: ") + error.what());
            continue;
        }
        AddActiveMission(mission);
    }
}

// Copies only what all missions share; the map handler's override calls this first and then adds
// the config.
Mission MissionsHandler::CreateMission(const MissionSettingsNew& missionSettings) {
    Mission mission;
    mission.MissionType = missionSettings.missionType;
    mission.Goal = missionSettings.goal;
    mission.Rewards = missionSettings.rewards;
    return mission;
}

}  // namespace Game
