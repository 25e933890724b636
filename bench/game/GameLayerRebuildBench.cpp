// Tearing the game layer down and building it again with the shipped content, as applying a cloud
// save does: DeinitAsync, then InitAsync until the map screen shows, on the frame loop's manual
// clock (the frames run as fast as they can). Target: under 100 ms per rebuild.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/AppHost.h"
#include "bootstrap/BootstrapScene.h"
#include "game/GameManager.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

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
    Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder("game-layer-bench-"));
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    Game::BootstrapScene::StartGame();
    auto& loop = Platform::FrameLoop::Instance();
    auto* manager = Game::GameManager::Instance();
    const auto mapShown = [] { return Game::RenovationMapScreen::Current() != nullptr; };
    if (!manager || !RunUntil(loop, [&] { return manager->IsLaunched() && mapShown(); }, 60 * 60, true)) {
        state.SkipWithError("the game did not reach the map");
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
    const std::string folder = Platform::Application::PersistentDataPath();
    loop.SetApplicationPaused(true);
    loop.Quit();
    loop.RunFrame();
    Platform::FrameLoop::Reset(true);
    Vornis::AppHost::ResetForTests();
    Platform::FileSystem::DeleteTree(folder);
}
BENCHMARK(BM_GameLayerRebuild)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
