/*
 * Plans an unpacking room's items before any object exists, then makes the objects inside the
 * boxes. Room-container items are chosen first, then weighted and extra library groups, then
 * random filler up to the room's limit. The position in _choosenStuff ties everything together: it
 * gives the item its object name, through which placement records, open stack and container slots
 * and finished objects find each other. Shelves are reserved only while choosing and are freed
 * afterwards, so that SnapStuffToGeneratedPosition can later put the real items there.
 */
#include "gameplay/renovation/generators/UnpackingStuffGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "decor/RedecorLibrary.h"
#include "framework/ArrayExtensions.h"
#include "framework/Random.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSettings.h"
#include "state/RoomNames.h"

namespace Game {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Sorted by their grid shelves, most first; equal counts keep their order.
std::vector<ShelfsGroup*> ByGridShelfCount(std::vector<ShelfsGroup*> groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const ShelfsGroup* a, const ShelfsGroup* b) { return a->Shelfs.size() > b->Shelfs.size(); });
    return groups;
}

}  // namespace

// --- ShelfsGroup ---

void ShelfsGroup::FindShelfs(Platform::GameObject& model) {
    // Appends rather than replaces, so several placeholders of one category pool their shelves in
    // a single group.
    for (auto* shelf : model.GetComponentsInChildren<GridShelf>(false))
        if (!shelf->DoNotCountForStuffGeneration && !shelf->IsWallShelf() && !shelf->IsFloorShelf()) Shelfs.push_back(shelf);
    for (auto* shelf : model.GetComponentsInChildren<PointShelf>(false)) PointShelfs.push_back(shelf);
    for (auto* shelf : model.GetComponentsInChildren<LineShelf>(false)) LineShelfs.push_back(shelf);
    for (auto* shelf : model.GetComponentsInChildren<ContainerShelf>(false)) ContainerShelfs.push_back(shelf);
}

void ShelfsGroup::StartAddingStuff() {
    for (auto* shelf : Shelfs) shelf->StuffGeneration_StartAddingStuff();
}

// The reservations exist only so that planned items do not compete for one place. They must be
// gone before real items snap, or the planned places would count as taken.
void ShelfsGroup::StopAddingStuff() {
    for (auto* shelf : Shelfs) shelf->StuffGeneration_StopAddingStuff();
    // The empty snap result and null item mirror the OccupyCells call in TryAddStuff, which
    // reserves a point shelf before any Stuff object exists.
    for (auto* shelf : PointShelfs) shelf->FreeCells(SnapResult{}, static_cast<Stuff*>(nullptr));
    for (auto* shelf : LineShelfs) shelf->FreeAllPoints();
    for (auto* shelf : ContainerShelfs) shelf->FreeAllCells();
}

void ShelfsGroup::CopyShelfsFrom(const ShelfsGroup& other) {
    Shelfs.insert(Shelfs.end(), other.Shelfs.begin(), other.Shelfs.end());
    PointShelfs.insert(PointShelfs.end(), other.PointShelfs.begin(), other.PointShelfs.end());
    LineShelfs.insert(LineShelfs.end(), other.LineShelfs.begin(), other.LineShelfs.end());
    ContainerShelfs.insert(ContainerShelfs.end(), other.ContainerShelfs.begin(), other.ContainerShelfs.end());
}

// --- construction and the run ---

UnpackingStuffGenerator::UnpackingStuffGenerator(Platform::GameObject& levelRoot, const std::string& sceneName, StuffLibrary* library,
                                                 const UnpackingSettings* settings)
    : _root(&levelRoot),
      _roomType(RoomNames::GetRoomTypeBySceneName(sceneName)),
      _roomSize(RoomNames::GetRoomSizeBySceneName(sceneName)),
      _library(library ? library : StuffLibrary::Instance()) {
    // Given settings are copied, so later changes to the caller's object have no effect here. With
    // neither given settings nor a GameSettings instance, the defaults of UnpackingSettings stay.
    if (settings)
        _settings = *settings;
    else if (auto* game = GameSettings::NullableInstance())
        _settings = game->UnpackingSettings();
    // The default factory captures this, so it works only while the generator stays at its
    // address. Without a library it returns null, and AddStuffToBox then leaves the item without
    // an object.
    CreateItem = [this](const StuffLibraryObject& item, const std::string& name, Platform::Transform* parent) -> Platform::GameObject* {
        return _library ? _library->CreateStuffObject(item.GuidString(), name, parent) : nullptr;
    };
}

