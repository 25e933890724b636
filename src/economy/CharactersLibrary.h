#pragma once
// The story characters' pictures: resource "CharactersLibrary". So far the portrait of each
// character (house offers show their buyer's).
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/CharacterType.h"
#include "state/IdLookup.h"

namespace Game {

/// Elements "type" and "avatar" (the portrait's sprite name).
struct CharacterDescriptor {
    CharacterType type = CharacterType::None;
    std::string avatar;

    static void Describe(Platform::Members<CharacterDescriptor>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class CharactersLibrary : public Wendax::ScriptableSingleton<CharactersLibrary> {
public:
    static constexpr const char* ResourceName = "CharactersLibrary";

    static CharactersLibrary* Instance();
    /// Member by member: one that does not fit is logged with its path and skipped.
    void ReadAsset(const Platform::JsonValue& document);

    /// The character's descriptor, or null (CharacterDescriptorByTypes, built on first use; a
    /// repeated type is logged and its first descriptor kept).
    const CharacterDescriptor* FindDescriptor(CharacterType type) const {
        return _byTypes.Find(_characterDescriptors, type, "CharactersLibrary._characterDescriptors");
    }

    static void Describe(Platform::Members<CharactersLibrary>& m);

    std::vector<CharacterDescriptor> _characterDescriptors;

private:
    IdLookup<CharacterDescriptor, &CharacterDescriptor::type> _byTypes;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CharactersLibrary, "Game.CharactersLibrary")
