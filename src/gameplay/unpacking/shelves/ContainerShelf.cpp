/*
 * Turns a set of slot objects into places where items snap, and judges whether the items lying in
 * them belong there. A search such as LookForSnap picks a slot and ResultFromSlot packs its index
 * into the cell area of a SnapResult; OccupyCells and FreeCells read that index back to fill or
 * empty the same slot. Both also mark the validity flags stale, and RecalculateValidStates works
 * them out again from the quality groups when IsValidShelfForStuff next asks. Content generation
 * uses the same slots but reserves them with library objects, so a slot is free only with neither
 * an item nor a reservation. Quality groups refer to slot objects, not indices, and SlotIndexOf
 * translates between the two.
 */
#include "gameplay/unpacking/shelves/ContainerShelf.h"

#include <algorithm>
#include <limits>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Game {

using Platform::Vector3;

namespace {

// Gives the value by which items of a group are compared; two items agree when their keys are
// equal. ExactPlaces has no common key: RecalculateValidStates judges those groups slot by slot
// and never gets here with one.
std::int64_t KeyOf(const Stuff& stuff, ContainerShelf::QualityGroup::Type type) {
    using Type = ContainerShelf::QualityGroup::Type;
    switch (type) {
        case Type::SameMesh: return stuff.MeshNameHash().HashCode();
        case Type::SameMaterial: return stuff.MaterialsHash();
        case Type::SameNamePrefix: return stuff.NamePrefixHash().HashCode();
        case Type::ExactPlaces: break;
    }
    return 0;
}

}  // namespace

// --- a slot ---

std::int64_t ContainerShelf::Content::MaterialsHash() {
    // -1 stands for "not read yet". A slot without its object stays at -1 and is tried again on
    // the next call, while a code once read is kept even if the object's materials change later.
    if (_materialsHashCode == -1)
        if (const auto* o = transfrom.Get()) _materialsHashCode = Utils::GetMaterialsCombinationCode(o->GetTransform());
    return _materialsHashCode;
}

// The slot object is needed only for the scale check: with checkScale off a slot whose object is
// gone can still match by mesh, with it on such a slot never matches.
bool ContainerShelf::Content::IsValidForStuff(const Stuff& stuff, bool checkScale) const {
    if (!HashedString::IsEqual(&stuff.MeshNameHash(), &meshNameHash)) return false;
    if (!checkScale) return true;
    const auto* o = transfrom.Get();
    return o && Vector3::Distance(o->GetTransform().LossyScale(), stuff.GetTransform().LossyScale()) < 0.01f;
}

// Library objects are compared by mesh hash alone, so RespectContentScale has no influence on
// generated content.
bool ContainerShelf::Content::IsValidForStuff(const StuffLibraryObject& stuffLib) const { return stuffLib.MeshNameHash == meshNameHash.HashCode(); }

Platform::Bounds ContainerShelf::Content::GetBounds() const {
    const auto* o = transfrom.Get();
    auto* renderer = o ? o->GetComponent<Platform::MeshRenderer>() : nullptr;
    // Without a renderer the result is a box of zero size at the slot object's position, or at the
    // origin when there is no object either.
    if (!renderer) return {o ? o->GetTransform().Position() : Vector3::zero, Vector3::zero};
    const bool was = renderer->Enabled();
    // The renderer's earlier state is put back after the read, so asking for bounds does not leave
    // a hidden slot mesh visible.
    renderer->SetEnabled(true);
    const Platform::Bounds bounds = renderer->Bounds();
    renderer->SetEnabled(was);
    return bounds;
}

// --- set-up ---

std::unordered_map<std::int64_t, std::int32_t>& ContainerShelf::Scratch() {
    // One map serves every shelf, which spares an allocation per group. It is valid only on one
    // thread and within one group's count: the user clears it first and must not keep entries
    // across groups.
    static std::unordered_map<std::int64_t, std::int32_t> counts;
    return counts;
}

