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

#include "bench/gameplay/SearchBenchSupport.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr float Cell = 0.25f;

Game::GridShelf& FloorShelf(Vector3 at, int cells) { return SearchBench::FloorShelf(at, cells, Cell); }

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
            if (crowded) SearchBench::Crowd(*shelf.Grid(), random);
        }
    SearchBench::Furnish(random, Pitch * Across);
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

    SearchBench::Measure(state, [&] {
        return Game::GridShelf::LookForClosestValidSnapInRadius(box.GetTransform(), center, size, 50, Game::ShelfOrientation::Floor, settings);
    });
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
    if (crowded) SearchBench::Crowd(grid, random);
    SearchBench::Furnish(random, Cell * Cells);
    auto& stuff = SearchBench::TwoWayItem(Cell);
    Game::SnapSettings settings;
    settings.DirectionToCamera = Vector3(0, 1, -1).Normalized();
    benchmark::DoNotOptimize(grid.FindAnySnapping(stuff, settings));  // grows the scratch lists

    SearchBench::Measure(state, [&] { return grid.FindAnySnapping(stuff, settings); });
    FrameLoop::Reset();
}
BENCHMARK(BM_FindAnySnapping)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
