#pragma once
// The decoration box the catalogue fills: the slots picked in order, each taken out of the
// inventory's decoration slots with the place it had there, so that a box given up puts every
// slot back where it was.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"

namespace Game {

class InventorySaveData;

/// Main thread. The inventory must outlive the box. While the box holds slots it lends them to
/// the inventory's written records (one box at a time), so a save made meanwhile still lists
/// them where they were.
class DecorationUICatalogBox {
public:
    static constexpr std::int32_t DefaultCapacity = 10;

    explicit DecorationUICatalogBox(InventorySaveData& inventory) : _inventory(&inventory) {}
    DecorationUICatalogBox(const DecorationUICatalogBox&) = delete;
    DecorationUICatalogBox& operator=(const DecorationUICatalogBox&) = delete;
    /// The lent slots are no longer listed: the box's owner gives them back first
    /// (ClearAndRemoveUsages) or hands them over.
    ~DecorationUICatalogBox();

    const SlotList& Slots() const { return _slots; }
    /// The place each slot had in the inventory when picked; −1 when it was not there.
    const std::vector<std::int32_t>& SlotsInventoryIndex() const { return _slotsInventoryIndex; }
    std::int32_t OriginalCapacity = DefaultCapacity;
    std::int32_t Capacity = DefaultCapacity;

    bool HasExtraDecor() const { return OriginalCapacity < Capacity; }
    bool IsFull() const { return static_cast<std::int32_t>(_slots.size()) >= Capacity; }
    /// "{slots}/{capacity}".
    std::string CountString() const;

    /// Nothing when full; otherwise the slot joins the box and leaves the inventory.
    void AddSlot(const std::shared_ptr<DecorationLibrarySlot>& slot);
    /// The slot at `index` goes back into the inventory at its recorded place (not new).
    void RemoveSlotWithIndex(std::size_t index);
    /// Every slot back into the inventory, last first, so its order comes back as it was.
    void ClearAndRemoveUsages();
    /// The slots now belong to the box placed in the room: the inventory is left as it is.
    void Clear();
    /// The slots stay in the box but written records no longer list them: called just before the
    /// box is handed to the room, whose saves then hold them once, in the placed box.
    void HandOver();
    std::int32_t GetSameSlotsCount(const DecorationLibrarySlot& slot) const;

private:
    void GiveBack(const DecorationLibrarySlot& slot, std::int32_t index);
    void Lend();

    InventorySaveData* _inventory;
    SlotList _slots;
    std::vector<std::int32_t> _slotsInventoryIndex;
    bool _lending = false;
};

}  // namespace Game
