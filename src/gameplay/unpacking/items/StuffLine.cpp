/*
 * Keeps a shelf's waiting items packed towards high z and finds room for one that is put back. An
 * item's place exists three times: as its snap, as occupied cells in the grid and as its
 * transform. The code changes snaps and cells first, at once, and lets tweens bring the transforms
 * after them. So cells are freed while a snap still describes them, and occupied again only once
 * every snap of the batch is changed. Every query refills one shared item list, so a reference to
 * it holds only until the next query.
 */
#include "gameplay/unpacking/items/StuffLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/core/StableSort.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Tweens;

// The lookup runs again whenever the cached reference is empty, so a shelf that appears later, or
// replaces a destroyed one, is still found.
GridShelf* StuffLine::Shelf() const {
    if (!_grid.Get()) _grid = GetGameObject().GetComponentInChildren<GridShelf>(true);
    return _grid.As<GridShelf>();
}

const std::vector<Stuff*>& StuffLine::GetLineStuff() {
    // The returned vector is this member, so a caller that may trigger another query inside its
    // loop has to copy it first.
    _list.clear();
    const auto collect = [this](const Platform::GameObject& holder) {
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
            if (auto* item = holder.GetChild(i).GetComponent<Stuff>()) _list.push_back(item);
    };
    collect(GetGameObject());
    // When the shelf sits on the line's own object its children are already collected; a second
    // pass would list every item twice.
    if (GridShelf* shelf = Shelf(); shelf && &shelf->GetGameObject() != &GetGameObject()) collect(shelf->GetGameObject());
    return _list;
}

void StuffLine::InitAfterLoadFromSave() {
    GridShelf* shelf = Shelf();
    if (!shelf) return;
    for (Stuff* item : std::vector<Stuff*>(GetLineStuff())) {
        // A snap whose shelf is gone counts as not standing anywhere, so such an item is reset
        // too.
        if (item->IsSnapped() && item->CurrentSnap()->shelf) continue;
        item->RestoreStartLevelPosition();
        item->RestoreStartLevelRotation();
        item->SetVisibleView(true);
        item->UpdateViewIfNeeded(ViewState::Normal);
        item->EnableSelfColliders(true);
        auto snap = shelf->GetPredefinedSnap(*item);
        if (!snap) snap = shelf->FindHintSnapping(*item, false, true);
        item->SnapToResult(snap);
    }
    MoveStuffToScreenIfPossible();
}

// Needs a shelf with a grid, which the caller has checked. Only snaps and cells move here;
// transforms stay until MoveTo. With a cell size of 0.5, rows = -2 takes 1.0 off z and turns rows
// 5 to 6 into rows 3 to 4.
void StuffLine::ShiftRows(std::int32_t rows) {
    GridShelf* shelf = Shelf();
    const float step = shelf->Grid()->WorldCellSize() * static_cast<float>(rows);
    const auto& items = GetLineStuff();
    for (Stuff* item : items)
        if (item->IsSnapped()) shelf->FreeCells(*item->CurrentSnap(), item);
    // The three passes must stay apart: an item may move into cells that another line item still
    // holds, and freeing that one later would clear cells just taken.
    for (Stuff* item : items) {
        if (!item->IsSnapped()) continue;
        SnapResult snap = *item->CurrentSnap();
        snap.snapPosition.z += step;
        snap.cellsArea.bl.hi += rows;
        snap.cellsArea.tr.hi += rows;
        item->SetCurrentSnap(snap);
    }
    for (Stuff* item : items)
        if (item->IsSnapped()) shelf->OccupyCells(*item->CurrentSnap(), item);
}

// The item must be snapped, since the target comes from its snap plus the offset of its current
// view.
void StuffLine::MoveTo(Stuff& item, float delay, bool lineEase) {
    auto& t = item.GetTransform();
    const Vector3 target = item.CurrentSnap()->snapPosition + (item.CurrentView() ? item.CurrentView()->OffsetToCenter() : Vector3::zero);
    const Vector3 position = t.Position();
    // The transform stands at the target only while the record is written; it is then put back so
    // that the tween starts from where the item is seen.
    t.SetPosition(target);
    item.SaveToSaveData();
    t.SetPosition(position);
    // The item's address is the tween id, so a move still running is stopped before a second one
    // can drive the same transform.
    Tweens::Kill(&item);
    // The tween can outlive the item, so its callbacks go through a reference that they check on
    // each call.
    Platform::ObjectRef<Stuff> self(&item);
    auto tween = Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().Position() : Vector3::zero; },
                                     [self](Vector3 v) {
                                         if (self.Get()) self.Get()->GetTransform().SetPosition(v);
                                     },
                                     target, GameSettings::StuffLineDuration);
    tween.SetId(&item);
    if (delay > 0.0f) tween.SetDelay(delay);
    if (lineEase) tween.SetEase(GameSettings::StuffLineEase);
}

