#pragma once
// The item library "StuffLibrary": the small items the player unpacks (categories of items found
// by guid, guid hash, tag or mesh hash), the group tree the unpacking generator draws a room's
// items from, and the catalogue's decoration slots in categories and packs.
//
// Sections: StuffLibraryObject, groups (StuffGroupInfo, StuffLibraryGroup), decoration slots
// (DecorationStuffInfo, DecorationLibrarySlot, DecorationLibraryCategory, DecorationLibraryPack),
// StuffLibrary.
//
// The document (content asset "StuffLibrary"): {"_categories": [{"_name", "_objects": [...]}],
// "_groups": [{"IsRootGroup", "GroupID", "GroupInfo", "ChildStuff", "ChildGroups"}],
// "_decorationCategories": [{"_categoryType", "_categoryTitleKey", "_rooomType", "_showInCatalog",
// "_slots": [...]}], "_decorationPacks": [{"_packID", "_slots": [slot guid of a category slot, or
// a slot of its own]}]}.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decor/LibraryAuthoring.h"
#include "decor/LibraryCategory.h"
#include "decor/ContentLibrary.h"
#include "economy/LibraryItemID.h"
#include "platform/math/Vector3.h"
#include "state/DecorTypes.h"
#include "state/InventoryPackType.h"
#include "state/IntPair.h"
#include "state/OrderedSet.h"
#include "state/UnpackingSettings.h"

namespace Game {

class InventorySaveData;
class StuffLibrary;

/// The stacking family of an item (its named values come with the item extensions).
enum class StackableStuffType : std::int32_t { None = 0 };
/// The stack identity of an item: grid and container shelves match it against their lists.
enum class StackableID : std::int32_t {
    None = 0,
    Clothes_Shirts = 1,
    Clothes_Socks = 2,
    Towels_Big = 3,
    Towels_Small = 4,
    Pillows = 5,
    Kitchen_Plates_S = 6,
    Kitchen_Plates_M = 7,
    Kitchen_Plates_L = 8,
    Kitchen_Bowls_M = 9,
    Kitchen_Bowls_L = 10,
    Kitchen_Bowls_S = 11,
    Kitchen_Fruit = 12,
    Books = 13,
    Dvd = 14,
    Vinil = 15,
    Cassete = 16,
    ChildCubes = 17,
};

/// Made by the library's document reader, always held by shared pointer.
class StuffLibraryObject : public LibraryObject, public std::enable_shared_from_this<StuffLibraryObject> {
public:
    StuffLibraryObject() = default;
    /// The entry of an item instance: its bundle and guid, the tags given, the defaults below;
    /// the authoring tool fills the rest.
    StuffLibraryObject(const ILibraryItemID& item, std::vector<std::string> tags, Platform::Assets::AssetReference reference);

    /// Dormant: the footprint in shelf cells of `cellSize` (halves to even on each axis).
    std::int32_t GetMinCellsArea(float cellSize) const;

    static void Describe(Platform::Members<StuffLibraryObject>& m);

    RedecorObjectTier Tier = RedecorObjectTier::Tier1;
    bool ForWall = false;
    bool AllowSideRotation = false;
    bool Quality_AllowFloor = false;
    bool Quality_OnlyFloor = false;
    bool Quality_AllowDoorShelf = true;
    bool Quality_AllowDrawer = true;
    bool Quality_OnlyDrawer = false;
    bool Quality_OnlyLineShelf = false;
    StackableStuffType StackableType = StackableStuffType::None;
    StackableID StackableId = StackableID::None;
    std::int32_t MeshNameHash = 0;
    std::int64_t MaterialsHash = 0;
    Platform::Vector3 Size{};
    std::int32_t ContainerContentSlots = 0;
    std::vector<std::int64_t> ContainerHashes;
    std::vector<std::int64_t> StackableHashes;
    std::vector<StackableID> StackableIds;
    Platform::Vector3 GridShelfSize{};
    bool IsHangable = false;
    std::int32_t WeigthTmp = 1;
};

class StuffCategory : public LibraryCategory<StuffLibraryObject> {
public:
    using LibraryCategory::LibraryCategory;
    static void Describe(Platform::Members<StuffCategory>& m) { DescribeCategory(m); }
};

enum class StuffSelectionType : std::int32_t { Random = 0, All = 1 };

/// The rules of one group.
struct StuffGroupInfo {
    /// Percent chance of applying the group; below 1 means always.
    std::int32_t Probability = 100;
    std::int32_t RandomWeight = 1;
    StuffSelectionType SelectType = StuffSelectionType::Random;
    IntPair SelectCount{1, 1};
    bool SelectEvenCount = false;
    bool SelectOddCount = false;
    IntPair DuplicateCount{1, 1};
    bool DuplicateEvenCount = false;
    bool DuplicateOddCount = false;
    bool EnsureNoDuplicates = false;
    std::vector<RoomType> RoomTypes;
    std::vector<RedecorCategoryType> FurnitureTypes;
    std::vector<std::string> ActiveOnEvents;
    std::string OtherGroups;
    std::string Placeholder;

