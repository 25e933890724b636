// A design's picture: a contest room loaded once through the room pictures (walls and a floor of
// drawn cubes, 12 furniture slots, 300 placed items in the design), then per iteration the design
// applied to the loaded room and its 1024 x 1024 photo taken.
//
// BM_ApplyDesignAndTakePicture: Target: under 60 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/contests/ContestsBenchSupport.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/RoomsLibrary.h"
#include "decor/RedecorLibrary.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

using Game::RedecorCategoryType;

// Loads the same hand-built room twice under two scene names. The first load serves only to encode
// the room into a design and is then unloaded; the second goes through RoomScreenshot, which keeps
// the room loaded for the benchmark. Both are made by BuildRoom, which looks its entries up in the
// shared libraries, so these are set first. The loaded room lives in a function static, and each
// iteration applies the design to it and takes a picture.
constexpr const char* RoomScene = "BenchRoom_Contest";

// Scales the built-in cube to the wanted size and gives each object a material of its own, so
// setting one colour does not affect another object.
Platform::GameObject& Drawn(Platform::GameObject& parent, const std::string& name, Platform::Vector3 at, Platform::Vector3 size,
                            Platform::Color colour) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalScale(size);
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    auto material = std::make_shared<Platform::Material>("Colour");
    material->SetColor(Platform::Material::PropertyToID("_Color"), colour);
    object.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(material);
    return object;
}

void BuildRoom(Platform::Scene& scene) {
    auto* walls = Game::RedecorLibrary::Instance();
    auto entry = [&](const std::string& guid) { return walls->GetObject(guid, false); };
    auto& level = Platform::GameObject::Create("Level", scene);
    level.AddComponent<Game::Level>();
    auto& room = level.CreateChild("Room");
    room.AddComponent<Game::RenovationStage>();
    auto& surfaces = room.CreateChild("Walls");
    for (int w = 0; w < 2; ++w) {
        // Wall 0 runs 8 units along x at z = 4, wall 1 runs 8 units along z at x = -4; they meet
        // at a corner of the 8 x 8 floor.
        auto& wallObject = Drawn(surfaces, "Wall_" + std::to_string(w), w == 0 ? Platform::Vector3{0, 2, 4} : Platform::Vector3{-4, 2, 0},
                                 w == 0 ? Platform::Vector3{8, 4, 0.2f} : Platform::Vector3{0.2f, 4, 8}, {0.8f, 0.7f, 0.6f, 1});
        auto& wall = wallObject.AddComponent<Game::RedecorWall>();
        wall.SetTilesCount(8);
        // Wall 0 takes wall_0 to wall_7 and wall 1 takes wall_1 to wall_8. Here and below the
        // indices must stay within the counts passed to SetLibraries: 10 walls, 4 floors, 6 sofas,
        // 20 items.
        for (int t = 0; t < 8; ++t) wall.Tiles[static_cast<std::size_t>(t)].Object = entry("wall_" + std::to_string((w + t) % 10));
    }
    auto& floorObject = Drawn(room, "Floor", {0, 0, 0}, {8, 0.2f, 8}, {0.5f, 0.4f, 0.3f, 1});
    auto& floor = floorObject.AddComponent<Game::RedecorFloor>();
    floor.SetTilesCount(4);
    for (int t = 0; t < 4; ++t) floor.TileObjects[static_cast<std::size_t>(t)] = entry("floor_" + std::to_string(t));
    auto& furniture = room.CreateChild("Furniture");
    for (int s = 0; s < 12; ++s) {
        // Four columns and three rows, 2 units apart: slot 5 is column 1, row 1, at x = -1, z =
        // -1.
        auto& slotObject = Drawn(furniture, "Slot_" + std::to_string(s), {-3.0f + static_cast<float>(s % 4) * 2, 0.5f, -3.0f + static_cast<float>(s / 4) * 2},
                                 {1, 1, 1}, {0.2f, 0.5f, 0.3f, 1});
        auto& slot = slotObject.AddComponent<Game::RenovationPlaceholder>();
        slot._categoryType = RedecorCategoryType::Sofa;
        slot.ApplyLibraryObject(entry("sofa_" + std::to_string(s % 6)), false, "bench");
    }
    for (int i = 0; i < 300; ++i) {
        auto& item = room.CreateChild("item_" + std::to_string(i));
        // Keeps the items over the floor, which reaches 4 units each way: x climbs from -3.5 to
        // about 3.38 at item 299, while z starts again at item 211 and stays below 0.08.
        item.GetTransform().SetLocalPosition({-3.5f + 0.023f * static_cast<float>(i), 1.0f, -3.5f + 0.017f * static_cast<float>(i % 211)});
        item.AddComponent<Game::Stuff>().SetGuid("item_" + std::to_string(i % 20));
    }
}

