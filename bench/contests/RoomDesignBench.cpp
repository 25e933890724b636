// The room-design bytes of a large room: 120 walls of 8 tiles and 80 floors of 4 (200 surfaces,
// tiles of mixed entries), 20 furniture slots and 2,000 placed items.
//
// BM_EncodeRoomDesign: the room's bytes. Target: under 2 ms.
// BM_ListRoomDesign: the catalogue entries the bytes use. Target: under 2 ms.
// BM_ApplyRoomDesign: the bytes replayed onto the room, every item instantiated from the asset
// store (the placed items are removed between iterations, untimed). Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/contests/ContestsBenchSupport.h"
#include "contests/rooms/RoomsLibrary.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using Game::RedecorCategoryType;

class BenchLevel final : public Game::Level {};

/// The asset store over a built-in bundle of one prefab, the libraries, and the room.
class LargeRoom {
public:
    LargeRoom() {
        ContestsBench::StartAssets("room-design-bench-");
        ContestsBench::SetLibraries(40, 20, 10, 50);

        auto* walls = Game::RedecorLibrary::Instance();
        auto entry = [&](const std::string& guid) { return walls->GetObject(guid, false); };
        auto& level = Platform::GameObject::Create("Level");
        level.AddComponent<BenchLevel>();
        auto& room = level.CreateChild("Room");
        room.GetTransform().SetPosition({2, 0, -3});
        stage = &room.AddComponent<Game::RenovationStage>();
        auto& wallsObject = room.CreateChild("Walls");
        for (int w = 0; w < 120; ++w) {
            auto& wall = wallsObject.CreateChild("Wall_" + std::to_string(w)).AddComponent<Game::RedecorWall>();
            wall.SetTilesCount(8);
            for (int t = 0; t < 8; ++t) wall.Tiles[static_cast<std::size_t>(t)].Object = entry("wall_" + std::to_string((w + t / 3) % 40));
        }
        auto& floors = room.CreateChild("Floors");
        for (int f = 0; f < 80; ++f) {
            auto& floor = floors.CreateChild("Floor_" + std::to_string(f)).AddComponent<Game::RedecorFloor>();
            floor.SetTilesCount(4);
            for (int t = 0; t < 4; ++t) floor.TileObjects[static_cast<std::size_t>(t)] = entry("floor_" + std::to_string((f + t) % 20));
        }
        auto& furnitureObject = room.CreateChild("Furniture");
        for (int s = 0; s < 20; ++s) {
            auto& slot = furnitureObject.CreateChild("Slot_" + std::to_string(s)).AddComponent<Game::RenovationPlaceholder>();
            slot._categoryType = RedecorCategoryType::Sofa;
            slot.ApplyLibraryObject(entry("sofa_" + std::to_string(s % 10)), false, "bench");
        }
        auto& itemsObject = level.CreateChild("Items");
        for (int i = 0; i < 2000; ++i) {
            auto& item = itemsObject.CreateChild("item_" + std::to_string(i));
            item.GetTransform().SetPosition({2.0f + 0.01f * static_cast<float>(i % 300), 0.5f, -3.0f + 0.013f * static_cast<float>(i % 211)});
            item.GetTransform().SetEulerAngles({0, static_cast<float>(i % 360), 0});
            item.AddComponent<Game::Stuff>().SetGuid("item_" + std::to_string(i % 50));
        }
        bytes = rooms.EncodeRoomDesignBinary(*stage);
        design.data = bytes;
    }
    /// Removes the items a replay placed below the stage; their number.
    int RemovePlaced() {
        int placed = 0;
        for (auto* child : stage->GetGameObject().Children())
            if (child->Name().starts_with("ds_")) {
                Platform::Object::DestroyImmediate(child);
                ++placed;
            }
        Game::StuffLibrary::Instance()->ReleaseObjects();
        return placed;
    }

    Game::RenovationStage* stage = nullptr;
    Game::RoomsLibrary rooms;
    std::vector<std::uint8_t> bytes;
    Game::RoomDesign design;
};

LargeRoom& Room() {
    static LargeRoom room;
    return room;
}

void BM_EncodeRoomDesign(benchmark::State& state) {
    auto& room = Room();
    for (auto _ : state) benchmark::DoNotOptimize(room.rooms.EncodeRoomDesignBinary(*room.stage));
    state.counters["bytes"] = static_cast<double>(room.bytes.size());
}
BENCHMARK(BM_EncodeRoomDesign)->Unit(benchmark::kMicrosecond);

void BM_ListRoomDesign(benchmark::State& state) {
    auto& room = Room();
    for (auto _ : state) benchmark::DoNotOptimize(room.rooms.GetRoomDesignObjects(room.design));
}
BENCHMARK(BM_ListRoomDesign)->Unit(benchmark::kMicrosecond);

void BM_ApplyRoomDesign(benchmark::State& state) {
    auto& room = Room();
    int placed = 0;
    for (auto _ : state) {
        room.rooms.DecodeAndApplyRoomDesign(*room.stage, room.bytes);
        state.PauseTiming();
        placed = room.RemovePlaced();
        state.ResumeTiming();
    }
    state.counters["placed_items"] = placed;
}
BENCHMARK(BM_ApplyRoomDesign)->Unit(benchmark::kMillisecond);

}  // namespace