    /// Listed events and none of them active.
    bool ShouldSkipDueToNotEventTime() const;
    static std::vector<RoomType> GetAllRoomTypes();
    static const std::vector<RedecorCategoryType>& GetAllCategories() { return DecorTypeNames::AllRedecorCategoryTypes(); }
    static void Describe(Platform::Members<StuffGroupInfo>& m);
};

/// The scene component a group is made from.
class StuffGroup : public Platform::Component {
public:
    StuffGroupInfo GroupInfo;
};

/// One group of the tree; child groups are found through the library's group cache.
class StuffLibraryGroup {
public:
    using List = LibraryCategory<StuffLibraryObject>::List;

    bool MeetCondition(RoomType roomType, const std::vector<RedecorCategoryType>& categories) const;
    bool MeetExtraGroupCondition(const std::vector<RedecorCategoryType>& categories, const OrderedSet<std::string>& otherGroupNames) const;
    bool MeetOtherGroupsCondition(const OrderedSet<std::string>& otherGroupNames) const;
    /// Some element of listB is in listA (false for an empty listB).
    static bool ListAContainsAnyFromListB(const std::vector<RedecorCategoryType>& listA, const std::vector<RedecorCategoryType>& listB);
    bool ConditionsContains(RedecorCategoryType categoryType) const;

    /// Fills ChoosenStuff and ChoosenGroups anew and appends "Skip group: …" or "Apply group: …" to `log`.
    void ChooseStuff(std::string& log);
    /// The group's roll, copies and selection (groupNames may be null).
    void FillStuffList(List& list, OrderedSet<std::string>* groupNames) const;
    /// `count` ± 1 (one half each) when it is odd and `even` is set or even and `odd` is set; a
    /// draw in [0, 1000) is made every time.
    static std::int32_t EnsureOddOrEvenIfNeeded(std::int32_t count, bool even, bool odd);
    /// Every found child item once, then every child group's, ignoring the rules.
    void AddAllStuffToList(List& list) const;

    /// The item of that guid, downloaded only (a warning when missing); null when none.
    StuffLibraryObject* FindStuffLibraryObject(const std::string& guid) const;
    /// The group of that id; it must exist (ArgumentException).
    StuffLibraryGroup& FindGroup(const std::string& name) const;

    const List& ChoosenStuff() const { return _choosenStuff; }
    const OrderedSet<std::string>& ChoosenGroups() const { return _choosenGroups; }

    static void Describe(Platform::Members<StuffLibraryGroup>& m);

    bool IsRootGroup = false;
    std::string GroupID;
    StuffGroupInfo GroupInfo;
    std::vector<std::string> ChildStuff;
    std::vector<std::string> ChildGroups;

private:
    friend class StuffLibrary;
    void AppendFound(List& list, const std::string& guid, std::int32_t copies) const;