// Runs frames until the task completes. A finished task costs no frame; one that never finishes
// would block here for good.
void Pump(const Platform::Task<void>& task) {
    while (!task.IsCompleted()) Platform::FrameLoop::Instance().RunFrames(1);
}

/// The asset store (the room's scene made by its builder), the libraries, the room loaded for
/// pictures and its design.
class LoadedRoom {
public:
    LoadedRoom() {
        // The scene asset's JSON has no roots; the room's content comes from the builder
        // registered under the same key further down.
        ContestsBench::StartAssets("room-picture-bench-", {RoomScene});
        ContestsBench::SetLibraries(10, 4, 6, 20);
        Game::RoomsLibrary::SetInstance(std::make_shared<Game::RoomsLibrary>("RoomsLibrary", ContestsBench::Bytes(R"({"_roomDesigns": []})")));

        // The design: the room as built, its items included.
        Platform::SceneManager::RegisterSceneBuilder("BenchDesignSource", BuildRoom);
        auto& source = Platform::SceneManager::LoadScene("BenchDesignSource", Platform::LoadSceneMode::Additive);
        // Takes the first stage found, so this comes before the pictures' own room is loaded,
        // which has a stage as well.
        auto* stage = Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>();
        design = std::make_shared<Game::RoomDesign>();
        // Scene name and object name: "Room" is the child that BuildRoom creates with the stage on
        // it.
        design->roomID = std::string(RoomScene) + "/Room";
        design->data = Game::RoomsLibrary::Instance()->EncodeRoomDesignBinary(*stage);
        // The design holds the encoded bytes by now, so the source scene and the stage pointer are
        // no longer needed.
        Platform::SceneManager::UnloadScene(source);

        // Installed before LoadRoom, so that a Level loaded for pictures can ask whether it is in
        // screenshot mode.
        Game::Level::SetHandlers({.IsRoomScreenshotMode = Game::RoomScreenshot::LoadRoomForScreenshotMode});
        Game::RoomScreenshotContent::Register();
        Platform::SceneManager::RegisterSceneBuilder(RoomScene, BuildRoom);
        pictures = Game::RoomScreenshot::Get();
        // Without a RoomScreenshot nothing is loaded, and the benchmark ends with an error instead
        // of dereferencing null.
        if (pictures) Pump(pictures->LoadRoom({design}));
    }

    std::shared_ptr<Game::RoomDesign> design;
    Game::RoomScreenshot* pictures = nullptr;
};

LoadedRoom& Room() {
    static LoadedRoom room;
    return room;
}

void BM_ApplyDesignAndTakePicture(benchmark::State& state) {
    auto& room = Room();
    if (!room.pictures || !room.pictures->LoadedRoom()) {
        state.SkipWithError("the room did not load");
        return;
    }
    auto& stage = *room.pictures->LoadedRoom();
    auto& library = *Game::RoomsLibrary::Instance();
    int side = 0;
    for (auto _ : state) {
        library.ApplyRoomDesignForScreenshot(stage, *room.design);
        // The picture comes back as a weak pointer; locking it holds the picture for the rest of
        // the iteration and gives null if it is already gone.
        auto picture = room.pictures->MakeRoomScreenshot(false).lock();
        side = picture ? picture->Width() : 0;
        benchmark::DoNotOptimize(picture);
    }
    // The side of the last iteration's picture; 0 means that iteration produced none.
    state.counters["picture_side"] = side;
}
BENCHMARK(BM_ApplyDesignAndTakePicture)->Unit(benchmark::kMillisecond);

}  // namespace
