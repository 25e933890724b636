/*
 * Runs the map's missions on top of the base handler's record and active lists. A mission is
 * created in the record, waits in the pending list until SyncUnlockedMissions, and then becomes
 * active by type and, where it has a configuration, current for its map object. Completing it
 * updates the object's count, may close the object, and frees its slot for the next mission. The
 * completed counts in the record decide which mission comes next: predefined ones by total count,
 * then random ones by the object's own count.
 */
#include "narrative/missions/GlobalMissionsHandler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "economy/CharactersLibrary.h"
#include "economy/MissionsViewLibrary.h"
#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/MissionsHelper.h"

namespace Game {

namespace {

/// "<scene> of <map object>" for the log.
std::string Name(const Mission& mission) {
    // The config is null for a type without a map object and for a map-object mission stored
    // without one; both are logged by type number.
    const auto* config = GlobalMissionsHandler::GetMapObjectMissionConfig(mission);
    if (!config) return "a mission of type " + std::to_string(static_cast<int>(mission.MissionType));
    return (mission.Goal.source.empty() ? std::string("any level") : mission.Goal.source) + " of " + config->mapObjectId;
}

// Dereferences the config unchecked, so a caller must have passed HasOwner first, as MissionLook
// does. The throw keeps the result non-null.
const CharacterDescriptor* Owner(const Mission& mission, const CharactersLibrary& characters) {
    const auto* config = GlobalMissionsHandler::GetMapObjectMissionConfig(mission);
    const auto* descriptor = characters.FindDescriptor(config->owner);
    if (!descriptor)
        throw Platform::KeyNotFoundException::ForKey(std::to_string(static_cast<int>(config->owner)));
    return descriptor;
}

/// A level mission given by a story character shows the character.
bool HasOwner(const Mission& mission) {
    const auto* config = GlobalMissionsHandler::GetMapObjectMissionConfig(mission);
    return mission.MissionType == MissionType::CompleteLevel && config && config->owner != CharacterType::None;
}

/// What a map-object mission shows: the owner's `ofOwner` for a level mission with an owner, else
/// its type's `ofType`; empty for any other mission or while the library is missing.
std::string MissionLook(const Mission& mission, std::string CharacterDescriptor::*ofOwner, std::string MissionViewDescriptor::*ofType) {
    // The two member pointers let the icon and the short description share these rules, so both
    // come from the same source, character or type.
    if (!GlobalMissionsHandler::IsMapObjectMission(mission)) return {};
    // Only level missions pass HasOwner: a sorting-level mission shows its type's look even when
    // its config names an owner.
    if (HasOwner(mission)) {
        const auto* characters = CharactersLibrary::Instance();
        return characters ? Owner(mission, *characters)->*ofOwner : std::string();
    }
    const auto* views = MissionsViewLibrary::Instance();
    return views ? views->GetDescriptor(mission.MissionType).*ofType : std::string();
}

}  // namespace

GlobalMissionsHandler::GlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings, MapSource map)
    : MissionsHandler(data, settings), _map(std::move(map)) {
    // This has to run here and not in the base constructor, where the virtual calls would not yet
    // reach this class and no mission would be entered for its map object.
    LoadMissions();
    // Both conditions are needed: a save with completions but no stored mission is not a new game
    // and gets nothing here.
    if (_data.CompletedMissionsCount < 1 && _data.Missions.empty()) {
        const auto& predefined = _settings.PredefinedMissions();
        if (predefined.empty()) throw Platform::InvalidOperationException("The missions settings have no predefined missions.");
        auto& first = AddMission(predefined.front());
        first.IsNew = false;
        AddActiveMission(first);
        Platform::Console::Log("Mission added: " + Name(first));
    }
    MissionsHelper::ReplaceMissionsIfNeeded(*this);
}

// The mission is in the record from here on, but in no active list, so goals do not reach it until
// the sync. The pending list itself is not part of the record: a handler constructed again on the
// same data activates the mission straight away through LoadMissions.
Mission& GlobalMissionsHandler::AddPendingMission(const MissionSettingsNew& missionSettings) {
    auto& mission = AddMission(missionSettings);
    _unlockedMissions.push_back(&mission);
    Platform::Console::Log("Mission unlocked: " + Name(mission) + ", shown on the map's next sync");
    return mission;
}

