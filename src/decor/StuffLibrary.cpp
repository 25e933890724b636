/*
 * Holds the item catalogue, the tree of groups that picks random sets of items, and the decoration
 * slots with their categories and packs. A document is read and linked, which gives groups a
 * pointer to the library and turns pack entries into slots; FillObjectsCache then indexes it for
 * lookups by name and hash. Choosing items starts at root groups that meet the conditions, and
 * ChooseStuff walks down from there, resolving names through the library. That walk is recursive,
 * so it needs group names that resolve and form no cycle, which CheckDocument tests.
 */
#include "decor/StuffLibrary.h"

#include <algorithm>
#include <cmath>

#include "decor/DecorLinks.h"
#include "decor/DecorationPackContentGenerator.h"
#include "framework/Random.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/SettingsConverters.h"

namespace Game {

namespace {

constexpr const char* Name = "StuffLibrary";

// Gives null for no candidates, otherwise each has the same chance. The upper bound of
// Random::Range is exclusive, so the size can be passed as it is: three candidates draw index 0, 1
// or 2.
template <class T>
T* PickUniform(const std::vector<T*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool Contains(const std::vector<DecorationCategoryType>& types, DecorationCategoryType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// Items.

std::int32_t StuffLibraryObject::GetMinCellsArea(float cellSize) const {
    // Rounds to the nearest whole cell rather than up, so a side shorter than half a cell counts
    // as 0 and makes the whole area 0. With cells of 0.25, a size of 1.2 by 0.5 gives 5 * 2 = 10.
    // `cellSize` must not be zero.
    auto cells = [cellSize](float size) { return static_cast<std::int32_t>(std::nearbyint(size / cellSize)); };
    return cells(Size.x) * cells(Size.z);
}

StuffLibraryObject::StuffLibraryObject(const ILibraryItemID& item, std::vector<std::string> tags, Platform::Assets::AssetReference reference)
    : LibraryObject(item.BundleID(), item.Guid(), std::move(tags), std::move(reference)) {}

void StuffLibraryObject::Describe(Platform::Members<StuffLibraryObject>& m) {
    using O = StuffLibraryObject;
    // The quoted names are the keys of the stored document and are independent of the C++ names;
    // changing one, even its spelling, stops existing data from matching the field.
    m.Base<LibraryObject>()
        .Field("Tier", &O::Tier)
        .Field("ForWall", &O::ForWall)
        .Field("AllowSideRotation", &O::AllowSideRotation)
        .Field("Quality_AllowFloor", &O::Quality_AllowFloor)
        .Field("Quality_OnlyFloor", &O::Quality_OnlyFloor)
        .Field("Quality_AllowDoorShelf", &O::Quality_AllowDoorShelf)
        .Field("Quality_AllowDrawer", &O::Quality_AllowDrawer)
        .Field("Quality_OnlyDrawer", &O::Quality_OnlyDrawer)
        .Field("Quality_OnlyLineShelf", &O::Quality_OnlyLineShelf)
        .Field("StackableType", &O::StackableType)
        .Field("StackableId", &O::StackableId)
        .Field("MeshNameHash", &O::MeshNameHash)
        .Field("MaterialsHash", &O::MaterialsHash)
        .Field("Size", &O::Size, Vector3Converter{})
        .Field("ContainerContentSlots", &O::ContainerContentSlots)
        .Field("ContainerHashes", &O::ContainerHashes)
        .Field("StackableHashes", &O::StackableHashes)
        .Field("StackableIds", &O::StackableIds)
        .Field("GridShelfSize", &O::GridShelfSize, Vector3Converter{})
        .Field("IsHangable", &O::IsHangable)
        .Field("WeigthTmp", &O::WeigthTmp);
}

// Groups.

bool StuffGroupInfo::ShouldSkipDueToNotEventTime() const {
    // A group that lists no events is not tied to any and is never skipped; otherwise one active
    // event of the list is enough.
    if (ActiveOnEvents.empty()) return false;
    return std::none_of(ActiveOnEvents.begin(), ActiveOnEvents.end(), [](const std::string& id) { return DecorLinks::IsEventActive(id); });
}

std::vector<RoomType> StuffGroupInfo::GetAllRoomTypes() {
    std::vector<RoomType> all;
    // Casts each integer from 0 up to Bar, so it relies on the room types being numbered without
    // gaps and on Bar staying the last of them.
    for (int value = 0; value <= static_cast<int>(RoomType::Bar); ++value) all.push_back(static_cast<RoomType>(value));
    return all;
}

void StuffGroupInfo::Describe(Platform::Members<StuffGroupInfo>& m) {
    using I = StuffGroupInfo;
    m.Field("Probability", &I::Probability)
        .Field("RandomWeight", &I::RandomWeight)
        .Field("SelectType", &I::SelectType)
        .Field("SelectCount", &I::SelectCount)
        .Field("SelectEvenCount", &I::SelectEvenCount)
        .Field("SelectOddCount", &I::SelectOddCount)
        .Field("DuplicateCount", &I::DuplicateCount)
        .Field("DuplicateEvenCount", &I::DuplicateEvenCount)
        .Field("DuplicateOddCount", &I::DuplicateOddCount)
        .Field("EnsureNoDuplicates", &I::EnsureNoDuplicates)
        .Field("RoomTypes", &I::RoomTypes)
        .Field("FurnitureTypes", &I::FurnitureTypes)
        .Field("ActiveOnEvents", &I::ActiveOnEvents)
        .Field("OtherGroups", &I::OtherGroups)
        .Field("Placeholder", &I::Placeholder);
}

// An empty room or furniture list sets no limit. When both lists are filled, the room must be
// listed and at least one of the categories must be too.
bool StuffLibraryGroup::MeetCondition(RoomType roomType, const std::vector<RedecorCategoryType>& categories) const {
    if (GroupInfo.ShouldSkipDueToNotEventTime()) return false;
    const auto& rooms = GroupInfo.RoomTypes;
    if (!rooms.empty() && std::find(rooms.begin(), rooms.end(), roomType) == rooms.end()) return false;
    // A group that depends on other groups is refused here whatever the room; it can be found only
    // through MeetExtraGroupCondition, so the two root searches never return the same group.
    if (!GroupInfo.OtherGroups.empty()) return false;
    return GroupInfo.FurnitureTypes.empty() || ListAContainsAnyFromListB(categories, GroupInfo.FurnitureTypes);
}

bool StuffLibraryGroup::MeetExtraGroupCondition(const std::vector<RedecorCategoryType>& categories,
                                                const OrderedSet<std::string>& otherGroupNames) const {
    // Here an empty furniture list matches nothing, unlike in MeetCondition, because the search
    // runs over that list: an extra group has to name the furniture it goes with.
    return MeetOtherGroupsCondition(otherGroupNames) && ListAContainsAnyFromListB(categories, GroupInfo.FurnitureTypes);
}

bool StuffLibraryGroup::MeetOtherGroupsCondition(const OrderedSet<std::string>& otherGroupNames) const {
    if (GroupInfo.OtherGroups.empty()) return false;
    // Matches by substring and case: a group whose OtherGroups is "Plate" accepts the name
    // "BigPlates" but not "plates". The empty text is turned away above because it would be found
    // in every name.
    return std::any_of(otherGroupNames.begin(), otherGroupNames.end(),
                       [&](const std::string& name) { return name.find(GroupInfo.OtherGroups) != std::string::npos; });
}

bool StuffLibraryGroup::ListAContainsAnyFromListB(const std::vector<RedecorCategoryType>& listA,
                                                  const std::vector<RedecorCategoryType>& listB) {
    return std::any_of(listB.begin(), listB.end(),
                       [&](RedecorCategoryType type) { return std::find(listA.begin(), listA.end(), type) != listA.end(); });
}

bool StuffLibraryGroup::ConditionsContains(RedecorCategoryType categoryType) const {
    const auto& types = GroupInfo.FurnitureTypes;
    return types.empty() || std::find(types.begin(), types.end(), categoryType) != types.end();
}

// Makes a fresh random choice on each call and drops the previous one, together with the names of
// the groups that contributed. The outcome is appended to `log`, which keeps what it already
// holds.
void StuffLibraryGroup::ChooseStuff(std::string& log) {
    _choosenStuff.clear();
    _choosenGroups.clear();
    FillStuffList(_choosenStuff, &_choosenGroups);
    const auto header = GroupID + " - " + std::to_string(GroupInfo.Probability) + "%";
    if (_choosenStuff.empty()) {
        log += "Skip group: " + header + "\n";
        return;
    }
    log += "Apply group: " + header + ": ";
    for (const auto& stuff : _choosenStuff) log += " " + stuff->GuidString() + ", ";
    log += "\n";
}

// An id that the library cannot supply adds nothing and raises no error, so a choice can come out
// shorter than the counts suggest. The copies are repeated pointers to one object, and a count of
// zero or less adds none.
void StuffLibraryGroup::AppendFound(List& list, const std::string& guid, std::int32_t copies) const {
    auto* stuff = FindStuffLibraryObject(guid);
    if (!stuff) return;
    auto shared = stuff->shared_from_this();
    for (std::int32_t i = 0; i < copies; ++i) list.push_back(shared);
}

// Appends this group's picks to `list` and, when asked, records the names of the groups that added
// items of their own. Child groups run the same method with their own probability and counts; the
// copies drawn here apply only to the items listed directly in this group.
void StuffLibraryGroup::FillStuffList(List& list, OrderedSet<std::string>* groupNames) const {
    const auto& info = GroupInfo;
    // The roll is made only for a probability of 1 or more; a lower value, such as 0, lets the
    // group through without one. A failed roll drops the whole subtree.
    if (info.Probability >= 1 && !Utils::Probability(info.Probability)) return;
    // The 1 is added because the upper bound is exclusive: a DuplicateCount of (1, 3) draws 1, 2
    // or 3. The parity step may then leave that range by one, as when an even count is asked and 3
    // becomes 4.
    auto copies = Tovik::Random::Range(info.DuplicateCount.x, info.DuplicateCount.y + 1);
    copies = EnsureOddOrEvenIfNeeded(copies, info.DuplicateEvenCount, info.DuplicateOddCount);
    if (info.SelectType == StuffSelectionType::All) {
        if (groupNames) groupNames->Add(GroupID);
        for (const auto& guid : ChildStuff) AppendFound(list, guid, copies);
        for (const auto& child : ChildGroups) FindGroup(child).FillStuffList(list, groupNames);
        return;
    }
    if (info.SelectType != StuffSelectionType::Random) return;
    // Child groups and items share one range of indexes, groups first, so each entry has the same
    // chance. With 2 groups and 3 items the indexes are 0 to 4, and index 3 means ChildStuff[1].
    const auto groups = ChildGroups.size();
    std::vector<std::size_t> indexes(groups + ChildStuff.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = i;
    if (indexes.empty()) return;
    auto picks = Tovik::Random::Range(info.SelectCount.x, info.SelectCount.y + 1);
    picks = EnsureOddOrEvenIfNeeded(picks, info.SelectEvenCount, info.SelectOddCount);
    for (std::int32_t pick = 0; pick < picks; ++pick) {
        // Reached when duplicates are barred and there are more picks than entries; the remaining
        // picks then do nothing.
        if (indexes.empty()) continue;
        const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(indexes.size())));
        const auto index = indexes[at];
        if (index < groups) {
            FindGroup(ChildGroups[index]).FillStuffList(list, groupNames);
        } else {
            // The name is recorded only when an item is picked directly. A group that merely
            // passes the pick on to a child leaves the naming to that child.
            if (groupNames) groupNames->Add(GroupID);
            AppendFound(list, ChildStuff[index - groups], copies);
        }
        // Removes the entry from later picks of this call, not the item from the result: its
        // copies stay, and another group may still add the same item.
        if (info.EnsureNoDuplicates) indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

std::int32_t StuffLibraryGroup::EnsureOddOrEvenIfNeeded(std::int32_t count, bool even, bool odd) {
    // Drawn even when the count already fits, so each call uses up exactly one random number and
    // later draws do not depend on the parity.
    const int draw = Tovik::Random::Range(0, 1000);
    const bool isOdd = count % 2 != 0;
    // Moves a count of the wrong parity down or up by one with equal chance: 3 with `even` becomes
    // 2 or 4. A count of 0 with `odd` can become -1, which the loops of the callers treat as
    // nothing.
    if ((isOdd && even) || (!isOdd && odd)) return draw % 2 == 0 ? count - 1 : count + 1;
    return count;
}

// Collects each item of the subtree once per mention, ignoring probabilities, counts and
// conditions; an item listed by two groups appears twice.
void StuffLibraryGroup::AddAllStuffToList(List& list) const {
    for (const auto& guid : ChildStuff) AppendFound(list, guid, 1);
    for (const auto& child : ChildGroups) FindGroup(child).AddAllStuffToList(list);
}

StuffLibraryObject* StuffLibraryGroup::FindStuffLibraryObject(const std::string& guid) const {
    return _library ? _library->GetStuffObject(guid, true) : nullptr;
}

StuffLibraryGroup& StuffLibraryGroup::FindGroup(const std::string& name) const {
    // The pointer is set by Link() or FillObjectsCache, so a group built on its own cannot resolve
    // child names and throws here.
    if (!_library) throw Platform::InvalidOperationException("The group '" + GroupID + "' belongs to no library.");
    return _library->GetStuffGroup(name);
}

void StuffLibraryGroup::Describe(Platform::Members<StuffLibraryGroup>& m) {
    using G = StuffLibraryGroup;
    m.Field("IsRootGroup", &G::IsRootGroup)
        .Field("GroupID", &G::GroupID)
        .Field("GroupInfo", &G::GroupInfo)
        .Field("ChildStuff", &G::ChildStuff)
        .Field("ChildGroups", &G::ChildGroups);
}

// Decoration slots.

void DecorationStuffInfo::Describe(Platform::Members<DecorationStuffInfo>& m) {
    using I = DecorationStuffInfo;
    m.Field("_stuffGuid", &I::_stuffGuid)
        .Field("_fullyWhiteObject", &I::_fullyWhiteObject)
        .Field("_iconPos", &I::_iconPos, Vector3Converter{})
        .Field("_iconRotation", &I::_iconRotation, Vector3Converter{})
        .Field("_iconScale", &I::_iconScale, Vector3Converter{});
}

std::int32_t DecorationLibrarySlot::GuidHash() const {
    // The hash is computed on first use and kept, with 0 standing for not yet computed. A guid
    // that really hashes to 0 is just computed again each time, and an empty guid always gives 0.
    if (_slotGuidHash == 0 && !_slotGuid.empty()) _slotGuidHash = HashedString::Compute(_slotGuid);
    return _slotGuid.empty() ? 0 : _slotGuidHash;
}

bool DecorationLibrarySlot::HasWhiteObject() const {
    return std::any_of(_stuffInfos.begin(), _stuffInfos.end(), [](const DecorationStuffInfo& info) { return info.FullyWhiteObject(); });
}

bool DecorationLibrarySlot::HasTag(const std::string& tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }

void DecorationLibrarySlot::Describe(Platform::Members<DecorationLibrarySlot>& m) {
    using S = DecorationLibrarySlot;
    m.Field("_slotGuid", &S::_slotGuid)
        .Field("Tier", &S::Tier)
        .Field("Tags", &S::Tags)
        .Field("_stuffInfos", &S::_stuffInfos)
        .Field("CategoryType", &S::CategoryType);
}

DecorationLibraryCategory::DecorationLibraryCategory(const DecorationCategorySettings& settings)
    : _categoryType(settings.CategoryType),
      _categoryTitleKey(settings.TitleKey),
      _rooomType(GetRoomType(settings.CategoryType)),
      _showInCatalog(settings.ShowInCatalog) {}

// Only five categories lead to a room type; each other one gives Unknown, as would a category
// added later without a case here.
RoomType DecorationLibraryCategory::GetRoomType(Type categoryType) {
    switch (categoryType) {
        case Type::Music: return RoomType::Special;
        case Type::Tech: return RoomType::Office;
        case Type::Bathroom: return RoomType::Bathroom;
        case Type::Childroom: return RoomType::Kids;
        case Type::Kitchen: return RoomType::Kitchen;
        default: return RoomType::Unknown;
    }
}

DecorationLibrarySlot* DecorationLibraryCategory::GetRandomSlot() const {
    std::vector<DecorationLibrarySlot*> all;
    for (const auto& slot : _slots) all.push_back(slot.get());
    return PickUniform(all);
}

// A slot is dropped as soon as it carries one of the tags; an empty tag list leaves all slots in
// the draw. Gives null when none is left, and the pointer stays owned by the category.
DecorationLibrarySlot* DecorationLibraryCategory::GetRandomSlotWithoutTags(const std::vector<std::string>& skipTags) const {
    std::vector<DecorationLibrarySlot*> possible;
    for (const auto& slot : _slots)
        if (std::none_of(skipTags.begin(), skipTags.end(), [&](const std::string& tag) { return slot->HasTag(tag); }))
            possible.push_back(slot.get());
    std::string joined;
    for (const auto& tag : skipTags) joined += (joined.empty() ? "" : ",") + tag;
    Platform::Console::Log("Possible slots without tags " + joined + ": " + std::to_string(possible.size()));
    return PickUniform(possible);
}

// Returns a reference, not a copy: for an empty tag it is the category's own list, so changes
// reach the category. For a tag it is one buffer that the next tagged call on this category
// refills, so a caller that needs two results must copy the first.
SlotList& DecorationLibraryCategory::GetSlotsWithTag(const std::string& tag) {
    if (tag.empty()) return _slots;
    _tagged.clear();
    for (const auto& slot : _slots)
        if (slot->HasTag(tag)) _tagged.push_back(slot);
    return _tagged;
}

std::vector<std::pair<std::string, DecorationLibraryCategory::Type>> DecorationLibraryCategory::GetAllItems() {
    std::vector<std::pair<std::string, Type>> items;
    for (auto type : DecorTypeNames::AllDecorationCategoryTypes()) items.emplace_back(DecorTypeNames::Name(type), type);
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return items;
}

void DecorationLibraryCategory::Describe(Platform::Members<DecorationLibraryCategory>& m) {
    using C = DecorationLibraryCategory;
    m.Field("_slots", &C::_slots)
        .Field("_categoryType", &C::_categoryType)
        .Field("_categoryTitleKey", &C::_categoryTitleKey)
        .Field("_rooomType", &C::_rooomType)
        .Field("_showInCatalog", &C::_showInCatalog);
}

void DecorationLibraryPack::Describe(Platform::Members<DecorationLibraryPack>& m) {
    // The document's "_slots" are read into `_entries`, the unlinked form; Slots() has nothing
    // from them until Link() has run.
    m.Field("_packID", &DecorationLibraryPack::_packID).Field("_slots", &DecorationLibraryPack::_entries);
}

// The library.

StuffLibrary::StuffLibrary(std::string key, const std::vector<std::uint8_t>& bytes) : StuffLibrary(std::move(key)) {
    // The order matters: Link() works on the groups, categories and packs that ReadDocument fills
    // in.
    ReadDocument(bytes);
    Link();
}

void StuffLibrary::Link() {
    for (auto& group : _groups) group._library = this;
    // Searches the categories in order and gives the first slot with the guid. Handing out the
    // shared pointer lets a pack hold the same slot object as the category instead of a second
    // one.
    auto find = [this](const std::string& guid) -> std::shared_ptr<DecorationLibrarySlot> {
        for (auto& category : _decorationCategories)
            for (const auto& slot : category.Slots())
                if (slot->SlotGuid() == guid) return slot;
        return nullptr;
    };
    for (auto& pack : _decorationPacks) {
        // Entries are cleared once linked, so a second call skips the pack here and leaves its
        // slots alone instead of replacing them with an empty list.
        if (pack._entries.empty()) continue;
        pack._slots = LinkPackEntries(pack._entries, find, std::string(Name) + " pack " + pack._packID);
        pack._entries.clear();
    }
}

void StuffLibrary::Describe(Platform::Members<StuffLibrary>& m) {
    m.Field("_categories", &StuffLibrary::_categories)
        .Field("_groups", &StuffLibrary::_groups)
        .Field("_decorationCategories", &StuffLibrary::_decorationCategories)
        .Field("_decorationPacks", &StuffLibrary::_decorationPacks);
}

// Walked without recursion, so a hostile tree cannot exhaust the stack here either.
void StuffLibrary::CheckDocument(Platform::ReadContext& ctx) const {
    std::unordered_map<std::string, std::size_t> byId;  // the first group of an id, as the cache keeps it
    for (std::size_t i = 0; i < _groups.size(); ++i) byId.try_emplace(_groups[i].GroupID, i);
    // The uses below count on Fail not returning: after an unknown id the next statement reads
    // `found->second`. The four locals live until Fail has run, which they would not as
    // temporaries.
    auto fail = [&](std::size_t group, std::size_t child, const std::string& problem) {
        const auto groups = ctx.Member("_groups");
        const auto index = ctx.Index(group);
        const auto children = ctx.Member("ChildGroups");
        const auto at = ctx.Index(child);
        ctx.Fail(problem);
    };
    // New is not reached yet, Open lies on the current path, Done has had its children followed.
    // Meeting an Open group again therefore means a cycle.
    enum class Mark { New, Open, Done };
    std::vector<Mark> marks(_groups.size(), Mark::New);
    struct Step {
        std::size_t group;
        std::size_t next;  // the next child group to follow
    };
    std::vector<Step> path;
    // Starts from each group, whatever IsRootGroup says, so that a cycle no root group leads to is
    // found as well.
    for (std::size_t root = 0; root < _groups.size(); ++root) {
        if (marks[root] != Mark::New) continue;
        marks[root] = Mark::Open;
        path.push_back({root, 0});
        while (!path.empty()) {
            auto& step = path.back();
            const auto& group = _groups[step.group];
            if (step.next == group.ChildGroups.size()) {
                marks[step.group] = Mark::Done;
                path.pop_back();
                continue;
            }
            // Advanced before the child is pushed, so the parent goes on with its next child once
            // this one is popped. `step` refers into `path` and must not be used after the push at
            // the end of the loop.
            const std::size_t child = step.next++;
            const auto& id = group.ChildGroups[child];
            const auto found = byId.find(id);
            if (found == byId.end())
                fail(step.group, child, "the group '" + group.GroupID + "' names the child group '" + id + "', which is no group of the library");
            if (marks[found->second] == Mark::Open) {
                std::string chain;
                bool inCycle = false;
                // The chain starts at the repeated group, not at the root: with the path A, B, C
                // and C naming B, the text reads "B > C > B".
                for (const auto& open : path) {
                    inCycle = inCycle || open.group == found->second;
                    if (inCycle) chain += _groups[open.group].GroupID + " > ";
                }
                fail(step.group, child, "the group '" + id + "' contains itself: " + chain + id);
            }
            // Two parents may share a child group. Its children were already followed, so it
            // cannot lead back to the current path and is not walked again.
            if (marks[found->second] == Mark::Done) continue;
            if (path.size() >= MaxGroupDepth)
                fail(step.group, child, "the group tree is nested deeper than " + std::to_string(MaxGroupDepth) + " levels");
            marks[found->second] = Mark::Open;
            path.push_back({found->second, 0});
        }
    }
}

void StuffLibrary::FillObjectsCache(LibraryCaches& caches) {
    _decorSlotsCache.clear();
    _groupsCache.clear();
    // Repeats the assignment of Link(), which covers groups that it has not run over.
    for (auto& group : _groups) group._library = this;
    for (auto& category : _categories)
        for (auto& stuff : category.Objects()) caches.Add(*stuff, Name);
    // The first group of a name wins. The cache points into `_groups` itself, so changing that
    // container calls for a new fill before the next lookup.
    for (auto& group : _groups) _groupsCache.try_emplace(group.GroupID, &group);
    auto addSlot = [this](const std::shared_ptr<DecorationLibrarySlot>& slot) {
        // A slot listed by both a category and a pack arrives twice as the same object and passes
        // silently. Only a different object with an equal hash is reported, and the one added
        // first stays, so category slots win over pack slots.
        if (!_decorSlotsCache.try_emplace(slot->GuidHash(), slot).second && _decorSlotsCache[slot->GuidHash()] != slot)
            Platform::Console::LogError("Duplicate decoration slot " + slot->SlotGuid());
    };
    for (auto& category : _decorationCategories)
        for (auto& slot : category.Slots()) addSlot(slot);
    for (auto& pack : _decorationPacks)
        for (auto& slot : pack.Slots()) addSlot(slot);
}

StuffLibraryObject* StuffLibrary::GetStuffObject(const std::string& guid, bool onlyDownloaded) {
    // The downcast relies on the cache being filled from the item categories alone, as
    // FillObjectsCache does.
    return static_cast<StuffLibraryObject*>(GetLibraryObject(guid, onlyDownloaded, true));
}

Platform::GameObject* StuffLibrary::CreateStuffObject(const std::string& guid, const std::string& objName, Platform::Transform* objParrent) {
    auto* stuff = GetStuffObject(guid, true);
    return stuff ? InstantiateSceneObject(*stuff, objName, objParrent) : nullptr;
}

StuffLibrary::List StuffLibrary::GetAllStuffWithTag(const std::string& stuffTag) {
    List tagged;
    for (auto& category : _categories)
        for (auto& stuff : category.Objects())
            if (stuff->IsDownloaded() && stuff->HasTag(stuffTag)) tagged.push_back(stuff);
    return tagged;
}

StuffLibrary::List StuffLibrary::FindAllStuffByMeshHash(const std::vector<std::int32_t>& meshes) {
    List found;
    // Items that are not downloaded are included, unlike in GetAllStuffWithTag, since the hash is
    // stored in the entry itself.
    for (auto& category : _categories)
        for (auto& stuff : category.Objects())
            if (std::find(meshes.begin(), meshes.end(), stuff->MeshNameHash) != meshes.end()) found.push_back(stuff);
    return found;
}

StuffLibraryGroup& StuffLibrary::GetStuffGroup(const std::string& groupName) {
    BuildObjectsCacheIfNeeded();
    auto found = _groupsCache.find(groupName);
    // Throws for an unknown name, where the slot and pack lookups return null, because the callers
    // in the group walk use the reference at once.
    if (found == _groupsCache.end()) throw Platform::ArgumentException("StuffLibrary has no group '" + groupName + "'.");
    return *found->second;
}

std::vector<StuffLibraryGroup*> StuffLibrary::FindRootStuffGroups(RoomType roomType, const std::vector<RedecorCategoryType>& categories) {
    std::vector<StuffLibraryGroup*> found;
    for (auto& group : _groups)
        if (group.IsRootGroup && group.MeetCondition(roomType, categories)) found.push_back(&group);
    return found;
}

// Complements FindRootStuffGroups: it needs the names of groups already chosen, so that search and
// its choices come first. The pointers refer into `_groups`.
std::vector<StuffLibraryGroup*> StuffLibrary::FindRootExtraStuffGroups(const std::vector<RedecorCategoryType>& categories,
                                                                       const OrderedSet<std::string>& otherGroupNames) {
    std::vector<StuffLibraryGroup*> found;
    for (auto& group : _groups)
        if (group.IsRootGroup && group.MeetExtraGroupCondition(categories, otherGroupNames)) found.push_back(&group);
    return found;
}

std::shared_ptr<DecorationLibrarySlot> StuffLibrary::GetDecorationSlot(std::int32_t hash) {
    BuildObjectsCacheIfNeeded();
    auto found = _decorSlotsCache.find(hash);
    return found == _decorSlotsCache.end() ? nullptr : found->second;
}

SlotList StuffLibrary::GetNewInventoryItemsForPack(InventoryPackType packType, RoomType roomType) {
    return DecorationPackContentGenerator::GetPackContent(*this, packType, roomType);
}

DecorationLibraryPack* StuffLibrary::GetDecorationsPack(const std::string& packID) {
    for (auto& pack : _decorationPacks)
        if (pack.PackID() == packID) return &pack;
    return nullptr;
}

SlotList StuffLibrary::GetDecorationInventory(DecorationCategoryType categoryType) {
    auto* save = GameSaveData::Instance();
    if (!save) return {};
    return GetDecorationInventory(categoryType, save->Inventory);
}

SlotList StuffLibrary::GetDecorationInventory(DecorationCategoryType categoryType, const InventorySaveData& inventory) {
    // In debug mode the inventory is not looked at and each slot of the type counts as owned. The
    // overload without an inventory still returns an empty list when there is no save.
    if (DecorLinks::IsRoomsLibraryDebugEnabled()) return GetAllDecorationSlots(categoryType);
    BuildObjectsCacheIfNeeded();
    SlotList owned;
    for (auto hash : inventory.DecorSlots()) {
        auto found = _decorSlotsCache.find(hash);
        // An owned hash that the library no longer knows is passed over; the others keep the order
        // of the inventory.
        if (found == _decorSlotsCache.end()) continue;
        if (categoryType == DecorationCategoryType::Special_All || found->second->CategoryType == categoryType)
            owned.push_back(found->second);
    }
    return owned;
}

SlotList StuffLibrary::GetAllDecorationSlots(DecorationCategoryType categoryType) const {
    SlotList slots;
    auto add = [&](const SlotList& list) {
        for (const auto& slot : list)
            if (categoryType == DecorationCategoryType::Special_All || slot->CategoryType == categoryType) slots.push_back(slot);
    };
    // Category slots come before pack slots, and nothing is merged: a slot that a category and a
    // pack share is listed twice.
    for (const auto& category : _decorationCategories) add(category.Slots());
    for (const auto& pack : _decorationPacks) add(pack.Slots());
    return slots;
}

SlotList StuffLibrary::GetRandomDecorSlots(std::int32_t count, const std::vector<DecorationCategoryType>& categoryTypes) const {
    // Also protects the reserve below, where a negative count would turn into a huge size.
    if (count <= 0) return {};
    const bool all = Contains(categoryTypes, DecorationCategoryType::Special_All);
    SlotList pool;
    auto add = [&](const SlotList& list) {
        for (const auto& slot : list)
            if (all || Contains(categoryTypes, slot->CategoryType)) pool.push_back(slot);
    };
    for (const auto& category : _decorationCategories) add(category.Slots());
    for (const auto& pack : _decorationPacks) add(pack.Slots());
    // Has to come before the draw, which would otherwise index an empty pool. An empty list of
    // types ends here too, since it matches no slot.
    if (pool.empty()) {
        Platform::Console::LogWarning("StuffLibrary: no decoration slot of the asked types; no random slots.");
        return {};
    }
    SlotList drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    // Draws with replacement, so the result has exactly `count` entries and may repeat slots:
    // asking for 5 from a pool of 2 gives 5.
    for (std::int32_t i = 0; i < count; ++i)
        drawn.push_back(pool[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())))]);
    return drawn;
}

}  // namespace Game
