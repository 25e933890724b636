#pragma once
// What a level's generators decided once, replayed from the save on later starts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/BoxData.h"
#include "state/Generator_FloorData.h"
#include "state/Generator_WallsData.h"
#include "state/StainData.h"
#include "state/TrashBoxData.h"

namespace Game {

/// Maps are keyed by the id hash of the wall, floor, placeholder or object, or by box id.
struct LevelGenerationData {
    /// The level has not generated its content yet.
    bool FreshStart = true;
    /// The renovation task flags chosen for the level.
    std::int32_t SavedTasks = 0;
    Platform::OrderedMap<std::int32_t, Generator_WallsData> Walls;
    Platform::OrderedMap<std::int32_t, Generator_FloorData> Floors;
    Platform::OrderedMap<std::int32_t, std::int32_t> IntDictionary;
    /// The old-furniture object chosen per placeholder.
    Platform::OrderedMap<std::int32_t, std::string> TrashFurniture;
    Platform::OrderedMap<std::int32_t, TrashBoxData> TrashBoxes;
    Platform::OrderedMap<std::int32_t, BoxData> UnpackingBoxes;
    Platform::OrderedMap<std::int32_t, BoxData> DecorationBoxes;
    Platform::OrderedMap<std::int32_t, BoxData> HiddenBoxes;
    /// Per wall or floor.
    Platform::OrderedMap<std::int32_t, std::vector<StainData>> Stains;
    bool DirtyWindowsMode = false;
    bool DirtyWindowsModeDecisionMade = false;
    std::string DirtyWindowsColorTag;

    static void Describe(Platform::Members<LevelGenerationData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelGenerationData);
