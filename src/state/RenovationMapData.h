#pragma once
// The city map's sub-record of the player save: object and building states and their queued
// changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"

namespace Game {

enum class MapObjectStateType : std::int32_t { None = 0, Locked = 1, Unlocked = 2, Reconstructing = 3, Reconstructed = 4 };

enum class MapBuildingStateType : std::int32_t { None = 0, Renovating = 1, Renovated = 2, Completed = 32 };

struct RenovationMapObjectData {
    MapObjectStateType StateType = MapObjectStateType::None;
    /// Kept as loaded; the game does not fill it.
    Platform::OrderedMap<Currency, std::int32_t> SpentResources;
    /// UTC from the network clock; the zero date until a reconstruction starts.
    Platform::DateTime ReconstructionStartTime;

    static void Describe(Platform::Members<RenovationMapObjectData>& m);
};

struct RenovationMapObjectStateData {
    std::string Id;
    MapObjectStateType StateType = MapObjectStateType::None;

    static void Describe(Platform::Members<RenovationMapObjectStateData>& m);
};

struct MapBuildingData {
    MapBuildingStateType StateType = MapBuildingStateType::None;

    static void Describe(Platform::Members<MapBuildingData>& m);
};

struct MapBuildingStateData {
    std::string Id;
    MapBuildingStateType StateType = MapBuildingStateType::None;

    static void Describe(Platform::Members<MapBuildingStateData>& m);
};

/// Element "MapData" of the save. An id is in at most one of Objects and CompletedObjects, a
/// building in at most one of Buildings and CompletedBuildings.
class RenovationMapData : public OpenRecord<RenovationMapData> {
public:
    /// Queued changes, oldest first.
    std::vector<RenovationMapObjectStateData> DeferredStateChangedObjects;
    /// Every unlocked object not yet completed.
    Platform::OrderedMap<std::string, RenovationMapObjectData> Objects;
    std::vector<MapBuildingStateData> DeferredStateChangedBuildings;
    /// Every building renovating or renovated.
    Platform::OrderedMap<std::string, MapBuildingData> Buildings;
    OrderedSet<std::string> CompletedObjects;
    OrderedSet<std::string> CompletedBuildings;

    static void Describe(Platform::Members<RenovationMapData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationMapObjectData);
PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationMapObjectStateData);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapBuildingData);
PLATFORM_EXTERN_RECORD_CODEC(Game::MapBuildingStateData);
PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationMapData);
