#pragma once
// The renovation tasks a level shows: each counts its objects' progress as Completed out of
// Total, feeds the stage progress, grants experience and chooses whether it is current.
//
// Sections: flags and creation, the base, the kinds.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "state/ProgressSettings.h"
#include "state/RenovationTaskType.h"

namespace Game {

class IRenovationObject;
class LibraryObject;
class RenovationStage;
class RenovationTaskItemsListUI;
class UnpackingBox;

/// A task of the stage; plain object owned by the stage, main thread. Experience: a per-step kind
/// grants once per recalculation in which Completed rises above the highest count granted in this
/// attempt, a whole-task kind once when finished; the recalculation after a load
/// (UpdateAfterLoadFromSave) takes its marks from the restored state and grants nothing.
class RenovationTask {
public:
    using Type = RenovationTaskType;
    /// Receives the experience grants (the game's progress controller).
    using ProgressHandlerType = std::function<void(ProgressSourceType source)>;
    /// The nine single kinds in menu order.
    static const std::array<Type, 9> AllPossibleTasks;

    /// The two flag sets share a bit.
    static bool HasTask(Type allTasks, Type task);
    /// One task per kind present, in the order Trash, Sell_Furniture, Stains, Wall_Paint,
    /// Wall_Wallpaper, Floor, Furniture, Unpacking, HiddenStuff.
    static std::vector<std::unique_ptr<RenovationTask>> CreateAllTasks(Type allTasks);

    virtual ~RenovationTask() = default;

    std::int32_t Completed = 0;
    std::int32_t Total = 0;
    RenovationStage* Stage = nullptr;
    bool ReportTaskStart = false;
    bool ReportTaskEnd = false;
    /// None of the task's objects lies in an opened phase.
    bool IsInactive = false;
    bool IsPossibleToComplete = false;
    ProgressHandlerType ProgressHandler;

    virtual Type TaskType() const = 0;
    virtual ProgressSourceType SourceType() const = 0;
    virtual bool ProgressForWholeTask() const { return false; }
    virtual bool NeedsConfirmation() const { return false; }
    virtual bool ShouldRecalculateEvenIfCompleted() const { return false; }
    virtual void OnTaskMadeCurrent(bool /*isCurrent*/) {}
    /// Takes the task's objects from the stage and wires their events.
    virtual void Init() {}
    virtual void OnTaskClick() {}
    /// Inactive unless some object lies in an opened phase; possible when one is in the current one.
    virtual void CalculateIfTaskIsActiveAndPossible();
    void RecalculateTask(bool noStageProgressAnimation);
    /// The first recalculation of a run: counts from the restored state, grants nothing.
    void UpdateAfterLoadFromSave();

    /// Total ≥ 1, Completed ≥ Total and no confirmation pending.
    bool IsCompleted() const { return Total >= 1 && Completed >= Total && !NeedsConfirmation(); }
    /// Nothing is left it could still count: no tracked object, or (the unpacking task) every box
    /// opened with Total still 0. Counts as complete in the stage progress.
    virtual bool HasNothingToCount() const { return _taskObjects.empty(); }
    bool IsCurrent() const { return _isCurrent && !IsCompleted(); }
    bool IsCurrentCompleted() const { return _isCurrent && IsCompleted(); }
    float Progress() const { return Total > 0 ? static_cast<float>(Completed) / static_cast<float>(Total) : 0.0f; }
    /// Makes this task the stage's current one (nothing when finished or already current).
    void TaskIsCurrent();
    void SetCurrent(bool current) { _isCurrent = current; }
    /// The menu row was pressed.
    void OnTaskUIClick();
    const std::vector<IRenovationObject*>& TaskObjects() const { return _taskObjects; }

protected:
    virtual std::int32_t CalculateCompletedCount() const = 0;
    virtual void OnTaskCompleted() {}
    virtual void ChangeProgress();
    /// Seeds the per-kind grant marks from the restored state.
    virtual void SeedGrantMarks();
    void Grant(ProgressSourceType source) const;
    /// Subscribes for the task's life.
    void Keep(Platform::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    /// Wires the start of editing to TaskIsCurrent and completion to a recalculation.
    void WireEditAndCompletion(IRenovationObject& object);

    std::vector<IRenovationObject*> _taskObjects;
    bool _isCurrent = false;

private:
    std::int32_t _grantedCompleted = 0;
    bool _wholeTaskGranted = false;
    std::vector<Platform::Subscription> _subscriptions;
};

class TrashTask final : public RenovationTask {
public:
    Type TaskType() const override { return Type::Trash; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::Trash; }
    bool ProgressForWholeTask() const override { return true; }
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;
    void OnTaskCompleted() override;
};

class StainsTask final : public RenovationTask {
public:
    Type TaskType() const override { return Type::Stains; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::Stain; }
    /// Resets Total and keeps Completed until the first recalculation.
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;
};

/// The walls painted (or wallpapered) enough; two tasks over the same walls when both flags are set.
class WallTask final : public RenovationTask {
public:
    explicit WallTask(Type type) : _type(type) {}
    Type TaskType() const override { return _type; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::None; }
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;

private:
    Type _type;
};

class FloorTask final : public RenovationTask {
public:
    Type TaskType() const override { return Type::Floor; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::None; }
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;
};

class FurnitureTask final : public RenovationTask {
public:
    Type TaskType() const override { return Type::Furniture; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::None; }
    /// Some chosen pin still waits for the player's Next.
    bool NeedsConfirmation() const override;
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;
};

class UnpackingTask final : public RenovationTask {
public:
    Type TaskType() const override { return Type::Unpacking; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::None; }
    bool ShouldRecalculateEvenIfCompleted() const override { return true; }
    /// Every box opened and still nothing to unpack.
    bool HasNothingToCount() const override;
    void Init() override;

protected:
    std::int32_t CalculateCompletedCount() const override;
    /// One Unpacking grant per box emptied for the first time in this attempt.
    void ChangeProgress() override;
    void SeedGrantMarks() override;

private:
    void BoxOpened(UnpackingBox& box);
    void StuffSnapped();
    std::vector<UnpackingBox*> Boxes() const;

