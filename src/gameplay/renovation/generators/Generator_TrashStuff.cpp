/*
 * Gives each trash box its items by one of three ways: items already inside the box, a new draw on
 * a fresh record, or the record's stored items. For a draw, the shelves' occupied cells are the
 * shared state: boxes, furniture and cells the camera cannot see are blocked first, each placed
 * item then blocks its own cells, and all shelves are freed at the end. A replay needs no search
 * for space, because it uses stored positions.
 */
#include "gameplay/renovation/generators/Generator_TrashStuff.h"

#include <algorithm>

#include "decor/StuffLibrary.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelGenerationData.h"
#include "state/TrashBoxData.h"

namespace Game {

// A label outside these five gives no tag; AddNewStuffToPackBox then creates nothing and the box
// may be hidden as empty.
std::optional<std::string> Generator_TrashStuff::GetStuffTagForBoxLabel(LabelID label) {
    switch (label) {
        case LabelID::Paper: return "Trash_Paper";
        case LabelID::Other: return "Trash_Other";
        case LabelID::Tech: return "Trash_Tech";
        case LabelID::Textile: return "Trash_Textile";
        case LabelID::Metal: return "Trash_Metal";
        default: return std::nullopt;
    }
}

std::vector<Generator_TrashStuff::LabelID> Generator_TrashStuff::GetPackBoxLabels(std::size_t boxCount) {
    // Drawing from the table entries whose label is not taken yet gives each new label the chance
    // a redraw-until-new would, and always ends.
    std::vector<LabelID> labels;
    std::vector<LabelID> pool(labels_probabilities.begin(), labels_probabilities.end());
    while (labels.size() < boxCount && !pool.empty()) {
        const auto drawn = pool[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())))];
        labels.push_back(drawn);
        // Removes all copies of the label, not just the drawn one. After Other is drawn, six of
        // the nine entries remain and Paper's chance rises from 2/9 to 2/6.
        std::erase(pool, drawn);
    }
    if (labels.size() < boxCount) {
        Platform::Console::LogWarning("Generator_TrashStuff: " + std::to_string(boxCount) + " trash boxes and " +
                                      std::to_string(labels.size()) + " labels; the labels are used again from the first box on.");
        // Fixed before the loop because labels.size() grows inside it. With seven boxes and five
        // labels, boxes 5 and 6 take the labels of boxes 0 and 1.
        const auto distinct = labels.size();
        for (std::size_t i = 0; labels.size() < boxCount; ++i) labels.push_back(labels[i % distinct]);
    }
    return labels;
}

void Generator_TrashStuff::Generate() {
    // Completion of the room is looked at only on house levels; elsewhere the Trash task alone
    // decides.
    const auto* room = Stage().IsHouseLevel() ? Stage().HomeRoom() : nullptr;
    const bool finishedRoom = room && room->IsRoomCompleted();
    const auto boxes = Stage().GetLevelObjects<TrashBox>();
    if (finishedRoom || !HasTask(RenovationTaskType::Trash)) {
        Deactivate(boxes);
        return;
    }
    // One label per box, matched by index. They are drawn before it is known which boxes need one,
    // so boxes with authored or stored items leave theirs unused.
    const auto labels = GetPackBoxLabels(boxes.size());
    auto shelfs = GetPossibleShelfsForTrashStuff();
    auto* level = Stage().GetLevel();
    _dirToCamera = level ? level->DirectionToCamera() : Platform::Vector3{0.0f, 0.0f, -1.0f};
    auto& save = GenSave();
    // Blocking cells matters only when new places are searched, and it must be finished before the
    // first box is filled.
    if (save.FreshStart) {
        OccupyShelfsBeforeGeneration(boxes);
        for (auto* shelf : shelfs) shelf->OccupyNotVisibleCells(_dirToCamera);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* packBox = boxes[i]->PackBox();
        if (!packBox) continue;
        auto* content = packBox->contentContainer.Get();
        // Checked before the record, so a box with children keeps them on fresh and later loads
        // alike and is not written to TrashBoxes.
        if (content && !content->Children().empty()) {
            TakeAuthoredStuff(*packBox);
        } else if (save.FreshStart) {
            // Has to come before the next call, which reads the label back from the box to pick
            // the item tag.
            packBox->SetBoxLabel(labels[i]);
            AddNewStuffToPackBox(*packBox, Recycling().GetTrashStuffPerBoxCount(), shelfs, i);
            TrashBoxData data;
            data.LabelID = static_cast<std::int32_t>(labels[i]);
            // Read after placement, so the stored transforms already include the snap and the
            // random turn.
            for (auto* stuff : packBox->TargetStuff()) {
                GeneratedStuffData item;
                item.SetGuid(stuff->Guid());
                item.SetPrefixFromObjectName(stuff->GetGameObject().Name());
                const auto& transform = stuff->GetTransform();
                item.SetPlacement(transform.Position(), transform.Rotation(), transform.LocalScale());
                data.Stuff.push_back(std::move(item));
                stuff->SaveToSaveData();
            }
            // Stored even when no item found room: the replay then finds an empty list and hides
            // the box again instead of making a new draw.
            save.TrashBoxes[boxes[i]->SaveID().HashCode()] = std::move(data);
        } else if (const auto* saved = save.TrashBoxes.TryGetValue(boxes[i]->SaveID().HashCode())) {
            AddSavedStuffToPackBox(*packBox, *saved);
        }
    }
    // The blocked cells served only the search above; left in place they would still count as
    // taken once generation is over.
    Stage().FreeAllShelfs();
    if (auto* input = level ? level->UserInput() : nullptr) input->SetEnableInvalidStuffMode(true);
}