void ContainerShelf::Awake() {
    _collider = GetComponent<Platform::Collider>();
    if (auto* collider = _collider.Get()) collider->SetIsTrigger(true);
    SetShelfLayer();
    // The number is fixed here from the slots present now; slots added to contents afterwards do
    // not raise it. With five slots and -1 authored, the effect needs five filled slots.
    if (StuffCountToPlayFx < 0) StuffCountToPlayFx = static_cast<std::int32_t>(contents.size());
    // A slot listed without its mesh id takes the name of the mesh its object shows.
    for (auto& slot : contents)
        if (slot.meshNameHash.String().empty())
            if (const auto* o = slot.transfrom.Get()) slot.meshNameHash = HashedString(Utils::GetMeshName(&o->GetTransform()));
    // PlayFXIfNeeded does nothing while the effect is playing, so one already running at the start
    // has to be stopped first.
    if (auto* fx = FX.Get()) fx->Stop();
}

// --- the drag's questions ---

std::optional<SnapResult> ContainerShelf::LookForSnap(Vector3 pos, Stuff& stuff, const SnapSettings& settings) {
    // These three refusals come before any slot is looked at, so they hold for both ways of
    // choosing. Whether the item is allowed on the shelf is not asked here; that is the task of
    // CanReceiveStuff, which FindHintSnapping calls first.
    if (settings.RespectLockDoors && LockedByDoors()) return std::nullopt;
    if (const auto* stack = stuff.GetExtension<StackableStuff>(); stack && stack->GetCurrentStackSize() > 1) return std::nullopt;
    if (stuff.HasChildShelfWithStuff()) return std::nullopt;
    // With user choice the mesh of a slot plays no part, only its distance from pos and whether it
    // is free. At equal distances the lower index wins, because the comparison is strict.
    if (AllowUserChoice) {
        Content* nearest = nullptr;
        std::int32_t index = -1;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < contents.size(); ++i) {
            auto& slot = contents[i];
            const auto* o = slot.transfrom.Get();
            if (!o || !slot.IsFree()) continue;
            const float d = Vector3::Distance(o->GetTransform().Position(), pos);
            if (d < best) {
                best = d;
                nearest = &slot;
                index = static_cast<std::int32_t>(i);
            }
        }
        return ResultFromSlot(nearest, index, stuff);
    }
    // Without user choice pos is ignored: the item's mesh decides the slot, however far away it
    // is.
    const auto [slot, index] = GetContentForStuff(stuff);
    return ResultFromSlot(slot, index, stuff);
}

// Example: slots 0 and 1 both match. With 0 taken by another item and 1 free, the result is slot
// 1; with both taken by others it is slot 0, which tells the caller that a matching slot exists
// although it is not available. The returned pointer goes into contents and lasts only until that
// vector changes.
std::pair<ContainerShelf::Content*, std::int32_t> ContainerShelf::GetContentForStuff(const Stuff& stuff) {
    Content* firstMatch = nullptr;
    std::int32_t firstIndex = -1;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        auto& slot = contents[i];
        if (!slot.IsValidForStuff(stuff, RespectContentScale)) continue;
        if (slot.IsFree() || slot.currentStuff.Get() == &stuff) return {&slot, static_cast<std::int32_t>(i)};
        if (!firstMatch) {
            firstMatch = &slot;
            firstIndex = static_cast<std::int32_t>(i);
        }
    }
    return {firstMatch, firstIndex};
}

