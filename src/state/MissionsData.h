#pragma once
// The missions sub-record of the player save and the mission records it holds. What the save's
// migrations use is declared; every other element of the documents is kept as it was read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"
#include "state/ProjectType.h"
#include "state/RewardSettings.h"

namespace Game {

enum class MissionType : std::int32_t { None = 0, CompleteLevel = 1, CompleteSortingLevel = 2 };

/// The level recipe of a mission.
class RenovationLevelSettings : public OpenRecord<RenovationLevelSettings> {
public:
    /// Empty: a scene is drawn from the template.
    std::string PredefinedScene;
    ProjectType GenerationTemplate = ProjectType::None;
    /// Renovation task flags.
    std::int32_t Tasks = 0;

    static void Describe(Platform::Members<RenovationLevelSettings>& m) {
        m.Field("PredefinedScene", &RenovationLevelSettings::PredefinedScene)
            .Field("GenerationTemplate", &RenovationLevelSettings::GenerationTemplate)
            .Field("Tasks", &RenovationLevelSettings::Tasks);
    }
};

struct MissionGoal {
    /// The level id whose completion counts.
    std::string source;
    /// Remaining amount; reached at 0 or below.
    std::int32_t value = 0;

    static void Describe(Platform::Members<MissionGoal>& m) {
        m.Field("source", &MissionGoal::source).Field("value", &MissionGoal::value);
    }
};

/// The configuration of a map-object mission.
class MapObjectMissionConfig : public OpenRecord<MapObjectMissionConfig> {
public:
    /// The story character who gives the mission; 0 for none.
    std::int32_t owner = 0;
    std::string mapObjectId;
    std::string nameKey;
    std::string descriptionKey;
    RenovationLevelSettings levelSettings;

    /// Draws the recipe's scene from its project when it has none.
    void ConfigureLevelSettings();

    static void Describe(Platform::Members<MapObjectMissionConfig>& m) {
        using D = MapObjectMissionConfig;
        m.Field("owner", &D::owner)
            .Field("mapObjectId", &D::mapObjectId)
            .Field("nameKey", &D::nameKey)
            .Field("descriptionKey", &D::descriptionKey)
            .Field("levelSettings", &D::levelSettings);
    }
};

class Mission : public OpenRecord<Mission> {
public:
    Game::MissionType MissionType = Game::MissionType::None;
    MissionGoal Goal;
    std::vector<RewardSettings> Rewards;
    /// None for missions of type None.
    std::optional<MapObjectMissionConfig> Config;
    bool IsNew = true;

    static void Describe(Platform::Members<Mission>& m) {
        m.Field("MissionType", &Mission::MissionType)
            .Field("Goal", &Mission::Goal)
            .Field("Rewards", &Mission::Rewards)
            .Field("Config", &Mission::Config)
            .Field("IsNew", &Mission::IsNew);
    }
};

/// Mission settings of the old format, kept for the migration.
class ObsoleteMissionSettings : public OpenRecord<ObsoleteMissionSettings> {
public:
    std::string Id;
    std::string MapObjectId;
    std::int32_t Owner = 0;
    std::string NameKey;
    std::string DescriptionKey;
    float Duration = -1.0f;
    std::vector<RenovationLevelSettings> LevelsSettings;
    std::vector<RewardSettings> Rewards;

    static void Describe(Platform::Members<ObsoleteMissionSettings>& m) {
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
};

/// One mission of the old format.
class MissionData : public OpenRecord<MissionData> {
public:
    bool IsNew = true;
    bool IsActive = true;
    ObsoleteMissionSettings Settings;

    static void Describe(Platform::Members<MissionData>& m) {
        m.Field("IsNew", &MissionData::IsNew).Field("IsActive", &MissionData::IsActive).Field("Settings", &MissionData::Settings);
    }
};

/// Element "MissionsData" of the save.
class MissionsData : public OpenRecord<MissionsData> {
public:
    /// Kept in the format; the missions neither read nor write it.
    std::optional<std::string> ActiveLevelMission;
    std::int32_t CompletedMissionsCount = 0;
    /// Created and not yet completed, in creation order (element "MissionsNew").
    std::vector<Mission> Missions;
    /// Obsolete; kept in the format.
    OrderedSet<std::string> CompletedMissions;
    /// The old format's list (element "Missions"), emptied by the migration.
    std::vector<MissionData> MissionsOld;
    std::int32_t RandomSequenceMissionIndex = 0;
    OrderedSet<std::string> ActiveMapObjects;
    OrderedSet<std::string> CompletedMapObjects;
    Platform::OrderedMap<std::string, std::int32_t> CompletedMissionsCountForObject;

    static void Describe(Platform::Members<MissionsData>& m) {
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
};

}  // namespace Game
