// What one frame of the running game allocates once it has started and sits idle (the counter
// "allocations_per_frame", which must be 0), and what such a frame costs. The game starts as the
// executable starts it, without a server, on a manual clock: the frames measured lie between two
// of the version check's growing retries, so nothing is due in them but the frame itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/AppHost.h"
#include "bench/support/AllocationCounter.h"
#include "bootstrap/BootstrapScene.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace {

void StartGame() {
    Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder("game-frame-bench-"));
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    Game::BootstrapScene::StartGame();
}

void BM_IdleGameFrame(benchmark::State& state) {
    StartGame();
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
    std::string folder = Platform::Application::PersistentDataPath();
    loop.SetApplicationPaused(true);
    loop.Quit();
    loop.RunFrame();
    Platform::FrameLoop::Reset(true);
    Vornis::AppHost::ResetForTests();
    Platform::FileSystem::DeleteTree(folder);
}
// Ten seconds of frames: well inside the quiet stretch between retries.
BENCHMARK(BM_IdleGameFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
