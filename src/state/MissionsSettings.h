#pragma once
// The settings hub's block "_missionsSettings": the default map object and the ordered first
// missions. Elements it does not declare (the random missions) are kept as they were read, and
// remote configuration joins into it (see OpenRecord).
#include <cstdint>
#include <string>
#include <vector>

#include "state/MissionsData.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

/// The template of a map-object mission.
struct MapObjectMissionSettings {
    Game::MissionType missionType = Game::MissionType::None;
    MissionGoal goal;
    std::vector<RewardSettings> rewards;
    MapObjectMissionConfig config;

    static void Describe(Platform::Members<MapObjectMissionSettings>& m);
};

class MissionsSettings : public OpenRecord<MissionsSettings> {
public:
    /// The map object whose missions never run out.
    const std::string& DefaultObject() const { return _defaultObject; }
    std::int32_t MapObjectMissionsCount() const { return _mapObjectMissionsCount; }
    /// Entry i is unlocked when the completed-missions count equals i.
    const std::vector<MapObjectMissionSettings>& PredefinedMissions() const { return _predefinedMissions; }
    /// The index of the first predefined mission whose level scene is `sceneName`, or -1.
    std::int32_t GetMissionIndexBySceneName(const std::string& sceneName) const;

    static void Describe(Platform::Members<MissionsSettings>& m);

    std::string _defaultObject;
    std::int32_t _mapObjectMissionsCount = 0;
    std::vector<MapObjectMissionSettings> _predefinedMissions;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectMissionSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionsSettings);
