// The room progress panel of a house room.
//
// BM_UpdateRoomProgress: a running stage of 300 renovation objects (trash boxes, stains, windows,
// walls, floors, pins, unpacking boxes), its trash done and half its stains: one animated refresh
// of the panel (the stage's room figures, the trash, stains and pins lists, the one bar shown).
// Target: under 50 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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

GameObject& Ui(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>();
    return object;
}

void BM_UpdateRoomProgress(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Level");
    auto& level = root.AddComponent<BenchLevel>();
    auto& stageObject = GameObject::Create("Stage");
    stageObject.GetTransform().SetParent(&root.GetTransform());
    auto& stage = stageObject.AddComponent<Game::RenovationStage>();
    for (int i = 0; i < Objects; ++i) {
        switch (i % 7) {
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
            default: Add<Game::UnpackingBox>(stage, i); break;
        }
    }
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
