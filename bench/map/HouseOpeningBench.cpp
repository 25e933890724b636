// Opening a house level: 12 rooms on 3 floors holding 600 colliders between them, through the
// house stage's awake (floors, rooms, bounds from the wall and floor surfaces, pins, locks),
// content and after-load steps (completed rooms, room progress) and run (internal walls, recycle
// content, the house progress and the first view with its locks in order). Target: under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeFloor.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HouseRoomLock.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

// The three counts multiply to 3 x 4 x 50 = 600 colliders. The benchmark's name spells out the 12
// rooms and 3 floors, so it has to change along with them.
constexpr int Floors = 3;
constexpr int RoomsPerFloor = 4;
constexpr int CollidersPerRoom = 50;

// Creating the object in its parent's scene keeps the whole house inside the one scene that each
// pass unloads.
Platform::GameObject& Child(Platform::GameObject& parent, const std::string& name) {
    auto& object = Platform::GameObject::Create(name, parent.GetScene());
    object.SetParent(&parent, false);
    return object;
}

template <class Surface>
void AddSurface(Platform::GameObject& room, const std::string& name, Platform::Vector3 at, Platform::Vector3 size) {
    // The transform, mesh and renderer are in place before the Surface component is added, so it
    // can find them however early it looks.
    auto& object = Child(room, name);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalScale(size);
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    object.AddComponent<Platform::MeshRenderer>();
    object.AddComponent<Surface>();
}

/// The house scene: every room with a floor, two walls, an internal wall, a decoration object,
/// colliders for its furniture and, past the first, a lock.
Game::HomeLevel& BuildHouse(Platform::Scene& scene) {
    auto& root = Platform::GameObject::Create("Level", scene);
    auto& level = root.AddComponent<Game::HomeLevel>();
    auto& stage = Child(root, "House");
    stage.AddComponent<Game::HomeRenovationStage>();
    for (int f = 0; f < Floors; ++f) {
        auto& floor = Child(stage, "Floor_" + std::to_string(f));
        floor.AddComponent<Game::HomeFloor>();
        for (int r = 0; r < RoomsPerFloor; ++r) {
            // Rooms stand 4 units apart along x and floors 3 units apart in y: Room_1_2 gets x = 8
            // and y = 3. The room object itself is not moved; the offset goes into its surfaces
            // and furniture.
            const float x = static_cast<float>(r) * 4.0f, y = static_cast<float>(f) * 3.0f;
            auto& room = Child(floor, "Room_" + std::to_string(f) + "_" + std::to_string(r));
            room.AddComponent<Game::RenovationStage>();
            room.AddComponent<Game::HomeRoom>()._roomIcon = "icon_bedroom";
            // The centre at x + 2 with a width of 4 makes neighbouring rooms meet edge to edge:
            // with a cube one unit wide, room 1 covers x from 4 to 8. The walls are centred 1.5
            // above the floor for their height of 3.
            AddSurface<Game::RedecorFloor>(room, "Floor", {x + 2, y, 2}, {4, 0.1f, 4});
            AddSurface<Game::RedecorWall>(room, "Wall_N", {x + 2, y + 1.5f, 4}, {4, 3, 0.1f});
            AddSurface<Game::RedecorWall>(room, "Wall_W", {x, y + 1.5f, 2}, {0.1f, 3, 4});
            Child(room, "Partition").AddComponent<Game::InternalWallMarker>();
            Child(room, "Decoration").AddComponent<Game::HouseRoomDecoration>();
            auto& furniture = Child(room, "Furniture");
            for (int c = 0; c < CollidersPerRoom; ++c) {
                auto& piece = Child(furniture, "Piece_" + std::to_string(c));
                // Rows of seven pieces, half a unit apart. Piece 49 falls in column 0 of row 7, at
                // z = 3.5, and the last column is at x + 3, so the furniture stays within the
                // room's 4 by 4 floor.
                piece.GetTransform().SetLocalPosition({x + static_cast<float>(c % 7) * 0.5f, y, static_cast<float>(c / 7) * 0.5f});
                piece.AddComponent<Platform::BoxCollider>();
            }
            // The sum is zero just for Room_0_0, which leaves 11 of the 12 rooms with a lock.
            if (f + r > 0) Child(room, "Lock").AddComponent<Game::HouseRoomLock>();
        }
    }
    // The level is a component of an object in the scene, so the reference is good until that
    // scene is unloaded.
    return level;
}

void BM_OpenHouseOf12RoomsOn3Floors(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    int opened = 0;
    for (auto _ : state) {
        // Opening changes the house, so each pass needs a new one. Building it and taking it down
        // stay outside the timing.
        state.PauseTiming();
        auto& scene = Platform::SceneManager::CreateScene("bench_house");
        auto& level = BuildHouse(scene);
        state.ResumeTiming();

        // HomeStage() is asked for after InitStages and its pointer is used at once, so the level
        // must know its stage by then. The calls that follow keep the order of a real opening:
        // awake, content, after-load, run.
        level.InitStages();
        auto* house = level.HomeStage();
        house->InitStageBeforeLoadFromSave();
        house->GenerateOrLoadFromSaveStageContent();
        house->WasLoadedFromSave(true);
        house->RunStage();
        benchmark::DoNotOptimize(house->UpdateHomeProgress());
        opened += static_cast<int>(house->Rooms().size());

        state.PauseTiming();
        Platform::SceneManager::UnloadScene(scene);
        // The zero-length frame lets the loop finish what the unload left for the next frame,
        // before another scene of the same name is created.
        Platform::FrameLoop::Instance().RunFrame(Platform::TimeSpan::Zero());
        state.ResumeTiming();
    }
    // The rooms are summed over the passes, so 10 iterations must give 120. Without this check a
    // house that lost rooms would simply look faster.
    if (opened != static_cast<int>(state.iterations()) * Floors * RoomsPerFloor) state.SkipWithError("the house did not open all its rooms");
}
BENCHMARK(BM_OpenHouseOf12RoomsOn3Floors)->Unit(benchmark::kMillisecond);

}  // namespace
