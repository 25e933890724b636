/*
 * Reads the character descriptors from their resource and finds them by type. ReadAsset fills the
 * list, and lookups go through a table of pointers into it, built on demand.
 */
#include "economy/CharactersLibrary.h"

#include "economy/ContentAssetReading.h"
#include "economy/DescriptorTables.h"

namespace Game {

void CharacterDescriptor::Describe(Platform::Members<CharacterDescriptor>& m) {
    using D = CharacterDescriptor;
    m.Field("type", &D::type)
        .Field("avatar", &D::avatar)
        .Field("view", &D::view)
        .Field("characterObject", &D::characterObject)
        .Field("nameKey", &D::nameKey);
}

CharactersLibrary* CharactersLibrary::Instance() { return ContentAssetReading::LoadLibrary<CharactersLibrary>(ResourceName); }

void CharactersLibrary::ReadAsset(const Platform::JsonValue& document) {
    _characterDescriptors = ContentAssetReading::ReadEntries<CharacterDescriptor>(document, "_characterDescriptors", ResourceName);
    // The table points into the list just replaced; kept, its pointers would dangle. Code that
    // changes the list elsewhere must drop the table too.
    _byTypes.reset();
}

const std::map<CharacterType, const CharacterDescriptor*>& CharactersLibrary::CharacterDescriptorByTypes() const {
    return DescriptorTables::ByKey(_byTypes, _characterDescriptors, &CharacterDescriptor::type);
}

// A type without a descriptor gives null, so callers must test the result.
const CharacterDescriptor* CharactersLibrary::FindDescriptor(CharacterType type) const {
    const auto& table = CharacterDescriptorByTypes();
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

void CharactersLibrary::Describe(Platform::Members<CharactersLibrary>& m) {
    m.Field("_characterDescriptors", &CharactersLibrary::_characterDescriptors);
}

}  // namespace Game