    std::set<const UnpackingBox*> _emptiedBoxes;
    std::set<const UnpackingBox*> _openedBoxes;
    const UnpackingBox* _lastBox = nullptr;
};

/// A task whose objects the level HUD lists one by one (the hidden items): the list shows while
/// the task is current and marks the objects done.
class RenovationTaskWithItemsList : public RenovationTask {
public:
    /// The library entries listed, in the task's object order (the library owns them).
    std::vector<LibraryObject*> TaskUIGridObjects;

    /// Guid per listed entry.
    virtual const std::vector<std::string>& ListedGuids() const = 0;
    /// Done flag per listed entry.
    virtual const std::vector<bool>& TaskObjectsCompletedState() const = 0;
    /// The first entry not done, or -1.
    std::int32_t FindFirstUnfinishedObjectIndex() const;
    /// The first listed entry with that guid, or -1.
    std::int32_t IndexOfListItem(const std::string& guid) const;
    void OnTaskMadeCurrent(bool isCurrent) override;
    void OnTaskClick() override;

protected:
    void OnTaskCompleted() override;
    /// The list takes the entries.
    void InitItemsList();
    /// Scrolls to entry n over 0.5 s and marks it done with its animation 0.5 s later, or at once
    /// when no scroll was needed; nothing for n < 0.
    void ShowItemIsCompleted(std::int32_t n);

private:
    static constexpr float ScrollTime = 0.5f;
    RenovationTaskItemsListUI* ItemsList() const;
};

/// The furniture to sell: one listed entry per pin that must be sold (its applied catalogue
/// object), done once sold; experience per sale.
class SellFurnitureTask final : public RenovationTaskWithItemsList {
public:
    Type TaskType() const override { return Type::Sell_Furniture; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::SellFurniture; }
    /// Tracks every pin of the stage marked to sell and follows its sale.
    void Init() override;
    /// Inactive once no tracked pin shows a model; always possible.
    void CalculateIfTaskIsActiveAndPossible() override;
    const std::vector<std::string>& ListedGuids() const override { return _listedGuids; }
    const std::vector<bool>& TaskObjectsCompletedState() const override { return _soldState; }

protected:
    /// Writes each pin's sold flag, by position; the number sold.
    std::int32_t CalculateCompletedCount() const override;

private:
    std::vector<std::string> _listedGuids;
    mutable std::vector<bool> _soldState;
};

/// The hidden items: one listed entry per target item with an entry in the item library.
class FindHiddenTask final : public RenovationTaskWithItemsList {
public:
    Type TaskType() const override { return Type::HiddenStuff; }
    ProgressSourceType SourceType() const override { return ProgressSourceType::None; }
    void Init() override;
    /// Guids of the listed items, in the boxes' target order.
    const std::vector<std::string>& ListedGuids() const override { return _listedGuids; }
    /// Done flag per listed item.
    const std::vector<bool>& TaskObjectsCompletedState() const override { return _completedState; }
    /// Whether an item guid has a library entry: the item library unless a test replaces it.
    static inline std::function<bool(const std::string& guid)> HasLibraryEntry;

protected:
    /// Targets without a library entry are skipped in this walk as in Init's.
    std::int32_t CalculateCompletedCount() const override;

private:
    bool Listed(const std::string& guid) const;
    /// The item library's entry, or null (no library, or a test's listing).
    static LibraryObject* Entry(const std::string& guid);

    std::vector<std::string> _listedGuids;
    mutable std::vector<bool> _completedState;
};

}  // namespace Game