// The order matters. Room-container items must take the first indices, because FillBoxes treats
// the first _specialContainerStuffCount entries as theirs; the groups must exist before
// ChooseStuff can reserve shelves; and boxes are filled only when the list of chosen items is
// final.
void UnpackingStuffGenerator::GenerateStuffAndFillBoxes(const std::vector<Box*>& boxes) {
    _maxStuffCount = _settings.GetMaxStuffCount(_roomType, _roomSize);
    ChooseStuffForRoomContainers();
    auto groups = CollectShelfGroupsByCategories();
    ChooseStuff(groups);
    FillBoxes(boxes);
}

std::string UnpackingStuffGenerator::GetStuffSceneName(std::int32_t index, const StuffLibraryObject& item) {
    return std::to_string(index) + "_" + item.GuidString();
}

// The index is read before the push, so the number in the name equals the item's position in
// _choosenStuff; AddStuffToBox rebuilds the same name from that position. The index also keeps
// names apart when one library item is chosen twice: "3_" and "7_" before the same guid.
std::string UnpackingStuffGenerator::Choose(const StuffPtr& item) {
    auto name = GetStuffSceneName(static_cast<std::int32_t>(_choosenStuff.size()), *item);
    _choosenStuff.push_back(item);
    _usedUniqueStuff.insert(item.get());
    return name;
}

// --- room-container items ---

void UnpackingStuffGenerator::ChooseStuffForRoomContainers() {
    // Covers the container shelves that stand in the room itself, under ROOM/shelfs. Without that
    // node or a library nothing is chosen and the special count stays as it was.
    auto* root = _root.Get();
    auto* node = root ? root->Find("ROOM/shelfs") : nullptr;
    if (!node || !_library) return;
    for (auto* shelf : node->GetComponentsInChildren<ContainerShelf>(false)) {
        // A shelf with user choice accepts any of its allowed meshes in any slot, so one candidate
        // pool serves the whole shelf, with one draw per slot until the pool runs out.
        if (shelf->AllowUserChoice) {
            std::vector<std::int32_t> meshes;
            for (const auto& mesh : shelf->allowMeshes) meshes.push_back(mesh.HashCode());
            auto candidates = _library->FindAllStuffByMeshHash(meshes);
            for (std::size_t slot = 0; slot < shelf->contents.size() && !candidates.empty(); ++slot) {
                const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())));
                AddStuffForRoomContainer(candidates[at]);
                // Removing the drawn candidate keeps the same entry from being drawn again for the
                // next slot.
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
            }
            continue;
        }
        // Here each slot wants one particular mesh. The shuffle makes the choice among matching
        // items random, and the loop stops at the first one not used yet; if all are used, the
        // slot gets no item.
        for (const auto& slot : shelf->contents) {
            auto candidates = _library->FindAllStuffByMeshHash({slot.meshNameHash.HashCode()});
            Tovik::ArrayExtensions::Shuffle(candidates);
            for (const auto& candidate : candidates)
                if (AddStuffForRoomContainer(candidate)) break;
        }
    }
}

// Adds no placement record, so SnapStuffToGeneratedPosition leaves these items in its list and
// IsSpecialGroupStuff answers false for them. The item limit is not checked here, but the items
// count towards it in later steps.
bool UnpackingStuffGenerator::AddStuffForRoomContainer(const StuffPtr& item) {
    if (_usedUniqueStuff.contains(item.get())) return false;
    Choose(item);
    ++_specialContainerStuffCount;
    return true;
}

// --- category groups ---

