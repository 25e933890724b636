// Cost of one frame of running float tweens, and what it allocates at steady state (the counter
// "allocations_per_frame", which must be 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

// Endless yoyo tweens over a spread of curves, so none of them ends during the run.
std::vector<float> StartFloatTweens(int count) {
    FrameLoop::Reset();
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f + (i % 10) * 0.1f)
            .SetEase(static_cast<Ease>(i % 31))
            .SetLoops(-1, LoopType::Yoyo);
    }
    return values;
}

void BM_TickFloatTweens(benchmark::State& state) {
    std::vector<float> values = StartFloatTweens(static_cast<int>(state.range(0)));
    auto& engine = TweenEngine::Instance();
    for (auto _ : state) {
        engine.Tick(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FrameLoop::Reset();
}
BENCHMARK(BM_TickFloatTweens)->Arg(10'000);

void BM_FrameLoopWithFloatTweens(benchmark::State& state) {
    std::vector<float> values = StartFloatTweens(static_cast<int>(state.range(0)));
    auto& loop = FrameLoop::Instance();
    TweenEngine::Instance();  // registered with the loop
    loop.RunFrames(10);  // past the first frames, which size the loop's lists
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        std::uint64_t before = BenchSupport::Allocations();
        loop.RunFrame();
        allocations += BenchSupport::Allocations() - before;
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameLoopWithFloatTweens)->Arg(10'000);

}  // namespace