std::optional<SnapResult> ContainerShelf::ResultFromSlot(Content* slot, std::int32_t index, Stuff& stuff) {
    // A slot that holds an item is refused even when it holds this very item, so an item being
    // moved must be released through FreeCells before its old slot can be offered again.
    if (!slot || slot->currentStuff.Get() || stuff.PossibleRotations.empty()) return std::nullopt;
    const auto* o = slot->transfrom.Get();
    if (!o) return std::nullopt;
    const auto* t = &o->GetTransform();
    SnapResult result;
    result.shelf = this;
    result.rotation = stuff.PossibleRotations.front();
    // The centre offset is taken off so that the item's centre, not its pivot, comes to lie on the
    // slot. For a slot at (2, 1, 0) and an offset of (0, 0.5, 0) the item goes to (2, 0.5, 0),
    // while the hint still points at (2, 1, 0).
    result.snapPosition = t->Position() - stuff.GetCenterOffset();
    result.positionForHint = t->Position();
    result.snapRotation = Stuff::WrappedAngles(t->EulerAngles());
    if (AllowUserChoice)
        // An item in a freely chosen slot keeps the orientation of its own kind of slot.
        if (const auto [own, ownIndex] = GetContentForStuff(stuff); own && own->transfrom.Get())
            result.snapRotation = Stuff::WrappedAngles(own->transfrom.Get()->GetTransform().EulerAngles());
    // There is no grid, so all four numbers carry the slot index: slot 3 gives {{3, 3}, {3, 3}}.
    // OccupyCells, FreeCells and ContainsArea read bl.wi only.
    result.cellsArea = {{index, index}, {index, index}};
    return result;
}

// Only the index in the bottom left corner is tested, which is enough for areas made by
// ResultFromSlot. OccupyCells relies on this as its range check before it indexes contents.
bool ContainerShelf::ContainsArea(const CellsArea& area) const {
    return !contents.empty() && area.bl.wi >= 0 && area.bl.wi < static_cast<std::int32_t>(contents.size());
}

// A null item empties the slot's item reference and still marks the flags stale. A reservation in
// currentStuffLib is left alone here; FreeCells and FreeAllCells are what clear it.
void ContainerShelf::OccupyCells(const SnapResult& result, Stuff* stuff) {
    if (!ContainsArea(result.cellsArea)) return;
    auto& slot = contents[static_cast<std::size_t>(result.cellsArea.bl.wi)];
    slot.currentStuff = stuff;
    if (stuff) {
        if (!AllowUserChoice) {
            // An item put into its fixed slot stays draggable only if there is a current level and
            // UserCanDragContent is set. With user choice this whole block is skipped and dragging
            // is left as it was.
            if (!Level::Current() || !UserCanDragContent) stuff->DisableStuffDrag();
            if (auto* animator = stuff->GetComponent<Platform::Animator>(); animator && !animator->Enabled()) animator->SetEnabled(true);
        }
        // LookForSnap turns away stacks of more than one item; this keeps a single item from
        // becoming a stack once it is in the slot.
        if (auto* stack = stuff->GetExtension<StackableStuff>()) stack->DisallowStack();
    }
    ShouldRecalculateValidStates = true;
    PlayFXIfNeeded();
    // Raised last, so listeners already find the slot filled, the flags marked stale and the
    // effect started if it was due.
    if (stuff) OnStuffSnapped.Raise(*stuff);
}

// The slot is found from the result alone and its occupant is not compared with the item passed
// in, so the result must be the one the item was placed with.
void ContainerShelf::FreeCells(const SnapResult& result, Stuff* /*stuff*/) {
    const std::int32_t index = result.cellsArea.bl.wi;
    if (index < 0 || index >= static_cast<std::int32_t>(contents.size())) return;
    auto& slot = contents[static_cast<std::size_t>(index)];
    slot.currentStuff = {};
    slot.currentStuffLib.reset();
    // The remaining items' flags follow the group as it now is.
    ShouldRecalculateValidStates = true;
}

bool ContainerShelf::IsAllowedStuff(std::int32_t meshHash, StackableID stackableID) const {
    // A match in either list is enough. The shelf takes everything only when both lists are empty;
    // a single entry in one of them already shuts out whatever neither list names.
    for (const auto& mesh : allowMeshes)
        if (mesh.HashCode() == meshHash) return true;
    if (std::find(allowStackableIds.begin(), allowStackableIds.end(), stackableID) != allowStackableIds.end()) return true;
    return allowMeshes.empty() && allowStackableIds.empty();
}