UnpackingStuffGenerator::GroupsMap UnpackingStuffGenerator::CollectShelfGroupsByCategories() {
    GroupsMap groups;
    // Floor must stay at index 0 and Wall at index 1, since the shelf loop below addresses them by
    // position. Both groups exist even when the room has no such shelves.
    groups.push_back({RedecorCategoryType::Floor, ShelfsGroup{.Type = RedecorCategoryType::Floor}});
    groups.push_back({RedecorCategoryType::Wall, ShelfsGroup{.Type = RedecorCategoryType::Wall}});
    auto* root = _root.Get();
    if (!root) return groups;
    for (auto* shelf : root->GetComponentsInChildren<GridShelf>(false)) {
        // A wall shelf that sits inside a piece of furniture is not the room's own wall and stays
        // out of the Wall group.
        if (shelf->IsWallShelf() && !shelf->GetComponentInParent<Furniture>(true)) groups[1].second.Shelfs.push_back(shelf);
        if (shelf->IsFloorShelf()) groups[0].second.Shelfs.push_back(shelf);
    }
    for (auto* pin : root->GetComponentsInChildren<RenovationPlaceholder>(false)) {
        const auto type = pin->CategoryType();
        if (type == RedecorCategoryType::None || RedecorLibraryCategory::IsNotForStuffCategory(type)) continue;
        // Placeholders of the same category share a group. A linear search over the vector keeps
        // the insertion order, which later decides ties between groups with equally many shelves.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == type; });
        if (found == groups.end()) {
            groups.push_back({type, ShelfsGroup{.Type = type}});
            // The push may reallocate the vector, so the iterator has to be taken again.
            found = groups.end() - 1;
        }
        // A placeholder without a loaded model adds no shelves, yet its category stays in the map
        // and still counts when library groups are looked up.
        if (auto* model = pin->LoadedModel()) found->second.FindShelfs(*model);
    }
    return groups;
}

// --- choosing and placing ---

void UnpackingStuffGenerator::ChooseStuff(GroupsMap& groups) {
    // Opens the grid shelves for planning; the matching StopAddingStuff at the end closes the same
    // phase, so placing has to happen between the two.
    for (auto& [type, group] : groups) group.StartAddingStuff();
    std::vector<RedecorCategoryType> categories;
    for (const auto& entry : groups) categories.push_back(entry.first);
    std::vector<StuffLibraryGroup*> special, random;
    if (_library) {
        for (auto* group : _library->FindRootStuffGroups(_roomType, categories)) {
            // A positive probability makes a group special, zero makes it a source of random
            // filler, and a negative one leaves it out of both lists.
            if (group->GroupInfo.Probability > 0) special.push_back(group);
            if (group->GroupInfo.Probability == 0) random.push_back(group);
        }
    }
    // Equal probabilities keep the library's order.
    std::stable_sort(special.begin(), special.end(),
                     [](const StuffLibraryGroup* a, const StuffLibraryGroup* b) { return a->GroupInfo.Probability > b->GroupInfo.Probability; });
    std::vector<StuffLibraryGroup*> chosen;
    OrderedSet<std::string> names;
    // Lets the group pick its items. A group that picks nothing is dropped and its names are not
    // recorded, so it cannot bring in extra groups.
    auto process = [&](StuffLibraryGroup* group) {
        group->ChooseStuff(_stuffLog);
        if (group->ChoosenStuff().empty()) return;
        chosen.push_back(group);
        for (const auto& name : group->ChoosenGroups()) names.Add(name);
    };
    // All special groups run before the extra lookup, because that lookup depends on the names
    // they chose. It is made once, before any extra group adds names of its own.
    for (auto* group : special) process(group);
    if (_library)
        for (auto* group : _library->FindRootExtraStuffGroups(categories, names)) process(group);

    // Offers each item to the categories its group allows, those with the most grid shelves first.
    // The order is worked out anew for each library group, as full shelves drop out along the way:
    // counts of 2, 5 and 2 give the 5 first, then the two others in map order.
    for (auto* group : chosen) {
        std::vector<ShelfsGroup*> targets;
        for (auto& [type, shelfs] : groups)
            if (group->ConditionsContains(type)) targets.push_back(&shelfs);
        targets = ByGridShelfCount(std::move(targets));
        for (const auto& item : group->ChoosenStuff()) TryAddStuff(item, targets, true);
    }
    // The filler comes last, so it gets only the places and the part of the item limit that the
    // special and extra groups left over.
    AddMaximumPossibleRandomStuff(groups, random);
    for (auto& [type, group] : groups) group.StopAddingStuff();
}

