/*
 * Answers lookups from the two libraries and the player's save, turning a missing library, entry
 * or save into false or an empty list, so that callers need no null checks of their own.
 */
#include "decor/SeenContentLibraries.h"

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

// `bundle` is written only on success; after false it still holds what the caller put there.
bool BundleOf(const LibraryObject* entry, Game::BundleID& bundle) {
    if (!entry) return false;
    bundle = entry->BundleID();
    return true;
}

RedecorLibrary* Furniture() { return RedecorLibrary::Instance(); }
StuffLibrary* Items() { return StuffLibrary::Instance(); }

// Has static lifetime because the inventory getters return references, which a local empty list
// would leave dangling.
const std::vector<std::int32_t> NoEntries;

}  // namespace

bool SeenContentLibraries::TryGetFurnitureBundle(std::int32_t guidHash, Game::BundleID& bundle) const {
    auto* library = Furniture();
    return library && BundleOf(library->GetObject(guidHash, false, false), bundle);
}

bool SeenContentLibraries::TryGetItemBundle(std::int32_t guidHash, Game::BundleID& bundle) const {
    auto* library = Items();
    return library && BundleOf(library->GetLibraryObject(guidHash, false, false), bundle);
}

bool SeenContentLibraries::VisitDecorationSlotItems(std::int32_t slotId,
                                                    const std::function<void(const std::string&)>& visit) const {
    auto* library = Items();
    const auto slot = library ? library->GetDecorationSlot(slotId) : nullptr;
    if (!slot) return false;
    // A slot without items still gives true: the result tells that the slot exists, not that
    // anything was visited.
    for (const auto& item : slot->StuffInfos()) visit(item.StuffGuid());
    return true;
}

const std::vector<std::int32_t>& SeenContentLibraries::InventoryFurniture() const {
    const auto* save = GameSaveData::Instance();
    return save ? save->Inventory.Furniture() : NoEntries;
}

const std::vector<std::int32_t>& SeenContentLibraries::InventoryDecorSlots() const {
    const auto* save = GameSaveData::Instance();
    return save ? save->Inventory.DecorSlots() : NoEntries;
}

}  // namespace Game