std::vector<GridShelf*> Generator_TrashStuff::GetPossibleShelfsForTrashStuff() const {
    std::vector<GridShelf*> shelfs;
    for (auto* shelf : Stage().GetAllComponentsInChildren<GridShelf>(false)) {
        // A floor or wall shelf is accepted even if it is also a drawer or door shelf. Those two
        // flags rule out only the remaining shelves.
        const bool floorOrWall = shelf->IsFloorShelf() || shelf->IsWallShelf();
        if (!floorOrWall && (shelf->IsDrawerShelf() || shelf->IsDoorShelf())) continue;
        shelfs.push_back(shelf);
    }
    return shelfs;
}

void Generator_TrashStuff::OccupyShelfsBeforeGeneration(const std::vector<TrashBox*>& trashBoxes) {
    const float extra = Recycling().EmptySpaceAroundTrashBox;
    for (auto* box : trashBoxes) {
        auto* packBox = box->PackBox();
        auto* collider = packBox ? packBox->Collider() : nullptr;
        if (!collider) continue;
        const auto b = collider->Bounds();
        const auto size = b.size();
        // The margin is added to the full size, so half of it falls on each side: a box 1 wide
        // with a margin of 0.4 blocks 1.4, which is 0.2 more left and right. The height stays as
        // it is.
        const Platform::Bounds area(b.center, {size.x + extra, size.y, size.z + extra});
        // The search starts from the middle of the box's underside, where the shelf it stands on
        // is nearest.
        const Platform::Vector3 bottom{b.center.x, b.center.y - b.extents.y, b.center.z};
        GridShelf::OccupyClosestShelfInRadius(bottom, 0.5f, area, box->GetTransform());
    }
    Stage().OccupyShelfsByFurniture();
}

void Generator_TrashStuff::TakeAuthoredStuff(PackBox& packBox) {
    // Collected first because SetParent below changes the container's children, which must not
    // happen while they are being iterated.
    std::vector<Stuff*> items;
    for (auto* child : packBox.contentContainer->Children())
        if (auto* stuff = child->GetComponent<Stuff>()) items.push_back(stuff);
    for (auto* stuff : items) {
        const auto bounds = stuff->GetVisibleBounds();
        const Platform::Vector3 bottom{bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z};
        Platform::Vector3 closest;
        auto* shelf = Utils::GetClosest<GridShelf>(bottom, 2.0f, false, closest);
        // Only a shelf with a floor grid becomes the new parent. Other items stay where they are
        // in the hierarchy, but each one still becomes a target of the box.
        if (shelf && shelf->Grid() && shelf->Grid()->Orientation() == ShelfOrientation::Floor)
            stuff->GetTransform().SetParent(&shelf->GetTransform(), true);
        packBox.AddTargetStuff(*stuff);
    }
}

void Generator_TrashStuff::AddNewStuffToPackBox(PackBox& packBox, std::int32_t count, std::vector<GridShelf*>& shelfs, std::size_t boxIndex) {
    auto* library = StuffLibrary::Instance();
    const auto tag = GetStuffTagForBoxLabel(packBox.BoxLabel());
    if (tag && library) {
        auto pool = library->GetAllStuffWithTag(*tag);
        // Each round takes one entry out of the pool, so the cap keeps the index draw from ever
        // meeting an empty pool.
        count = std::min(count, static_cast<std::int32_t>(pool.size()));
        for (std::int32_t n = 0; n < count; ++n) {
            const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())));
            const auto entry = pool[at];
            // Prevents the same entry from appearing twice in one box. The pool is fetched anew
            // for each box, so boxes sharing a label can still repeat it.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
            // Box index and round number make the name distinct within a run: the first item of
            // box 2 begins with "trash_2_0_".
            const std::string name = "trash_" + std::to_string(boxIndex) + "_" + std::to_string(n) + "_" + entry->GuidString();
            auto* object = library->CreateStuffObject(entry->GuidString(), name, &Stage().GetTransform());
            auto* stuff = object ? object->GetComponent<Stuff>() : nullptr;
            // A failed item uses up its round without a replacement, as does one with no free
            // place below, so a box can end with fewer than `count` items.
            if (!stuff) {
                if (object) Platform::Object::Destroy(object);
                continue;
            }
            if (auto snap = GetSnapForStuff(*stuff, shelfs))
                AddStuffToPackBox(packBox, *stuff, *snap);
            else
                Platform::Object::Destroy(object);
        }
    }
    HideIfEmpty(packBox);
}

