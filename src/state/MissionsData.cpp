/*
 * Answers task queries on a level recipe, settles a mission's scene, counts goals down, keeps the
 * completion counts per map object and names the stored elements of these records. A mission's
 * configuration owns its own copy of a recipe. ConfigureLevelSettings fills the scene of that copy
 * and hands a newly drawn one back to the recipe it came from, so that missions made later from
 * the same recipe get the same scene.
 */
#include "state/MissionsData.h"

#include <algorithm>
#include <limits>

#include "platform/data/Members.h"
#include "state/RenovationProjects.h"

namespace Game {

namespace {

using T = RenovationTaskType;

/// The single task kinds, in ascending value order.
constexpr T SingleTasks[] = {T::Trash,         T::Stains,    T::Wall_Paint,  T::Wall_Wallpaper, T::Floor,
                             T::Sell_Furniture, T::Furniture, T::HiddenStuff, T::Unpacking};

// Used as a mask: one of these bits in Tasks is enough for HasBudgetTask.
constexpr T BudgetTasks = T::Wall_Paint | T::Wall_Wallpaper | T::Floor | T::Furniture;

}  // namespace

// A composite `task` matches on a single shared bit; it does not require all of its bits to be
// set.
bool RenovationLevelSettings::HasTask(RenovationTaskType task) const { return (Tasks & task) != T::None; }

bool RenovationLevelSettings::HasBudgetTask() const { return HasTask(BudgetTasks); }

std::vector<RenovationTaskType> RenovationLevelSettings::GetLevelTaskList() const {
    std::vector<RenovationTaskType> tasks;
    // The order of the result comes from the SingleTasks table, so a new kind has to be added
    // there, in its place, to be listed at all.
    for (const auto task : SingleTasks)
        if (HasTask(task)) tasks.push_back(task);
    return tasks;
}

void RenovationLevelSettings::Describe(Platform::Members<RenovationLevelSettings>& m) {
    m.Field("PredefinedScene", &RenovationLevelSettings::PredefinedScene)
        .Field("GenerationTemplate", &RenovationLevelSettings::GenerationTemplate)
        .Field("Tasks", &RenovationLevelSettings::Tasks);
}

void MissionGoal::Describe(Platform::Members<MissionGoal>& m) {
    m.Field("source", &MissionGoal::source).Field("value", &MissionGoal::value);
}

void MapObjectMissionConfig::ConfigureLevelSettings(const RenovationLevelSettings* source) {
    // A scene that is already set is final, which makes a repeated call harmless.
    if (!levelSettings.PredefinedScene.empty()) return;
    if (source && !source->SceneId().empty()) {
        levelSettings.PredefinedScene = source->SceneId();
        return;
    }
    // Without a RenovationProjects instance nothing is drawn. The scene then stays empty and is
    // not remembered, so a later call can still draw one.
    if (const auto* projects = RenovationProjects::Instance())
        levelSettings.PredefinedScene = projects->GetRandomSceneForProject(levelSettings.GenerationTemplate);
    if (source && !levelSettings.PredefinedScene.empty()) source->RememberDrawnScene(levelSettings.PredefinedScene);
}

void MapObjectMissionConfig::Describe(Platform::Members<MapObjectMissionConfig>& m) {
    using D = MapObjectMissionConfig;
    // The tag is written first, as the readers of the kind expect it; any stored tag reads as this kind.
    m.Property<std::string>(
         "$type", [](const D&) { return std::string(TypeTag); }, [](D&, std::string) {})
        .Field("owner", &D::owner)
        .Field("mapObjectId", &D::mapObjectId)
        .Field("nameKey", &D::nameKey)
        .Field("descriptionKey", &D::descriptionKey)
        .Field("levelSettings", &D::levelSettings);
}

bool Mission::TryCompleteGoal(std::int32_t value) {
    // The subtraction runs in 64 bits and saturates, since a negative `value` raises the goal:
    // 2147483647 - (-1) would overflow int32 and stays at 2147483647 instead. In the usual case a
    // goal of 1 less 1 leaves 0, which counts as reached.
    const auto left = std::clamp<std::int64_t>(std::int64_t{Goal.value} - value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    Goal.value = static_cast<std::int32_t>(left);
    return Goal.value <= 0;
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

std::int32_t MissionsData::GetCompletedMissionsCount(const std::string& objectId) const {
    // A read-only lookup, so asking about an unknown object does not add an entry to the saved
    // map.
    const auto* count = CompletedMissionsCountForObject.TryGetValue(objectId);
    return count ? *count : 0;
}

void MissionsData::MissionCompletedForObject(const std::string& objectId) {
    auto& count = CompletedMissionsCountForObject[objectId];
    // The count stops at the int32 maximum, as incrementing past it would be signed overflow. The
    // overall CompletedMissionsCount is separate and is not touched here.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

void MissionsData::Describe(Platform::Members<MissionsData>& m) {
    using D = MissionsData;
    // The element names cross over: "MissionsNew" holds the current Missions, while "Missions"
    // holds the old format's list. Swapping them would read each list as the other's record type.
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
