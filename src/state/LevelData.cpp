/*
 * Edits one level's save as its work gets done. Finished boxes, walls and floors lose their
 * generator records, and a box also takes its items out of the play data. The two queries collect
 * used hashes into one shared set, so the result of one is overwritten by the next call of either.
 */
#include "state/LevelData.h"

#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/HashedString.h"

namespace Game {

void LevelData::Clear() {
    LevelSceneName.reset();
    PlayData = {};
    GenerationData = {};
}

void LevelData::RemoveCompletedPackBoxData(std::int32_t boxID) {
    // Points into the map, so the box may be erased only after the loop over its items.
    auto* box = GenerationData.TrashBoxes.TryGetValue(boxID);
    if (!box) return;
    for (const auto& item : box->Stuff) {
        // A missing item is only logged; the loop goes on and the box still goes.
        if (PlayData.Stuff.erase(HashedString::Compute(item.Name())) == 0) Platform::Console::LogError("No trash stuff snap");
    }
    GenerationData.TrashBoxes.erase(boxID);
}

void LevelData::RemoveCompletedWallData(std::int32_t wallID) {
    GenerationData.Walls.erase(wallID);
    // Walls and floors share this one stain map, each under its own id.
    GenerationData.Stains.erase(wallID);
}

void LevelData::RemoveCompletedFloorData(std::int32_t floorID) {
    GenerationData.Floors.erase(floorID);
    GenerationData.Stains.erase(floorID);
}

const OrderedSet<std::int32_t>& LevelData::GetUsedRedecorItems() {
    _usedItems.clear();
    auto add = [this](std::int32_t hash) {
        // Zero stands for no choice and stays out of the set.
        if (hash != 0) _usedItems.Add(hash);
    };
    for (const auto& [id, renovation] : PlayData.Renovations) {
        add(renovation.ObjectGuidHash());
        add(renovation.Variant1());
        add(renovation.Variant2());
        add(renovation.Variant3());
    }
    return _usedItems;
}

const OrderedSet<std::int32_t>& LevelData::GetUsedStuffItems() {
    _usedItems.clear();
    for (const auto& [id, stuff] : PlayData.Stuff) {
        if (stuff.HasGuidHash() && stuff.GuidHash() != 0) _usedItems.Add(stuff.GuidHash());
    }
    return _usedItems;
}

void LevelData::Describe(Platform::Members<LevelData>& m) {
    m.Field("LevelSceneName", &LevelData::LevelSceneName)
        .Field("GenerationData", &LevelData::GenerationData)
        .Field("PlayData", &LevelData::PlayData);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelData);
