// The room progress panel of a house room.
//
// BM_UpdateRoomProgress: a running stage of 300 renovation objects (trash boxes, stains, windows,
// walls, floors, pins, unpacking boxes), its trash done and half its stains: one animated refresh
// of the panel (the stage's room figures, the trash, stains and pins lists, the one bar shown).
// Target: under 50 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "StageBenchSupport.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LevelData.h"

using namespace Platform;

namespace {

constexpr int Objects = 300;

GameObject& Ui(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>();
    return object;
}

void BM_UpdateRoomProgress(benchmark::State& state) {
    const StageBench::MixedStage mixed(Objects, false);
    auto& stage = *mixed.stage;
    auto& level = *mixed.level;
    stage._tasks = Game::RenovationTaskType::Default;
    level.InitStages();
    Game::LevelGenerationData gen;
    stage.GenerateOrLoad(gen);
    stage.RunStage();
    for (auto* trash : stage.GetLevelObjects<Game::TrashBox>()) trash->AutoComplete(KeyCode::None);
    auto stains = stage.GetLevelObjects<Game::RemovableStain>();
    for (std::size_t i = 0; i < stains.size() / 2; ++i) stains[i]->AutoComplete(KeyCode::None);

    auto& panelObject = GameObject::Create("panel");
    panelObject.AddComponent<RectTransform>();
    auto& panel = panelObject.AddComponent<Game::HouseRoomProgress>();
    auto& taskObject = Ui(panelObject, "task");
    auto& task = taskObject.AddComponent<Game::HouseRoom_TaskProgress>();
    task.fill = &Ui(taskObject, "fill").AddComponent<Image>();
    task.percentage = &Ui(taskObject, "text").AddComponent<Text>();
    task.trashIcon = &Ui(taskObject, "trash");
    task.stainIcon = &Ui(taskObject, "stain");
    auto& furnitureObject = Ui(panelObject, "furniture");
    auto& furniture = furnitureObject.AddComponent<Game::HouseRoom_FurnitureProgress>();
    furniture.bar = Ui(furnitureObject, "bar").GetComponent<RectTransform>();
    furniture.percentage = &Ui(furnitureObject, "text").AddComponent<Text>();
    panel.taskProgress = &task;
    panel.furnitureProgress = &furniture;
    panel.InitRoomProgress(stage, std::string("kitchen"));

    for (auto _ : state) {
        auto info = panel.UpdateRoomProgress(true);
        benchmark::DoNotOptimize(info);
    }
}

BENCHMARK(BM_UpdateRoomProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