// An item that the allow lists refuse is still accepted if its mesh fits some slot, whether or not
// that slot is taken. This answers what belongs on the shelf, not whether there is room.
bool ContainerShelf::CanReceiveStuff(Stuff& stuff) {
    if (IsAllowedStuff(stuff.MeshNameHash().HashCode(), stuff.StackableID())) return true;
    return std::any_of(contents.begin(), contents.end(), [&](const Content& slot) { return slot.IsValidForStuff(stuff, RespectContentScale); });
}

bool ContainerShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult* /*result*/) {
    if (!stuff.TargetPlaces().IsValidPlace(*this, stuff)) return false;
    if (qualtyGroups.empty()) return true;
    // The flags are read just below, so they must be brought up to date first; the call costs next
    // to nothing when no slot has changed.
    RecalculateValidStates();
    for (const auto& slot : contents)
        if (slot.currentStuff.Get() == &stuff) return slot.IsStuffPositionValid;
    // An item not in any slot yet cannot be judged by a group, so the earlier check of its target
    // places decides alone.
    return true;
}

// Returns -1 for a null object as well, so a group entry whose object is gone never matches a slot
// whose object is gone.
std::int32_t ContainerShelf::SlotIndexOf(const Platform::GameObject* slotObject) const {
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (slotObject && contents[i].transfrom.Get() == slotObject) return static_cast<std::int32_t>(i);
    return -1;
}

void ContainerShelf::RecalculateValidStates() {
    if (!ShouldRecalculateValidStates) return;
    ShouldRecalculateValidStates = false;
    // Each flag starts as false and only a group can raise it. A slot in several groups is valid
    // as soon as one of them accepts it, and once there are groups, a slot that belongs to none
    // stays invalid.
    for (auto& slot : contents) slot.IsStuffPositionValid = false;
    for (const auto& group : qualtyGroups) {
        std::vector<Content*> slots;
        for (const auto& ref : group.transforms)
            if (const std::int32_t i = SlotIndexOf(ref.Get()); i >= 0) slots.push_back(&contents[static_cast<std::size_t>(i)]);
        if (group.type == QualityGroup::Type::ExactPlaces) {
            for (Content* slot : slots) {
                const Stuff* stuff = slot->currentStuff.Get();
                if (!stuff || slot->IsStuffPositionValid) continue;
                // Here the item is compared with its own slot and not with its neighbours: mesh
                // and materials must both match what the slot object shows.
                slot->IsStuffPositionValid = HashedString::IsEqual(&stuff->MeshNameHash(), &slot->meshNameHash) && stuff->MaterialsHash() == slot->MaterialsHash();
            }
            continue;
        }
        auto& counts = Scratch();
        counts.clear();
        for (Content* slot : slots)
            if (const Stuff* stuff = slot->currentStuff.Get()) ++counts[KeyOf(*stuff, group.type)];
        // Of keys with equal counts the one first seen in group order wins.
        std::int64_t winner = 0;
        std::int32_t winnerCount = 0;
        for (Content* slot : slots) {
            const Stuff* stuff = slot->currentStuff.Get();
            if (!stuff) continue;
            const std::int64_t key = KeyOf(*stuff, group.type);
            // Items with keys A, B, B, A in group order give both keys a count of two. A is met
            // first and B does not exceed it, so A wins and the two B items stay invalid.
            if (const std::int32_t count = counts[key]; count > winnerCount) {
                winner = key;
                winnerCount = count;
            }
        }
        // The count is held against the authored size of the group, so empty slots and entries
        // that are not slots of this shelf also prevent success. In a group of four, three equal
        // items and a gap give 3 against 4 and no flag is raised; without this mode the three
        // would be valid.
        if (group.AllGroupValidationMode && winnerCount != static_cast<std::int32_t>(group.transforms.size())) continue;
        for (Content* slot : slots) {
            const Stuff* stuff = slot->currentStuff.Get();
            if (stuff && !slot->IsStuffPositionValid && KeyOf(*stuff, group.type) == winner) slot->IsStuffPositionValid = true;
        }
    }
}