std::int32_t UnpackingStuffGenerator::FillPercent(RedecorCategoryType category) const {
    return _settings.GetFillPercent(static_cast<std::int32_t>(category));
}

// Tries the kinds of place from the most specific to the most general and takes the first that
// fits. Success goes through Choose and adds one placement record; on failure the item is not
// chosen and the caller may try another. Uniqueness is not checked here, that is up to the
// callers.
bool UnpackingStuffGenerator::TryAddStuff(const StuffPtr& item, const std::vector<ShelfsGroup*>& groups, bool special) {
    if (AtLimit()) return false;
    const auto& lib = *item;
    // 1. A free slot of a container shelf.
    for (auto* group : groups)
        for (auto* shelf : group->ContainerShelfs)
            if (auto* slot = shelf->GetContentForStuff(lib)) {
                // Reserved at once, so the next item does not get the same slot while planning
                // goes on.
                shelf->OccupySlot(*slot, item);
                AddStuffToShelf(item, *shelf, CellsArea::One, special);
                return true;
            }
    // 2. Inside a placed container item.
    if (AddStuffToContainer(item, special)) return true;
    // 3. Points, then, for line-only items, lines.
    for (auto* group : groups) {
        for (auto* shelf : group->PointShelfs)
            if (shelf->CanReceiveStuff(lib)) {
                shelf->OccupyCells(SnapResult{}, static_cast<Stuff*>(nullptr));
                AddStuffToShelf(item, *shelf, CellsArea::One, special);
                return true;
            }
        // Lines are kept for line-only items, and the grid loop below skips those items in turn. A
        // line-only item can still end up in a container, on a point or on a stack.
        if (!lib.Quality_OnlyLineShelf) continue;
        for (auto* shelf : group->LineShelfs) {
            if (!shelf->CanReceiveStuff(lib)) continue;
            if (const auto* point = shelf->FindFreePoint(SnapSettings::WithRespectVisibility())) {
                shelf->OccupyPoint(*point);
                AddStuffToShelf(item, *shelf, CellsArea::One, special);
                return true;
            }
        }
    }
    // 4. On a stack.
    if (AddStuffToStack(item, special)) return true;
    // 5. Grid shelves.
    _errorLog.clear();
    for (auto* group : groups) {
        // Full shelves are gathered first and erased after the loop, because erasing from
        // group->Shelfs while walking it would invalidate the iteration. When an item is placed,
        // the early return skips the erase, and the full shelf is found again on a later try.
        _toRemoveShelfs.clear();
        for (auto* shelf : group->Shelfs) {
            if (lib.Quality_OnlyLineShelf) continue;
            // A drawer takes items marked as allowed or drawer-only; a drawer-only item in turn
            // passes over every shelf that is no drawer.
            if (shelf->IsDrawerShelf() && !lib.Quality_AllowDrawer && !lib.Quality_OnlyDrawer) continue;
            if (shelf->IsDoorShelf() && !lib.Quality_AllowDoorShelf) continue;
            if (lib.Quality_OnlyDrawer && !shelf->IsDrawerShelf()) continue;
            // The fill percentage comes from the group's category, so a shelf can count as full
            // while it still has free cells.
            if (!shelf->StuffGeneration_CanAddMoreStuff(FillPercent(group->Type))) {
                _toRemoveShelfs.push_back(shelf);
                continue;
            }
            const auto area = shelf->StuffGeneration_TryAddStuff(lib);
            if (area.IsValid()) {
                AddStuffToShelf(item, *shelf, area, special);
                return true;
            }
        }
        // A full shelf takes nothing more in this generation.
        std::erase_if(group->Shelfs, [this](GridShelf* shelf) { return Contains(_toRemoveShelfs, shelf); });
    }
    return false;
}

