#pragma once
// The story characters' faces and names: resource "CharactersLibrary".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/CharacterType.h"

namespace Game {

/// Elements "type", "avatar" (the portrait's sprite name: mission icons, house offers), "view"
/// (a second picture's sprite name), "characterObject" (the 3D character template the dialogs
/// show) and "nameKey" (localization key of the name).
struct CharacterDescriptor {
    CharacterType type = CharacterType::None;
    std::string avatar;
    std::string view;
    std::string characterObject;
    std::string nameKey;

    static void Describe(Platform::Members<CharacterDescriptor>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class CharactersLibrary : public Wendax::ScriptableSingleton<CharactersLibrary> {
public:
    static constexpr const char* ResourceName = "CharactersLibrary";

    static CharactersLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// The descriptors by character, filled in order on first use and kept.
    /// DuplicateKeyException when two descriptors have one type.
    const std::map<CharacterType, const CharacterDescriptor*>& CharacterDescriptorByTypes() const;
    /// The character's descriptor, or null.
    const CharacterDescriptor* FindDescriptor(CharacterType type) const;

    static void Describe(Platform::Members<CharactersLibrary>& m);

    std::vector<CharacterDescriptor> _characterDescriptors;

private:
    mutable std::optional<std::map<CharacterType, const CharacterDescriptor*>> _byTypes;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CharactersLibrary, "Game.CharactersLibrary")
