#pragma once
// The save of one level: what it generated once and what the player did since.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/LevelGenerationData.h"
#include "state/OrderedSet.h"
#include "state/PlayData.h"

namespace Game {

/// Elements "LevelSceneName" (null until a level is stamped), "GenerationData" and "PlayData".
class LevelData {
public:
    std::optional<std::string> LevelSceneName;
    LevelGenerationData GenerationData;
    Game::PlayData PlayData;

    /// No scene, fresh play and generation records.
    void Clear();
    /// For a known trash box: removes from "Stuff" the entry of each of its items (keyed by the
    /// hash of the item's name), logging "No trash stuff snap" for one that is absent, then the
    /// box. Nothing for an unknown box.
    void RemoveCompletedPackBoxData(std::int32_t boxID);
    /// Removes the wall's (floor's) generator record and its stains.
    void RemoveCompletedWallData(std::int32_t wallID);
    void RemoveCompletedFloorData(std::int32_t floorID);

    /// Every non-zero chosen-object and variant 1-3 hash of the placeholders. The set is owned by
    /// the record and refilled by each call of either query; callers must not keep it.
    const OrderedSet<std::int32_t>& GetUsedRedecorItems();
    /// Every non-zero catalogue guid hash of the placed items that have one; same set as above.
    const OrderedSet<std::int32_t>& GetUsedStuffItems();

    static void Describe(Platform::Members<LevelData>& m);

private:
    OrderedSet<std::int32_t> _usedItems;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelData);
