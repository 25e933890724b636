#pragma once
// The missions sub-record of the player save and the mission records it holds: the level recipe
// of a mission, its goal and map-object configuration, the mission itself, the old format kept
// for the migration, and the record with its counts. What the record does not declare is kept as
// it was read.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/CharacterType.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"
#include "state/ProjectType.h"
#include "state/RenovationTaskType.h"
#include "state/RewardSettings.h"

namespace Game {

/// Any other value is refused by the missions handler (ArgumentOutOfRangeException).
enum class MissionType : std::int32_t { None = 0, CompleteLevel = 1, CompleteSortingLevel = 2 };

/// The level recipe of a mission.
class RenovationLevelSettings : public OpenRecord<RenovationLevelSettings> {
public:
    /// Empty: a scene is drawn from the template when a mission is made from the recipe.
    std::string PredefinedScene;
    ProjectType GenerationTemplate = ProjectType::None;
    RenovationTaskType Tasks = RenovationTaskType::None;

    /// `task` and Tasks share a bit.
    bool HasTask(RenovationTaskType task) const;
    /// Tasks hold a paint, wallpaper, floor or furniture task.
    bool HasBudgetTask() const;
    /// The single task kinds of Tasks in ascending value order (never a composite preset).
    std::vector<RenovationTaskType> GetLevelTaskList() const;

    /// The scene of the recipe: PredefinedScene, else the one drawn for it while the settings it
    /// belongs to are loaded (empty when none was drawn).
    const std::string& SceneId() const { return PredefinedScene.empty() ? _drawnScene : PredefinedScene; }
    /// Remembers the scene drawn for a recipe of the settings, which every later mission made
    /// from it gets; never stored. Main thread.
    void RememberDrawnScene(std::string scene) const { _drawnScene = std::move(scene); }

    static void Describe(Platform::Members<RenovationLevelSettings>& m);

private:
    mutable std::string _drawnScene;
};

struct MissionGoal {
    /// The level id whose completion counts.
    std::string source;
    /// Remaining amount; reached at 0 or below.
    std::int32_t value = 0;

    static void Describe(Platform::Members<MissionGoal>& m);
};

/// The configuration of a map-object mission, the only kind. Stored with the type tag "$type"
/// naming it, as the element may hold any configuration kind.
class MapObjectMissionConfig : public OpenRecord<MapObjectMissionConfig> {
public:
    static constexpr const char* TypeTag = "MapObjectMissionConfig";

    /// The story character who gives the mission; None for none.
    CharacterType owner = CharacterType::None;
    std::string mapObjectId;
    std::string nameKey;
    std::string descriptionKey;
    RenovationLevelSettings levelSettings;

    /// When the recipe has no scene: the one already drawn for `source` (the settings' recipe this
    /// one was copied from), else a random scene of its project, which `source` then remembers.
    /// The scene stays empty when the project has none.
    void ConfigureLevelSettings(const RenovationLevelSettings* source = nullptr);

    static void Describe(Platform::Members<MapObjectMissionConfig>& m);
};

class Mission : public OpenRecord<Mission> {
public:
    Game::MissionType MissionType = Game::MissionType::None;
    MissionGoal Goal;
    std::vector<RewardSettings> Rewards;
    /// None for missions of type None.
    std::optional<MapObjectMissionConfig> Config;
    /// Cleared when the player views the mission.
    bool IsNew = true;

    /// Takes `value` off the goal; true when it is reached.
    bool TryCompleteGoal(std::int32_t value);

    static void Describe(Platform::Members<Mission>& m);
};

/// Mission settings of the old format, kept for the migration.
class ObsoleteMissionSettings : public OpenRecord<ObsoleteMissionSettings> {
public:
    std::string Id;
    std::string MapObjectId;
    CharacterType Owner = CharacterType::None;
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
    /// Missions completed since the game began, over all map objects.
    std::int32_t CompletedMissionsCount = 0;
    /// Created and not yet completed, in creation order (element "MissionsNew"). A list, so that
    /// the missions handler's references to its missions survive the others' removal.
    std::list<Mission> Missions;
    /// Obsolete; kept in the format.
    OrderedSet<std::string> CompletedMissions;
    /// The old format's list (element "Missions"), emptied by the migration.
    std::vector<MissionData> MissionsOld;
    /// Position in the weighted level sequence of the next random mission.
    std::int32_t RandomSequenceMissionIndex = 0;
    /// Map objects whose random missions have begun.
    OrderedSet<std::string> ActiveMapObjects;
    /// Map objects that have all the missions they need.
    OrderedSet<std::string> CompletedMapObjects;
    Platform::OrderedMap<std::string, std::int32_t> CompletedMissionsCountForObject;

    /// The object's completed missions; 0 when it has none.
    std::int32_t GetCompletedMissionsCount(const std::string& objectId) const;
    /// One more completed mission of the object.
    void MissionCompletedForObject(const std::string& objectId);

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
