#pragma once
// The settings hub's block "_mapSettings": the city map's scene, its objects and houses, the
// objects and buildings a new map starts with, the timed reconstructions and their rewards, the
// office and the prices of missing resources and of skipped timers. Other elements pass through
// (see OpenRecord).
#include <cstdint>
#include <string>
#include <vector>

#include "state/IdLookup.h"
#include "state/OpenRecord.h"
#include "state/ProductsSettings.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"

namespace Game {

/// The kind of a map entry as the map scene and screen address it.
enum class MapObjectType : std::int32_t { None = 0, Cell = 1, SimpleHouse = 2, House = 3 };

/// An object that reconstructs on a timer of "reconstructionTime" seconds and then grants
/// "rewards"; an object without one completes at once.
struct MapObjectReconstructionDescriptor : ProductDescriptor {
    float reconstructionTime = 0.0f;
    std::vector<RewardSettings> rewards;

    static void Describe(Platform::Members<MapObjectReconstructionDescriptor>& m);
};

/// A house of the map and the scene of its house level, "houseScene".
struct MapHouseDescriptor : ProductDescriptor {
    std::string houseScene;

    static void Describe(Platform::Members<MapHouseDescriptor>& m);
};

class MapSettings : public OpenRecord<MapSettings> {
public:
    const std::string& MapScene() const { return _mapScene; }
    /// Unlocked on a new map.
    const std::vector<std::string>& UnlockedObjects() const { return _unlockedObjects; }
    /// The objects that exist on the map.
    const std::vector<std::string>& Objects() const { return _objects; }
    const std::vector<MapObjectReconstructionDescriptor>& ReconstructedObjects() const { return _reconstructedObjects; }
    /// The office hub.
    const std::string& DefaultBuilding() const { return _defaultBuilding; }
    /// Renovating on a new map.
    const std::vector<std::string>& RenovatedBuildings() const { return _renovatedBuildings; }
    /// In map order.
    const std::vector<MapHouseDescriptor>& Houses() const { return _houses; }
    std::int32_t OfficeUnlockLevel() const { return _officeUnlockLevel; }
    bool HidePinIfLocked() const { return _hidePinIfLocked; }
    /// The price of one missing resource unit.
    const ResourceValue& ResourceConvertValue() const { return _resourceConvertValue; }
    /// Seconds of remaining reconstruction one unit of the skip price buys.
    std::int32_t SkipObjectRenovatePrice() const { return _skipObjectRenovatePrice; }
    bool IsSmartNavigationEnabled() const { return _isSmartNavigationEnabled; }
    bool IsOutZoomEnabled() const { return _isOutZoomEnabled; }
    bool ShowHousePlayButtonNotification() const { return _showHousePlayButtonNotification; }

    /// The timed reconstruction of the object, or null (ReconstructedObjectsById).
    const MapObjectReconstructionDescriptor* FindReconstructedObject(const std::string& id) const {
        return _reconstructedObjectsById.Find(_reconstructedObjects, id, "_mapSettings._reconstructedObjects");
    }
    /// The house, or null (HousesById).
    const MapHouseDescriptor* FindHouse(const std::string& id) const {
        return _housesById.Find(_houses, id, "_mapSettings._houses");
    }

    static void Describe(Platform::Members<MapSettings>& m);

    std::string _mapScene;
    std::vector<std::string> _unlockedObjects;
    std::vector<std::string> _objects;
    std::vector<MapObjectReconstructionDescriptor> _reconstructedObjects;
    std::string _defaultBuilding;
    std::vector<std::string> _renovatedBuildings;
    std::vector<MapHouseDescriptor> _houses;
    std::int32_t _officeUnlockLevel = 0;
    bool _hidePinIfLocked = false;
    ResourceValue _resourceConvertValue;
    std::int32_t _skipObjectRenovatePrice = 0;
    bool _isSmartNavigationEnabled = true;
    bool _isOutZoomEnabled = true;
    bool _showHousePlayButtonNotification = false;

private:
    IdLookup<MapObjectReconstructionDescriptor> _reconstructedObjectsById;
    IdLookup<MapHouseDescriptor> _housesById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MapObjectReconstructionDescriptor);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapHouseDescriptor);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapSettings);
