/*
 * Builds random missions from the configured lists and looks up mission settings by map object or
 * scene. GetMissionSettings combines two independent positions: the sequence index selects a step,
 * from which a weighted choice and then one of its recipes are drawn, while the mission index
 * selects the room texts of the map object. The result is a copy, except for recipeSource, which
 * points back into the sequence. MissionsByMapObjectId keeps a cached index of list positions that
 * it checks on use and rebuilds when it no longer fits.
 */
#include "state/MissionsSettings.h"

#include "framework/Random.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"

namespace Game {

namespace {

// `count` must not be 0, as it is the divisor; GetMissionSettings checks both lists for emptiness
// first.
std::size_t Wrap(std::int32_t index, std::size_t count) {
    // The remainder of a negative index counts from the end, so every index names an element.
    const auto n = static_cast<std::int64_t>(count);
    // For 3 elements, index 7 gives 1, and index -1 gives a remainder of -1, then 2 after adding
    // 3, the last element. Widening to 64 bits keeps the addition from overflowing.
    return static_cast<std::size_t>(((std::int64_t{index} % n) + n) % n);
}

}  // namespace

void MissionSettingsNew::Describe(Platform::Members<MissionSettingsNew>& m) {
    using D = MissionSettingsNew;
    m.Field("missionType", &D::missionType).Field("goal", &D::goal).Field("rewards", &D::rewards);
}

void MapObjectMissionSettings::Describe(Platform::Members<MapObjectMissionSettings>& m) {
    m.Base<MissionSettingsNew>().Field("config", &MapObjectMissionSettings::config);
}

void MapObjectRoomMissionsSettings::Describe(Platform::Members<MapObjectRoomMissionsSettings>& m) {
    m.Field("NameKey", &MapObjectRoomMissionsSettings::NameKey).Field("DescriptionKey", &MapObjectRoomMissionsSettings::DescriptionKey);
}

void MapObjectMissionsSettings::Describe(Platform::Members<MapObjectMissionsSettings>& m) {
    using D = MapObjectMissionsSettings;
    m.Field("Id", &D::Id)
        .Field("RoomMissions", &D::RoomMissions)
        .Field("MapObjectId", &D::MapObjectId)
        .Field("Owner", &D::Owner)
        .Field("Duration", &D::Duration)
        .Field("Rewards", &D::Rewards);
}

void MissionLevelSettings::Describe(Platform::Members<MissionLevelSettings>& m) {
    m.Field("Weight", &MissionLevelSettings::Weight).Field("LevelsSettings", &MissionLevelSettings::LevelsSettings);
}

const MissionLevelSettings& MissionsSequenceElementSettings::GetRandomLevelsSettingWithWeight() const {
    // A single choice is certain whatever its weight, so no random number is used up on it.
    if (LevelsSettings.size() == 1) return LevelsSettings.front();
    float total = 0.0f;
    for (const auto& choice : LevelsSettings) total += choice.Weight;
    // An empty list passes 0 without drawing and leaves it to PickWithWeight to throw.
    return PickWithWeight(LevelsSettings.empty() ? 0.0f : Tovik::Random::Range(0.0f, total));
}

const MissionLevelSettings& MissionsSequenceElementSettings::PickWithWeight(float r) const {
    if (LevelsSettings.empty()) throw Platform::InvalidOperationException("A step of the missions sequence has no level choices.");
    float sum = 0.0f;
    // Walks the running sum until it reaches `r`. With weights 1 and 3, r = 0.5 picks the first
    // choice, and r = 2.5 passes over it (sum 1) and picks the second (sum 4). A value exactly on
    // a boundary, such as 1, goes to the earlier choice.
    for (const auto& choice : LevelsSettings) {
        sum += choice.Weight;
        if (sum >= r) return choice;
    }
    // Reached when `r` lies above the sum of all weights; the first choice stands in, so a
    // non-empty list always yields a result.
    return LevelsSettings.front();
}

void MissionsSequenceElementSettings::Describe(Platform::Members<MissionsSequenceElementSettings>& m) {
    m.Field("LevelsSettings", &MissionsSequenceElementSettings::LevelsSettings);
}

const MapObjectMissionsSettings* RandomMissionsSettings::MissionsByMapObjectId(const std::string& mapObjectId) const {
    auto find = [&]() -> const MapObjectMissionsSettings* {
        const auto found = _byMapObjectId.find(mapObjectId);
        if (found == _byMapObjectId.end()) return nullptr;
        // The index stores positions, not pointers, so a position may be out of range or name
        // another entry once the list has changed. Both are checked before the address is handed
        // out.
        return found->second < _mapObjectMissions.size() && _mapObjectMissions[found->second].MapObjectId == mapObjectId
                   ? &_mapObjectMissions[found->second]
                   : nullptr;
    };
    // An equal size alone does not prove the index current, so a miss also falls through to a
    // rebuild. An id that has no entry therefore costs a full rebuild on each call before null is
    // returned.
    if (_indexed && _indexedCount == _mapObjectMissions.size())
        if (const auto* entry = find()) return entry;
    // A list replaced since the build (or an id not indexed) is indexed again.
    std::unordered_map<std::string, std::size_t> index;
    // Two entries with the same id are an error here, whereas GetMissionSettings scans the list
    // itself and takes the first match.
    for (std::size_t i = 0; i < _mapObjectMissions.size(); ++i)
        if (!index.emplace(_mapObjectMissions[i].MapObjectId, i).second)
            throw Platform::DuplicateKeyException(_mapObjectMissions[i].MapObjectId);
    // The new index replaces the old one only when complete, so a duplicate key leaves the
    // previous index and its count as they were.
    _byMapObjectId = std::move(index);
    _indexedCount = _mapObjectMissions.size();
    _indexed = true;
    return find();
}

MapObjectMissionSettings RandomMissionsSettings::GetMissionSettings(const std::string& mapObjectId, std::int32_t missionIndex,
                                                                    std::int32_t sequenceIndex) const {
    const MapObjectMissionsSettings* entry = nullptr;
    for (const auto& candidate : _mapObjectMissions)
        if (candidate.MapObjectId == mapObjectId) {
            entry = &candidate;
            break;
        }
    if (!entry) throw Platform::InvalidOperationException("The random missions have no entry for the map object '" + mapObjectId + "'.");
    if (_missionsSequence.empty()) throw Platform::InvalidOperationException("The random missions have no level sequence.");
    if (entry->RoomMissions.empty())
        throw Platform::InvalidOperationException("The random missions of '" + mapObjectId + "' have no room missions.");
    // The step's choice is drawn before the recipe within it; swapping the two draws would change
    // the missions a given random sequence produces.
    const auto& choice = _missionsSequence[Wrap(sequenceIndex, _missionsSequence.size())].GetRandomLevelsSettingWithWeight();
    if (choice.LevelsSettings.empty())
        throw Platform::InvalidOperationException("A level choice of the missions sequence has no level recipes.");
    const auto& room = entry->RoomMissions[Wrap(missionIndex, entry->RoomMissions.size())];
    // Held by reference, because recipeSource below needs the address of the recipe in the
    // settings, not of a local copy.
    const auto& recipe =
        choice.LevelsSettings[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(choice.LevelsSettings.size())))];

    MapObjectMissionSettings settings;
    settings.missionType = MissionType::CompleteLevel;
    // The source is left empty even if the recipe names a scene. The amount 1 means that a single
    // completion reaches the goal.
    settings.goal = {std::string(), 1};
    settings.rewards = entry->Rewards;
    settings.config.mapObjectId = entry->MapObjectId;
    settings.config.owner = entry->Owner;
    settings.config.nameKey = room.NameKey;
    settings.config.descriptionKey = room.DescriptionKey;
    settings.config.levelSettings = recipe;
    // Points into _missionsSequence, so it is valid only while these settings live and that list
    // is not replaced or resized.
    settings.recipeSource = &recipe;
    return settings;
}

