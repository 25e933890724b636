/*
 * Builds the random-missions table from fixed tables here and the descriptions passed in. For each
 * map object id it looks up the owner, turns that owner's descriptions into room missions, and
 * adds a reward; the level sequence is built once and shared by the whole table. Nothing is kept
 * between calls except the constant owner table.
 */
#include "narrative/missions/MissionsGenerator.h"

#include <initializer_list>
#include <map>
#include <utility>

#include "narrative/missions/MissionDescriptionsLibrary.h"
#include "platform/core/Errors.h"

namespace Game {

namespace {

using C = CharacterType;
using P = ProjectType;

// Several characters own two houses, such as Maria with w0_house_1 and w0_house_9; both then get
// the same room missions, since those are looked up by owner. The office is absent on purpose of
// the lookup below, which handles it by id.
const std::map<std::string, CharacterType>& Owners() {
    static const std::map<std::string, CharacterType> owners = {
        {"w0_house_0", C::Sarah},    {"w0_house_1", C::Maria},   {"w0_house_2", C::Peter},    {"w0_house_3", C::Bruce},
        {"w0_house_4", C::MrPeterson}, {"w0_house_5", C::Addison}, {"w0_house_6", C::Chloe},  {"w0_house_7", C::Aiden},
        {"w0_house_8", C::Grace},    {"w0_house_9", C::Maria},   {"w0_house_10", C::Bruce},   {"w0_house_11", C::Jessica},
        {"w0_house_12", C::Oliver},  {"w0_house_13", C::Miranda}, {"w0_house_14", C::Grace},  {"w0_house_15", C::Aiden},
        {"w0_house_16", C::Rachel},  {"w0_house_17", C::Oliver}, {"w0_house_18", C::Noah},
    };
    return owners;
}

constexpr const char* OfficeObject = "w0_office";

std::vector<MapObjectRoomMissionsSettings> OfficeRoomMissions() {
    std::vector<MapObjectRoomMissionsSettings> missions;
    // Both ends are included, which gives ten missions; the first has the keys
    // "mission_101_name_key" and "mission_101_description".
    for (int i = 101; i <= 110; ++i) {
        const auto number = std::to_string(i);
        missions.push_back({"mission_" + number + "_name_key", "mission_" + number + "_description"});
    }
    return missions;
}

std::vector<MapObjectRoomMissionsSettings> RoomMissionsOf(CharacterType owner, const MissionDescriptionsLibrary& descriptions) {
    const auto* entry = descriptions.FindCharacter(owner);
    // Only a missing entry is an error. An entry with an empty description list passes and yields
    // no room missions.
    if (!entry)
        throw Platform::InvalidOperationException("The mission descriptions have no entry for the character " +
                                                  std::to_string(static_cast<int>(owner)) + ".");
    std::vector<MapObjectRoomMissionsSettings> missions;
    for (const auto& description : entry->descriptions) missions.push_back({description.name, description.description});
    return missions;
}

MissionLevelSettings Choice(float weight, std::initializer_list<ProjectType> projects) {
    MissionLevelSettings choice;
    choice.Weight = weight;
    // Each project becomes a recipe of its own within the choice, so the weight belongs to the
    // group and not to a single project.
    for (const auto project : projects) {
        RenovationLevelSettings recipe;
        recipe.GenerationTemplate = project;
        recipe.Tasks = RenovationTaskType::Default_Wallpapers;
        choice.LevelsSettings.push_back(std::move(recipe));
    }
    return choice;
}

MissionsSequenceElementSettings Step(std::initializer_list<MissionLevelSettings> choices) {
    MissionsSequenceElementSettings step;
    step.LevelsSettings.assign(choices.begin(), choices.end());
    return step;
}

// The order of the steps is the order of the sequence. Within each step the weights add up to 1:
// one choice of 1.0 or two of 0.5. Keep that sum when adding a choice.
std::vector<MissionsSequenceElementSettings> Sequence() {
    return {
        Step({Choice(1.0f, {P::LivingRoom_S, P::LivingRoom_M, P::LivingRoom_L})}),
        Step({Choice(0.5f, {P::Office_S, P::Office_M}), Choice(0.5f, {P::Childroom_M})}),
        Step({Choice(1.0f, {P::Bathroom_M})}),
        Step({Choice(0.5f, {P::Bedroom_M, P::Bedroom_L}), Choice(0.5f, {P::Kitchen_S, P::Kitchen_M})}),
        Step({Choice(1.0f, {P::Wardrobe_S, P::Wardrobe_M})}),
        Step({Choice(0.5f, {P::LivingRoom_S, P::LivingRoom_M, P::LivingRoom_L}), Choice(0.5f, {P::Bathroom_M})}),
        Step({Choice(1.0f, {P::Kitchen_S, P::Kitchen_M})}),
    };
}

}  // namespace

RandomMissionsSettings MissionsGenerator::BuildRandomMissions(const std::vector<std::string>& objectIds,
                                                              const MissionDescriptionsLibrary& descriptions) {
    std::vector<MapObjectMissionsSettings> entries;
    for (const auto& id : objectIds) {
        MapObjectMissionsSettings entry;
        entry.Id = id + "_rnd_mission";
        entry.MapObjectId = id;
        const auto owner = Owners().find(id);
        // An id missing from the table gets the owner None and, unless it is the office, goes on
        // to RoomMissionsOf, which throws if the library has no entry for None. A new house
        // therefore needs a line in Owners first.
        entry.Owner = owner == Owners().end() ? CharacterType::None : owner->second;
        entry.Duration = -1.0f;
        entry.RoomMissions = id == OfficeObject ? OfficeRoomMissions() : RoomMissionsOf(entry.Owner, descriptions);
        entry.Rewards.push_back(RewardSettings::Create(EntityType::Mission, std::string(), 0));
        entries.push_back(std::move(entry));
    }
    return RandomMissionsSettings::Create(3, std::move(entries), Sequence());
}

void MissionsGenerator::GenerateRandomMissions(MissionsSettings& settings, const std::vector<std::string>& objectIds,
                                               const MissionDescriptionsLibrary& descriptions) {
    // The table is built completely before it is assigned, so an exception for a missing character
    // leaves the settings as they were.
    settings._randomMissions = BuildRandomMissions(objectIds, descriptions);
}

}  // namespace Game
