// Placements without a finger on grid shelves.
//
// BM_BoxPlacementSearch: the nearest valid place for a box of 2 x 2 cells among 128 floor shelves
// of 16 x 16 cells, all within the search sphere of radius 50, with the settings a box uses (a
// search radius of 50 cells, four visible points raised by the box's height, overlap and doors
// respected) and 50 colliders around. Target: under 1 ms with free floors; the crowded case,
// where three cells in four are taken so most shelves search on past their nearest offsets, is
// reported.
//
// BM_FindAnySnapping: any place from the centre out for an item of 1 x 2 cells on a 40 x 40
// grid, default settings. Target: under 100 µs.
//
// Both report "allocations_per_search".
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr float Cell = 0.25f;

/// Three cells in four taken, in 2 x 2 blocks.
void Crowd(Game::SnappingGrid& grid, std::mt19937& random) {
    std::bernoulli_distribution taken(0.75);
    for (int wi = 0; wi < grid.GridSize().wi; wi += 2)
        for (int hi = 0; hi < grid.GridSize().hi; hi += 2)
            if (taken(random)) grid.OccupyCells({{wi, hi}, {wi + 1, hi + 1}}, false);
}

/// Low things on the floor and shelves above it over a square of `side` from the origin.
void Furnish(std::mt19937& random, float side) {
    std::uniform_real_distribution<float> at(0.0f, side), size(0.2f, 0.8f), high(1.0f, 2.5f);
    const int furniture = LayerMask::NameToLayer("Furniture");
    for (int i = 0; i < 50; ++i) {
        auto& object = GameObject::Create("Thing");
        object.SetLayer(i % 2 ? furniture : 0);
        const float height = i % 3 == 0 ? high(random) : 0.2f;
        object.GetTransform().SetPosition({at(random), height, at(random)});
        object.AddComponent<BoxCollider>().SetSize({size(random), 0.2f, size(random)});
    }
}

Game::GridShelf& FloorShelf(Vector3 at, int cells) {
    auto& object = GameObject::Create("floor");
    object.SetActive(false);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    const float side = Cell * static_cast<float>(cells);
    box.SetCenter({side / 2, 0, side / 2});
    box.SetSize({side, 0.02f, side});
    auto& shelf = object.AddComponent<Game::GridShelf>();
    shelf.ShelfOrientation = Game::ShelfOrientation::Floor;
    object.SetActive(true);
    return shelf;
}

void BM_BoxPlacementSearch(benchmark::State& state) {
    const bool crowded = state.range(0) != 0;
    FrameLoop::Reset();
    std::mt19937 random(40);
    // 16 x 8 shelves of 4 x 4 units with a gap of 0.5 between them.
    constexpr int Across = 16, Deep = 8, Cells = 16;
    constexpr float Pitch = Cell * Cells + 0.5f;
    for (int x = 0; x < Across; ++x)
        for (int z = 0; z < Deep; ++z) {
            auto& shelf = FloorShelf({Pitch * static_cast<float>(x), 0, Pitch * static_cast<float>(z)}, Cells);
            if (crowded) Crowd(*shelf.Grid(), random);
        }
    Furnish(random, Pitch * Across);
    auto& box = GameObject::Create("Box");

    Game::SnapSettings settings;
    settings.SearchRadius = 50;
    settings.VisibilityCheckOffset = 1;
    settings.ShouldBeVisiblePointsCount = 4;
    settings.ValidateSideSnapping = false;
    settings.DirectionToCamera = Vector3(0, 1, -1).Normalized();
    const Vector3 center{Pitch * Across / 2, 0, Pitch * Deep / 2};
    const Vector3 size{2 * Cell, 0.4f, 2 * Cell};
    benchmark::DoNotOptimize(Game::GridShelf::LookForClosestValidSnapInRadius(box.GetTransform(), center, size, 50, Game::ShelfOrientation::Floor,
                                                                            settings));  // builds the offset lists

    std::uint64_t allocations = 0, found = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::Allocations();
        auto snap = Game::GridShelf::LookForClosestValidSnapInRadius(box.GetTransform(), center, size, 50, Game::ShelfOrientation::Floor, settings);
        allocations += BenchSupport::Allocations() - before;
        found += snap.has_value();
        benchmark::DoNotOptimize(snap);
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / searches;
    state.counters["found"] = static_cast<double>(found) / searches;
    FrameLoop::Reset();
}
BENCHMARK(BM_BoxPlacementSearch)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindAnySnapping(benchmark::State& state) {
    const bool crowded = state.range(0) != 0;
    FrameLoop::Reset();
    std::mt19937 random(41);
    constexpr int Cells = 40;
    auto& surface = GameObject::Create("Floor");
    Game::SnappingGrid grid(surface.GetTransform(), {0, 0, 0}, {Cell * Cells, 0, Cell * Cells}, Vector3::up, Cell, Game::ShelfOrientation::Floor,
                            Game::ShelfOrientation::None, Game::SnappingGrid::StuffOrientation::Auto,
                            Game::SnappingGrid::GridSizeRoundType::Floor);
    if (crowded) Crowd(grid, random);
    Furnish(random, Cell * Cells);
    auto& stuff = GameObject::Create("Item").AddComponent<Game::Stuff>();
    stuff.PossibleRotations = {Game::PossibleRotation(0, Game::ShelfOrientation::Floor, {0, 0, 0}, {Cell, 0.3f, 2 * Cell}, Game::ShelfOrientation::None),
                               Game::PossibleRotation(1, Game::ShelfOrientation::Floor, {0, 90, 0}, {2 * Cell, 0.3f, Cell}, Game::ShelfOrientation::None)};
    Game::SnapSettings settings;
    settings.DirectionToCamera = Vector3(0, 1, -1).Normalized();
    benchmark::DoNotOptimize(grid.FindAnySnapping(stuff, settings));  // grows the scratch lists

    std::uint64_t allocations = 0, found = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::Allocations();
        auto snap = grid.FindAnySnapping(stuff, settings);
        allocations += BenchSupport::Allocations() - before;
        found += snap.has_value();
        benchmark::DoNotOptimize(snap);
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / searches;
    state.counters["found"] = static_cast<double>(found) / searches;
    FrameLoop::Reset();
}
BENCHMARK(BM_FindAnySnapping)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