RandomMissionsSettings RandomMissionsSettings::Create(std::int32_t activeMissionsLimit,
                                                      std::vector<MapObjectMissionsSettings> mapObjectMissions,
                                                      std::vector<MissionsSequenceElementSettings> missionsSequence) {
    RandomMissionsSettings settings;
    settings._activeMissionsLimit = activeMissionsLimit;
    settings._mapObjectMissions = std::move(mapObjectMissions);
    settings._missionsSequence = std::move(missionsSequence);
    return settings;
}

void RandomMissionsSettings::Describe(Platform::Members<RandomMissionsSettings>& m) {
    using D = RandomMissionsSettings;
    // The id index and its bookkeeping are not described: they are derived from _mapObjectMissions
    // and rebuilt on demand.
    m.Field("_activeMissionsLimit", &D::_activeMissionsLimit)
        .Field("_mapObjectMissions", &D::_mapObjectMissions)
        .Field("_missionsSequence", &D::_missionsSequence);
}

void MissionsSettings::Describe(Platform::Members<MissionsSettings>& m) {
    using D = MissionsSettings;
    m.Field("_defaultObject", &D::_defaultObject)
        .Field("_mapObjectMissionsCount", &D::_mapObjectMissionsCount)
        .Field("_predefinedMissions", &D::_predefinedMissions)
        .Field("_randomMissions", &D::_randomMissions);
}

std::int32_t MissionsSettings::GetMissionIndexBySceneName(const std::string& sceneName) const {
    // Compares SceneId, so a mission is also found by a scene drawn for its recipe, not just by a
    // predefined one. The first match wins, and an empty name matches the first mission whose
    // scene is still undecided.
    for (std::size_t i = 0; i < _predefinedMissions.size(); ++i)
        if (_predefinedMissions[i].config.levelSettings.SceneId() == sceneName) return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MissionSettingsNew);
PLATFORM_RECORD_CODEC(Game::MapObjectMissionSettings);
PLATFORM_RECORD_CODEC(Game::MapObjectRoomMissionsSettings);
PLATFORM_RECORD_CODEC(Game::MapObjectMissionsSettings);
PLATFORM_RECORD_CODEC(Game::MissionLevelSettings);
PLATFORM_RECORD_CODEC(Game::MissionsSequenceElementSettings);
PLATFORM_RECORD_CODEC(Game::RandomMissionsSettings);
PLATFORM_RECORD_CODEC(Game::MissionsSettings);
