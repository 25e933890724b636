// The office's navigation: baking its mesh, one crowd step of ten walking characters, one carve.
// Targets: bake under 50 ms, a step under 0.1 ms, a carve under 2 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

/// An office of 40 × 30: two rooms with a doorway, twenty pieces of furniture, a step to a
/// raised corner reached by a link.
NavMeshSurface& BuildOffice() {
    // The surface and the geometry sit on separate objects. The mesh isn't baked here: each caller
    // does that and checks the result.
    auto& surface = GameObject::Create("Office").AddComponent<NavMeshSurface>();
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.8f;
    settings.agentHeight = 6.0f;
    surface.SetBuildSettings(settings);
    auto& geometry = GameObject::Create("Geometry").AddComponent<NavMeshGeometry>();
    geometry.AddQuad({0, 0, 0}, 40, 30);
    // Two wall pieces on the line x = 0 leave the doorway. Taken as centre and size, they cover z
    // from -15 to -3 and from 5 to 15, so the gap is 8 wide, well over the agent's diameter of
    // 1.6.
    geometry.AddBox({0, 2, -9}, {0.5f, 4, 12});
    geometry.AddBox({0, 2, 10}, {0.5f, 4, 10});
    // A fixed seed places the furniture the same way on each run of a build, so bake times stay
    // comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-18, 18), z(-13, 13), size(1, 3);
    for (int i = 0; i < 20; ++i) geometry.AddBox({x(random), 0.5f, z(random)}, {size(random), 1, size(random)});
    // The raised corner has its top at y = 2, the height of the link's upper end below. Change one
    // and the other must follow.
    geometry.AddBox({17, 1, 12}, {6, 2, 6});
    GameObject::Create("Stairs").AddComponent<OffMeshLink>().SetEndPoints({12.5f, 0, 12}, {16, 2, 12});
    return surface;
}

void BM_OfficeBake(benchmark::State& state) {
    FrameLoop::Reset();
    NavMeshSurface& surface = BuildOffice();
    // A first bake outside the timing shows that the office can be baked at all. If it fails, the
    // loop below runs no pass.
    if (!surface.BuildNavMesh()) state.SkipWithError("the office did not bake");
    for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
    // Only reported next to the result; nothing in this function compares the time with it.
    state.counters["limit_ms"] = 50;
    FrameLoop::Reset();
}
BENCHMARK(BM_OfficeBake)->Unit(benchmark::kMillisecond);

void BM_CrowdStepOfTenAgents(benchmark::State& state) {
    FrameLoop::Reset();
    if (!BuildOffice().BuildNavMesh()) state.SkipWithError("the office did not bake");
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-18, 18), z(-13, 13);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        auto& object = GameObject::Create("Character");
        object.GetTransform().SetPosition({x(random), 0, z(random)});
        auto& agent = object.AddComponent<NavMeshAgent>();
        agent.SetSpeed(5);
        // Radius and height repeat the values the mesh was baked for in BuildOffice.
        agent.SetRadius(0.8f);
        agent.SetHeight(6);
        agent.SetAutoTraverseOffMeshLink(true);
        agents.push_back(&agent);
    }
    FrameLoop& loop = FrameLoop::Instance();
    // One frame before the timing keeps the agents' first frame out of the measurement.
    loop.RunFrame();
    for (auto _ : state) {
        // Keeps the crowd moving: an agent gets a new random goal once it has no path and isn't
        // waiting for one. Choosing goals is part of the measured time, so a step includes some
        // path requests.
        for (NavMeshAgent* agent : agents)
            if (!agent->PathPending() && !agent->HasPath()) agent->SetDestination({x(random), 0, z(random)});
        loop.RunFrame();
    }
    state.counters["limit_us"] = 100;
    FrameLoop::Reset();
}
BENCHMARK(BM_CrowdStepOfTenAgents)->Unit(benchmark::kMicrosecond);

// Times a single carve by switching the obstacle's carving on and asking for a path, then undoes
// it off the clock.
void BM_OneCarve(benchmark::State& state) {
    FrameLoop::Reset();
    NavMeshSurface& surface = BuildOffice();
    if (!surface.BuildNavMesh()) state.SkipWithError("the office did not bake");
    auto& box = GameObject::Create("Sofa");
    box.GetTransform().SetPosition({-8, 0, 4});
    auto& obstacle = box.AddComponent<NavMeshObstacle>();
    obstacle.SetSize({3, 2, 1.5f});
    NavMeshPath path;
    for (auto _ : state) {
        obstacle.SetCarving(true);
        benchmark::DoNotOptimize(surface.CalculatePath({-15, 0, 0}, {-14, 0, 0}, path));  // brings the carve in
        state.PauseTiming();
        // Switching off and asking again takes the hole out of the mesh while the timer is paused.
        // Without this the next pass would find the carve already done and measure almost nothing.
        obstacle.SetCarving(false);
        surface.CalculatePath({-15, 0, 0}, {-14, 0, 0}, path);
        state.ResumeTiming();
    }
    state.counters["limit_ms"] = 2;
    FrameLoop::Reset();
}
BENCHMARK(BM_OneCarve)->Unit(benchmark::kMillisecond);

}  // namespace
