#include "state/MissionsSettings.h"

namespace Game {

void MapObjectMissionSettings::Describe(Platform::Members<MapObjectMissionSettings>& m) {
    using D = MapObjectMissionSettings;
    m.Field("missionType", &D::missionType).Field("goal", &D::goal).Field("rewards", &D::rewards).Field("config", &D::config);
}

void MissionsSettings::Describe(Platform::Members<MissionsSettings>& m) {
    using D = MissionsSettings;
    m.Field("_defaultObject", &D::_defaultObject)
        .Field("_mapObjectMissionsCount", &D::_mapObjectMissionsCount)
        .Field("_predefinedMissions", &D::_predefinedMissions);
}

std::int32_t MissionsSettings::GetMissionIndexBySceneName(const std::string& sceneName) const {
    for (std::size_t i = 0; i < _predefinedMissions.size(); ++i)
        if (_predefinedMissions[i].config.levelSettings.PredefinedScene == sceneName) return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MapObjectMissionSettings);
PLATFORM_RECORD_CODEC(Game::MissionsSettings);