void GlobalMissionsHandler::TryUnlockMission(const std::string& missionId) {
    if (!missionId.empty()) return;
    const auto& predefined = _settings.PredefinedMissions();
    // A negative count (a damaged save) starts over with the first predefined mission.
    const auto next = static_cast<std::size_t>(std::max(_data.CompletedMissionsCount, 0));
    // The completed count doubles as the index of the next entry: after 2 completions it is entry
    // 2, the third mission. It therefore moves on only when a mission is completed.
    if (next < predefined.size()) {
        AddPendingMission(predefined[next]);
        return;
    }
    if (GetDefaultMapObjectActiveMission()) return;
    const auto& object = _settings.DefaultObject();
    // The object's completed count includes its predefined missions, so they are subtracted to
    // start its random missions at index 0. With 5 completions, 3 of them predefined, the random
    // index is 2; the clamp keeps it from going negative.
    std::int32_t predefinedOfObject = 0;
    for (const auto& entry : predefined)
        if (entry.config.mapObjectId == object) ++predefinedOfObject;
    AddNextMapObjectMission(object, std::max(0, _data.GetCompletedMissionsCount(object) - predefinedOfObject));
}

void GlobalMissionsHandler::TryUnlockNextMapObjectMission(const std::string& mapObjectId) {
    if (!IsPredefinedMissionsCompleted()) return;
    _data.ActiveMapObjects.Add(mapObjectId);
    AddNextMapObjectMission(mapObjectId, _data.GetCompletedMissionsCount(mapObjectId));
}

void GlobalMissionsHandler::AddNextMapObjectMission(const std::string& mapObjectId, std::int32_t missionIndex) {
    // Two positions select the mission: `missionIndex` counts within this object, while
    // RandomSequenceMissionIndex is one running position shared by all objects.
    const auto settings =
        _settings.RandomMissions().GetMissionSettings(mapObjectId, missionIndex, _data.RandomSequenceMissionIndex);
    AddPendingMission(settings);
    // Advances only after the mission was added, so an exception above leaves the position
    // unchanged. At the maximum it stays put, because signed overflow is undefined.
    if (_data.RandomSequenceMissionIndex < std::numeric_limits<std::int32_t>::max()) ++_data.RandomSequenceMissionIndex;
}

void GlobalMissionsHandler::SyncUnlockedMissions() {
    // The list is emptied before the loop because AddActiveMission raises an event whose handlers
    // may unlock more missions; a push_back into the list being walked could invalidate the
    // iteration.
    const auto unlocked = std::exchange(_unlockedMissions, {});
    for (auto* mission : unlocked) {
        AddActiveMission(*mission);
        Platform::Console::Log("Mission added: " + Name(*mission));
    }
}

Mission* GlobalMissionsHandler::GetMapObjectActiveMission(const std::string& mapObjectId) const {
    const auto* found = _mapObjectMissions.TryGetValue(mapObjectId);
    return found ? *found : nullptr;
}

Mission* GlobalMissionsHandler::GetDefaultMapObjectActiveMission() const { return GetMapObjectActiveMission(_settings.DefaultObject()); }

std::vector<Mission*> GlobalMissionsHandler::GetMapActiveMissions() const {
    std::vector<Mission*> missions;
    missions.reserve(_mapObjectMissions.size());
    for (const auto& [id, mission] : _mapObjectMissions) missions.push_back(mission);
    return missions;
}

Mission* GlobalMissionsHandler::GetMapFirstActiveMission() const {
    // The order of the types is the priority. A type's list can exist and be empty, since
    // completion removes missions but not the list, so both checks are needed before front().
    for (const auto type : {MissionType::CompleteLevel, MissionType::CompleteSortingLevel})
        if (const auto* missions = GetActiveMissions(type); missions && !missions->empty()) return missions->front();
    return nullptr;
}

std::int32_t GlobalMissionsHandler::GetMapObjectMissionsCount(const std::string& mapObjectId) const {
    // The -1 is a marker and not a count: any completed count from 0 up would compare as having
    // reached it, so callers must rule out the default object first.
    return mapObjectId == _settings.DefaultObject() ? -1 : _settings.MapObjectMissionsCount();
}

std::int32_t GlobalMissionsHandler::GetMapObjectCompletedMissionsCount(const std::string& mapObjectId) const {
    return _data.GetCompletedMissionsCount(mapObjectId);
}

bool GlobalMissionsHandler::IsPredefinedMissionsCompleted() const {
    // The size is cast to a signed type because a comparison with the unsigned size would turn a
    // negative count into a huge number and report the missions as completed.
    return _data.CompletedMissionsCount >= static_cast<std::int64_t>(_settings.PredefinedMissions().size());
}

bool GlobalMissionsHandler::IsMapObjectMission(const Mission& mission) {
    return mission.MissionType == MissionType::CompleteLevel || mission.MissionType == MissionType::CompleteSortingLevel;
}

