// The SDK's three per-frame frame-rate steps (counter, spike smoothing, segment histograms) with
// four segments open, as the SDK UI root runs them every frame. Targets: under 1 µs a frame, and
// "allocations_per_frame" 0.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/FpsCounter.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTPerformanceTrackerService.h"

namespace {

using namespace ZentrikSdk;

class RoutineHost : public Platform::Component {};

void BM_FrameRateStepsWithFourSegments(benchmark::State& state) {
    Platform::ProcessState::ResetForTests();
    auto& loop = Platform::FrameLoop::Instance();
    loop.RunFrame();  // a frame time to measure
    RemoteConfigManager::Instance().Config.runtime.zt_performance_service_enabled = 1;
    auto& host = Platform::GameObject::Create("host", Platform::SceneManager::PersistentScene()).AddComponent<RoutineHost>();
    PerfomanceManager::StartFPSRoutine(host, 1, 20, 4);
    for (const char* segment : {"level", "extra", "stage", "chunk"}) ZTPerformanceTrackerService::Start(segment, "started");
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = BenchSupport::Allocations();
        FpsCounter::Update();
        PerfomanceManager::Update();
        ZTPerformanceTrackerService::Update();
        allocations += BenchSupport::Allocations() - before;
    }
    benchmark::DoNotOptimize(ZTPerformanceTrackerService::FindSegment("chunk"));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Platform::ProcessState::ResetForTests();
}
BENCHMARK(BM_FrameRateStepsWithFourSegments)->Unit(benchmark::kNanosecond);

}  // namespace