// Looks through open container slots of the whole room, not just those of the groups given to
// TryAddStuff, so an item may land inside a container placed for another category. An item put
// here opens no stack or container slot of its own.
bool UnpackingStuffGenerator::AddStuffToContainer(const StuffPtr& item, bool special) {
    // A mesh hash of 0 stands for no mesh and is refused, so it cannot match an allowed list by
    // accident.
    if (item->MeshNameHash == 0) return false;
    const auto mesh = static_cast<std::int64_t>(item->MeshNameHash);
    auto slot = std::find_if(_containerMeshSlots.begin(), _containerMeshSlots.end(),
                             [&](const ContainerMeshSlot& s) { return Contains(s.AllowedMeshes, mesh); });
    if (slot == _containerMeshSlots.end()) return false;
    // Copied before the erase, which destroys the slot. Each slot holds one item; a container with
    // several slots has an entry for each.
    const auto container = slot->ContainerSceneID;
    _containerMeshSlots.erase(slot);
    StuffGeneratedSnap snap{.StuffSceneID = Choose(item), .ContainerStuffSceneID = container, .IsSpecialGroup = special};
    _generatedStuffSnaps.push_back(std::move(snap));
    return true;
}

// Matches by mesh or by stack id, across the whole room. The slot used is replaced by one on top
// of the new item, so a stack grows only at its top and each item rests on the one before it.
bool UnpackingStuffGenerator::AddStuffToStack(const StuffPtr& item, bool special) {
    const auto mesh = static_cast<std::int64_t>(item->MeshNameHash);
    auto slot = std::find_if(_stackableMeshSlots.begin(), _stackableMeshSlots.end(), [&](const StackableMeshSlot& s) {
        return Contains(s.StackableMeshes, mesh) || Contains(s.StackableIds, item->StackableId);
    });
    if (slot == _stackableMeshSlots.end()) return false;
    const auto below = slot->StackableSceneID;
    const auto left = slot->AvailableStack - 1;
    _stackableMeshSlots.erase(slot);
    const auto name = Choose(item);
    _generatedStuffSnaps.push_back(StuffGeneratedSnap{.StuffSceneID = name, .StackableStuffSceneID = below, .IsSpecialGroup = special});
    // The new slot takes the matching lists of the item now on top. With MaxStackSize 4 the bottom
    // item opens with 3 places left, the items above it leave 2, then 1, and the fourth leaves 0
    // and opens none. As the slot goes to the back of the list, other matching stacks are tried
    // before this one grows again.
    if (left > 0) _stackableMeshSlots.push_back({name, left, item->StackableHashes, item->StackableIds});
    return true;
}

// Records an item that stands directly on a shelf. Such an item can carry others: it opens one
// stack slot if it has any stacking list, and one container slot per content place, so
// ContainerContentSlots of 2 admits two items. The caller must already have reserved the place.
void UnpackingStuffGenerator::AddStuffToShelf(const StuffPtr& item, Platform::Component& shelf, CellsArea area, bool special) {
    const auto name = Choose(item);
    if (!item->StackableHashes.empty() || !item->StackableIds.empty())
        _stackableMeshSlots.push_back({name, MaxStackSize - 1, item->StackableHashes, item->StackableIds});
    for (std::int32_t i = 0; i < item->ContainerContentSlots; ++i) _containerMeshSlots.push_back({name, item->ContainerHashes});
    StuffGeneratedSnap snap{.StuffSceneID = name, .Area = area, .IsSpecialGroup = special};
    snap.Shelf = &shelf;
    _generatedStuffSnaps.push_back(std::move(snap));
}

// --- the random fill ---