void StuffLine::MoveStuffToScreenIfPossible() {
    GridShelf* shelf = Shelf();
    if (!shelf || !shelf->Grid()) return;
    SnappingGrid& grid = *shelf->Grid();
    if (GetLineStuff().empty()) return;
    bool stop = false;
    for (std::int32_t hi = grid.GridSize().hi - 1; hi >= 0 && !stop; --hi) {
        // Each pass lifts everything below the empty row by one, until something reaches it. With
        // six rows and one item on rows 2 to 3, row 5 is empty twice, the item ends on rows 4 to
        // 5, and the scan stops at row 3.
        while (grid.IsHeightLineEmpty(hi)) {
            std::vector<Stuff*> moved;
            for (Stuff* item : GetLineStuff())
                if (item->IsSnapped() && item->CurrentSnap()->cellsArea.tr.hi < hi) moved.push_back(item);
            if (moved.empty()) {
                // An empty row with no item below it means that nothing is left to lift, so both
                // loops end.
                stop = true;
                break;
            }
            for (Stuff* item : moved) shelf->FreeCells(*item->CurrentSnap(), item);
            for (Stuff* item : moved) {
                SnapResult snap = *item->CurrentSnap();
                snap.snapPosition.z += grid.WorldCellSize();
                ++snap.cellsArea.bl.hi;
                ++snap.cellsArea.tr.hi;
                item->SetCurrentSnap(snap);
            }
            for (Stuff* item : moved) shelf->OccupyCells(*item->CurrentSnap(), item);
        }
    }
    std::vector<Stuff*> items = GetLineStuff();
    // Rounded to thousandths: items level with each other tie and keep their order.
    Platform::StableSort(items, _sortBuffer, [](const Stuff* a, const Stuff* b) {
        // Negative when a has the larger z, so items nearest the player sort first and get the
        // shortest delay. For 2.0004 against 2.0 the value is -0.4, which rounds to zero and ties.
        return std::nearbyint((b->GetTransform().Position().z - a->GetTransform().Position().z) * 1000.0f) < 0.0f;
    });
    std::int32_t tweened = 0;
    for (Stuff* item : items) {
        if (!item->IsSnapped()) continue;
        const Vector3 target = item->CurrentSnap()->snapPosition + (item->CurrentView() ? item->CurrentView()->OffsetToCenter() : Vector3::zero);
        // The limit is a squared distance: items within about 0.32 units of their target are not
        // tweened and use up no delay step.
        if ((target - item->GetTransform().Position()).SqrMagnitude() <= 0.1f) continue;
        MoveTo(*item, std::min(2.0f, GameSettings::StuffLineDelay * static_cast<float>(tweened)), true);
        ++tweened;
    }
}

bool StuffLine::InsertLostStuff(Stuff& stuff) {
    GridShelf* shelf = Shelf();
    if (!shelf || !shelf->Grid()) return false;
    const float cell = shelf->Grid()->WorldCellSize();
    std::int32_t depth = static_cast<std::int32_t>(std::nearbyint(stuff.GetSnappingBounds().size().z / cell));
    // The line moves back by the item's depth, but never past the first row.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (Stuff* item : GetLineStuff())
        if (item->IsSnapped()) lowest = std::min(lowest, item->CurrentSnap()->cellsArea.bl.hi);
    // With the lowest item on row 1, a depth of 3 becomes 1. The clamp keeps rows from going
    // negative and lets the same depth undo the shift.
    if (lowest != std::numeric_limits<std::int32_t>::max()) depth = std::clamp(depth, 0, std::max(lowest, 0));
    ShiftRows(-depth);

    Vector3 minPoint = shelf->GetTransform().Position(), maxPoint = minPoint;
    if (const auto* collider = shelf->GetComponent<Platform::Collider>()) {
        minPoint = collider->Bounds().min();
        maxPoint = collider->Bounds().max();
    }
    for (Stuff* item : GetLineStuff()) {
        const Vector3 p = item->GetTransform().Position();
        if (p.z < minPoint.z) minPoint = p;
        if (p.z > maxPoint.z) maxPoint = p;
    }
    auto snap = shelf->LookForSnap(maxPoint, stuff, SnapSettings::LookForHint());
    if (!snap) snap = shelf->LookForSnap(minPoint, stuff, SnapSettings::LookForHint());
    if (!snap) {
        // Only snaps and cells have changed so far, so the opposite shift is enough to undo the
        // attempt.
        ShiftRows(depth);
        return false;
    }
    for (Stuff* item : GetLineStuff())
        if (item != &stuff && item->IsSnapped()) MoveTo(*item, 0.0f, false);
    stuff.GetTransform().SetParent(nullptr, true);
    stuff.ApplyDefaultScale();
    // The old cells are freed while the current snap still names them, before the item snaps to
    // its new place.
    if (stuff.IsSnapped() && stuff.CurrentSnap()->shelf) stuff.CurrentSnap()->shelf->FreeCells(*stuff.CurrentSnap(), &stuff);
    stuff.SnapToResult(snap);
    return true;
}

bool StuffLine::IsEmpty() const {
    const GridShelf* shelf = Shelf();
    return !shelf || shelf->GetGameObject().ChildCount() == 0;
}

std::int32_t StuffLine::StuffOnLineCount() const {
    const GridShelf* shelf = Shelf();
    return shelf ? static_cast<std::int32_t>(shelf->GetGameObject().ChildCount()) : 0;
}

}  // namespace Game
