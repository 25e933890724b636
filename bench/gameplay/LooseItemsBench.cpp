// Falling items and the snap stage's judgement of the visible items.
//
// BM_PhysicsStepWithLooseItemsOnShelves: 100 items with physics on, lying on ten floor shelves
// (awake: each step pushes them out of the shelf they rest on). Target: one fixed step under 1 ms.
// BM_ValidateVisibleStuff: ValidateVisibleStuff over 300 items standing on 30 shelves. Target:
// under 0.2 ms per pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/gameplay/SearchBenchSupport.h"
#include "gameplay/unpacking/AbstractSnapStuffStage.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

constexpr float Cell = 0.25f;
constexpr int Cells = 8;
constexpr float Pitch = Cell * Cells + 0.25f;

Game::Stuff& Item(Vector3 at) {
    auto& object = GameObject::Create("item");
    object.SetActive(false);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    auto& stuff = object.AddComponent<Game::Stuff>();
    stuff.Quality_AllowFloor = true;
    object.SetActive(true);
    return stuff;
}

/// `shelves` floor shelves in a row, `perShelf` items on each, snapped as a load would place them.
std::vector<Game::Stuff*> Room(int shelves, int perShelf) {
    FrameLoop::Reset();
    std::vector<Game::Stuff*> items;
    for (int s = 0; s < shelves; ++s) {
        auto& shelf = SearchBench::FloorShelf({Pitch * static_cast<float>(s), 0, 0}, Cells, Cell);
        for (int i = 0; i < perShelf; ++i) {
            const Vector3 at = shelf.GetTransform().Position() +
                               Vector3{Cell * (0.5f + static_cast<float>(i % 4) * 2.0f), 0.11f, Cell * (0.5f + static_cast<float>(i / 4) * 2.0f)};
            auto& item = Item(at);
            item.SnapToResult(shelf.LookForSnap(at, item, Game::SnapSettings::LookForPredefinedSnap()));
            items.push_back(&item);
        }
    }
    return items;
}

void BM_PhysicsStepWithLooseItemsOnShelves(benchmark::State& state) {
    auto items = Room(10, 10);
    std::vector<Rigidbody*> bodies;
    for (Game::Stuff* item : items) {
        item->EnablePhysics();
        bodies.push_back(item->GetExtension<Game::PhysicsStuff>()->Body());
    }
    const float step = FrameLoop::Instance().FixedDeltaTime();
    for (auto _ : state) {
        // Awake every step, as items just freed are.
        for (Rigidbody* body : bodies) body->WakeUp();
        PhysicsSimulation::Simulate(step);
    }
}

void BM_ValidateVisibleStuff(benchmark::State& state) {
    const auto items = Room(30, 10);
    for (auto _ : state) benchmark::DoNotOptimize(Game::AbstractSnapStuffStage::ValidateVisibleStuff(items, true));
}

}  // namespace

BENCHMARK(BM_PhysicsStepWithLooseItemsOnShelves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidateVisibleStuff)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
