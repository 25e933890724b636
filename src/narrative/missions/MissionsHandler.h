#pragma once
// The base of the missions handlers: the missions of the save's record that are active (by type,
// in activation order), those unlocked but not shown yet, goal progress, completion and rewards.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "state/MissionsData.h"
#include "state/MissionsSettings.h"

namespace Game {

enum class MissionsHandlerType : std::int32_t { None = 0, GlobalMissionsHandler = 1 };

/// Missions are those of the record (`data.Missions`): the handler's lists point into it, and a
/// completed mission leaves it. The record and the settings outlive the handler. Main thread;
/// events are raised synchronously inside the operation that causes them.
class MissionsHandler {
public:
    using MissionEvent = Platform::Event<MissionsHandler&, const Mission&>;

    virtual ~MissionsHandler() = default;
    MissionsHandler(const MissionsHandler&) = delete;
    MissionsHandler& operator=(const MissionsHandler&) = delete;

    virtual MissionsHandlerType HandlerType() const = 0;

    /// (handler, mission) when a mission becomes active.
    MissionEvent& MissionAdded() { return _missionAdded; }
    /// (handler, mission) when a mission is completed, after it left the record and before its
    /// rewards are granted.
    MissionEvent& MissionCompleted() { return _missionCompleted; }
    /// (handler, mission) when a mission stops being new.
    MissionEvent& MissionStateChanged() { return _missionStateChanged; }

    std::int32_t CompletedMissionsCount() const { return _data.CompletedMissionsCount; }
    std::int32_t GetCompletedMissionsCount() const { return _data.CompletedMissionsCount; }
    /// The active missions of the type in activation order; null when none was ever active.
    const std::vector<Mission*>* GetActiveMissions(MissionType missionType) const;
    /// Active missions of every type whose IsNew is set.
    std::int32_t GetNewMissionsCount() const;

    /// Makes the mission from the template and appends it to the record.
    Mission& AddMission(const MissionSettingsNew& missionSettings);
    /// Appends the mission (of the record) to its type's active list, then MissionAdded.
    void AddActiveMission(Mission& mission);
    /// Takes `value` off the goal of every active mission of the type whose goal source is
    /// `source` (all of them for an empty source), in list order, completing each that reaches
    /// its goal before the next is looked at. Errors propagate.
    void CompleteMissionGoal(MissionType missionType, const std::string& source, std::int32_t value);
    /// The count rises, the kind's own completion runs, the mission leaves the record and its
    /// active list, MissionCompleted is raised and its rewards are granted. Null does nothing.
    void CompleteMission(Mission* mission);
    /// Grants the rewards with no placement and no sync.
    void GiveMissionRewards(const Mission& mission);
    /// A new mission of the record stops being new (MissionStateChanged); anything else is left.
    void ViewMission(const Mission& mission);

    MissionsData& Data() const { return _data; }
    const MissionsSettings& Settings() const { return _settings; }

protected:
    MissionsHandler(MissionsData& data, const MissionsSettings& settings);

    /// Activates every stored mission in stored order; a derived constructor calls it once its
    /// own state exists. A stored mission of an unknown type is logged and stays inactive.
    virtual void LoadMissions();
    /// A mission of the template's type, goal and rewards, without a config.
    virtual Mission CreateMission(const MissionSettingsNew& missionSettings);
    virtual void ExtendedAddActiveMission(Mission& /*mission*/) {}
    virtual void ExtendedCompleteMission(Mission& /*mission*/) {}

    MissionsData& _data;
    const MissionsSettings& _settings;
    std::map<MissionType, std::vector<Mission*>> _activeMissions;
    /// Unlocked and stored, waiting for the next sync; not saved.
    std::vector<Mission*> _unlockedMissions;

private:
    MissionEvent _missionAdded;
    MissionEvent _missionCompleted;
    MissionEvent _missionStateChanged;
};

/// Types 0 to 2; ArgumentOutOfRangeException ("missionType") for any other.
void ValidateMissionType(MissionType missionType);

}  // namespace Game
