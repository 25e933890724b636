#include "economy/CharactersLibrary.h"

#include "economy/ContentAssetReading.h"

namespace Game {

void CharacterDescriptor::Describe(Platform::Members<CharacterDescriptor>& m) {
    m.Field("type", &CharacterDescriptor::type).Field("avatar", &CharacterDescriptor::avatar);
}

CharactersLibrary* CharactersLibrary::Instance() { return ContentAssetReading::LoadLibrary<CharactersLibrary>(ResourceName); }

void CharactersLibrary::ReadAsset(const Platform::JsonValue& document) {
    ContentAssetReading::ReadMembers(*this, document, ResourceName);
}

void CharactersLibrary::Describe(Platform::Members<CharactersLibrary>& m) {
    m.Field("_characterDescriptors", &CharactersLibrary::_characterDescriptors);
}

}  // namespace Game
