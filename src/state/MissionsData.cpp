#include "state/MissionsData.h"

#include "platform/data/Members.h"

namespace Game {

void RenovationLevelSettings::Describe(Platform::Members<RenovationLevelSettings>& m) {
    m.Field("PredefinedScene", &RenovationLevelSettings::PredefinedScene)
        .Field("GenerationTemplate", &RenovationLevelSettings::GenerationTemplate)
        .Field("Tasks", &RenovationLevelSettings::Tasks);
}

void MissionGoal::Describe(Platform::Members<MissionGoal>& m) {
    m.Field("source", &MissionGoal::source).Field("value", &MissionGoal::value);
}

void MapObjectMissionConfig::Describe(Platform::Members<MapObjectMissionConfig>& m) {
    using D = MapObjectMissionConfig;
    m.Field("owner", &D::owner)
        .Field("mapObjectId", &D::mapObjectId)
        .Field("nameKey", &D::nameKey)
        .Field("descriptionKey", &D::descriptionKey)
        .Field("levelSettings", &D::levelSettings);
}

void Mission::Describe(Platform::Members<Mission>& m) {
    m.Field("MissionType", &Mission::MissionType)
        .Field("Goal", &Mission::Goal)
        .Field("Rewards", &Mission::Rewards)
        .Field("Config", &Mission::Config)
        .Field("IsNew", &Mission::IsNew);
}

void ObsoleteMissionSettings::Describe(Platform::Members<ObsoleteMissionSettings>& m) {
    using D = ObsoleteMissionSettings;
    m.Field("Id", &D::Id)
        .Field("MapObjectId", &D::MapObjectId)
        .Field("Owner", &D::Owner)
        .Field("NameKey", &D::NameKey)
        .Field("DescriptionKey", &D::DescriptionKey)
        .Field("Duration", &D::Duration)
        .Field("LevelsSettings", &D::LevelsSettings)
        .Field("Rewards", &D::Rewards);
}

void MissionData::Describe(Platform::Members<MissionData>& m) {
    m.Field("IsNew", &MissionData::IsNew).Field("IsActive", &MissionData::IsActive).Field("Settings", &MissionData::Settings);
}

void MissionsData::Describe(Platform::Members<MissionsData>& m) {
    using D = MissionsData;
    m.Field("ActiveLevelMission", &D::ActiveLevelMission)
        .Field("CompletedMissionsCount", &D::CompletedMissionsCount)
        .Field("MissionsNew", &D::Missions)
        .Field("CompletedMissions", &D::CompletedMissions)
        .Field("Missions", &D::MissionsOld)
        .Field("RandomSequenceMissionIndex", &D::RandomSequenceMissionIndex)
        .Field("ActiveMapObjects", &D::ActiveMapObjects)
        .Field("CompletedMapObjects", &D::CompletedMapObjects)
        .Field("CompletedMissionsCountForObject", &D::CompletedMissionsCountForObject);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenovationLevelSettings);
PLATFORM_RECORD_CODEC(Game::MissionGoal);
PLATFORM_RECORD_CODEC(Game::MapObjectMissionConfig);
PLATFORM_RECORD_CODEC(Game::Mission);
PLATFORM_RECORD_CODEC(Game::ObsoleteMissionSettings);
PLATFORM_RECORD_CODEC(Game::MissionData);
PLATFORM_RECORD_CODEC(Game::MissionsData);
