/*
 * Edits the loaded map record in place, in two steps that do not depend on each other: one forgets
 * an object, the other restarts a building and may pay Bucks back through the save. Ids that are
 * absent from the record leave it as it is.
 */
#include "state/RenovationMapHelper.h"

#include <algorithm>

#include "state/GameSaveData.h"

namespace Game {

namespace {

constexpr const char* WithdrawnObject = "w0_house_5";
constexpr const char* ObsoleteBuilding = "map_house_0";
constexpr const char* ObsoleteSaleHouse = "sale_house_01";

}  // namespace

void RenovationMapHelper::MigrateFromDataV1(RenovationMapData& mapData) {
    mapData.Objects.erase(WithdrawnObject);
    mapData.CompletedObjects.Remove(WithdrawnObject);
}

void RenovationMapHelper::MigrateFromDataV3(GameSaveData& save, RenovationMapData& mapData) {
    if (auto* building = mapData.Buildings.TryGetValue(ObsoleteBuilding)) {
        // Read before the entry is overwritten below, since the refund depends on the old state. A
        // Completed entry is reset as well, but brings no refund.
        bool started = building->StateType == MapBuildingStateType::Renovating ||
                       building->StateType == MapBuildingStateType::Renovated;
        if (started) {
            if (const auto* house = save.GetHouseData(ObsoleteSaleHouse))
                save.ChangeBucks(house->BucksSpent, "autosale_obsolete_house");
        }
        *building = MapBuildingData{MapBuildingStateType::Renovating};
    }
    auto& queue = mapData.DeferredStateChangedBuildings;
    auto queued = std::find_if(queue.begin(), queue.end(), [](const auto& change) { return change.Id == ObsoleteBuilding; });
    // Erasing the end iterator is undefined, so an empty or unmatched queue has to be skipped
    // here.
    if (queued != queue.end()) queue.erase(queued);
    mapData.CompletedBuildings.Remove(ObsoleteBuilding);
}

}  // namespace Game
