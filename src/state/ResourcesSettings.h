#pragma once
// The settings hub's block "_resourcesSettings": per currency and per inventory pack type, the
// amount bands that pick one of ten pile pictures.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/Members.h"
#include "state/Currency.h"
#include "state/InventoryPackType.h"
#include "state/OpenRecord.h"

namespace Game {

/// The size class of an amount, from the smallest pile up.
enum class ResourcePackType : std::int32_t {
    None = -1,
    Pack0 = 0,
    Pack1 = 1,
    Pack2 = 2,
    Pack3 = 3,
    Pack4 = 4,
    Pack5 = 5,
    Pack6 = 6,
    Pack7 = 7,
    Pack8 = 8,
    Pack9 = 9,
};

/// One band: elements "packType" and "value" (the largest amount of the band).
struct ResourcePackSettings {
    ResourcePackType packType = ResourcePackType::None;
    std::int32_t value = 0;

    static void Describe(Platform::Members<ResourcePackSettings>& m);
};

namespace ResourceBands {
/// All bands but the last, in order: the first whose value is at least `amount`; else the last band. None
/// for an empty list (content must give every listed entry a band; logged).
ResourcePackType PackTypeOf(const std::vector<ResourcePackSettings>& bands, std::int32_t amount);
/// The first band's type; None for an empty list.
ResourcePackType FirstPackType(const std::vector<ResourcePackSettings>& bands);
}  // namespace ResourceBands

/// Elements "resourceType" and "packsSettings" (ascending values).
struct ResourceSettings {
    Currency resourceType = Currency::Gems;
    std::vector<ResourcePackSettings> packsSettings;

    ResourcePackType GetResourceDescriptor(std::int32_t amount) const { return ResourceBands::PackTypeOf(packsSettings, amount); }
    ResourcePackType GetResourcePackType() const { return ResourceBands::FirstPackType(packsSettings); }

    static void Describe(Platform::Members<ResourceSettings>& m);
};

/// Elements "inventoryPackType" and "packsSettings".
struct ItemsPackSettings {
    InventoryPackType inventoryPackType = InventoryPackType::None;
    std::vector<ResourcePackSettings> packsSettings;

    ResourcePackType GetResourceDescriptor(std::int32_t amount) const { return ResourceBands::PackTypeOf(packsSettings, amount); }
    ResourcePackType GetResourcePackType() const { return ResourceBands::FirstPackType(packsSettings); }

    static void Describe(Platform::Members<ItemsPackSettings>& m);
};

/// Elements "_resourcesSettings" and "_itemsPacksSettings"; other elements pass through. The two
/// lookups are built on first use and kept. A currency or pack type listed twice keeps its first
/// entry (the repeat is logged), so one bad remote block never breaks every lookup.
class ResourcesSettings : public OpenRecord<ResourcesSettings> {
public:
    ResourcesSettings() = default;
    /// Copies start without lookups of their own.
    ResourcesSettings(const ResourcesSettings& other);
    ResourcesSettings& operator=(const ResourcesSettings& other);
    ResourcesSettings(ResourcesSettings&&) noexcept = default;
    ResourcesSettings& operator=(ResourcesSettings&&) noexcept = default;

    /// The currency's entry, or null.
    const ResourceSettings* FindResourceSettings(Currency currency) const;
    const ItemsPackSettings* FindItemsPackSettings(InventoryPackType type) const;
    /// The currencies listed, as the lookup holds them (first entry of each).
    std::unordered_map<Currency, const ResourceSettings*> ResourceSettingsByTypes() const;
    std::unordered_map<InventoryPackType, const ItemsPackSettings*> ItemsPacksSettingsByTypes() const;

    static void Describe(Platform::Members<ResourcesSettings>& m);

    std::vector<ResourceSettings> _resourcesSettings;
    std::vector<ItemsPackSettings> _itemsPacksSettings;

private:
    void BuildLookups() const;

    // Indexes into the lists, so a replaced list never leaves a dangling entry.
    mutable std::optional<std::unordered_map<Currency, std::size_t>> _resourceSettingsByTypes;
    mutable std::optional<std::unordered_map<InventoryPackType, std::size_t>> _itemsPacksSettingsByTypes;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ResourcePackSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ResourceSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ItemsPackSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::ResourcesSettings);
