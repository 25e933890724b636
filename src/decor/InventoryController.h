#pragma once
// The inventory's operations that resolve guid hashes through the content libraries (start-up
// migration and clean-up, the first-house grant, owned counts and analytics), over a player's
// inventory record; and the decoration model's answers to the economy (the inventory rewards
// fill and the catalogue lookups they name).
#include <map>
#include <optional>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/IInventory.h"
#include "state/InventorySaveData.h"
#include "state/RedecorSaveData.h"

namespace Game {

class InventorySettings;

/// Main thread.
class InventoryController final : public IInventory, public IDecorationCatalogue {
public:
    /// The libraries the operations resolve through; null when one is missing.
    struct Libraries {
        RedecorLibrary* Furniture = nullptr;
        StuffLibrary* Items = nullptr;
    };

    /// Over the current player save's inventory and the loaded libraries (each asked at every call).
    InventoryController() = default;
    /// Over that record and those libraries.
    InventoryController(InventorySaveData& record, Libraries libraries);

    /// Once per game-layer start. While the old purchases are not migrated: drops the new marks
    /// of furniture not owned, then owns one copy of every object the decoration record holds
    /// uses of. Then drops every owned hash the libraries do not know (with its marks); a
    /// library that failed to load drops nothing of its kind.
    void InitOnGameStart(const RedecorSaveData& redecorSave);
    /// Once per player: the first-start packs, downloaded furniture (guids trimmed) and the
    /// decoration slots (hashes of the untrimmed guids) of the settings, each marked new.
    void InitOnHouseOpen();
    void InitOnHouseOpen(const InventorySettings& settings);

    void AddFurnitureFromPack(const RedecorLibraryPack& pack);
    void AddDecorSlotsFromPack(const DecorationLibraryPack& pack);
    /// Owned entries that resolve among downloaded objects to that category (Special_All: any);
    /// the count is cached per category until the owned furniture changes.
    bool HasFurniture(RedecorCategoryType categoryType);
    std::int32_t GetFurnitureCount(RedecorCategoryType categoryType);
    /// Category → owned entries resolving to a downloaded object (only the given categories when given).
    std::map<RedecorCategoryType, std::int32_t> GetFurnitureInventoryAnalytics(const std::vector<RedecorCategoryType>* categories);
    /// Decoration category → owned slot entries the item library knows.
    std::map<DecorationCategoryType, std::int32_t> GetDecorationInventoryAnalytics();

    // IInventory
    void AddFurniture(std::int32_t guidHash, bool markAsNew) override;
    void AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) override;
    void AddPack(InventoryPackType packType) override;
    void AddDecorSlotsFromPack(const ContentPack& pack) override;
    void AddFurnitureFromPack(const ContentPack& pack) override;

    // IDecorationCatalogue
    const LibraryObject* GetFurnitureObject(const std::string& guid) const override;
    std::optional<ContentPack> GetRedecorPack(const std::string& packId) const override;
    std::optional<ContentPack> GetDecorationsPack(const std::string& packId) const override;
    std::shared_ptr<const DecorationSlot> GetDecorationSlot(std::int32_t guidHash) const override;
    /// A failure is logged and gives none.
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>& except) const override;
    std::int32_t GetObjectPriceAmount(const std::string& guid) const override;

private:
    /// Null without a player save (logged by the caller's no-op).
    InventorySaveData* Record() const;
    RedecorLibrary* Furniture() const;
    StuffLibrary* Items() const;

    InventorySaveData* _record = nullptr;
    std::optional<Libraries> _libraries;
};

}  // namespace Game
