// One snap search of an item dragged over a 40 x 40 grid (target: under 50 µs, and the counter
// "allocations_per_search" must be 0), with 50 colliders around it: a free grid, and a crowded one
// where most cells are taken so the search goes through the far ring. The item has two floor
// rotations of 1 x 2 cells; the settings are the defaults (visibility and overlap tested).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/gameplay/SearchBenchSupport.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr int Cells = 40;
constexpr float Cell = 0.25f;
constexpr float Side = Cells * Cell;

void BM_LookForSnap(benchmark::State& state) {
    const bool crowded = state.range(0) != 0;
    FrameLoop::Reset();
    std::mt19937 random(41);
    auto& surface = GameObject::Create("Floor");
    Game::SnappingGrid grid(surface.GetTransform(), {0, 0, 0}, {Side, 0, Side}, Vector3::up, Cell, Game::ShelfOrientation::Floor,
                            Game::ShelfOrientation::None, Game::SnappingGrid::StuffOrientation::Auto,
                            Game::SnappingGrid::GridSizeRoundType::Floor);
    SearchBench::Furnish(random, Side);
    if (crowded) SearchBench::Crowd(grid, random);
    auto& stuff = SearchBench::TwoWayItem(Cell);
    Game::SnapSettings settings;
    settings.DirectionToCamera = Vector3(0, 1, -1).Normalized();

    std::uniform_real_distribution<float> finger(0.5f, Side - 0.5f);
    std::vector<Vector3> hits(256);
    for (auto& hit : hits) hit = {finger(random), 0, finger(random)};
    for (const auto& hit : hits) benchmark::DoNotOptimize(grid.LookForSnap(hit, stuff, settings));  // grows the scratch lists

    std::size_t next = 0;
    SearchBench::Measure(state, [&] { return grid.LookForSnap(hits[next++ % hits.size()], stuff, settings); });
    FrameLoop::Reset();
}
BENCHMARK(BM_LookForSnap)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
