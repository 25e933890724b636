/*
 * Names the stored fields of the renovation map's save: records for objects and buildings, and the
 * map record that gathers them. Each record lists its own keys, and the codec lines at the end
 * cover all five.
 */
#include "state/RenovationMapData.h"

#include "platform/data/Members.h"

namespace Game {

void RenovationMapObjectData::Describe(Platform::Members<RenovationMapObjectData>& m) {
    m.Field("StateType", &RenovationMapObjectData::StateType)
        .Field("SpentResources", &RenovationMapObjectData::SpentResources)
        .Field("ReconstructionStartTime", &RenovationMapObjectData::ReconstructionStartTime);
}

void RenovationMapObjectStateData::Describe(Platform::Members<RenovationMapObjectStateData>& m) {
    // Carries its Id beside the state, unlike RenovationMapObjectData, which has no field naming
    // its object.
    m.Field("Id", &RenovationMapObjectStateData::Id).Field("StateType", &RenovationMapObjectStateData::StateType);
}

void MapBuildingData::Describe(Platform::Members<MapBuildingData>& m) { m.Field("StateType", &MapBuildingData::StateType); }

void MapBuildingStateData::Describe(Platform::Members<MapBuildingStateData>& m) {
    m.Field("Id", &MapBuildingStateData::Id).Field("StateType", &MapBuildingStateData::StateType);
}

void RenovationMapData::Describe(Platform::Members<RenovationMapData>& m) {
    using D = RenovationMapData;
    // Objects and buildings are kept under separate keys, each with a deferred, a current and a
    // completed member, so a change to one side usually needs its counterpart.
    m.Field("DeferredStateChangedObjects", &D::DeferredStateChangedObjects)
        .Field("Objects", &D::Objects)
        .Field("DeferredStateChangedBuildings", &D::DeferredStateChangedBuildings)
        .Field("Buildings", &D::Buildings)
        .Field("CompletedObjects", &D::CompletedObjects)
        .Field("CompletedBuildings", &D::CompletedBuildings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenovationMapObjectData);
PLATFORM_RECORD_CODEC(Game::RenovationMapObjectStateData);
PLATFORM_RECORD_CODEC(Game::MapBuildingData);
PLATFORM_RECORD_CODEC(Game::MapBuildingStateData);
PLATFORM_RECORD_CODEC(Game::RenovationMapData);