void ContainerShelf::PlayFXIfNeeded() {
    auto* fx = FX.Get();
    // A running effect is not restarted, so several items placed in quick succession play it once.
    if (!fx || fx->IsPlaying()) return;
    std::int32_t filled = 0;
    for (const auto& slot : contents)
        if (slot.currentStuff.Get()) ++filled;
    // An index outside contents, such as the default -1, counts as not set. The test is whether
    // that slot is filled now, not whether it was the one just filled.
    const bool byIndex = StuffIdxToPlayFx >= 0 && StuffIdxToPlayFx < static_cast<std::int32_t>(contents.size()) &&
                         contents[static_cast<std::size_t>(StuffIdxToPlayFx)].currentStuff.Get();
    if (filled >= StuffCountToPlayFx || byIndex) fx->Play();
}

// Both flags are ignored: a hint is sought from the item's present position under the hint
// settings, and a taken slot yields no hint.
std::optional<SnapResult> ContainerShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!CanReceiveStuff(stuff)) return std::nullopt;
    return LookForSnap(stuff.GetTransform().Position(), stuff, SnapSettings::LookForHint());
}

// --- for other parts ---

bool ContainerShelf::AllSlotsAreFull() const {
    return std::all_of(contents.begin(), contents.end(), [](const Content& slot) { return slot.currentStuff.Get() != nullptr; });
}

// The size must match exactly; a larger empty group is passed over. Reservations do not make a
// group count as used, nor do entries that are not slots here. The pointer goes into qualtyGroups
// and must not be kept across a change to that vector.
const ContainerShelf::QualityGroup* ContainerShelf::FindFreeQualityGroup(std::size_t size, QualityGroup::Type type) const {
    for (const auto& group : qualtyGroups) {
        if (group.transforms.size() != size || group.type != type) continue;
        const bool empty = std::all_of(group.transforms.begin(), group.transforms.end(), [&](const auto& ref) {
            const std::int32_t i = SlotIndexOf(ref.Get());
            return i < 0 || !contents[static_cast<std::size_t>(i)].currentStuff.Get();
        });
        if (empty) return &group;
    }
    return nullptr;
}

// Takes the first slot in group order without an item. The item's mesh is not compared with the
// slot's, so the caller has to choose a suitable group.
std::optional<SnapResult> ContainerShelf::GetSnappingResult(Stuff& stuff, const QualityGroup& group, const SnapSettings& /*settings*/) {
    for (const auto& ref : group.transforms) {
        const std::int32_t i = SlotIndexOf(ref.Get());
        if (i >= 0 && !contents[static_cast<std::size_t>(i)].currentStuff.Get()) return ResultFromSlot(&contents[static_cast<std::size_t>(i)], i, stuff);
    }
    return std::nullopt;
}

// Uses the flags as they stand, since a const method cannot refresh them: RecalculateValidStates
// must have run after the last placement or removal.
bool ContainerShelf::StuffGroupIsCompleteAndValid(const Stuff& stuff) const {
    const Content* holding = nullptr;
    for (const auto& slot : contents)
        if (slot.currentStuff.Get() == &stuff) holding = &slot;
    if (!holding) return false;
    for (const auto& group : qualtyGroups) {
        const bool contains = std::any_of(group.transforms.begin(), group.transforms.end(), [&](const auto& ref) { return ref.Get() == holding->transfrom.Get(); });
        if (!contains) continue;
        // Only the first group containing the item's slot is judged, even if a later one contains
        // it too. An entry that is no slot of this shelf keeps the group incomplete.
        return std::all_of(group.transforms.begin(), group.transforms.end(), [&](const auto& ref) {
            const std::int32_t i = SlotIndexOf(ref.Get());
            return i >= 0 && contents[static_cast<std::size_t>(i)].currentStuff.Get() && contents[static_cast<std::size_t>(i)].IsStuffPositionValid;
        });
    }
    return false;
}

