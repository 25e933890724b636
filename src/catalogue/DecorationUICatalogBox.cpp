/*
 * Holds the slots picked for a box, taking each out of the inventory and remembering the index it
 * came from. The two vectors run in parallel and must change together. After each pick or removal
 * the inventory is told the whole lent list again.
 */
#include "catalogue/DecorationUICatalogBox.h"

#include "state/InventorySaveData.h"

namespace Game {

DecorationUICatalogBox::~DecorationUICatalogBox() {
    if (_lending) _inventory->SetLentDecorSlots({});
}

void DecorationUICatalogBox::Lend() {
    std::vector<InventorySaveData::LentDecorSlot> lent;
    lent.reserve(_slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) lent.push_back({_slots[i]->GuidHash(), _slotsInventoryIndex[i]});
    // Read before the move below empties the list.
    _lending = !lent.empty();
    _inventory->SetLentDecorSlots(std::move(lent));
}

void DecorationUICatalogBox::HandOver() {
    if (_lending) _inventory->SetLentDecorSlots({});
    _lending = false;
}

std::string DecorationUICatalogBox::CountString() const { return std::to_string(_slots.size()) + "/" + std::to_string(Capacity); }

void DecorationUICatalogBox::AddSlot(const std::shared_ptr<DecorationLibrarySlot>& slot) {
    if (!slot || IsFull()) return;
    _slots.push_back(slot);
    _slotsInventoryIndex.push_back(_inventory->RemoveDecorSlot(slot->GuidHash()));
    Lend();
}

void DecorationUICatalogBox::GiveBack(const DecorationLibrarySlot& slot, std::int32_t index) {
    // A slot that was not in the inventory (index −1) goes back at its front.
    _inventory->AddDecorSlot(slot.GuidHash(), index, false);
}

void DecorationUICatalogBox::RemoveSlotWithIndex(std::size_t index) {
    if (index >= _slots.size()) return;
    GiveBack(*_slots[index], _slotsInventoryIndex[index]);
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(index));
    _slotsInventoryIndex.erase(_slotsInventoryIndex.begin() + static_cast<std::ptrdiff_t>(index));
    Lend();
}

void DecorationUICatalogBox::ClearAndRemoveUsages() {
    // Last pick first, since each index was taken after the earlier removals: from A B C, picking
    // A then B records 0 and 0; returning B, then A restores A B C.
    for (auto i = _slots.size(); i-- > 0;) GiveBack(*_slots[i], _slotsInventoryIndex[i]);
    Clear();
}

// Forgets the picks without returning them to the inventory.
void DecorationUICatalogBox::Clear() {
    HandOver();
    _slots.clear();
    _slotsInventoryIndex.clear();
}

std::int32_t DecorationUICatalogBox::GetSameSlotsCount(const DecorationLibrarySlot& slot) const {
    std::int32_t count = 0;
    // Compares slot objects, and the same one may be picked repeatedly.
    for (const auto& picked : _slots)
        if (picked.get() == &slot) ++count;
    return count;
}

}  // namespace Game
