/*
 * Maps the descriptions resource to per-character entries and looks them up by character.
 */
#include "narrative/missions/MissionDescriptionsLibrary.h"

#include "economy/ContentAssetReading.h"

namespace Game {

// These strings are the member names in the resource, so renaming a C++ field is harmless but
// changing a string breaks reading.
void MissionDescriptionSettings::Describe(Platform::Members<MissionDescriptionSettings>& m) {
    m.Field("name", &MissionDescriptionSettings::name).Field("description", &MissionDescriptionSettings::description);
}

void CharacterMissionDescriptionsSettings::Describe(Platform::Members<CharacterMissionDescriptionsSettings>& m) {
    m.Field("characterType", &CharacterMissionDescriptionsSettings::characterType)
        .Field("descriptions", &CharacterMissionDescriptionsSettings::descriptions);
}

MissionDescriptionsLibrary* MissionDescriptionsLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<MissionDescriptionsLibrary>(ResourceName);
}

void MissionDescriptionsLibrary::ReadAsset(const Platform::JsonValue& document) {
    // Replaces the whole list, so pointers from an earlier FindCharacter are no longer valid.
    _missionDescriptions =
        ContentAssetReading::ReadEntries<CharacterMissionDescriptionsSettings>(document, "_missionDescriptions", ResourceName);
}

// A linear search in resource order: with two entries for one character, the later one is never
// returned.
const CharacterMissionDescriptionsSettings* MissionDescriptionsLibrary::FindCharacter(CharacterType characterType) const {
    for (const auto& entry : _missionDescriptions)
        if (entry.characterType == characterType) return &entry;
    return nullptr;
}

void MissionDescriptionsLibrary::Describe(Platform::Members<MissionDescriptionsLibrary>& m) {
    m.Field("_missionDescriptions", &MissionDescriptionsLibrary::_missionDescriptions);
}

}  // namespace Game