// Taken slots count as well, unlike in the search that LookForSnap makes with user choice. Without
// any slot object the result is null and -1.
std::pair<ContainerShelf::Content*, std::int32_t> ContainerShelf::GetClosestContent(Vector3 pos) {
    Content* nearest = nullptr;
    std::int32_t index = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const auto* o = contents[i].transfrom.Get();
        if (!o) continue;
        if (const float d = Vector3::Distance(o->GetTransform().Position(), pos); d < best) {
            best = d;
            nearest = &contents[i];
            index = static_cast<std::int32_t>(i);
        }
    }
    return {nearest, index};
}

Platform::Bounds ContainerShelf::GetContentBounds() const {
    if (contents.empty()) return {};
    // Starting from the first slot instead of an empty box keeps the origin from being drawn into
    // the bounds. The loop adds the first slot again, which changes nothing.
    Platform::Bounds bounds = contents.front().GetBounds();
    for (const auto& slot : contents) bounds.Encapsulate(slot.GetBounds());
    return bounds;
}

void ContainerShelf::OnRunUnpackingStage() {
    if (const auto* pin = AdaptPositionBy.Get()) {
        if (const auto loaded = pin->LoadedModelInitialBounds(); loaded) {
            const float placeholder = pin->PlaceholderModelBounds().extents.y;
            auto& t = GetTransform();
            // Extents are half sizes, hence the factor of two: the shelf rises by the difference
            // in full height. With extents of 0.5 for the placed model and 0.3 for the placeholder
            // it goes up by 0.4; a lower model brings it down. The shift is added to the current
            // position, so each run moves the shelf again.
            t.SetPosition(t.Position() + Vector3::up * (2.0f * loaded->extents.y - 2.0f * placeholder));
        }
    }
    if (DisableOverlappedShelfs)
        if (const auto* collider = _collider.Get()) GridShelf::DisableShelfsInBounds(collider->Bounds());
}

// --- content generation ---

ContainerShelf::Content* ContainerShelf::GetContentForStuff(const StuffLibraryObject& stuffLib) {
    if (!IsAllowedStuff(stuffLib.MeshNameHash, stuffLib.StackableId)) return nullptr;
    if (AllowUserChoice) {
        Content* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        // Generated content has no drag position, so distance is measured from the shelf itself
        // and the slots fill from its position outwards.
        const Vector3 here = GetTransform().Position();
        for (auto& slot : contents) {
            const auto* o = slot.transfrom.Get();
            if (!o || !slot.IsFree()) continue;
            if (const float d = Vector3::Distance(o->GetTransform().Position(), here); d < best) {
                best = d;
                nearest = &slot;
            }
        }
        return nearest;
    }
    for (auto& slot : contents)
        if (slot.IsFree() && slot.IsValidForStuff(stuffLib)) return &slot;
    return nullptr;
}

void ContainerShelf::FreeAllCells() {
    // Only the references are dropped; the items themselves are neither moved nor destroyed.
    for (auto& slot : contents) {
        slot.currentStuff = {};
        slot.currentStuffLib.reset();
    }
}

// --- authoring ---

void ContainerShelf::FillShelfContent() {
    // The list is rebuilt from the children, so items, reservations and hand-made changes to the
    // slots are lost. Groups made earlier still find their slots if the same objects are listed
    // again.
    contents.clear();
    for (Platform::GameObject* child : GetGameObject().Children()) {
        // A child carrying a GridShelf is a shelf of its own, not a picture of an item, even if it
        // has a mesh.
        if (!child->GetComponent<Platform::MeshFilter>() || child->GetComponent<GridShelf>()) continue;
        const std::string mesh = Utils::GetMeshName(&child->GetTransform());
        if (mesh.empty()) continue;
        Content slot;
        slot.meshNameHash = HashedString(mesh);
        slot.transfrom = child;
        contents.push_back(std::move(slot));
    }
}