    List _choosenStuff;
    OrderedSet<std::string> _choosenGroups;
    StuffLibrary* _library = nullptr;
};

/// One item variant of a slot and how it sits in the catalogue icon.
struct DecorationStuffInfo {
    std::string _stuffGuid;
    bool _fullyWhiteObject = false;
    Platform::Vector3 _iconPos{};
    Platform::Vector3 _iconRotation{};
    Platform::Vector3 _iconScale{};
    const std::string& StuffGuid() const { return _stuffGuid; }
    bool FullyWhiteObject() const { return _fullyWhiteObject; }
    Platform::Vector3 IconPos() const { return _iconPos; }
    Platform::Vector3 IconRotation() const { return _iconRotation; }
    Platform::Vector3 IconScale() const { return _iconScale; }
    static void Describe(Platform::Members<DecorationStuffInfo>& m);
};

/// One catalogue decoration with its item variants.
class DecorationLibrarySlot {
public:
    DecorationLibrarySlot() = default;
    explicit DecorationLibrarySlot(std::string guid) : _slotGuid(std::move(guid)) {}

    const std::string& SlotGuid() const { return _slotGuid; }
    /// The guid's string hash, computed on first use; 0 for an empty guid.
    std::int32_t GuidHash() const;
    const std::vector<DecorationStuffInfo>& StuffInfos() const { return _stuffInfos; }
    void AddStuffInfo(DecorationStuffInfo info) { _stuffInfos.push_back(std::move(info)); }
    bool HasWhiteObject() const;
    bool HasTag(const std::string& tag) const;

    static void Describe(Platform::Members<DecorationLibrarySlot>& m);

    std::string _slotGuid;
    RedecorObjectTier Tier = RedecorObjectTier::Tier1;
    std::vector<std::string> Tags;
    std::vector<DecorationStuffInfo> _stuffInfos;
    DecorationCategoryType CategoryType = DecorationCategoryType::None;

private:
    mutable std::int32_t _slotGuidHash = 0;
};

using SlotList = std::vector<std::shared_ptr<DecorationLibrarySlot>>;

class DecorationLibraryCategory {
public:
    using Type = DecorationCategoryType;

    DecorationLibraryCategory() = default;
    /// Type, title key and shown flag from the node; the room type from the type.
    explicit DecorationLibraryCategory(const DecorationCategorySettings& settings);

    SlotList& Slots() { return _slots; }
    const SlotList& Slots() const { return _slots; }
    Type CategoryType() const { return _categoryType; }
    const std::string& CategoryTitleKey() const { return _categoryTitleKey; }
    RoomType RooomType() const { return _rooomType; }
    bool ShowInCatalog() const { return _showInCatalog; }

    /// Music → Special, Tech → Office, Bathroom → Bathroom, Childroom → Kids, Kitchen → Kitchen;
    /// Unknown otherwise.
    static RoomType GetRoomType(Type categoryType);
    /// Null for a category without slots.
    DecorationLibrarySlot* GetRandomSlot() const;
    /// Uniform among the slots carrying none of the tags (logged with the count found); null when none.
    DecorationLibrarySlot* GetRandomSlotWithoutTags(const std::vector<std::string>& skipTags) const;
    /// An empty tag gives the category's own list (changing it changes the category); a tag gives
    /// the category's scratch list of the slots carrying it, refilled by the next such call.
    SlotList& GetSlotsWithTag(const std::string& tag);
    static std::vector<std::pair<std::string, Type>> GetAllItems();

    static void Describe(Platform::Members<DecorationLibraryCategory>& m);

    SlotList _slots;
    Type _categoryType = Type::None;
    std::string _categoryTitleKey;
    RoomType _rooomType = RoomType::Unknown;
    bool _showInCatalog = true;

private:
    SlotList _tagged;
};

class DecorationLibraryPack {
public:
    DecorationLibraryPack() = default;
    explicit DecorationLibraryPack(std::string packID) : _packID(std::move(packID)) {}
    const std::string& PackID() const { return _packID; }
    SlotList& Slots() { return _slots; }
    const SlotList& Slots() const { return _slots; }
    static void Describe(Platform::Members<DecorationLibraryPack>& m);

    std::string _packID;
    SlotList _slots;
    /// As stored; the library links them into _slots when it is made.
    std::vector<PackEntry<DecorationLibrarySlot>> _entries;
};

/// Loaded from the asset store under "StuffLibrary" on first use; takes no remote overrides.
/// Main thread.
class StuffLibrary final : public ContentLibrary<StuffLibrary, StuffLibrarySceneContainer> {
public:
    using List = LibraryCategory<StuffLibraryObject>::List;
    static constexpr const char* AssetTypeName = "StuffLibrary";

