// One snap search of an item dragged over a 40 x 40 grid (target: under 50 µs, and the counter
// "allocations_per_search" must be 0), with 50 colliders around it: a free grid, and a crowded one
// where most cells are taken so the search goes through the far ring. The item has two floor
// rotations of 1 x 2 cells; the settings are the defaults (visibility and overlap tested).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr int Cells = 40;
constexpr float Cell = 0.25f;
constexpr float Side = Cells * Cell;

/// 50 colliders over the room: low things standing on the floor (the overlap test meets them)
/// and shelves above it (the visibility rays meet them).
void Furnish(std::mt19937& random) {
    std::uniform_real_distribution<float> at(0.0f, Side), size(0.2f, 0.8f), high(1.0f, 2.5f);
    const int furniture = LayerMask::NameToLayer("Furniture");
    for (int i = 0; i < 50; ++i) {
        auto& object = GameObject::Create("Thing");
        object.SetLayer(i % 2 ? furniture : 0);
        const float height = i % 3 == 0 ? high(random) : 0.2f;
        object.GetTransform().SetPosition({at(random), height, at(random)});
        object.AddComponent<BoxCollider>().SetSize({size(random), 0.2f, size(random)});
    }
}

void BM_LookForSnap(benchmark::State& state) {
    const bool crowded = state.range(0) != 0;
    FrameLoop::Reset();
    std::mt19937 random(41);
    auto& surface = GameObject::Create("Floor");
    Game::SnappingGrid grid(surface.GetTransform(), {0, 0, 0}, {Side, 0, Side}, Vector3::up, Cell, Game::ShelfOrientation::Floor,
                            Game::ShelfOrientation::None, Game::SnappingGrid::StuffOrientation::Auto,
                            Game::SnappingGrid::GridSizeRoundType::Floor);
    Furnish(random);
    if (crowded) {
        // Three cells in four taken, in blocks, so free places are few and scattered.
        std::bernoulli_distribution taken(0.75);
        for (int wi = 0; wi < Cells; wi += 2)
            for (int hi = 0; hi < Cells; hi += 2)
                if (taken(random)) grid.OccupyCells({{wi, hi}, {wi + 1, hi + 1}}, false);
    }
    auto& stuff = GameObject::Create("Item").AddComponent<Game::Stuff>();
    stuff.PossibleRotations = {Game::PossibleRotation(0, Game::ShelfOrientation::Floor, {0, 0, 0}, {Cell, 0.3f, 2 * Cell},
                                                      Game::ShelfOrientation::None),
                               Game::PossibleRotation(1, Game::ShelfOrientation::Floor, {0, 90, 0}, {2 * Cell, 0.3f, Cell},
                                                      Game::ShelfOrientation::None)};
    Game::SnapSettings settings;
    settings.DirectionToCamera = Vector3(0, 1, -1).Normalized();

    std::uniform_real_distribution<float> finger(0.5f, Side - 0.5f);
    std::vector<Vector3> hits(256);
    for (auto& hit : hits) hit = {finger(random), 0, finger(random)};
    for (const auto& hit : hits) benchmark::DoNotOptimize(grid.LookForSnap(hit, stuff, settings));  // grows the scratch lists

    std::uint64_t allocations = 0, found = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const Vector3 hit = hits[next++ % hits.size()];
        const std::uint64_t before = BenchSupport::Allocations();
        auto snap = grid.LookForSnap(hit, stuff, settings);
        allocations += BenchSupport::Allocations() - before;
        found += snap.has_value();
        benchmark::DoNotOptimize(snap);
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / searches;
    state.counters["found"] = static_cast<double>(found) / searches;
    FrameLoop::Reset();
}
BENCHMARK(BM_LookForSnap)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
