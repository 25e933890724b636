// The renovation stage's per-frame automatic-hint step.
//
// BM_AutoHintStepFullScan: a running stage of 300 objects in its open phase that allow automatic
// hints but have none to show (all done); each iteration the hint interval has just passed, so
// the step walks every object of the current lists and asks each. Target: under 20 µs.
//
// BM_AutoHintStepIdle: the same stage within the interval: the frame's usual early return.
#include <benchmark/benchmark.h>

#include <string>

#include "game/level/Level.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"

using namespace Platform;

namespace {

class HintBenchLevel : public Game::Level {};

/// A stain the stage may hint by itself.
class AutoHintStain final : public Game::RemovableStain {
public:
    bool AllowAutohint() const override { return true; }
};

constexpr int Objects = 300;

Game::RenovationStage& RunningStage() {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Level");
    auto& level = root.AddComponent<HintBenchLevel>();
    auto& stageObject = GameObject::Create("Stage");
    stageObject.GetTransform().SetParent(&root.GetTransform());
    auto& stage = stageObject.AddComponent<Game::RenovationStage>();
    for (int i = 0; i < Objects; ++i) {
        auto& object = GameObject::Create("stain" + std::to_string(i));
        object.GetTransform().SetParent(&stage.GetTransform());
        object.AddComponent<AutoHintStain>();
    }
    stage._tasks = Game::RenovationTaskType::Stains;
    level.InitStages();
    Game::LevelGenerationData gen;
    stage.GenerateOrLoad(gen);
    stage.RunStage();
    // One stain stays open so the phase stays current; every other is done and shows no hint.
    auto stains = stage.GetLevelObjects<AutoHintStain>();
    for (std::size_t i = 0; i + 1 < stains.size(); ++i) stains[i]->AutoComplete(Platform::KeyCode::None);
    stains.back()->SetAllowEdit(false);
    level.TimeSinceLevelStarted = 100.0f;
    FrameLoop::Instance().RunFor(10000.0);
    return stage;
}

void BM_AutoHintStepFullScan(benchmark::State& state) {
    auto& stage = RunningStage();
    for (auto _ : state) {
        stage.ShowAutoHintsNow();
        stage.ShowAutohintIfNeeded();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AutoHintStepFullScan)->Unit(benchmark::kMicrosecond);

void BM_AutoHintStepIdle(benchmark::State& state) {
    auto& stage = RunningStage();
    stage.ShowAutohintIfNeeded();
    for (auto _ : state) {
        stage.ShowAutohintIfNeeded();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AutoHintStepIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
