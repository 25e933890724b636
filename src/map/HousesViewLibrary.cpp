/*
 * Binds the library of house pictures to its JSON resource: Instance has the asset loaded, and
 * ReadAsset fills the members under the names the Describe functions give, so those strings must
 * match the document's keys.
 */
#include "map/HousesViewLibrary.h"

#include "economy/ContentAssetReading.h"

namespace Game {

void HouseViewDescriptor::Describe(Platform::Members<HouseViewDescriptor>& m) {
    m.Field("houseId", &HouseViewDescriptor::houseId).Field("skinIcons", &HouseViewDescriptor::skinIcons);
}

HousesViewLibrary* HousesViewLibrary::Instance() { return ContentAssetReading::LoadLibrary<HousesViewLibrary>(ResourceName); }

void HousesViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    ContentAssetReading::ReadMembers(*this, document, ResourceName);
}

void HousesViewLibrary::Describe(Platform::Members<HousesViewLibrary>& m) {
    m.Field("_houseViewDescriptors", &HousesViewLibrary::_houseViewDescriptors);
}

}  // namespace Game
