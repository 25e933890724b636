#pragma once
// The settings hub's block "_missionsSettings": the default map object, the ordered first
// missions and the random missions that follow them (one entry per map object and a weighted
// sequence of level recipes). Elements it does not declare are kept as they were read, and remote
// configuration joins into it (see OpenRecord).
//
// Sections: mission templates, random missions, the block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/MissionsData.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

// Mission templates.

/// The template of a mission.
struct MissionSettingsNew {
    virtual ~MissionSettingsNew() = default;

    Game::MissionType missionType = Game::MissionType::None;
    MissionGoal goal;
    std::vector<RewardSettings> rewards;

    static void Describe(Platform::Members<MissionSettingsNew>& m);
};

/// The template of a map-object mission. A reward of the mission kind with an empty id unlocks
/// the next mission when the mission's rewards are granted.
struct MapObjectMissionSettings : MissionSettingsNew {
    MapObjectMissionConfig config;
    /// The settings' recipe `config.levelSettings` was copied from, which remembers the scene drawn
    /// for it; none (not stored) when the recipe is the template's own.
    const RenovationLevelSettings* recipeSource = nullptr;

    /// The recipe that remembers drawn scenes.
    const RenovationLevelSettings& SourceRecipe() const { return recipeSource ? *recipeSource : config.levelSettings; }

    static void Describe(Platform::Members<MapObjectMissionSettings>& m);
};

// Random missions.

/// The title and description keys of one random mission.
struct MapObjectRoomMissionsSettings {
    std::string NameKey;
    std::string DescriptionKey;

    static void Describe(Platform::Members<MapObjectRoomMissionsSettings>& m);
};

/// The random-mission entry of one map object.
struct MapObjectMissionsSettings {
    std::string Id;
    std::vector<MapObjectRoomMissionsSettings> RoomMissions;
    std::string MapObjectId;
    CharacterType Owner = CharacterType::None;
    /// Not used at run time.
    float Duration = -1.0f;
    std::vector<RewardSettings> Rewards;

    static void Describe(Platform::Members<MapObjectMissionsSettings>& m);
};

/// One weighted choice of a sequence step.
struct MissionLevelSettings {
    float Weight = 0.0f;
    std::vector<RenovationLevelSettings> LevelsSettings;

    static void Describe(Platform::Members<MissionLevelSettings>& m);
};

/// One step of the level sequence.
struct MissionsSequenceElementSettings {
    std::vector<MissionLevelSettings> LevelsSettings;

    /// One choice, drawn by weight with the game's random generator (no draw with one choice).
    /// InvalidOperationException for a step without choices.
    const MissionLevelSettings& GetRandomLevelsSettingWithWeight() const;
    /// The choice of a draw `r` in [0, the sum of the weights]: the first whose running sum of
    /// weights is at least r, else the first.
    const MissionLevelSettings& PickWithWeight(float r) const;

    static void Describe(Platform::Members<MissionsSequenceElementSettings>& m);
};

class RandomMissionsSettings {
public:
    /// Kept in the settings; the missions do not consult it.
    std::int32_t ActiveMissionsLimit() const { return _activeMissionsLimit; }
    const std::vector<MapObjectMissionsSettings>& MapObjectMissions() const { return _mapObjectMissions; }
    const std::vector<MissionsSequenceElementSettings>& MissionsSequence() const { return _missionsSequence; }
    /// The entry of the map object, or null, through a lookup built on first use (and again when
    /// the list was replaced). DuplicateKeyException when two entries name one map object.
    const MapObjectMissionsSettings* MissionsByMapObjectId(const std::string& mapObjectId) const;

    /// A new template for the map object: its entry's owner, rewards and the room mission at
    /// `missionIndex`, and a recipe drawn from the sequence step at `sequenceIndex` (both wrap
    /// around). InvalidOperationException for a map object without an entry, an empty sequence, a
    /// step without choices, a choice without recipes or an entry without room missions.
    MapObjectMissionSettings GetMissionSettings(const std::string& mapObjectId, std::int32_t missionIndex,
                                                std::int32_t sequenceIndex) const;

    static RandomMissionsSettings Create(std::int32_t activeMissionsLimit, std::vector<MapObjectMissionsSettings> mapObjectMissions,
                                         std::vector<MissionsSequenceElementSettings> missionsSequence);

    static void Describe(Platform::Members<RandomMissionsSettings>& m);

    std::int32_t _activeMissionsLimit = 0;
    std::vector<MapObjectMissionsSettings> _mapObjectMissions;
    std::vector<MissionsSequenceElementSettings> _missionsSequence;

private:
    /// Positions into _mapObjectMissions by map object id.
    mutable std::unordered_map<std::string, std::size_t> _byMapObjectId;
    mutable std::size_t _indexedCount = 0;
    mutable bool _indexed = false;
};

// The block.

class MissionsSettings : public OpenRecord<MissionsSettings> {
public:
    /// The map object whose missions never run out; it receives the random missions.
    const std::string& DefaultObject() const { return _defaultObject; }
    /// How many missions any other map object needs before it counts as completed.
    std::int32_t MapObjectMissionsCount() const { return _mapObjectMissionsCount; }
    /// Entry i is unlocked when the completed-missions count equals i.
    const std::vector<MapObjectMissionSettings>& PredefinedMissions() const { return _predefinedMissions; }
    const RandomMissionsSettings& RandomMissions() const { return _randomMissions; }
    /// The index of the first predefined mission whose level scene is `sceneName` (ordinal), or -1.
    std::int32_t GetMissionIndexBySceneName(const std::string& sceneName) const;

    static void Describe(Platform::Members<MissionsSettings>& m);

    std::string _defaultObject;
    std::int32_t _mapObjectMissionsCount = 0;
    std::vector<MapObjectMissionSettings> _predefinedMissions;
    RandomMissionsSettings _randomMissions;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MissionSettingsNew);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectMissionSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectRoomMissionsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectMissionsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionsSequenceElementSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RandomMissionsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::MissionsSettings);
