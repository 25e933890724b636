#pragma once
// The player save's element "Inventory": what the player owns but has not placed (furniture and
// decoration slots by guid hash, unopened packs), which owned items are new or unseen, and the
// order in which new ones arrived. The operations that resolve hashes through the content
// libraries are the decoration model's InventoryController; this record keeps the data and every
// operation on the data alone. Other elements pass through.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/data/Members.h"
#include "state/DecorTypes.h"
#include "state/InventoryPackType.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"
#include "state/UnpackingSettings.h"

namespace Game {

class InventorySettings;

/// Main thread. Events run their listeners synchronously inside the operation that raised them.
class InventorySaveData : public OpenRecord<InventorySaveData> {
public:
    static bool IsFurniturePack(InventoryPackType packType);
    static bool IsDecorPack(InventoryPackType packType);
    /// The room packs (kitchen, bedroom, kids, bathroom, living) suit only their room; every other
    /// pack suits every room.
    static bool IsSuitableForRoomType(InventoryPackType pack, RoomType roomType);

    // Furniture.

    /// At the front; clears the count cache; marks it new when asked.
    void AddFurniture(std::int32_t guidHash, bool markAsNew);
    /// The first (most recently added) copy, when held; the marks stay.
    void RemoveFurniture(std::int32_t guidHash);
    bool IsFurnitureNew(std::int32_t hash) const { return _newFurniture.Contains(hash); }
    /// New and unseen, at the front of the arrival order (again when already there).
    void MarkFurnitureAsNew(std::int32_t hash);
    void MarkFurnitureAsNotNew(std::int32_t hash);
    void MarkAsSeenFurniture(std::int32_t hash);

    // Decoration slots.

    /// At `index` when 0 <= index <= count (count appends), else at the front.
    void AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew);
    /// The first occurrence's former index, or -1 when not held.
    std::int32_t RemoveDecorSlot(std::int32_t guidHash);
    bool IsDecorSlotNew(std::int32_t hash) const { return _newDecorSlots.Contains(hash); }
    void MarkDecorSlotAsNew(std::int32_t hash);
    void MarkDecorSlotAsNotNew(std::int32_t hash);
    void MarkAsSeenSlot(std::int32_t hash);

    /// A slot out in a decoration box not yet placed: its guid hash and the index it had here.
    struct LentDecorSlot {
        std::int32_t GuidHash = 0;
        std::int32_t Index = -1;
    };
    /// The slots out in the one unconfirmed box, in pick order (the box keeps this up to date).
    /// They are not in DecorSlots, yet every written record lists them, so a game killed before
    /// the box is placed or given back loses none.
    void SetLentDecorSlots(std::vector<LentDecorSlot> lent) { _lentDecorSlots = std::move(lent); }
    const std::vector<LentDecorSlot>& LentDecorSlots() const { return _lentDecorSlots; }
    /// What a record lists: DecorSlots with the lent slots put back into a copy, last first, as
    /// giving the box back would (an index out of range puts the slot at the front).
    std::vector<std::int32_t> WrittenDecorSlots() const;

    // Packs.

    void AddPack(InventoryPackType packType);
    /// The first of that type when held; PackRemoved is raised in every case.
    void RemovePack(InventoryPackType packType);
    /// Dormant; raises nothing.
    void RemoveAllPacks() { _packs.clear(); }
    void AddLiveOpsDecorationTutorialPacks(const InventorySettings& settings);
    void RemoveLiveOpsDecorationTutorialPacks(const InventorySettings& settings);
    std::int32_t GetFurniturePacksCount() const;
    /// Held packs minus furniture packs, so None entries count here (dormant).
    std::int32_t GetDecorationPacksCount() const;

    // Notification counts and analytics.

    std::int32_t GetDecorNotificationCount() const { return static_cast<std::int32_t>(_unseenDecorSlots.size()); }
    std::int32_t GetFurnitureNotificationCount() const { return static_cast<std::int32_t>(_unseenFurniture.size()); }
    std::int32_t GetNotificationCount() const { return GetDecorNotificationCount() + GetFurnitureNotificationCount(); }
    /// Pack type → number held; furniture and decoration packs only when asked, None always.
    std::map<InventoryPackType, std::int32_t> GetPacksAnalytics(bool includeFurniture, bool includeDecor) const;

    // The live lists (change them through the operations above).

    const std::vector<std::int32_t>& Furniture() const { return _furniture; }
    const std::vector<std::int32_t>& DecorSlots() const { return _decorSlots; }
    const std::vector<InventoryPackType>& Packs() const { return _packs; }
    const std::vector<std::int32_t>& NewItemsInOrder() const { return _newItemsInOrder; }
    const OrderedSet<std::int32_t>& NewFurniture() const { return _newFurniture; }
    const OrderedSet<std::int32_t>& NewDecorSlots() const { return _newDecorSlots; }
    const OrderedSet<std::int32_t>& UnseenFurniture() const { return _unseenFurniture; }
    const OrderedSet<std::int32_t>& UnseenDecorSlots() const { return _unseenDecorSlots; }

    /// Start-up clean-up: removes every copy of these hashes from the owned list (the marks stay).
    void RemoveAllFurniture(const std::unordered_set<std::int32_t>& guidHashes);
    void RemoveAllDecorSlots(const std::unordered_set<std::int32_t>& guidHashes);

    /// Owned furniture per category, filled by whoever resolves the hashes; not saved. Cleared by
    /// every change of the owned furniture.
    std::unordered_map<RedecorCategoryType, std::int32_t>& FurnitureCountCache() const { return _furnitureCountCache; }

    Platform::RecordEvent<>& ItemSeenStateChanged() { return _itemSeenStateChanged; }
    Platform::RecordEvent<InventoryPackType>& PackAdded() { return _packAdded; }
    Platform::RecordEvent<InventoryPackType>& PackRemoved() { return _packRemoved; }

    static void Describe(Platform::Members<InventorySaveData>& m);

    bool _firstInit = false;
    bool _oldPurchasesMigrated = false;
    std::vector<std::string> LiveOpsTutorialInventory;

private:
    void MarkAsNew(OrderedSet<std::int32_t>& news, OrderedSet<std::int32_t>& unseen, std::int32_t hash);
    void MarkAsNotNew(OrderedSet<std::int32_t>& news, OrderedSet<std::int32_t>& unseen, std::int32_t hash);
    void MarkAsSeen(OrderedSet<std::int32_t>& unseen, std::int32_t hash);

    std::vector<std::int32_t> _furniture;
    std::vector<std::int32_t> _decorSlots;
    std::vector<InventoryPackType> _packs;
    OrderedSet<std::int32_t> _newFurniture;
    OrderedSet<std::int32_t> _newDecorSlots;
    OrderedSet<std::int32_t> _unseenFurniture;
    OrderedSet<std::int32_t> _unseenDecorSlots;
    std::vector<std::int32_t> _newItemsInOrder;
    std::vector<LentDecorSlot> _lentDecorSlots;

    mutable std::unordered_map<RedecorCategoryType, std::int32_t> _furnitureCountCache;
    Platform::RecordEvent<> _itemSeenStateChanged;
    Platform::RecordEvent<InventoryPackType> _packAdded;
    Platform::RecordEvent<InventoryPackType> _packRemoved;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::InventorySaveData);
