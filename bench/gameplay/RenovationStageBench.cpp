// The renovation stage's phase check and task refresh.
//
// BM_PhaseCheckAndTaskRefresh: a running stage of 300 renovation objects (trash boxes, stains,
// windows, walls, floors, pins, unpacking boxes) in five phases with the default task set and
// hidden items, its first phase half done: one phase check, which refreshes every task (active
// and possible, recount up to the current task, reports). Target: under 50 µs.
//
// BM_EveryTaskRefresh: the same stage, every task made to check whether it is active and to
// recount all its objects, as a phase change does at worst. Target: under 50 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "StageBenchSupport.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "platform/runtime/FrameLoop.h"
#include "state/LevelData.h"

using namespace Platform;

namespace {

constexpr int Objects = 300;

/// The stage of 300 objects, running, with half its stains done.
Game::RenovationStage& RunningStage() {
    const StageBench::MixedStage mixed(Objects, true);
    auto& stage = *mixed.stage;
    auto& level = *mixed.level;
    Game::FindHiddenTask::HasLibraryEntry = [](const std::string&) { return true; };
    stage._tasks = Game::RenovationTaskType::Default | Game::RenovationTaskType::HiddenStuff;
    level.InitStages();
    Game::LevelGenerationData gen;
    stage.GenerateOrLoad(gen);
    stage.RunStage();
    auto stains = stage.GetLevelObjects<Game::RemovableStain>();
    for (std::size_t i = 0; i < stains.size() / 2; ++i) stains[i]->AutoComplete(KeyCode::None);
    return stage;
}

void BM_PhaseCheckAndTaskRefresh(benchmark::State& state) {
    auto& stage = RunningStage();
    for (auto _ : state) {
        stage.CheckObjectsStateAndShowConfirmButton();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = Objects;
    Game::FindHiddenTask::HasLibraryEntry = nullptr;
    FrameLoop::Reset();
}
BENCHMARK(BM_PhaseCheckAndTaskRefresh)->Unit(benchmark::kMicrosecond);

void BM_EveryTaskRefresh(benchmark::State& state) {
    auto& stage = RunningStage();
    for (auto _ : state) {
        for (const auto& task : stage.RenovationTasks()) {
            task->CalculateIfTaskIsActiveAndPossible();
            task->RecalculateTask(false);
        }
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = Objects;
    Game::FindHiddenTask::HasLibraryEntry = nullptr;
    FrameLoop::Reset();
}
BENCHMARK(BM_EveryTaskRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