std::size_t UnpackingStuffGenerator::GetRandomStuffWithWeight(const std::vector<StuffPtr>& list, std::int32_t sum) {
    // Both ends are included, so with weights 2 and 3 (sum 5) a draw of 0 to 2 gives the first
    // item and 3 to 5 the second. The sum has to match the weights still in the list.
    const std::int32_t r = Tovik::Random::Range(0, sum + 1);
    std::int32_t running = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        running += list[i]->WeigthTmp;
        if (running >= r) return i;
    }
    return list.empty() ? 0 : list.size() - 1;
}

// Fills one category after another, those with the most grid shelves first, drawing by weight
// until nothing fits or the item limit is reached. Room left under the limit thus goes to the
// large categories before the small ones.
void UnpackingStuffGenerator::AddMaximumPossibleRandomStuff(GroupsMap& groups, const std::vector<StuffLibraryGroup*>& randomGroups) {
    std::vector<ShelfsGroup*> ordered;
    for (auto& [type, group] : groups) ordered.push_back(&group);
    ordered = ByGridShelfCount(std::move(ordered));
    for (auto* group : ordered) {
        // A category whose only shelves are container shelves gets no filler.
        if (group->Shelfs.empty() && group->PointShelfs.empty() && group->LineShelfs.empty()) continue;
        const bool floor = group->Type == RedecorCategoryType::Floor;
        const bool wall = group->Type == RedecorCategoryType::Wall;
        std::vector<StuffPtr> candidates;
        for (auto* random : randomGroups) {
            if (!random->ConditionsContains(group->Type)) continue;
            StuffLibraryGroup::List all;
            random->AddAllStuffToList(all);
            for (const auto& item : all) {
                // The floor takes items that allow it or demand it; other categories refuse
                // floor-only items. The next test splits wall items from the rest in both
                // directions.
                if (floor ? !(item->Quality_AllowFloor || item->Quality_OnlyFloor) : item->Quality_OnlyFloor) continue;
                if (item->ForWall != wall) continue;
                if (_settings.OnlyUniqueRandomStuff && _usedUniqueStuff.contains(item.get())) continue;
                item->WeigthTmp = random->GroupInfo.RandomWeight;
                candidates.push_back(item);
            }
        }
        if (candidates.empty()) continue;
        // Summed only after all weights are written: an item listed by two random groups appears
        // twice but carries the weight written last, and the sum must agree with that.
        std::int32_t sum = 0;
        for (const auto& item : candidates) sum += item->WeigthTmp;
        const std::vector<ShelfsGroup*> only{group};
        while (!candidates.empty()) {
            const auto at = GetRandomStuffWithWeight(candidates, sum);
            const auto pick = candidates[at];
            const bool placed = TryAddStuff(pick, only, false);
            // An item that found no place is dropped for this category. A placed one stays
            // drawable unless random items must be unique. The loop ends because each round either
            // shortens the list or adds an item towards the limit.
            if (!placed || _settings.OnlyUniqueRandomStuff) {
                // The weight leaves the sum together with its entry. With weights 2, 3 and 5,
                // dropping the 3 turns a sum of 10 into 7.
                sum -= pick->WeigthTmp;
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
            }
            if (AtLimit()) return;
        }
    }
}

StuffLibraryGroup* UnpackingStuffGenerator::GetRandomGroup(const std::vector<StuffLibraryGroup*>& groups, std::int32_t sum) {
    if (groups.empty()) return nullptr;
    // The upper end is excluded and the test below is strict, so with weights 2 and 3 draws 0 and
    // 1 give the first group and 2 to 4 the second.
    const std::int32_t r = Tovik::Random::Range(0, sum);
    std::int32_t running = 0;
    for (auto* group : groups) {
        running += group->GroupInfo.RandomWeight;
        if (running > r) return group;
    }
    return groups.back();
}

