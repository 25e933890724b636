#pragma once
// What the economy asks of the decoration model: the inventory that rewards fill, and the
// catalogue lookups that name what a reward gives. The decoration model implements both.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/InventoryPackType.h"

namespace Game {

class LibraryObject;

/// A decoration slot of the small-item library: its id (a guid hash) and its items' guids.
struct DecorationSlot {
    std::int32_t GuidHash = 0;
    std::vector<std::string> StuffGuids;
};

/// A pack of decoration slots (ids) or of furniture objects (guid hashes).
struct ContentPack {
    std::string Id;
    std::vector<std::int32_t> Items;
};

/// The player's inventory. Main thread.
class IInventory {
public:
    virtual ~IInventory() = default;
    /// At the front of the owned furniture, marked new when asked.
    virtual void AddFurniture(std::int32_t guidHash, bool markAsNew) = 0;
    /// At `index` (0: the front), marked new when asked.
    virtual void AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) = 0;
    /// Appends one unopened pack and raises the inventory's pack-added event.
    virtual void AddPack(InventoryPackType packType) = 0;
    /// Every slot (object) of the pack at the front, each marked new.
    virtual void AddDecorSlotsFromPack(const ContentPack& pack) = 0;
    virtual void AddFurnitureFromPack(const ContentPack& pack) = 0;
};

/// The furniture and small-item libraries. Main thread.
class IDecorationCatalogue {
public:
    virtual ~IDecorationCatalogue() = default;
    /// The furniture catalogue entry of a guid, downloaded or not; null when there is none.
    virtual const LibraryObject* GetFurnitureObject(const std::string& guid) const = 0;
    /// The first furniture pack with that id.
    virtual std::optional<ContentPack> GetRedecorPack(const std::string& packId) const = 0;
    /// The first decoration pack with that id.
    virtual std::optional<ContentPack> GetDecorationsPack(const std::string& packId) const = 0;
    /// The decoration slot with that id.
    virtual std::shared_ptr<const DecorationSlot> GetDecorationSlot(std::int32_t guidHash) const = 0;
    /// Guids of up to `count` catalogue objects to unlock, none of `except`; may be empty.
    virtual std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>& except) const = 0;
    /// The price amount of a catalogue object for a pack capacity of 1, not forced to the ad price.
    virtual std::int32_t GetObjectPriceAmount(const std::string& guid) const = 0;
};

}  // namespace Game
