// Floor laying.
//
// BM_SweepStepOverA200TileFloor: one step of a finger sweeping over a floor of 20 x 10 tiles: the
// ray under the finger finds the tile, which takes the selected box's covering and starts its
// plank's clip (the tile's material changes when the clip ends). The sweep runs along the tiles
// and the box switches to the other covering at each pass, so every step lays a tile. Target:
// under 50 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "economy/PrefabTemplates.h"
#include "game/level/FXManager.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr int Columns = 20;
constexpr int Rows = 10;

Game::FloorBox& Box(const char* name) {
    auto& box = GameObject::Create(name).AddComponent<Game::FloorBox>();
    box.LibraryObject = std::make_shared<Game::RedecorLibraryObject>();
    box.PaintColorMaterial = std::make_shared<Material>(name);
    box.EndlessBox = true;
    box.CurrentCapacity = 14;
    return box;
}

void BM_SweepStepOverA200TileFloor(benchmark::State& state) {
    FrameLoop::Reset();
    auto host = Vornis::AppHost::CreateDefault()->Build();
    Vornis::AppHost::AttachAppHost(host);
    // The running scene's effect manager, without effects (the tile's is not played).
    GameObject::Create("FXManager").AddComponent<Game::FXManager>();
    auto& templates = GameObject::Create("PrefabTemplates");
    auto& plank = templates.CreateChild("plank_template");
    plank.AddComponent<Animation>();
    plank.CreateChild("plank").AddComponent<SkinnedMeshRenderer>();
    templates.AddComponent<Game::PrefabTemplates>();
    auto& feedbacks = Game::RedecorFeedbacks::Instance();
    feedbacks.FloorPlank = "plank_template";
    feedbacks.FloorAnimation = "floor_clip";
    SceneResources::Register("AnimationClip", "floor_clip", std::make_shared<AnimationClip>(AnimationClip{"floor_clip", 0.4f}));

    auto& object = GameObject::Create("floor");
    const auto worn = std::make_shared<Material>("worn");
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            auto& tile = object.CreateChild("tile");
            tile.GetTransform().SetPosition({static_cast<float>(c), 0.0f, static_cast<float>(r)});
            tile.AddComponent<MeshFilter>();
            tile.AddComponent<MeshRenderer>().SetSharedMaterial(worn);
            tile.AddComponent<BoxCollider>().SetSize({1.0f, 0.02f, 1.0f});
            tile.AddComponent<Game::RedecorMaterial>();
            tile.AddComponent<Game::FloorTile>();
        }
    auto& floor = object.AddComponent<Game::RedecorFloor>();
    for (auto& tile : floor.FloorTiles()) tile->SetTouchable(true);
    Game::FloorBox* boxes[] = {&Box("oak"), &Box("marble")};
    int pass = 0;
    floor.SelectBox(boxes[0]);
    int step = 0;
    for (auto _ : state) {
        if (step == Columns * Rows) {
            // Between passes, outside the timing: the planks' clips end and the other covering comes.
            state.PauseTiming();
            step = 0;
            FrameLoop::Instance().Advance(500);
            floor.SelectBox(boxes[++pass % 2]);
            state.ResumeTiming();
        }
        const Vector3 finger{static_cast<float>(step / Rows), 5.0f, static_cast<float>(step % Rows)};
        ++step;
        RaycastHit hit;
        if (!Physics::Raycast(finger, Vector3::down, hit)) continue;
        auto* tile = hit.collider->GetComponent<Game::FloorTile>();
        if (tile && tile->CanBeTouched()) tile->OnTouchMove({}, hit.point, hit.normal);
        benchmark::DoNotOptimize(tile);
    }
    if (floor.TileObjects.front() == nullptr) state.SkipWithError("the sweep laid nothing");
    Vornis::AppHost::ResetForTests();
}
BENCHMARK(BM_SweepStepOverA200TileFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
