#pragma once
// The level HUD's task menu, in its least form: one row per task with its kind, and the row's
// click. Its views, counters and animations come with the renovation HUD.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "state/RenovationTaskType.h"

namespace Game {

class RenovationTask;

/// Scene component in the level HUD's RenovationTasks slot; main thread. Holds its tasks as the
/// stage owns them (the stage outlives the menu's use).
class RenovationTasksMenu : public Platform::Component {
public:
    /// One row per task, in order; a click on row i runs `onRowClick` with task i.
    void Init(const std::vector<RenovationTask*>& tasks, std::function<void(RenovationTask&)> onRowClick);
    std::vector<RenovationTaskType> RowKinds() const;
    /// The row was pressed; nothing for a row it does not have.
    void ClickRow(std::size_t index);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationTasksMenu>(*this); }

private:
    std::vector<RenovationTask*> _tasks;
    std::function<void(RenovationTask&)> _onRowClick;
};

}  // namespace Game
