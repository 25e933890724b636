#pragma once
// What the shelf search benchmarks share: a furnished room, floor shelves, a crowded grid, an item of 1 x 2 cells
// that can stand both ways, and the timing loop that counts the allocations of each search and
// how many found a place.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench/support/AllocationCounter.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace SearchBench {

/// 50 colliders over a square of `side` from the origin: low things standing on the floor (the
/// overlap tests meet them) and shelves above it (the visibility rays meet them).
inline void Furnish(std::mt19937& random, float side) {
    std::uniform_real_distribution<float> at(0.0f, side), size(0.2f, 0.8f), high(1.0f, 2.5f);
    const int furniture = Platform::LayerMask::NameToLayer("Furniture");
    for (int i = 0; i < 50; ++i) {
        auto& object = Platform::GameObject::Create("Thing");
        object.SetLayer(i % 2 ? furniture : 0);
        const float height = i % 3 == 0 ? high(random) : 0.2f;
        object.GetTransform().SetPosition({at(random), height, at(random)});
        object.AddComponent<Platform::BoxCollider>().SetSize({size(random), 0.2f, size(random)});
    }
}

/// A floor grid shelf of `cells` x `cells` cells of `cell` whose corner is at `at`.
inline Game::GridShelf& FloorShelf(Platform::Vector3 at, int cells, float cell) {
    auto& object = Platform::GameObject::Create("floor");
    object.SetActive(false);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<Platform::BoxCollider>();
    const float side = cell * static_cast<float>(cells);
    box.SetCenter({side / 2, 0, side / 2});
    box.SetSize({side, 0.02f, side});
    auto& shelf = object.AddComponent<Game::GridShelf>();
    shelf.ShelfOrientation = Game::ShelfOrientation::Floor;
    object.SetActive(true);
    return shelf;
}

/// Three cells in four taken, in 2 x 2 blocks, so free places are few and scattered.
inline void Crowd(Game::SnappingGrid& grid, std::mt19937& random) {
    std::bernoulli_distribution taken(0.75);
    for (int wi = 0; wi < grid.GridSize().wi; wi += 2)
        for (int hi = 0; hi < grid.GridSize().hi; hi += 2)
            if (taken(random)) grid.OccupyCells({{wi, hi}, {wi + 1, hi + 1}}, false);
}

/// An item of 1 x 2 cells of `cell`, 0.3 high, with its two floor rotations.
inline Game::Stuff& TwoWayItem(float cell) {
    auto& stuff = Platform::GameObject::Create("Item").AddComponent<Game::Stuff>();
    stuff.PossibleRotations = {Game::PossibleRotation(0, Game::ShelfOrientation::Floor, {0, 0, 0}, {cell, 0.3f, 2 * cell}, Game::ShelfOrientation::None),
                               Game::PossibleRotation(1, Game::ShelfOrientation::Floor, {0, 90, 0}, {2 * cell, 0.3f, cell}, Game::ShelfOrientation::None)};
    return stuff;
}

/// Times `search()` (which answers an optional place), reporting "allocations_per_search" and
/// the share of searches that found a place ("found").
template <class Search>
void Measure(benchmark::State& state, Search search) {
    std::uint64_t allocations = 0, found = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::Allocations();
        auto snap = search();
        allocations += BenchSupport::Allocations() - before;
        found += snap.has_value();
        benchmark::DoNotOptimize(snap);
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / searches;
    state.counters["found"] = static_cast<double>(found) / searches;
}

}  // namespace SearchBench
