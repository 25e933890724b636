#pragma once
// The titles and descriptions of random missions per story character: resource
// "MissionDescriptionsLibrary". Only the random-missions generator reads it.
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/CharacterType.h"

namespace Game {

/// Elements "name" and "description": localization keys of one random mission.
struct MissionDescriptionSettings {
    std::string name;
    std::string description;

    static void Describe(Platform::Members<MissionDescriptionSettings>& m);
};

/// Elements "characterType" and "descriptions".
struct CharacterMissionDescriptionsSettings {
    CharacterType characterType = CharacterType::None;
    std::vector<MissionDescriptionSettings> descriptions;

    static void Describe(Platform::Members<CharacterMissionDescriptionsSettings>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class MissionDescriptionsLibrary : public Wendax::ScriptableSingleton<MissionDescriptionsLibrary> {
public:
    static constexpr const char* ResourceName = "MissionDescriptionsLibrary";

    static MissionDescriptionsLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    const std::vector<CharacterMissionDescriptionsSettings>& MissionDescriptions() const { return _missionDescriptions; }
    /// The first entry of the character, or null.
    const CharacterMissionDescriptionsSettings* FindCharacter(CharacterType characterType) const;

    static void Describe(Platform::Members<MissionDescriptionsLibrary>& m);

    std::vector<CharacterMissionDescriptionsSettings> _missionDescriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::MissionDescriptionsLibrary, "Game.MissionDescriptionsLibrary")
