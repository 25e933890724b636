/*
 * Maps an amount to a pile size by scanning ascending bands, and finds the band list for a
 * currency or an inventory pack type. The lists are what gets stored; two lookups from type to
 * list position are derived from them on the first query and left out of the description. Queries
 * go through the lookup build first, then turn a position into a pointer to the list entry. Copy
 * assignment replaces the lists and drops the lookups together, so that the next query builds them
 * anew.
 */
#include "state/ResourcesSettings.h"

#include <string>

#include "platform/core/Console.h"

namespace Game {

void ResourcePackSettings::Describe(Platform::Members<ResourcePackSettings>& m) {
    m.Field("packType", &ResourcePackSettings::packType).Field("value", &ResourcePackSettings::value);
}

namespace ResourceBands {

// The first match wins, so the values must ascend. With bands Pack0 up to 10, Pack1 up to 50 and
// Pack2 up to 100, the amount 10 gives Pack0, 11 gives Pack1 and 500 gives Pack2. A single band is
// returned for any amount, even a negative one.
ResourcePackType PackTypeOf(const std::vector<ResourcePackSettings>& bands, std::int32_t amount) {
    // Reading the last element of an empty vector is undefined, so this case has to leave before
    // the end of the function.
    if (bands.empty()) {
        Platform::Console::LogError("ResourcesSettings: an entry has no amount band.");
        return ResourcePackType::None;
    }
    // The last band is never compared: it takes every larger amount.
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        if (bands[i].value >= amount) return bands[i].packType;
    return bands.back().packType;
}

ResourcePackType FirstPackType(const std::vector<ResourcePackSettings>& bands) {
    return bands.empty() ? ResourcePackType::None : bands.front().packType;
}

}  // namespace ResourceBands

void ResourceSettings::Describe(Platform::Members<ResourceSettings>& m) {
    m.Field("resourceType", &ResourceSettings::resourceType).Field("packsSettings", &ResourceSettings::packsSettings);
}

void ItemsPackSettings::Describe(Platform::Members<ItemsPackSettings>& m) {
    m.Field("inventoryPackType", &ItemsPackSettings::inventoryPackType).Field("packsSettings", &ItemsPackSettings::packsSettings);
}

// Written by hand to leave the lookups unset, so a new stored member must be added both here and
// in the copy assignment.
ResourcesSettings::ResourcesSettings(const ResourcesSettings& other)
    : OpenRecord(other), _resourcesSettings(other._resourcesSettings), _itemsPacksSettings(other._itemsPacksSettings) {}

ResourcesSettings& ResourcesSettings::operator=(const ResourcesSettings& other) {
    if (this == &other) return *this;
    OpenRecord::operator=(other);
    _resourcesSettings = other._resourcesSettings;
    _itemsPacksSettings = other._itemsPacksSettings;
    // The old positions belong to the old lists; if kept, a currency could lead to whatever entry
    // now stands at its former position.
    _resourceSettingsByTypes.reset();
    _itemsPacksSettingsByTypes.reset();
    return *this;
}

// Const because the queries are; the lookups are mutable for this reason. Each is built only while
// unset, so the lists should be filled before the first query.
void ResourcesSettings::BuildLookups() const {
    if (!_resourceSettingsByTypes) {
        // This sets the optional even when the list is empty, so the build is not repeated on the
        // next query.
        auto& byType = _resourceSettingsByTypes.emplace();
        for (std::size_t i = 0; i < _resourcesSettings.size(); ++i)
            if (!byType.try_emplace(_resourcesSettings[i].resourceType, i).second)
                Platform::Console::LogError("ResourcesSettings: the currency " + CurrencyInfo::Name(_resourcesSettings[i].resourceType) +
                                            " is listed twice; the first entry is kept.");
    }
    // Tested apart from the currency lookup, with the same rule: try_emplace leaves an existing
    // key alone, so a type at positions 0 and 2 stays at 0.
    if (!_itemsPacksSettingsByTypes) {
        auto& byType = _itemsPacksSettingsByTypes.emplace();
        for (std::size_t i = 0; i < _itemsPacksSettings.size(); ++i)
            if (!byType.try_emplace(_itemsPacksSettings[i].inventoryPackType, i).second)
                Platform::Console::LogError("ResourcesSettings: the pack type " +
                                            InventoryPackTypeInfo::Name(_itemsPacksSettings[i].inventoryPackType) +
                                            " is listed twice; the first entry is kept.");
    }
}

const ResourceSettings* ResourcesSettings::FindResourceSettings(Currency currency) const {
    BuildLookups();
    auto found = _resourceSettingsByTypes->find(currency);
    // The position is checked against the present size, as the public list may have become shorter
    // since the build.
    if (found == _resourceSettingsByTypes->end() || found->second >= _resourcesSettings.size()) return nullptr;
    // Points into the vector, so it must not be held across a change to the list or the end of
    // this record.
    return &_resourcesSettings[found->second];
}

const ItemsPackSettings* ResourcesSettings::FindItemsPackSettings(InventoryPackType type) const {
    BuildLookups();
    auto found = _itemsPacksSettingsByTypes->find(type);
    if (found == _itemsPacksSettingsByTypes->end() || found->second >= _itemsPacksSettings.size()) return nullptr;
    return &_itemsPacksSettings[found->second];
}

// Builds a new map on each call, so a caller with a single type to look up does better with the
// find method. The pointers lead into this record's list and last no longer than its entries.
std::unordered_map<Currency, const ResourceSettings*> ResourcesSettings::ResourceSettingsByTypes() const {
    BuildLookups();
    std::unordered_map<Currency, const ResourceSettings*> result;
    for (const auto& [type, index] : *_resourceSettingsByTypes)
        if (index < _resourcesSettings.size()) result.emplace(type, &_resourcesSettings[index]);
    return result;
}

std::unordered_map<InventoryPackType, const ItemsPackSettings*> ResourcesSettings::ItemsPacksSettingsByTypes() const {
    BuildLookups();
    std::unordered_map<InventoryPackType, const ItemsPackSettings*> result;
    for (const auto& [type, index] : *_itemsPacksSettingsByTypes)
        if (index < _itemsPacksSettings.size()) result.emplace(type, &_itemsPacksSettings[index]);
    return result;
}

void ResourcesSettings::Describe(Platform::Members<ResourcesSettings>& m) {
    m.Field("_resourcesSettings", &ResourcesSettings::_resourcesSettings)
        .Field("_itemsPacksSettings", &ResourcesSettings::_itemsPacksSettings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ResourcePackSettings);
PLATFORM_RECORD_CODEC(Game::ResourceSettings);
PLATFORM_RECORD_CODEC(Game::ItemsPackSettings);
PLATFORM_RECORD_CODEC(Game::ResourcesSettings);
