/*
 * Builds the tasks for a stage's flag set and runs the logic they share. Object events lead to
 * RecalculateTask, which takes a fresh count from the subclass, updates the stage, then runs the
 * completion and experience hooks. UpdateAfterLoadFromSave takes the same count but only moves the
 * grant marks, so it belongs before the first ordinary recalculation. Being current is a flag on
 * each task, and TaskIsCurrent walks the stage's tasks to clear it from the others.
 */
#include "gameplay/renovation/stage/RenovationTask.h"

#include "gameplay/renovation/stage/IRenovationObject.h"
#include "gameplay/renovation/stage/RenovationStage.h"

namespace Game {

const std::array<RenovationTask::Type, 9> RenovationTask::AllPossibleTasks = {
    Type::Trash, Type::Stains, Type::Wall_Paint, Type::Wall_Wallpaper, Type::Floor,
    Type::Sell_Furniture, Type::Furniture, Type::HiddenStuff, Type::Unpacking};

bool RenovationTask::HasTask(Type allTasks, Type task) { return (allTasks & task) != Type::None; }

std::vector<std::unique_ptr<RenovationTask>> RenovationTask::CreateAllTasks(Type allTasks) {
    std::vector<std::unique_ptr<RenovationTask>> tasks;
    // Menu order, not bit order: the sale sits right after the trash.
    if (HasTask(allTasks, Type::Trash)) tasks.push_back(std::make_unique<TrashTask>());
    if (HasTask(allTasks, Type::Sell_Furniture)) tasks.push_back(std::make_unique<SellFurnitureTask>());
    if (HasTask(allTasks, Type::Stains)) tasks.push_back(std::make_unique<StainsTask>());
    if (HasTask(allTasks, Type::Wall_Paint)) tasks.push_back(std::make_unique<WallTask>(Type::Wall_Paint));
    if (HasTask(allTasks, Type::Wall_Wallpaper)) tasks.push_back(std::make_unique<WallTask>(Type::Wall_Wallpaper));
    if (HasTask(allTasks, Type::Floor)) tasks.push_back(std::make_unique<FloorTask>());
    if (HasTask(allTasks, Type::Furniture)) tasks.push_back(std::make_unique<FurnitureTask>());
    if (HasTask(allTasks, Type::Unpacking)) tasks.push_back(std::make_unique<UnpackingTask>());
    if (HasTask(allTasks, Type::HiddenStuff)) tasks.push_back(std::make_unique<FindHiddenTask>());
    return tasks;
}

void RenovationTask::CalculateIfTaskIsActiveAndPossible() {
    IsInactive = true;
    IsPossibleToComplete = false;
    if (!Stage) return;
    for (auto* object : _taskObjects)
        if (Stage->IsActiveObject(*object)) IsInactive = false;
    // With no active object the second pass is skipped, so an inactive task stays impossible here,
    // whoever controls its objects.
    if (IsInactive) return;
    for (auto* object : _taskObjects)
        if (Stage->IsControlledByUser(*object)) IsPossibleToComplete = true;
}

void RenovationTask::RecalculateTask(bool noStageProgressAnimation) {
    const bool wasFinished = IsCompleted();
    // A finished task stops here, so OnTaskCompleted and ChangeProgress do not run for it again.
    // Kinds that opt in are recounted every time, and their count may fall below Total again.
    if (wasFinished && !ShouldRecalculateEvenIfCompleted()) {
        if (Stage) Stage->UpdateProgress(noStageProgressAnimation);
        return;
    }
    Completed = CalculateCompletedCount();
    if (Stage) Stage->UpdateProgress(noStageProgressAnimation);
    if (IsCompleted()) OnTaskCompleted();
    ChangeProgress();
}

void RenovationTask::UpdateAfterLoadFromSave() {
    Completed = CalculateCompletedCount();
    SeedGrantMarks();
    if (Stage) Stage->UpdateProgress(true);
}

void RenovationTask::SeedGrantMarks() {
    _grantedCompleted = Completed;
    _wholeTaskGranted = IsCompleted();
}

void RenovationTask::ChangeProgress() {
    if (SourceType() == ProgressSourceType::None) return;
    if (ProgressForWholeTask()) {
        if (!IsCompleted() || _wholeTaskGranted) return;
        _wholeTaskGranted = true;
        Grant(SourceType());
        return;
    }
    // A recalculation that counts nothing new earns nothing.
    if (Completed <= _grantedCompleted) return;
    // A jump from 2 to 5 earns one grant, not three. Falling to 4 and returning to 5 earns none,
    // because the mark stays at 5.
    _grantedCompleted = Completed;
    Grant(SourceType());
}

void RenovationTask::Grant(ProgressSourceType source) const {
    if (ProgressHandler) ProgressHandler(source);
}

void RenovationTask::TaskIsCurrent() {
    if (IsCompleted() || _isCurrent) return;
    if (Stage)
        for (const auto& task : Stage->RenovationTasks())
            // A task finished while current gives up its place too, so one row shows as current.
            if (task.get() != this && task->_isCurrent) {
                task->_isCurrent = false;
                // The old task is told before the new one, so a task with an items list asks for
                // it to be hidden before the next task asks for its own.
                task->OnTaskMadeCurrent(false);
            }
    _isCurrent = true;
    OnTaskMadeCurrent(true);
}

void RenovationTask::OnTaskUIClick() {
    if (!IsPossibleToComplete) return;
    OnTaskClick();
    // The click hook has already run by now, even for a finished or inactive task; only becoming
    // current has these extra conditions.
    if (!IsInactive && !IsCompleted() && !_isCurrent) TaskIsCurrent();
}

void RenovationTask::WireEditAndCompletion(IRenovationObject& object) {
    Keep(object.OnStartEdit().Subscribe([this](IRenovationObject&) { TaskIsCurrent(); }));
    Keep(object.OnCompleted().Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
}

}  // namespace Game