// The two local lists run in parallel: the position of a code in codes is the position of its
// group in groups. Slots with the codes 7, 9, 7 give one group of the first and third slot and one
// of the second.
void ContainerShelf::AddQualityGroupsByMaterial() {
    std::vector<std::int64_t> codes;
    std::vector<QualityGroup> groups;
    for (auto& slot : contents) {
        const std::int64_t code = slot.MaterialsHash();
        // A slot with the code 0 joins no group.
        if (code == 0) continue;
        const auto at = std::find(codes.begin(), codes.end(), code);
        if (at == codes.end()) {
            codes.push_back(code);
            groups.push_back({{}, QualityGroup::Type::SameMaterial, false});
            groups.back().transforms.push_back(slot.transfrom);
        } else {
            groups[static_cast<std::size_t>(at - codes.begin())].transforms.push_back(slot.transfrom);
        }
    }
    // The new groups are added behind the existing ones, so running this twice leaves each group
    // there twice.
    qualtyGroups.insert(qualtyGroups.end(), groups.begin(), groups.end());
}

// Works like AddQualityGroupsByMaterial but reads the mesh name from the slot object afresh, not
// from the stored meshNameHash.
void ContainerShelf::AddQualityGroupsByMesh() {
    std::vector<std::string> names;
    std::vector<QualityGroup> groups;
    for (auto& slot : contents) {
        const auto* o = slot.transfrom.Get();
        if (!o || !o->GetComponent<Platform::MeshFilter>()) continue;
        const std::string name = Utils::GetMeshName(&o->GetTransform());
        const auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) {
            names.push_back(name);
            groups.push_back({{slot.transfrom}, QualityGroup::Type::SameMesh, false});
        } else {
            groups[static_cast<std::size_t>(at - names.begin())].transforms.push_back(slot.transfrom);
        }
    }
    qualtyGroups.insert(qualtyGroups.end(), groups.begin(), groups.end());
}

void ContainerShelf::AddQualityGroupsByOrder(std::int32_t n) {
    if (n <= 0) return;
    const std::size_t size = static_cast<std::size_t>(n);
    // Only full runs become groups: eight slots with n = 3 give slots 0 to 2 and 3 to 5, while 6
    // and 7 stay without a group. With n above the number of slots nothing is added.
    for (std::size_t start = 0; start + size <= contents.size(); start += size) {
        QualityGroup group{{}, QualityGroup::Type::SameMaterial, false};
        for (std::size_t i = start; i < start + size; ++i) group.transforms.push_back(contents[i].transfrom);
        qualtyGroups.push_back(std::move(group));
    }
}

void ContainerShelf::FillQualityGroupExactPlaces() {
    QualityGroup group{{}, QualityGroup::Type::ExactPlaces, false};
    for (const auto& slot : contents) group.transforms.push_back(slot.transfrom);
    // Replaces all groups made before, unlike the methods that add to them.
    qualtyGroups = {std::move(group)};
}

void ContainerShelf::FillQualityGroupsByNamePrefix() {
    std::vector<std::string> names;
    // The clearing is needed for more than a fresh start: a name's position in names is used below
    // as an index into qualtyGroups, which holds only if both begin empty.
    qualtyGroups.clear();
    for (const auto& slot : contents) {
        const auto* o = slot.transfrom.Get();
        // Slots share a group when their object names are equal in full; the prefix comes into
        // play later, when KeyOf compares the items placed in them.
        const std::string name = o ? o->Name() : std::string();
        const auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) {
            names.push_back(name);
            qualtyGroups.push_back({{slot.transfrom}, QualityGroup::Type::SameNamePrefix, false});
        } else {
            qualtyGroups[static_cast<std::size_t>(at - names.begin())].transforms.push_back(slot.transfrom);
        }
    }
}

// Looks at allowMeshes alone, so an empty list gives false here, although IsAllowedStuff accepts
// every item when both lists are empty.
bool ContainerShelf::Editor_ContainsInAllowedMeshes(const std::string& mesh) const {
    const std::int32_t hash = HashedString::Compute(mesh);
    return std::any_of(allowMeshes.begin(), allowMeshes.end(), [&](const HashedString& allowed) { return allowed.HashCode() == hash; });
}

}  // namespace Game
