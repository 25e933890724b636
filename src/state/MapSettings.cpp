/*
 * Ties the map block and its two product-based entry records to the element names they are stored
 * under. The two id lookups of MapSettings are left out of its Describe, so they are never part of
 * the stored block; FindReconstructedObject and FindHouse use them over the described lists.
 */
#include "state/MapSettings.h"

namespace Game {

void MapObjectReconstructionDescriptor::Describe(Platform::Members<MapObjectReconstructionDescriptor>& m) {
    m.Base<ProductDescriptor>()
        .Field("reconstructionTime", &MapObjectReconstructionDescriptor::reconstructionTime)
        .Field("rewards", &MapObjectReconstructionDescriptor::rewards);
}

void MapHouseDescriptor::Describe(Platform::Members<MapHouseDescriptor>& m) {
    m.Base<ProductDescriptor>().Field("houseScene", &MapHouseDescriptor::houseScene);
}

void MapSettings::Describe(Platform::Members<MapSettings>& m) {
    using S = MapSettings;
    // The strings are the stored format and the members only their targets: a member can be
    // renamed freely, but a changed string no longer matches existing data.
    m.Field("_mapScene", &S::_mapScene)
        .Field("_unlockedObjects", &S::_unlockedObjects)
        .Field("_objects", &S::_objects)
        .Field("_reconstructedObjects", &S::_reconstructedObjects)
        .Field("_defaultBuilding", &S::_defaultBuilding)
        .Field("_renovatedBuildings", &S::_renovatedBuildings)
        .Field("_houses", &S::_houses)
        .Field("_officeUnlockLevel", &S::_officeUnlockLevel)
        .Field("_hidePinIfLocked", &S::_hidePinIfLocked)
        .Field("_resourceConvertValue", &S::_resourceConvertValue)
        .Field("_skipObjectRenovatePrice", &S::_skipObjectRenovatePrice)
        .Field("_isSmartNavigationEnabled", &S::_isSmartNavigationEnabled)
        .Field("_isOutZoomEnabled", &S::_isOutZoomEnabled)
        .Field("_showHousePlayButtonNotification", &S::_showHousePlayButtonNotification);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MapObjectReconstructionDescriptor);
PLATFORM_RECORD_CODEC(Game::MapHouseDescriptor);
PLATFORM_RECORD_CODEC(Game::MapSettings);
