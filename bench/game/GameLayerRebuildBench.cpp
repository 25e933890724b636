// Tearing the game layer down and building it again with the shipped content, as applying a cloud
// save does: DeinitAsync, then InitAsync until the map screen shows, on the frame loop's manual
// clock (the frames run as fast as they can). Target: under 100 ms per rebuild.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/support/GameRun.h"
#include "game/GameManager.h"
#include "map/RenovationMapScreen.h"
#include "platform/runtime/FrameLoop.h"

namespace {

/// Runs frames until `done` holds; false when it did not within `limit` frames. With `pace`,
/// each frame also waits a millisecond of real time: the native SDK starts on its own thread, on
/// real time, so the first launch needs the wall clock to move too.
template <class Done>
bool RunUntil(Platform::FrameLoop& loop, Done done, int limit = 60 * 60, bool pace = false) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        loop.RunFrame();
        if (pace) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void BM_GameLayerRebuild(benchmark::State& state) {
    BenchSupport::StartGame("game-layer-bench-");
    auto& loop = Platform::FrameLoop::Instance();
    auto* manager = Game::GameManager::Instance();
    const auto mapShown = [] { return Game::RenovationMapScreen::Current() != nullptr; };
    if (!manager || !RunUntil(loop, [&] { return manager->IsLaunched() && mapShown(); }, 60 * 60, true)) {
        state.SkipWithError("the game did not reach the map");
        BenchSupport::StopGame();
        return;
    }
    for (auto _ : state) {
        auto deinit = manager->DeinitAsync({});
        if (!RunUntil(loop, [&] { return deinit.IsCompleted(); }) || !deinit.IsCompletedSuccessfully()) {
            state.SkipWithError("the tear-down did not complete");
            break;
        }
        auto init = manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
        if (!RunUntil(loop, [&] { return init.IsCompleted() && mapShown(); }) || !init.IsCompletedSuccessfully()) {
            state.SkipWithError("the rebuild did not reach the map");
            break;
        }
    }
    BenchSupport::StopGame();
}
BENCHMARK(BM_GameLayerRebuild)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
