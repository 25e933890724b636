#pragma once
// The city map's steps of the save migration.
#include "state/RenovationMapData.h"

namespace Game {

class GameSaveData;

class RenovationMapHelper {
public:
    /// Below version 2: the withdrawn object "w0_house_5" leaves the objects and the completed
    /// objects.
    static void MigrateFromDataV1(RenovationMapData& mapData);
    /// Below version 4: the obsolete building "map_house_0" starts over (renovating); Bucks spent
    /// on its sale house "sale_house_01" go back to the player (placement
    /// "autosale_obsolete_house") when it was renovating or renovated; its first queued change and
    /// its completion are dropped.
    static void MigrateFromDataV3(GameSaveData& save, RenovationMapData& mapData);
};

}  // namespace Game
