/*
 * Converts saved missions between format versions and counts the missions withdrawn on the way.
 * The first step moves old records into the current list and the second trims that list, so they
 * have to run in version order. The count lives in a process-wide static until
 * ReplaceMissionsIfNeeded or a state reset clears it.
 */
#include "state/MissionsHelper.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

constexpr const char* WithdrawnObject = "w0_house_5";
constexpr const char* OfficeObject = "map_office";

Mission FromOldFormat(const MissionData& old) {
    MapObjectMissionConfig config;
    config.owner = old.Settings.Owner;
    config.mapObjectId = old.Settings.MapObjectId;
    config.nameKey = old.Settings.NameKey;
    config.descriptionKey = old.Settings.DescriptionKey;
    // An old mission could list several levels; only the first is carried over.
    if (!old.Settings.LevelsSettings.empty()) config.levelSettings = old.Settings.LevelsSettings.front();
    // Must come before the goal is built, because the goal's source is the scene settled here. No
    // source recipe is passed, so a drawn scene is remembered nowhere else.
    config.ConfigureLevelSettings();
    Mission mission;
    mission.MissionType = MissionType::CompleteLevel;
    mission.Goal = {config.levelSettings.PredefinedScene, 1};
    mission.Rewards = old.Settings.Rewards;
    mission.Config = std::move(config);
    mission.IsNew = old.IsNew;
    return mission;
}

const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::State,
                                                 [] { MissionsHelper::ClearReplacedMissionsCount(); });

}  // namespace

void MissionsHelper::MigrateFromDataV1(MissionsData& missionsData) {
    if (missionsData.MissionsOld.empty()) return;
    for (const auto& old : missionsData.MissionsOld) missionsData.Missions.push_back(FromOldFormat(old));
    // Emptying the old list makes a second run return at the top instead of adding the missions
    // twice.
    missionsData.MissionsOld.clear();
    auto& missions = missionsData.Missions;
    auto withdrawn = std::find_if(missions.begin(), missions.end(),
                                  [](const Mission& m) { return m.Config && m.Config->mapObjectId == WithdrawnObject; });
    if (withdrawn == missions.end()) return;
    missions.erase(withdrawn);
    missionsData.ActiveMapObjects.Remove(WithdrawnObject);
    _replacedMissionsCount = 1;
}

void MissionsHelper::MigrateFromDataV2(MissionsData& missionsData) {
    auto& missions = missionsData.Missions;
    while (missions.size() > 1) missions.pop_back();
    if (!missions.empty()) {
        auto& first = missions.front();
        // A mission stored without a configuration gets a default one, so that it has a place for
        // the office id.
        if (!first.Config) first.Config.emplace();
        first.Config->mapObjectId = OfficeObject;
    }
    if (!missionsData.ActiveMapObjects.empty()) {
        missionsData.ActiveMapObjects.clear();
        missionsData.ActiveMapObjects.Add(OfficeObject);
    }
}

}  // namespace Game
