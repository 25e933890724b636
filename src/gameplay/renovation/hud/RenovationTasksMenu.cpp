#include "gameplay/renovation/hud/RenovationTasksMenu.h"

#include "gameplay/renovation/stage/RenovationTask.h"

namespace Game {

void RenovationTasksMenu::Init(const std::vector<RenovationTask*>& tasks, std::function<void(RenovationTask&)> onRowClick) {
    _tasks = tasks;
    _onRowClick = std::move(onRowClick);
}

std::vector<RenovationTaskType> RenovationTasksMenu::RowKinds() const {
    std::vector<RenovationTaskType> kinds;
    for (const auto* task : _tasks) kinds.push_back(task->TaskType());
    return kinds;
}

void RenovationTasksMenu::ClickRow(std::size_t index) {
    if (index < _tasks.size() && _onRowClick) _onRowClick(*_tasks[index]);
}

}  // namespace Game
