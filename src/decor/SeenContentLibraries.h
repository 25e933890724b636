#pragma once
// The decoration model's answers to the bundle registry's collection of seen bundles.
#include "assets/BundlesLibrary.h"

namespace Game {

/// Over the furniture and item libraries (each loaded on first use; none: nothing known) and the
/// player save's inventory. Main thread.
class SeenContentLibraries final : public ISeenContentLibraries {
public:
    bool TryGetFurnitureBundle(std::int32_t guidHash, Game::BundleID& bundle) const override;
    bool TryGetItemBundle(std::int32_t guidHash, Game::BundleID& bundle) const override;
    bool VisitDecorationSlotItems(std::int32_t slotId, const std::function<void(const std::string&)>& visit) const override;
    const std::vector<std::int32_t>& InventoryFurniture() const override;
    const std::vector<std::int32_t>& InventoryDecorSlots() const override;
};

}  // namespace Game