void UnpackingStuffGenerator::RemapCategoryType(RedecorCategoryType from, RedecorCategoryType to, GroupsMap& groups) {
    auto source = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == from; });
    if (source == groups.end()) return;
    auto target = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == to; });
    if (target == groups.end()) {
        groups.push_back({to, ShelfsGroup{.Type = to}});
        target = groups.end() - 1;
        // The push may have moved the vector's storage, which leaves the earlier iterator invalid,
        // so the source is searched again.
        source = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == from; });
    }
    target->second.CopyShelfsFrom(source->second);
    groups.erase(source);
}

// --- the boxes ---

void UnpackingStuffGenerator::FillBoxes(const std::vector<Box*>& boxes) {
    // -1 marks an item that is in no box; it stays for items whose object could not be made, and
    // for all of them when there are no boxes.
    _boxOfItem.assign(_choosenStuff.size(), -1);
    if (boxes.empty()) return;
    const auto boxCount = static_cast<std::int32_t>(boxes.size());
    const std::int32_t perBox = _settings.ItemsInOneBox;
    const std::int32_t lower = std::min(_settings.MinBoxesCount, boxCount);
    std::int32_t k = perBox > 0 ? static_cast<std::int32_t>(_choosenStuff.size()) / perBox : 0;
    // Settings of no boxes still use one: there is no box before the first.
    k = std::clamp(std::max(k, lower), 1, boxCount);
    // Room-container items all go into the last box in use, whatever the per-box number says, and
    // that box is then set to show its items in order.
    auto* containerBox = boxes[static_cast<std::size_t>(k - 1)];
    for (std::int32_t i = 0; i < _specialContainerStuffCount; ++i) AddStuffToBox(static_cast<std::size_t>(i), *containerBox, k - 1);
    if (_specialContainerStuffCount > 0) containerBox->SetShowInOrder(true);
    // Counts the objects really under the content node, so items that could not be made take up no
    // room.
    auto children = [](const Box& box) {
        auto* content = box.contentContainer.Get();
        return content ? content->ChildCount() : std::size_t{0};
    };
    for (auto i = static_cast<std::size_t>(_specialContainerStuffCount); i < _choosenStuff.size(); ++i) {
        // Two boxes are drawn and the emptier one wins, with ties going to the second, which evens
        // out the filling while keeping it random. If the winner is already full, the item goes to
        // the first box, which may thereby exceed perBox.
        const auto first = Tovik::Random::Range(0, k);
        const auto second = Tovik::Random::Range(0, k);
        const auto winner = children(*boxes[static_cast<std::size_t>(first)]) < children(*boxes[static_cast<std::size_t>(second)]) ? first : second;
        const bool room = static_cast<std::int32_t>(children(*boxes[static_cast<std::size_t>(winner)])) < perBox;
        AddStuffToBox(i, room ? *boxes[static_cast<std::size_t>(winner)] : *boxes.front(), room ? winner : 0);
    }
}

void UnpackingStuffGenerator::AddStuffToBox(std::size_t index, Box& box, std::int32_t boxIndex) {
    auto* content = box.contentContainer.Get();
    const auto& item = *_choosenStuff[index];
    const auto name = GetStuffSceneName(static_cast<std::int32_t>(index), item);
    auto* object = CreateItem ? CreateItem(item, name, content ? &content->GetTransform() : nullptr) : nullptr;
    if (!object) return;
    // Parented here as well, because a replaced CreateItem need not have used the parent it was
    // given.
    if (content) object->SetParent(content, false);
    object->GetTransform().SetLocalPosition({});
    // The name is what records are matched by, so it is set whatever the factory called the
    // object.
    object->SetName(name);
    auto* stuff = object->GetComponent<Stuff>();
    if (stuff) {
        stuff->SetGuid(item.GuidString());
        _generatedStuff.emplace_back(stuff);
    }
    // Reached only when an object exists, so an index here means that the item really is in that
    // box.
    _boxOfItem[index] = boxIndex;
}

std::vector<Stuff*> UnpackingStuffGenerator::GeneratedStuff() const {
    std::vector<Stuff*> items;
    // References that no longer lead to a Stuff are skipped, so the list can be shorter than the
    // number of items made.
    for (const auto& ref : _generatedStuff)
        if (auto* stuff = ref.As<Stuff>()) items.push_back(stuff);
    return items;
}

