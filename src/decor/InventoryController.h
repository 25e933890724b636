#pragma once
// The decoration model's answers to the economy: the inventory rewards fill and the catalogue
// lookups they name. Until the decoration model is built it holds no catalogue: lookups give
// none and additions to the inventory are dropped.
#include "economy/IInventory.h"

namespace Game {

class InventoryController final : public IInventory, public IDecorationCatalogue {
public:
    // IInventory
    void AddFurniture(std::int32_t, bool) override;
    void AddDecorSlot(std::int32_t, std::int32_t, bool) override;
    void AddPack(InventoryPackType) override;
    void AddDecorSlotsFromPack(const ContentPack&) override;
    void AddFurnitureFromPack(const ContentPack&) override;

    // IDecorationCatalogue
    const LibraryObject* GetFurnitureObject(const std::string&) const override;
    std::optional<ContentPack> GetRedecorPack(const std::string&) const override;
    std::optional<ContentPack> GetDecorationsPack(const std::string&) const override;
    std::shared_ptr<const DecorationSlot> GetDecorationSlot(std::int32_t) const override;
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const override;
    std::int32_t GetObjectPriceAmount(const std::string&) const override;
};

}  // namespace Game
