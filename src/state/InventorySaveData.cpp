/*
 * Carries out the changes to the owned lists and to the marks on their items. Adding an item puts
 * its hash in the owned list and, on request, passes it to MarkAsNew, which fills the new set, the
 * unseen set and the shared arrival order. Furniture and decoration slots use the same private
 * helpers, each with its own pair of sets. Removing an item from an owned list leaves its marks
 * alone, so a caller that wants both gone makes both calls.
 */
#include "state/InventorySaveData.h"

#include <algorithm>

#include "state/InventorySettings.h"

namespace Game {

namespace {

// Erases one match at most, so further copies of the hash stay; a hash that is not in the list
// changes nothing.
void RemoveFirst(std::vector<std::int32_t>& list, std::int32_t hash) {
    auto found = std::find(list.begin(), list.end(), hash);
    if (found != list.end()) list.erase(found);
}

}  // namespace

bool InventorySaveData::IsFurniturePack(InventoryPackType packType) {
    const auto value = static_cast<std::int32_t>(packType);
    // Works on the numbers, so the enumeration's values must stay in these blocks: 11 to 20 is
    // furniture. A new furniture type outside the block would not be counted as one.
    return value >= 11 && value <= 20;
}

bool InventorySaveData::IsDecorPack(InventoryPackType packType) {
    const auto value = static_cast<std::int32_t>(packType);
    // Decoration has two blocks, 1 to 10 and 30 to 32. None (0) is in neither this range nor the
    // furniture one.
    return (value >= 1 && value <= 10) || (value >= 30 && value <= 32);
}

bool InventorySaveData::IsSuitableForRoomType(InventoryPackType pack, RoomType roomType) {
    switch (pack) {
        case InventoryPackType::Furniture_Kitchen: return roomType == RoomType::Kitchen;
        case InventoryPackType::Furniture_Bedroom: return roomType == RoomType::Bedroom;
        case InventoryPackType::Furniture_Kids: return roomType == RoomType::Kids;
        case InventoryPackType::Furniture_Bathroom: return roomType == RoomType::Bathroom;
        case InventoryPackType::Furniture_Living: return roomType == RoomType::Living;
        default: return true;
    }
}

void InventorySaveData::AddFurniture(std::int32_t guidHash, bool markAsNew) {
    _furniture.insert(_furniture.begin(), guidHash);
    // Cleared before the marking below, because that raises an event whose listeners run at once
    // and could otherwise read counts from before the insertion.
    _furnitureCountCache.clear();
    if (markAsNew) MarkFurnitureAsNew(guidHash);
}

void InventorySaveData::RemoveFurniture(std::int32_t guidHash) {
    RemoveFirst(_furniture, guidHash);
    _furnitureCountCache.clear();
}

void InventorySaveData::RemoveAllFurniture(const std::unordered_set<std::int32_t>& guidHashes) {
    std::erase_if(_furniture, [&](std::int32_t hash) { return guidHashes.contains(hash); });
    _furnitureCountCache.clear();
}

void InventorySaveData::RemoveAllDecorSlots(const std::unordered_set<std::int32_t>& guidHashes) {
    std::erase_if(_decorSlots, [&](std::int32_t hash) { return guidHashes.contains(hash); });
}

void InventorySaveData::MarkAsNew(OrderedSet<std::int32_t>& news, OrderedSet<std::int32_t>& unseen, std::int32_t hash) {
    news.Add(hash);
    unseen.Add(hash);
    // The arrival order is a plain list, so marking the same hash twice leaves two entries in it.
    // It is shared by furniture and decoration slots.
    _newItemsInOrder.insert(_newItemsInOrder.begin(), hash);
    _itemSeenStateChanged.Raise();
}

void InventorySaveData::MarkAsNotNew(OrderedSet<std::int32_t>& news, OrderedSet<std::int32_t>& unseen, std::int32_t hash) {
    news.Remove(hash);
    RemoveFirst(_newItemsInOrder, hash);
    // Comes last, so listeners of the event find the item already out of the new set and the
    // arrival order. The event is raised only if the item was still unseen.
    MarkAsSeen(unseen, hash);
}

void InventorySaveData::MarkAsSeen(OrderedSet<std::int32_t>& unseen, std::int32_t hash) {
    // Raised only on a real change, so marking a seen item again stays silent.
    if (unseen.Remove(hash)) _itemSeenStateChanged.Raise();
}

void InventorySaveData::MarkFurnitureAsNew(std::int32_t hash) { MarkAsNew(_newFurniture, _unseenFurniture, hash); }
void InventorySaveData::MarkFurnitureAsNotNew(std::int32_t hash) { MarkAsNotNew(_newFurniture, _unseenFurniture, hash); }
void InventorySaveData::MarkAsSeenFurniture(std::int32_t hash) { MarkAsSeen(_unseenFurniture, hash); }
void InventorySaveData::MarkDecorSlotAsNew(std::int32_t hash) { MarkAsNew(_newDecorSlots, _unseenDecorSlots, hash); }
void InventorySaveData::MarkDecorSlotAsNotNew(std::int32_t hash) { MarkAsNotNew(_newDecorSlots, _unseenDecorSlots, hash); }
void InventorySaveData::MarkAsSeenSlot(std::int32_t hash) { MarkAsSeen(_unseenDecorSlots, hash); }

void InventorySaveData::AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) <= _decorSlots.size();
    // With two slots held, index 2 appends, while 3 or -1 puts the new slot at the front.
    _decorSlots.insert(_decorSlots.begin() + (inRange ? index : 0), guidHash);
    if (markAsNew) MarkDecorSlotAsNew(guidHash);
}

