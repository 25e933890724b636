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

#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"

using namespace Platform;

namespace {

class BenchLevel : public Game::Level {};

constexpr int Objects = 300;

template <class T>
T& Add(Game::RenovationStage& stage, int index) {
    auto& object = GameObject::Create("object" + std::to_string(index));
    object.GetTransform().SetParent(&stage.GetTransform());
    return object.AddComponent<T>();
}

/// The stage of 300 objects, running, with half its stains done.
Game::RenovationStage& RunningStage() {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Level");
    auto& level = root.AddComponent<BenchLevel>();
    auto& stageObject = GameObject::Create("Stage");
    stageObject.GetTransform().SetParent(&root.GetTransform());
    auto& stage = stageObject.AddComponent<Game::RenovationStage>();
    for (int i = 0; i < Objects; ++i) {
        switch (i % 8) {
            case 0: Add<Game::TrashBox>(stage, i).GetGameObject().template AddComponent<Game::PackBox>(); break;
            case 1: Add<Game::RemovableStain>(stage, i); break;
            case 2: {
                auto& window = Add<Game::DirtyWindow>(stage, i);
                for (int tile = 0; tile < 6; ++tile)
                    window.GetGameObject().CreateChild("tile" + std::to_string(tile)).template AddComponent<Game::DirtyWindowTile>()
                        .GetTransform().SetLocalPosition({0.0f, static_cast<float>(tile), 0.0f});
                break;
            }
            case 3: Add<Game::RedecorWall>(stage, i).Tiles = {{false, Game::RedecorWall::TileLook::Paint}}; break;
            case 4: Add<Game::RedecorFloor>(stage, i); break;
            case 5: Add<Game::RenovationPlaceholder>(stage, i); break;
            case 6: {
                auto& box = Add<Game::HiddenStuffBox>(stage, i);
                auto& hidden = box.GetGameObject().CreateChild("hidden");
                for (const char* guid : {"a", "b"}) hidden.CreateChild(guid).AddComponent<Game::Stuff>().SetGuid(guid);
                box.HiddenStuffContainer = &hidden;
                break;
            }
            default: Add<Game::UnpackingBox>(stage, i); break;
        }
    }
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