// Reorders the caller's list in place, with the shelves holding the fewest items first, and takes
// the first one that offers a place. Sorting again for each item lets the counts of earlier
// placements steer the next one, which spreads the items out.
std::optional<SnapResult> Generator_TrashStuff::GetSnapForStuff(Stuff& stuff, std::vector<GridShelf*>& shelfs) const {
    std::stable_sort(shelfs.begin(), shelfs.end(), [](GridShelf* a, GridShelf* b) { return a->SnappedStuffCount < b->SnappedStuffCount; });
    for (auto* shelf : shelfs)
        if (auto snap = shelf->FindSnappingForRecycleStage(stuff, _dirToCamera)) return snap;
    return std::nullopt;
}

void Generator_TrashStuff::AddStuffToPackBox(PackBox& packBox, Stuff& stuff, SnapResult& snap) {
    auto* shelf = dynamic_cast<GridShelf*>(snap.shelf);
    const auto& range = Recycling().TrashStuffExtraRotation;
    // The upper bound of Range is exclusive, so 1 is added to make range.y reachable: 0 to 15 is
    // drawn as Range(0, 16).
    const auto angle = static_cast<float>(Tovik::Random::Range(range.x, range.y + 1));
    // The turn goes around the axis pointing out of the surface: y for a standing item, z for a
    // wall in the XY plane, x for the other case.
    if (!stuff.ForWall)
        snap.snapRotation.y += angle;
    else if (shelf && shelf->Grid() && shelf->Grid()->Orientation() == ShelfOrientation::Wall_XY)
        snap.snapRotation.z += angle;
    else
        snap.snapRotation.x += angle;
    // Must follow the rotation change, since the pose is taken from the snap. The start position
    // and rotation are saved only once the item is in place.
    stuff.PlaceToSnapPosition(snap, false);
    stuff.SaveStartLevelPosition();
    stuff.SaveStartLevelRotation();
    if (shelf) stuff.GetTransform().SetParent(&shelf->GetTransform(), true);
    const bool wall = shelf && shelf->IsWallShelf();
    // The margin is added after placing and before occupying, so it widens the blocked cells
    // without moving the item.
    snap.AddExtraEmptyCells(wall ? Recycling().EmptyCellsAroundWallStuff : Recycling().EmptyCellsAroundStuff);
    if (shelf) shelf->OccupyCells(snap, &stuff);
    stuff.SetCurrentSnap(snap);
    packBox.AddTargetStuff(stuff);
}

void Generator_TrashStuff::AddSavedStuffToPackBox(PackBox& packBox, const TrashBoxData& savedBoxData) {
    packBox.SetBoxLabel(static_cast<LabelID>(savedBoxData.LabelID));
    auto* library = StuffLibrary::Instance();
    for (const auto& item : savedBoxData.Stuff) {
        // Without a library no item is made, and the box is then hidden below if it holds nothing
        // else.
        auto* object = library ? library->CreateStuffObject(item.Guid(), item.Name(), &Stage().GetTransform()) : nullptr;
        auto* stuff = object ? object->GetComponent<Stuff>() : nullptr;
        if (!stuff) {
            if (object) Platform::Object::Destroy(object);
            continue;
        }
        auto& transform = stuff->GetTransform();
        const auto& placement = item.Placement();
        transform.SetPosition(placement.position);
        // The record keeps the rotation as Euler angles, so it is turned back into a quaternion
        // here.
        transform.SetRotation(Platform::Quaternion::Euler(placement.rotation));
        transform.SetLocalScale(placement.scale);
        packBox.AddTargetStuff(*stuff);
    }
    HideIfEmpty(packBox);
}

void Generator_TrashStuff::HideIfEmpty(PackBox& packBox) {
    auto* content = packBox.contentContainer.Get();
    // Both conditions are needed: drawn and stored items sit outside the container and show up
    // only as targets, so an empty container alone does not mean an empty box.
    if ((!content || content->Children().empty()) && packBox.TargetStuff().empty()) packBox.GetGameObject().SetActive(false);
}

}  // namespace Game