const MapObjectMissionConfig* GlobalMissionsHandler::GetMapObjectMissionConfig(const Mission& mission) {
    // The pointer leads into the mission itself and must not be kept beyond it.
    return IsMapObjectMission(mission) && mission.Config ? &*mission.Config : nullptr;
}

const std::string* GlobalMissionsHandler::GetMissionMapObjectId(const Mission& mission) {
    const auto* config = GetMapObjectMissionConfig(mission);
    return config ? &config->mapObjectId : nullptr;
}

std::string GlobalMissionsHandler::GetMissionIcon(const Mission& mission) {
    return MissionLook(mission, &CharacterDescriptor::avatar, &MissionViewDescriptor::icon);
}

std::string GlobalMissionsHandler::GetMissionShortDescription(const Mission& mission) {
    return MissionLook(mission, &CharacterDescriptor::nameKey, &MissionViewDescriptor::shortDescription);
}

Mission GlobalMissionsHandler::CreateMission(const MissionSettingsNew& missionSettings) {
    if (missionSettings.missionType == MissionType::None) return MissionsHandler::CreateMission(missionSettings);
    ValidateMissionType(missionSettings.missionType);
    const auto* mapSettings = dynamic_cast<const MapObjectMissionSettings*>(&missionSettings);
    // Settings of a map-object type that carry no map-object configuration still give a mission,
    // but one without a config; on activation it is logged and belongs to no object.
    if (!mapSettings) return MissionsHandler::CreateMission(missionSettings);
    auto mission = MissionsHandler::CreateMission(missionSettings);
    // The mission gets its own copy of the config, so the changes below do not touch the shared
    // settings.
    auto& config = mission.Config.emplace(mapSettings->config);
    config.UnknownMembers() = Platform::JsonValue::object();
    // Has to come before the goal's source is read from the level settings below. That source
    // replaces the one the base method copied from the mission settings.
    config.ConfigureLevelSettings(&mapSettings->SourceRecipe());
    // The goal counts the completions of the mission's own level.
    mission.Goal.source = config.levelSettings.PredefinedScene;
    return mission;
}

// Runs after the mission has joined its type's list and before MissionAdded is raised, so handlers
// of the event can already find it by map object.
void GlobalMissionsHandler::ExtendedAddActiveMission(Mission& mission) {
    ValidateMissionType(mission.MissionType);
    if (mission.MissionType == MissionType::None) return;
    const auto* objectId = GetMissionMapObjectId(mission);
    if (!objectId) {
        Platform::Console::LogError("GlobalMissionsHandler: a map-object mission without its configuration belongs to no map object.");
        return;
    }
    // A second mission of an object stays active by type without being the object's mission.
    (void)_mapObjectMissions.try_emplace(*objectId, &mission);
}

// The base calls this after raising the total count but before the mission leaves the lists and
// the record, so its config can still be read.
void GlobalMissionsHandler::ExtendedCompleteMission(Mission& mission) {
    ValidateMissionType(mission.MissionType);
    Platform::Console::Log("Mission completed: " + Name(mission) + ", " + std::to_string(_data.CompletedMissionsCount) + " in all");
    if (mission.MissionType != MissionType::None) CompleteMapObjectMissionIfNeeded(mission);
}

void GlobalMissionsHandler::CompleteMapObjectMissionIfNeeded(Mission& mission) {
    const auto* config = GetMapObjectMissionConfig(mission);
    if (!config) return;
    const auto objectId = config->mapObjectId;
    _data.MissionCompletedForObject(objectId);
    // The default object is excluded first because its limit is -1, which every count would meet.
    // For another object with a limit of 10, a count of 9 keeps it open and 10 closes it.
    if (objectId != _settings.DefaultObject() && _data.GetCompletedMissionsCount(objectId) >= GetMapObjectMissionsCount(objectId)) {
        _data.ActiveMapObjects.Remove(objectId);
        _data.CompletedMapObjects.Add(objectId);
        // The record is updated before the map is asked, so IsMapObjectCompleted holds even when
        // there is no map to tell.
        if (auto* map = _map ? _map() : nullptr)
            map->CompleteBuilding(objectId, true);
        else
            Platform::Console::LogError("GlobalMissionsHandler: no city map records the completion of " + objectId + ".");
        Platform::Console::Log("Map object completed by its missions: " + objectId);
    }
    // Frees the object's slot before the completion event is raised. While it is taken,
    // TryUnlockMission gives the default object no random mission, and try_emplace would not make
    // a new mission current.
    _mapObjectMissions.erase(objectId);
}

}  // namespace Game