// --- the planned places ---

Stuff* UnpackingStuffGenerator::FindGenerated(const std::string& name) const {
    for (const auto& ref : _generatedStuff)
        if (auto* stuff = ref.As<Stuff>(); stuff && stuff->GetGameObject().Name() == name) return stuff;
    return nullptr;
}

bool UnpackingStuffGenerator::IsSpecialGroupStuff(const Stuff& stuff) const {
    const auto& name = stuff.GetGameObject().Name();
    for (const auto& snap : _generatedStuffSnaps)
        if (snap.StuffSceneID == name) return snap.IsSpecialGroup;
    return false;
}

// Walks the records in planning order, so the item below a stacked one, or the container around a
// contained one, has its turn first. Records without a matching item in the list are passed over.
void UnpackingStuffGenerator::SnapStuffToGeneratedPosition(std::vector<Stuff*>& items) {
    _errorLog.clear();
    const auto& predefined = SnapSettings::LookForPredefinedSnap();
    for (const auto& snap : _generatedStuffSnaps) {
        auto found = std::find_if(items.begin(), items.end(), [&](Stuff* s) { return s && s->GetGameObject().Name() == snap.StuffSceneID; });
        if (found == items.end()) continue;
        Stuff& item = **found;
        // Only the pointer leaves the list; the reference to the item stays valid. This happens
        // before a place is found, so an item whose snap fails below is gone from the list too.
        items.erase(found);
        std::optional<SnapResult> result;
        IShelf* shelf = nullptr;
        if (auto* component = snap.Shelf.Get()) {
            if (auto* grid = dynamic_cast<GridShelf*>(component)) {
                result = grid->GetSnapResult(snap.Area, item);
                shelf = grid;
            } else if (auto* other = dynamic_cast<AbstractShelf*>(component);
                       other && (dynamic_cast<PointShelf*>(component) || dynamic_cast<LineShelf*>(component) || dynamic_cast<ContainerShelf*>(component))) {
                // Point, line and container records keep no exact cell, so the shelf searches for
                // a place itself, with the predefined snap settings.
                result = other->LookForSnap(Platform::Vector3{}, item, predefined);
                shelf = other;
            }
        } else if (snap.StackableStuffSceneID) {
            // The base is looked up among all generated items, not in the caller's list, from
            // which it may already have been removed.
            auto* base = FindGenerated(*snap.StackableStuffSceneID);
            auto* grid = base ? base->GetGameObject().GetComponentInChildren<GridShelf>(false) : nullptr;
            if (grid) {
                result = grid->GetFullGridSnap(item);
                shelf = grid;
            }
        } else if (snap.ContainerStuffSceneID) {
            auto* container = FindGenerated(*snap.ContainerStuffSceneID);
            // Unlike the lookup for stacks, this one also accepts a container shelf that is
            // switched off.
            auto* inside = container ? container->GetGameObject().GetComponentInChildren<ContainerShelf>(true) : nullptr;
            if (inside) {
                result = inside->LookForSnap(inside->GetTransform().Position(), item, predefined);
                shelf = inside;
            }
        }
        if (!result) {
            AppendLineToErrorLog("No generated place for " + snap.StuffSceneID);
            continue;
        }
        result->shelf = shelf;
        item.GetGameObject().SetActive(true);
        item.SnapToResult(result);
    }
}

// --- random helpers ---

double RandomExtensions::NextGaussian(const std::function<double()>& nextDouble, double mean, double sigma) {
    // The logarithm needs a value above 0, hence the loop. Draws of 0.5 and 0.25 give a root of
    // about 1.177 and a sine of 1, so the result is mean + 1.177 * sigma.
    double u1 = nextDouble();
    while (u1 <= 0.0) u1 = nextDouble();
    const double u2 = nextDouble();
    return mean + sigma * std::sqrt(-2.0 * std::log(u1)) * std::sin(2.0 * std::numbers::pi * u2);
}

}  // namespace Game
