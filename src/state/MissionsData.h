#pragma once
// The missions sub-record of the player save and the mission records it holds. What the save's
// migrations use is declared; every other element of the documents is kept as it was read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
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

    static void Describe(Platform::Members<RenovationLevelSettings>& m);
};

struct MissionGoal {
    /// The level id whose completion counts.
    std::string source;
    /// Remaining amount; reached at 0 or below.
    std::int32_t value = 0;

    static void Describe(Platform::Members<MissionGoal>& m);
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

    static void Describe(Platform::Members<MapObjectMissionConfig>& m);
};

class Mission : public OpenRecord<Mission> {
public:
    Game::MissionType MissionType = Game::MissionType::None;
    MissionGoal Goal;
    std::vector<RewardSettings> Rewards;
    /// None for missions of type None.
    std::optional<MapObjectMissionConfig> Config;
    bool IsNew = true;

    static void Describe(Platform::Members<Mission>& m);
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

    static void Describe(Platform::Members<ObsoleteMissionSettings>& m);
};

/// One mission of the old format.
class MissionData : public OpenRecord<MissionData> {
public:
    bool IsNew = true;
    bool IsActive = true;
    ObsoleteMissionSettings Settings;

    static void Describe(Platform::Members<MissionData>& m);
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

    static void Describe(Platform::Members<MissionsData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionGoal);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectMissionConfig);
PLATFORM_EXTERN_RECORD_CODEC(Game::Mission);
PLATFORM_EXTERN_RECORD_CODEC(Game::ObsoleteMissionSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionData);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionsData);
