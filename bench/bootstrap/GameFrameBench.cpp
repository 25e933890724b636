// What one frame of the running game allocates once it has started and sits idle (the counter
// "allocations_per_frame", which must be 0), and what such a frame costs. The game starts as the
// executable starts it, without a server, on a manual clock: the frames measured lie between two
// of the version check's growing retries, so nothing is due in them but the frame itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameRun.h"
#include "platform/runtime/FrameLoop.h"

namespace {

void BM_IdleGameFrame(benchmark::State& state) {
    BenchSupport::StartGame("game-frame-bench-");
    auto& loop = Platform::FrameLoop::Instance();
    // 40 s of game time: started, and past the retry at 31 s; the next is due at 63 s.
    loop.RunFrames(40 * 60);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        std::uint64_t before = BenchSupport::Allocations();
        loop.RunFrame();
        allocations += BenchSupport::Allocations() - before;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    BenchSupport::StopGame();
}
// Ten seconds of frames: well inside the quiet stretch between retries.
BENCHMARK(BM_IdleGameFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
