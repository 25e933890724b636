// The level HUD's task menu.
//
// BM_TaskRowsFrame: one frame of 9 task rows (every part present, in a horizontal layout)
// refreshing from their tasks while the current task's count changes every frame. Target: under
// 10 µs.
//
// BM_TaskRowsCurrentChange: the same with the current task moving to the next row every frame,
// so that two rows switch their look and the row of buttons is laid out again (no target; it
// happens once per player action).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

class BenchTask final : public Game::RenovationTask {
public:
    explicit BenchTask(Type type) : _type(type) {}
    Type TaskType() const override { return _type; }
    Game::ProgressSourceType SourceType() const override { return Game::ProgressSourceType::None; }

protected:
    std::int32_t CalculateCompletedCount() const override { return Completed; }

private:
    Type _type;
};

GameObject& Ui(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>();
    return object;
}

void RunRows(benchmark::State& state, bool moveCurrent) {
    auto& menuObject = GameObject::Create("menu");
    menuObject.AddComponent<RectTransform>();
    menuObject.AddComponent<HorizontalLayoutGroup>();
    auto& menu = menuObject.AddComponent<Game::RenovationTasksMenu>();
    auto& rowObject = Ui(menuObject, "row");
    auto& row = rowObject.AddComponent<Game::RenovationTaskUI>();
    row.button = &rowObject.AddComponent<Button>();
    row.background = &Ui(rowObject, "background").AddComponent<Image>();
    row.iconBackground = &Ui(rowObject, "iconBackground").AddComponent<Image>();
    row.icon = &Ui(rowObject, "icon").AddComponent<Image>();
    row.completedMark = &Ui(rowObject, "done");
    row.title = &Ui(rowObject, "title").AddComponent<Text>();
    row.count = &Ui(rowObject, "count").AddComponent<Text>();

    std::vector<std::unique_ptr<BenchTask>> tasks;
    std::vector<Game::RenovationTask*> pointers;
    for (const auto type : Game::RenovationTask::AllPossibleTasks) {
        tasks.push_back(std::make_unique<BenchTask>(type));
        tasks.back()->Total = 50;
        pointers.push_back(tasks.back().get());
    }
    const auto& rows = menu.Init(pointers);
    std::size_t frame = 0;
    for (auto _ : state) {
        auto& current = *tasks[moveCurrent ? frame % tasks.size() : 0];
        for (auto& task : tasks) task->SetCurrent(task.get() == &current);
        current.Completed = static_cast<std::int32_t>(frame % 50);
        for (auto* shown : rows) shown->Refresh();
        benchmark::DoNotOptimize(rows.front()->count->GetText().data());
        ++frame;
    }
}
void BM_TaskRowsFrame(benchmark::State& state) { RunRows(state, false); }
void BM_TaskRowsCurrentChange(benchmark::State& state) { RunRows(state, true); }

BENCHMARK(BM_TaskRowsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskRowsCurrentChange)->Unit(benchmark::kMicrosecond);

}  // namespace
