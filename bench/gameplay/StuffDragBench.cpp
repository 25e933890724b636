// One drag step of an item (Stuff::DragUpdate): up to three shelf rays from the camera through
// the item, each piercing the items it meets, and the best snap on the shelf found.
//
// BM_DragStepOverShelves: a room seen from above with 30 floor shelves of 8 x 8 cells and 300 items
// standing on them; the finger moves back and forth between two shelves, so every step finds a
// shelf (with the items on it pierced first where a ray meets them) and searches its grid for the
// best snap, then moves the preview. Target: under 0.5 ms and zero allocations per step.
// BM_DragStepOverNothing: the same room, the finger beside the shelves: every step casts all three
// rays, finds nothing and lets the item float.
//
// Both report "allocations_per_step" and the share of steps that snapped ("snapped").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/gameplay/SearchBenchSupport.h"
#include "bench/support/AllocationCounter.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

using namespace Platform;

namespace {

constexpr float Cell = 0.25f;
constexpr int Cells = 8;
constexpr float Pitch = Cell * Cells + 0.25f;
constexpr int Across = 5, Deep = 6;

Game::GridShelf& FloorShelf(Vector3 at) {
    auto& shelf = SearchBench::FloorShelf(at, Cells, Cell);
    shelf.GetGameObject().SetLayer(LayerMask::NameToLayer("Shelf"));
    return shelf;
}

Game::Stuff& Item(const char* name, Vector3 at) {
    auto& object = GameObject::Create(name);
    object.SetActive(false);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    auto& stuff = object.AddComponent<Game::Stuff>();
    stuff.UseFingerOffset = false;
    stuff.UseBounce = false;
    stuff.Quality_AllowFloor = true;
    object.SetActive(true);
    return stuff;
}

/// The room: shelves, ten items on each (placed as a load would), a camera looking straight down.
struct Room {
    Room() {
        FrameLoop::Reset();
        Screen::SetCurrentResolution({1080, 1920, {}});
        for (int x = 0; x < Across; ++x)
            for (int z = 0; z < Deep; ++z) shelves.push_back(&FloorShelf({Pitch * static_cast<float>(x), 0, Pitch * static_cast<float>(z)}));
        for (Game::GridShelf* shelf : shelves)
            for (int i = 0; i < 10; ++i) {
                const Vector3 at = shelf->GetTransform().Position() + Vector3{Cell * (0.5f + static_cast<float>(i % 4) * 2.0f), 0.1f,
                                                                               Cell * (0.5f + static_cast<float>(i / 4) * 2.0f)};
                auto& item = Item("Placed", at);
                item.SnapToResult(shelf->LookForSnap(at, item, Game::SnapSettings::LookForPredefinedSnap()));
            }
        auto& cameraObject = GameObject::Create("Camera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(12.0f);
        cameraObject.GetTransform().SetPosition({Pitch * Across / 2, 30, Pitch * Deep / 2});
        cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
        dragged = &Item("Dragged", {-3, 0.1f, -3});
    }
    Vector2 Screen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    std::vector<Game::GridShelf*> shelves;
    Camera* camera = nullptr;
    Game::Stuff* dragged = nullptr;
};

void Measure(benchmark::State& state, Vector3 a, Vector3 b) {
    Room room;
    auto& item = *room.dragged;
    const Vector2 from = room.Screen(item.GetTransform().Position());
    item.StartDrag(from, {}, *room.camera);
    // The item under the finger: the finger's points are those of the item's centre.
    const Vector2 points[] = {room.Screen(a), room.Screen(b)};
    item.DragUpdate(points[1], {}, *room.camera);
    std::uint64_t allocations = 0, snapped = 0, step = 0;
    for (auto _ : state) {
        const Vector2 at = points[step++ % 2];
        const std::uint64_t before = BenchSupport::Allocations();
        item.DragUpdate(at, {}, *room.camera);
        allocations += BenchSupport::Allocations() - before;
        snapped += item.CurrentViewState() == Game::ViewState::Normal;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / steps;
    state.counters["snapped"] = static_cast<double>(snapped) / steps;
    item.StopDrag(*room.camera, false);
}

void BM_DragStepOverShelves(benchmark::State& state) {
    // Over free cells of the second and of the last-but-one shelf, between the items standing there.
    Measure(state, {Pitch + 1.3f, 0.1f, 1.6f}, {Pitch * (Across - 2) + 1.3f, 0.1f, Pitch * (Deep - 1) + 1.6f});
}

void BM_DragStepOverNothing(benchmark::State& state) { Measure(state, {-3, 0.1f, -3}, {-3.5f, 0.1f, -2.5f}); }

// The shelf's part of a step alone: its quick test and its grid's best snap at the same point.
void BM_ShelfSearchOfAStep(benchmark::State& state) {
    Room room;
    auto& item = *room.dragged;
    auto& shelf = *room.shelves[1];
    const Vector3 at{Pitch + 1.3f, 0.0f, 1.6f};
    std::uint64_t allocations = 0, receive = 0;
    for (auto _ : state) {
        std::uint64_t before = BenchSupport::Allocations();
        benchmark::DoNotOptimize(shelf.CanReceiveStuff(item));
        receive += BenchSupport::Allocations() - before;
        before = BenchSupport::Allocations();
        auto snap = shelf.LookForSnap(at, item, item.SearchSnapSettings);
        allocations += BenchSupport::Allocations() - before;
        benchmark::DoNotOptimize(snap);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / steps;
    state.counters["allocations_per_receive_test"] = static_cast<double>(receive) / steps;
}

}  // namespace

BENCHMARK(BM_DragStepOverShelves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepOverNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShelfSearchOfAStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