std::vector<std::int32_t> InventorySaveData::WrittenDecorSlots() const {
    auto written = _decorSlots;
    // Each lent index was taken after the earlier picks had left, so they are undone in reverse.
    // From [A, B, C], picking B and then C lends (B, 1) and (C, 1) and leaves [A]. Backwards, C
    // goes in at 1 and then B at 1, which restores [A, B, C]; forwards would give [A, C, B].
    for (auto lent = _lentDecorSlots.rbegin(); lent != _lentDecorSlots.rend(); ++lent) {
        const bool inRange = lent->Index >= 0 && static_cast<std::size_t>(lent->Index) <= written.size();
        written.insert(written.begin() + (inRange ? lent->Index : 0), lent->GuidHash);
    }
    return written;
}

std::int32_t InventorySaveData::RemoveDecorSlot(std::int32_t guidHash) {
    auto found = std::find(_decorSlots.begin(), _decorSlots.end(), guidHash);
    if (found == _decorSlots.end()) return -1;
    // The index before the erase is what AddDecorSlot needs to put the slot back in the same
    // place.
    const auto index = static_cast<std::int32_t>(found - _decorSlots.begin());
    _decorSlots.erase(found);
    return index;
}

void InventorySaveData::AddPack(InventoryPackType packType) {
    _packs.push_back(packType);
    _packAdded.Raise(packType);
}

void InventorySaveData::RemovePack(InventoryPackType packType) {
    auto found = std::find(_packs.begin(), _packs.end(), packType);
    if (found != _packs.end()) _packs.erase(found);
    _packRemoved.Raise(packType);
}

void InventorySaveData::AddLiveOpsDecorationTutorialPacks(const InventorySettings& settings) {
    // A type listed twice is added twice, with one event for each; the removal below walks the
    // same list, so it takes out as many.
    for (auto packType : settings.LiveOpsTutorialPacks) AddPack(packType);
}

void InventorySaveData::RemoveLiveOpsDecorationTutorialPacks(const InventorySettings& settings) {
    for (auto packType : settings.LiveOpsTutorialPacks) RemovePack(packType);
}

std::int32_t InventorySaveData::GetFurniturePacksCount() const {
    return static_cast<std::int32_t>(std::count_if(_packs.begin(), _packs.end(), IsFurniturePack));
}

std::int32_t InventorySaveData::GetDecorationPacksCount() const {
    return static_cast<std::int32_t>(_packs.size()) - GetFurniturePacksCount();
}

std::map<InventoryPackType, std::int32_t> InventorySaveData::GetPacksAnalytics(bool includeFurniture, bool includeDecor) const {
    std::map<InventoryPackType, std::int32_t> counts;
    for (auto pack : _packs) {
        // None matches neither test, so it is counted whatever the two flags say.
        if (IsFurniturePack(pack) && !includeFurniture) continue;
        if (IsDecorPack(pack) && !includeDecor) continue;
        ++counts[pack];
    }
    return counts;
}

void InventorySaveData::Describe(Platform::Members<InventorySaveData>& m) {
    using S = InventorySaveData;
    // The decoration slots are written with the lent ones merged in and read straight into
    // _decorSlots. The lent list itself is not stored, so after a load those slots are ordinary
    // owned ones. The furniture count cache is not stored either.
    m.Field("_firstInit", &S::_firstInit)
        .Field("_oldPurchasesMigrated", &S::_oldPurchasesMigrated)
        .Field("_furniture", &S::_furniture)
        .Property<std::vector<std::int32_t>>(
            "_decorSlots", [](const S& inventory) { return inventory.WrittenDecorSlots(); },
            [](S& inventory, std::vector<std::int32_t> slots) { inventory._decorSlots = std::move(slots); })
        .Field("_packs", &S::_packs)
        .Field("LiveOpsTutorialInventory", &S::LiveOpsTutorialInventory)
        .Field("_newFurniture", &S::_newFurniture)
        .Field("_newDecorSlots", &S::_newDecorSlots)
        .Field("_unseenFurniture", &S::_unseenFurniture)
        .Field("_unseenDecorSlots", &S::_unseenDecorSlots)
        .Field("_newItemsInOrder", &S::_newItemsInOrder);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::InventorySaveData);
