#pragma once
// The map missions handler: at most one current mission per map object, the predefined missions
// handed out in order and then random missions for the default map object, a map object
// completed after enough missions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "narrative/missions/MissionsHandler.h"
#include "platform/data/OrderedMap.h"

namespace Game {

class MapObjectsController;

/// Main thread. Missions returned point into the record: valid until they are completed.
class GlobalMissionsHandler final : public MissionsHandler {
public:
    /// The running build's map controller, or null; asked when a map object completes, since the
    /// map is built after the missions.
    using MapSource = std::function<MapObjectsController*()>;

    /// Activates the stored missions; a new game (no completed mission, none stored) gets the
    /// first predefined mission, active at once and not new (InvalidOperationException when there
    /// is none); then the unlocks the save migration withdrew are replayed.
    GlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings, MapSource map = {});

    MissionsHandlerType HandlerType() const override { return MissionsHandlerType::GlobalMissionsHandler; }

    /// With an empty id: the next predefined mission, or once they are used up a random mission
    /// for the default object unless it has a current mission; pending until SyncUnlockedMissions.
    /// Any other id does nothing.
    void TryUnlockMission(const std::string& missionId);
    /// Starts random missions for a map object once the predefined missions are done; nothing in
    /// the game calls it.
    void TryUnlockNextMapObjectMission(const std::string& mapObjectId);
    /// Activates the pending missions in unlock order (MissionAdded for each); missions unlocked
    /// meanwhile wait for the next sync.
    void SyncUnlockedMissions();
    /// The pending missions in unlock order.
    const std::vector<Mission*>& UnlockedMissions() const { return _unlockedMissions; }

    /// The object's current mission, or null.
    Mission* GetMapObjectActiveMission(const std::string& mapObjectId) const;
    Mission* GetDefaultMapObjectActiveMission() const;
    /// The current missions of all map objects.
    std::vector<Mission*> GetMapActiveMissions() const;
    /// The first active level mission, else the first active sorting-level mission, else null.
    Mission* GetMapFirstActiveMission() const;
    /// -1 (no limit) for the default object, else the settings' count.
    std::int32_t GetMapObjectMissionsCount(const std::string& mapObjectId) const;
    std::int32_t GetMapObjectCompletedMissionsCount(const std::string& mapObjectId) const;
    bool IsPredefinedMissionsCompleted() const;
    bool IsMapObjectCompleted(const std::string& mapObjectId) const { return _data.CompletedMapObjects.Contains(mapObjectId); }

    /// Types CompleteLevel and CompleteSortingLevel.
    static bool IsMapObjectMission(const Mission& mission);
    /// The config of a map-object mission, or null.
    static const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission);
    /// The config's map object, or null.
    static const std::string* GetMissionMapObjectId(const Mission& mission);
    /// Empty for a mission that is no map-object mission; the owner's avatar (CharactersLibrary)
    /// for a level mission with an owner; else the type's icon (MissionsViewLibrary). Empty while
    /// the library is missing; KeyNotFoundException for a character or type it lacks.
    static std::string GetMissionIcon(const Mission& mission);
    /// As GetMissionIcon, with the owner's name key and the type's short description.
    static std::string GetMissionShortDescription(const Mission& mission);

protected:
    Mission CreateMission(const MissionSettingsNew& missionSettings) override;
    void ExtendedAddActiveMission(Mission& mission) override;
    void ExtendedCompleteMission(Mission& mission) override;

private:
    void CompleteMapObjectMissionIfNeeded(Mission& mission);
    /// The object's next random mission at `missionIndex`, pending.
    void AddNextMapObjectMission(const std::string& mapObjectId, std::int32_t missionIndex);
    Mission& AddPendingMission(const MissionSettingsNew& missionSettings);

    Platform::OrderedMap<std::string, Mission*> _mapObjectMissions;
    MapSource _map;
};

}  // namespace Game
