// Cost of one frame that resumes 10,000 coroutines waiting for the next frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Task.h"

// Times only the RunFrame call: dropping the previous iteration's tasks and creating the new ones
// happen while timing is paused.
static void ResumeTenThousandNextFrameWaits(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto& loop = Platform::FrameLoop::Instance();
    std::vector<Platform::Task<void>> tasks;
    tasks.reserve(10'000);
    for (auto _ : state) {
        state.PauseTiming();
        tasks.clear();
        // The lambda captures nothing, so the coroutine needs nothing from the closure, which is
        // gone once the statement ends.
        for (int i = 0; i < 10'000; ++i)
            tasks.push_back([]() -> Platform::Task<void> { co_await Platform::NextFrame(); }());
        state.ResumeTiming();
        loop.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
    Platform::FrameLoop::Reset();
}
BENCHMARK(ResumeTenThousandNextFrameWaits)->Unit(benchmark::kMillisecond);
