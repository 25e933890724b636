#pragma once
// The map missions handler over the save's missions record: at most one current mission per map
// object, the predefined missions handed out in order, goals advanced by finished levels.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "state/MissionsData.h"
#include "state/MissionsSettings.h"

namespace Game {

/// Every stored mission is active except those unlocked and not yet synchronised, which are the
/// stored list's tail. Returned missions point into the record: valid until the next change.
/// Main thread.
class GlobalMissionsHandler {
public:
    /// Activates the stored missions; a new game gets the first predefined mission, active at
    /// once and not new.
    GlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings);

    std::int32_t CompletedMissionsCount() const { return _data.CompletedMissionsCount; }
    /// The first active mission of the map object, or null.
    const Mission* GetMapObjectActiveMission(const std::string& mapObjectId) const;
    const Mission* GetDefaultMapObjectActiveMission() const;
    /// The map object has all the missions it needs (the saved "CompletedMapObjects").
    bool IsMapObjectCompleted(const std::string& mapObjectId) const { return _data.CompletedMapObjects.Contains(mapObjectId); }
    /// The config of a map-object mission (types CompleteLevel and CompleteSortingLevel), or null.
    static const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission);

    /// Takes `value` off the goal of each active mission of the type whose goal source is
    /// `source` (every one for an empty source) and completes those that reach 0.
    void CompleteMissionGoal(MissionType missionType, const std::string& source, std::int32_t value);
    /// With an empty id: the next predefined mission, pending until SyncUnlockedMissions. An id,
    /// or no predefined mission left: nothing.
    void TryUnlockMission(const std::string& missionId);
    void SyncUnlockedMissions();

    /// Raised once a mission is completed and removed.
    Platform::Event<>& MissionCompleted() { return _missionCompleted; }

private:
    void AddMission(const MapObjectMissionSettings& settings);
    void CompleteMission(std::size_t index);

    MissionsData& _data;
    const MissionsSettings& _settings;
    /// The stored missions [0, _activeCount) are active.
    std::size_t _activeCount = 0;
    Platform::Event<> _missionCompleted;
};

}  // namespace Game