    explicit StuffLibrary(std::string key = AssetTypeName) : ContentLibrary(std::move(key)) {}
    StuffLibrary(std::string key, const std::vector<std::uint8_t>& bytes);
    StuffLibrary(const StuffLibrary&) = delete;
    StuffLibrary& operator=(const StuffLibrary&) = delete;

    std::vector<StuffCategory>& Categories() { return _categories; }
    std::vector<StuffLibraryGroup>& Groups() { return _groups; }
    std::vector<DecorationLibraryCategory>& DecorationCategories() { return _decorationCategories; }
    std::vector<DecorationLibraryPack>& DecorationPacks() { return _decorationPacks; }

    /// Downloaded items only (a warning when missing); null when not found or not made.
    Platform::GameObject* CreateStuffObject(const std::string& guid, const std::string& objName, Platform::Transform* objParrent);
    StuffLibraryObject* GetStuffObject(const std::string& guid, bool onlyDownloaded);
    /// Every downloaded item carrying the tag, categories and items in order.
    List GetAllStuffWithTag(const std::string& stuffTag);
    /// Every item, downloaded or not, whose mesh hash is one of these.
    List FindAllStuffByMeshHash(const std::vector<std::int32_t>& meshes);
    /// The id must exist (ArgumentException).
    StuffLibraryGroup& GetStuffGroup(const std::string& groupName);
    std::vector<StuffLibraryGroup*> FindRootStuffGroups(RoomType roomType, const std::vector<RedecorCategoryType>& categories);
    std::vector<StuffLibraryGroup*> FindRootExtraStuffGroups(const std::vector<RedecorCategoryType>& categories,
                                                             const OrderedSet<std::string>& otherGroupNames);
    /// Null when no slot has that hash.
    std::shared_ptr<DecorationLibrarySlot> GetDecorationSlot(std::int32_t hash);
    DecorationLibraryPack* GetDecorationsPack(const std::string& packID);
    /// With the room-design debug switch on, every slot of the type; otherwise the owned slots of
    /// that type (Special_All: all), one entry per owned copy, in the inventory's order. The
    /// first form reads the current player save.
    SlotList GetDecorationInventory(DecorationCategoryType categoryType);
    SlotList GetDecorationInventory(DecorationCategoryType categoryType, const InventorySaveData& inventory);
    /// The slots of every category, then every pack, of that type (Special_All: all).
    SlotList GetAllDecorationSlots(DecorationCategoryType categoryType) const;
    /// `count` uniform draws with replacement from the slots of the types (every slot when the
    /// types hold Special_All); empty for no count, and for an empty pool (logged).
    SlotList GetRandomDecorSlots(std::int32_t count, const std::vector<DecorationCategoryType>& categoryTypes) const;
    /// A decoration pack's content drawn now for a room type: the pack type's generator, the
    /// default draw when that gives nothing; shorter than the pack's size when the library cannot
    /// fill it (logged).
    SlotList GetNewInventoryItemsForPack(InventoryPackType packType, RoomType roomType);

    static void Describe(Platform::Members<StuffLibrary>& m);
    /// The group tree of a document just read: every child group names a group, no group contains
    /// itself through any chain of children, and no chain is deeper than MaxGroupDepth. Fails
    /// through `ctx` at the child that breaks it (its member path and the groups involved).
    void CheckDocument(Platform::ReadContext& ctx) const;
    static constexpr std::size_t MaxGroupDepth = 256;

    std::vector<StuffCategory> _categories;
    std::vector<StuffLibraryGroup> _groups;
    std::vector<DecorationLibraryCategory> _decorationCategories;
    std::vector<DecorationLibraryPack> _decorationPacks;

protected:
    void FillObjectsCache(LibraryCaches& caches) override;
    void ApplyRemoteOverrides(LibraryCaches&) override {}

private:
    void Link();

    std::unordered_map<std::int32_t, std::shared_ptr<DecorationLibrarySlot>> _decorSlotsCache;
    std::unordered_map<std::string, StuffLibraryGroup*> _groupsCache;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StuffLibrary, "Game.StuffLibrary")
