/*
 * Gives each kind of task its way to find objects, wire their events and count what is done. Init
 * collects the objects from the stage and subscribes to them, so Stage must be set first; after
 * that the events drive RecalculateTask, which calls back into CalculateCompletedCount. Completed
 * is taken afresh from the objects rather than added up, so several events for one change lead to
 * the same number. The two kinds with an items list also keep parallel vectors of entries, guids
 * and done flags, whose positions must match because list cells are addressed by index.
 */
#include <algorithm>

#include "decor/StuffLibrary.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "services/analytics/AnalyticsHelper.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "platform/tween/Tweens.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"

namespace Game {

// --- trash: every trash box counts its items plus its closing; old furniture one each ---

void TrashTask::Init() {
    Completed = 0;
    Total = 0;
    _taskObjects.clear();
    for (auto* box : Stage->GetLevelObjects<TrashBox>()) {
        _taskObjects.push_back(box);
        // The extra one is the closing of the box: a box of 4 steps adds 5, and with two pieces of
        // old furniture Total is 7.
        Total += box->StepsCount() + 1;
        Keep(box->TrashStuffDragged.Subscribe([this](IRenovationObject&) { TaskIsCurrent(); }));
        Keep(box->OneStuffPacked.Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
        Keep(box->OnCompleted().Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
    }
    // Both furniture types go through their common base, so one lambda wires them. They report a
    // started recycling step instead of a started edit.
    auto wireFurniture = [this](OldFurnitureBase* furniture) {
        _taskObjects.push_back(furniture);
        Total += 1;
        Keep(furniture->OnRecyclingStepStarted().Subscribe([this](IRenovationObject&) { TaskIsCurrent(); }));
        Keep(furniture->OnCompleted().Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
    };
    for (auto* furniture : Stage->GetLevelObjects<RecycleFurniture>()) wireFurniture(furniture);
    for (auto* furniture : Stage->GetLevelObjects<AnimatedRecycleFurniture>()) wireFurniture(furniture);
}

std::int32_t TrashTask::CalculateCompletedCount() const {
    std::int32_t count = 0;
    for (auto* object : _taskObjects) {
        // The cast tells boxes from furniture in the mixed list. A box with 3 items packed but not
        // yet closed counts 3, while furniture counts nothing until it is completed.
        if (auto* box = dynamic_cast<TrashBox*>(object))
            count += box->PackedStuffCount() + (box->IsCompleted() ? 1 : 0);
        else if (object->IsCompleted())
            ++count;
    }
    return count;
}

void TrashTask::OnTaskCompleted() {
    // Runs when a recalculation first brings the task to completion; later ones return early for a
    // finished task, so the report is not repeated. The callback is optional.
    if (const auto& track = RenovationLinks::Current().TrackCollectedRecyclingResources; track && Stage) track(*Stage);
}

// --- stains: one per stain, one per window tile ---

void StainsTask::Init() {
    Total = 0;
    _taskObjects.clear();
    for (auto* stain : Stage->GetLevelObjects<RemovableStain>()) {
        _taskObjects.push_back(stain);
        Total += 1;
        WireEditAndCompletion(*stain);
    }
    for (auto* window : Stage->GetLevelObjects<DirtyWindow>()) {
        _taskObjects.push_back(window);
        // A window weighs as much as its tiles: 3 stains and one window of 6 tiles make a Total of
        // 9. It is therefore wired to tile completion, so progress moves with each tile and not
        // just at the end.
        Total += window->TilesCount();
        Keep(window->OnStartEdit().Subscribe([this](IRenovationObject&) { TaskIsCurrent(); }));
        Keep(window->OnTileCompleted().Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
    }
}

std::int32_t StainsTask::CalculateCompletedCount() const {
    std::int32_t count = 0;
    for (auto* object : _taskObjects) {
        if (auto* window = dynamic_cast<DirtyWindow*>(object))
            count += window->CompletedTilesCount();
        else if (object->IsCompleted())
            ++count;
    }
    return count;
}

// --- walls, floors, furniture: one per object ---

template <class T>
static void TrackEach(RenovationStage& stage, std::vector<IRenovationObject*>& objects, std::int32_t& total,
                      const std::function<void(T&)>& wire) {
    // Clears and refills the caller's list and total, with one unit per object. It leaves
    // Completed alone, which is why the callers reset it themselves.
    objects.clear();
    total = 0;
    for (auto* object : stage.GetLevelObjects<T>()) {
        objects.push_back(object);
        ++total;
        wire(*object);
    }
}

void WallTask::Init() {
    Completed = 0;
    // The type argument is spelled out because T cannot be deduced from a lambda passed as a
    // std::function.
    TrackEach<RedecorWall>(*Stage, _taskObjects, Total, [this](RedecorWall& wall) { WireEditAndCompletion(wall); });
}

std::int32_t WallTask::CalculateCompletedCount() const {
    std::int32_t count = 0;
    for (auto* object : _taskObjects) {
        // The static cast relies on Init having put nothing but walls in the list.
        const auto* wall = static_cast<const RedecorWall*>(object);
        const bool enough = _type == Type::Wall_Paint ? wall->TilesArePainted() : wall->TilesAreWallpaped();
        // Both conditions are needed. When a paint and a wallpaper task share the same walls, this
        // lets a completed wall count for the one whose covering it has enough of.
        if (wall->IsCompleted() && enough) ++count;
    }
    return count;
}

void FloorTask::Init() {
    Completed = 0;
    TrackEach<RedecorFloor>(*Stage, _taskObjects, Total, [this](RedecorFloor& floor) { WireEditAndCompletion(floor); });
}

std::int32_t FloorTask::CalculateCompletedCount() const {
    return static_cast<std::int32_t>(std::count_if(_taskObjects.begin(), _taskObjects.end(), [](auto* o) { return o->IsCompleted(); }));
}

void FurnitureTask::Init() {
    Completed = 0;
    TrackEach<RenovationPlaceholder>(*Stage, _taskObjects, Total, [this](RenovationPlaceholder& pin) {
        WireEditAndCompletion(pin);
        Keep(pin.OnSold().Subscribe([this](RenovationPlaceholder&) { RecalculateTask(false); }));
    });
}

bool FurnitureTask::NeedsConfirmation() const {
    // While a completed pin waits for its confirmation, IsCompleted stays false even at 3 of 3,
    // although Progress() already gives 1. Pins that are not completed do not hold the task back
    // here; the count does that.
    return std::any_of(_taskObjects.begin(), _taskObjects.end(), [](auto* pin) {
        return pin->IsCompleted() && pin->NeedsUserConfirmation() && !pin->UserConfirmed();
    });
}

std::int32_t FurnitureTask::CalculateCompletedCount() const {
    return static_cast<std::int32_t>(std::count_if(_taskObjects.begin(), _taskObjects.end(), [](auto* o) { return o->IsCompleted(); }));
}

// --- unpacking: Total grows as boxes open ---

std::vector<UnpackingBox*> UnpackingTask::Boxes() const {
    std::vector<UnpackingBox*> boxes;
    for (auto* object : _taskObjects) boxes.push_back(static_cast<UnpackingBox*>(object));
    return boxes;
}

void UnpackingTask::Init() {
    Completed = 0;
    Total = 0;
    _emptiedBoxes.clear();
    _openedBoxes.clear();
    _taskObjects.clear();
    const auto boxes = Stage->GetLevelObjects<UnpackingBox>();
    // Last in the order the stage returns the boxes, which need not be the last one the player
    // opens.
    _lastBox = boxes.empty() ? nullptr : boxes.back();
    for (auto* box : boxes) {
        _taskObjects.push_back(box);
        Keep(box->OnActivated().Subscribe([this, box](IRenovationObject&) { BoxOpened(*box); }));
        Keep(box->StuffSnapped.Subscribe([this](Stuff&) { StuffSnapped(); }));
    }
}

void UnpackingTask::BoxOpened(UnpackingBox& box) {
    // A box activated again must not add its contents twice. Boxes of 4 and 6 take Total to 4 and
    // then 10, however often each is activated.
    if (!_openedBoxes.insert(&box).second) return;
    Total += box.InitialStuffCount();
    if (&box != _lastBox) return;
    TaskIsCurrent();
    RecalculateTask(false);
}

void UnpackingTask::StuffSnapped() {
    RecalculateTask(false);
    std::int32_t unpacked = 0;
    // Counts what has left the boxes, wherever it was put, unlike Completed, which needs a valid
    // place. A box of 6 with 2 still inside adds 4.
    for (auto* box : Boxes()) unpacked += box->InitialStuffCount() - box->StuffInsideCount();
    auto* level = Stage ? Stage->GetLevel() : nullptr;
    Wendax::Analytics::AnalyticsHelper::TrackUnpackedStuff(level ? level->LevelSceneName() : std::string(), unpacked, Total);
}

// With no boxes at all this is true at once. An empty box keeps it false until opened, since its
// contents are not in Total before that.
bool UnpackingTask::HasNothingToCount() const { return Total == 0 && _openedBoxes.size() == _taskObjects.size(); }

std::int32_t UnpackingTask::CalculateCompletedCount() const {
    std::int32_t count = 0;
    // Looks at where each item is now, so Completed drops when one is moved off a valid place.
    // This is why the task is recounted even when finished.
    for (auto* box : Boxes())
        for (auto* stuff : box->InitialStuff())
            if (stuff->IsOnValidPlace()) ++count;
    return count;
}

void UnpackingTask::ChangeProgress() {
    for (auto* box : Boxes())
        if (box->StuffInsideCount() == 0 && _emptiedBoxes.insert(box).second) Grant(ProgressSourceType::Unpacking);
}

void UnpackingTask::SeedGrantMarks() {
    RenovationTask::SeedGrantMarks();
    // Boxes already empty in the restored state are marked without a grant, so the next
    // ChangeProgress does not pay for them.
    for (auto* box : Boxes())
        if (box->StuffInsideCount() == 0) _emptiedBoxes.insert(box);
}

// --- tasks with an item list ---

std::int32_t RenovationTaskWithItemsList::FindFirstUnfinishedObjectIndex() const {
    const auto& done = TaskObjectsCompletedState();
    for (std::size_t i = 0; i < done.size(); ++i)
        if (!done[i]) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t RenovationTaskWithItemsList::IndexOfListItem(const std::string& guid) const {
    const auto& guids = ListedGuids();
    for (std::size_t i = 0; i < guids.size(); ++i)
        if (guids[i] == guid) return static_cast<std::int32_t>(i);
    return -1;
}

RenovationTaskItemsListUI* RenovationTaskWithItemsList::ItemsList() const { return Stage ? Stage->TaskItemsList() : nullptr; }

void RenovationTaskWithItemsList::InitItemsList() {
    // Hands over TaskUIGridObjects as it stands, so Init calls this last, after filling it.
    if (auto* list = ItemsList()) list->AddItems(*this, TaskUIGridObjects);
}

void RenovationTaskWithItemsList::OnTaskMadeCurrent(bool isCurrent) {
    auto* list = ItemsList();
    if (!list) return;
    if (isCurrent) {
        list->ShowIfNeeded(*this);
        list->UpdateItemsState(*this, TaskObjectsCompletedState());
    } else {
        list->HideIfNeeded(*this);
    }
}

void RenovationTaskWithItemsList::OnTaskCompleted() {
    if (auto* list = ItemsList()) list->HideIfNeeded(*this);
}

void RenovationTaskWithItemsList::OnTaskClick() {
    auto* list = ItemsList();
    const auto index = FindFirstUnfinishedObjectIndex();
    // A finished task has no open entry, so pressing its row does not scroll.
    if (list && index >= 0) list->ScrollToObject(list->GetListItem(*this, static_cast<std::size_t>(index)), ScrollTime);
}

void RenovationTaskWithItemsList::ShowItemIsCompleted(std::int32_t n) {
    auto* list = ItemsList();
    if (n < 0 || !list) return;
    auto* cell = list->GetListItem(*this, static_cast<std::size_t>(n));
    if (!cell) return;
    // A false result means no scroll was needed, so there is nothing to wait for.
    if (!list->ScrollToObject(cell, ScrollTime)) {
        cell->ShowAsCompletedWithAnimation();
        return;
    }
    // The cell may be gone before the delay ends, so the callback holds a reference it can test
    // instead of the raw pointer.
    Platform::ObjectRef<RenovationTaskGridItemUI> held(cell);
    Platform::Tweening::Tweens::DelayedCall(ScrollTime, [held] {
        if (auto* shown = held.Get()) shown->ShowAsCompletedWithAnimation();
    }).SetId(cell);
}

// --- hidden items ---

bool FindHiddenTask::Listed(const std::string& guid) const {
    // When set, the replacement decides alone and the library is not asked. Init and the count
    // both filter through here, and must agree for the indices to line up.
    if (HasLibraryEntry) return HasLibraryEntry(guid);
    auto* library = StuffLibrary::Instance();
    return library && library->GetStuffObject(guid, false) != nullptr;
}

// --- the furniture sale: one per pin to sell ---

void SellFurnitureTask::Init() {
    Completed = 0;
    Total = 0;
    _taskObjects.clear();
    TaskUIGridObjects.clear();
    _listedGuids.clear();
    _soldState.clear();
    for (auto* pin : Stage->GetLevelObjects<RenovationPlaceholder>()) {
        if (!pin->NeedToSell) continue;
        const auto index = static_cast<std::int32_t>(_taskObjects.size());
        _taskObjects.push_back(pin);
        const auto* applied = pin->AppliedLibraryObject();
        // The list shows the entry; it never changes it.
        TaskUIGridObjects.push_back(const_cast<LibraryObject*>(applied));
        _listedGuids.push_back(applied ? applied->GuidString() : std::string());
        _soldState.push_back(false);
        ++Total;
        Keep(pin->OnSold().Subscribe([this, index](RenovationPlaceholder&) {
            // The position is captured because two pins can carry the same catalogue object, which
            // a guid lookup could not tell apart. After the last sale the recalculation finishes
            // the task, so TaskIsCurrent then does nothing.
            ShowItemIsCompleted(index);
            RecalculateTask(false);
            TaskIsCurrent();
        }));
    }
    InitItemsList();
}

std::int32_t SellFurnitureTask::CalculateCompletedCount() const {
    std::int32_t sold = 0;
    for (std::size_t i = 0; i < _taskObjects.size(); ++i) {
        const bool wasSold = static_cast<const RenovationPlaceholder*>(_taskObjects[i])->WasSold;
        // The flags are refreshed as a side effect of counting, hence mutable; the items list sees
        // the state of the latest recount.
        if (i < _soldState.size()) _soldState[i] = wasSold;
        sold += wasSold ? 1 : 0;
    }
    return sold;
}

void SellFurnitureTask::CalculateIfTaskIsActiveAndPossible() {
    IsInactive = true;
    for (auto* object : _taskObjects) {
        const auto* model = static_cast<const RenovationPlaceholder*>(object)->LoadedRedecorModel();
        if (model && model->GetGameObject().ActiveInHierarchy()) IsInactive = false;
    }
    // Unlike the base version this ignores phases and user control, so pressing the row always
    // reaches OnTaskClick, even when the task is inactive.
    IsPossibleToComplete = true;
}

void FindHiddenTask::Init() {
    TaskUIGridObjects.clear();
    Completed = 0;
    Total = 0;
    _taskObjects.clear();
    _listedGuids.clear();
    _completedState.clear();
    for (auto* box : Stage->GetLevelObjects<HiddenStuffBox>()) {
        _taskObjects.push_back(box);
        for (const auto* target : box->TargetStuff()) {
            // Targets that are not listed take no slot: for A, B, C with B unlisted, Total is 2
            // and C sits at index 1.
            if (!Listed(target->Guid())) continue;
            _listedGuids.push_back(target->Guid());
            _completedState.push_back(false);
            TaskUIGridObjects.push_back(Entry(target->Guid()));
            ++Total;
        }
        Keep(box->StuffDragged.Subscribe([this] { TaskIsCurrent(); }));
        Keep(box->OneStuffPacked.Subscribe([this](Stuff& item) {
            // An item that is not listed gives index -1, which ShowItemIsCompleted ignores; the
            // recount still follows.
            ShowItemIsCompleted(IndexOfListItem(item.Guid()));
            RecalculateTask(false);
        }));
        Keep(box->OnCompleted().Subscribe([this](IRenovationObject&) { RecalculateTask(false); }));
    }
    InitItemsList();
}

LibraryObject* FindHiddenTask::Entry(const std::string& guid) {
    auto* library = StuffLibrary::Instance();
    return library ? library->GetStuffObject(guid, false) : nullptr;
}

std::int32_t FindHiddenTask::CalculateCompletedCount() const {
    std::int32_t count = 0;
    std::size_t index = 0;
    for (auto* object : _taskObjects)
        for (const auto* target : static_cast<HiddenStuffBox*>(object)->TargetStuff()) {
            if (!Listed(target->Guid())) continue;
            const bool packed = static_cast<HiddenStuffBox*>(object)->StuffPackedToThisBox(*target);
            if (index < _completedState.size()) _completedState[index] = packed;
            // Advances for listed targets only, after the skip above, so it retraces the slots
            // Init filled. Changing the filter or the walk order in one place alone would mark the
            // wrong entries.
            ++index;
            if (packed) ++count;
        }
    return count;
}

}  // namespace Game
