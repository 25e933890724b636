#pragma once
// The settings hub's blocks "_inventorySettings" (what each pack type holds and what a new player
// gets) and "_inventoryPackOpenSettings" (how many items of a furniture pack favour the room's
// pins, and the pack-opening screen's multiple opening). Other elements pass through.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/Members.h"
#include "state/DecorTypes.h"
#include "state/InventoryPackType.h"
#include "state/OpenRecord.h"

namespace Game {

enum class ItemsGroupType : std::int32_t { None = 0, Decor = 1, Furniture = 2 };

/// One pack type. The comma-separated texts are parsed on first use and kept: a text changed
/// afterwards is not read again. The parses belong to the entry and every copy of it, so a copy
/// handed out for each draw parses (and logs a malformed text) once for them all.
class PackSettings {
public:
    static constexpr const char* DefaultTiersItems = "0,0,0,0";
    static constexpr const char* DefaultTiersPercents = "70,20,7,3";

    /// That type, 5 items, the other code defaults.
    static PackSettings CreateDefaultPack(InventoryPackType packType);

    /// The value at `index`, 0 past the list. A text that is not a list of decimal integers is
    /// logged once and read as its code default.
    std::int32_t GetTierItems(std::int32_t index) const;
    std::int32_t GetTierPercent(std::int32_t index) const;
    std::int32_t Items_Tier1() const { return GetTierItems(0); }
    std::int32_t Items_Tier2() const { return GetTierItems(1); }
    std::int32_t Items_Tier3() const { return GetTierItems(2); }
    std::int32_t Items_Tier4() const { return GetTierItems(3); }
    std::int32_t Tier1_Percent() const { return GetTierPercent(0); }
    std::int32_t Tier2_Percent() const { return GetTierPercent(1); }
    std::int32_t Tier3_Percent() const { return GetTierPercent(2); }
    std::int32_t Tier4_Percent() const { return GetTierPercent(3); }
    /// "FromPacks" split at commas, empty parts dropped, not trimmed.
    const std::vector<std::string>& Packs() const;
    /// The tier of one furniture object drawn for the pack (the game's generator).
    RedecorObjectTier GetNextObjectTier() const;
    /// Every furniture category, for the settings editor.
    static const std::vector<RedecorCategoryType>& GetAllCategories();

    static void Describe(Platform::Members<PackSettings>& m);

    InventoryPackType PackType = InventoryPackType::None;
    std::int32_t Items_Total = 0;
    std::string TiersItems = DefaultTiersItems;
    std::string TiersPercents = DefaultTiersPercents;
    std::string FromPacks;
    std::vector<std::string> PossibleSets;
    std::vector<RedecorCategoryType> FromCategories;
    std::int32_t MaxItemsInOneCategory = 0;

private:
    struct Parses {
        std::optional<std::vector<std::int32_t>> tierItems;
        std::optional<std::vector<std::int32_t>> tierPercents;
        std::optional<std::vector<std::string>> packs;
    };

    static std::int32_t At(const std::vector<std::int32_t>& values, std::int32_t index);
    const std::vector<std::int32_t>& Parsed(std::optional<std::vector<std::int32_t>>& cache, const std::string& text,
                                            const char* member, const char* fallback) const;

    std::shared_ptr<Parses> _parses = std::make_shared<Parses>();
};

class InventorySettings : public OpenRecord<InventorySettings> {
public:
    /// The first entry of that type; for none, logs "PackSettings not found for <type>" and gives a
    /// fresh 5-item default (not kept, so each call logs again).
    PackSettings GetPack(InventoryPackType packType) const;
    /// The entry of that type, or null (no log).
    const PackSettings* FindPack(InventoryPackType packType) const;
    /// "Items_Total" of GetPack: 5 for an unknown type.
    std::int32_t GetPackItemsCount(InventoryPackType packType) const;
    /// The lower-case name of every pack type but None → its group ("decor_" → Decor,
    /// "furniture_" → Furniture).
    static const std::unordered_map<std::string, ItemsGroupType>& ItemsGroupTypesByPackId();

    const std::vector<PackSettings>& Packs() const { return _packs; }

    static void Describe(Platform::Members<InventorySettings>& m);

    std::vector<PackSettings> _packs;
    std::vector<InventoryPackType> FirstStartFreePacks{
        InventoryPackType::Furniture_Gray,  InventoryPackType::Furniture_Gray, InventoryPackType::Furniture_Gray,
        InventoryPackType::Furniture_Green, InventoryPackType::Furniture_Blue, InventoryPackType::Decor_Gray,
        InventoryPackType::Decor_Green,     InventoryPackType::Decor_Blue};
    std::vector<std::string> FirstStartFurnitureInventory{
        "wardrobe2_12", "wardrobe2_8", "kdl_3", "kids_chair_01 (1)", "Bed_Kids_002", "kd_8", "kc_9", "f8", "f87", "f107",
        "f1", "w23", "w94", "w155", "w158", "curtains4_8", "Door_006_color_001", "Door_005_color_003"};
    std::vector<std::string> FirstStartDecorInventory{"RN_Decor_Tech_01", "KidKart_02", "Dinosaur_01 (2)", "Plant_06",
                                                      "Painting_2x2"};
    std::vector<std::string> LiveOpsTutorialInventory{
        "rack4_26", "rack4_15",  "rack4_17", "w101",           "w22",           "w165",            "fireplace_3",
        "fireplace_12", "fireplace_7", "chair_25", "chair_12", "chair_74",     "carpet_6",       "carpet_44",
        "carpet_28", "coffeetable_26", "coffeetable_245", "coffeetable_53", "f118", "f85", "f9"};
    std::vector<InventoryPackType> LiveOpsTutorialPacks{InventoryPackType::Decor_Blue, InventoryPackType::Decor_WallPictures,
                                                        InventoryPackType::Decor_FloorFlowers};
};

/// Percent settings of one scene.
struct SceneSettings {
    std::string sceneName;
    std::int32_t MainPinPercent = 50;
    std::int32_t MinimumMainPinCount = 1;
    std::int32_t OtherPinsPercent = 20;
    std::int32_t MinimumOtherPinsCount = 1;
    static void Describe(Platform::Members<SceneSettings>& m);
};

class InventoryPackOpenSettings : public OpenRecord<InventoryPackOpenSettings> {
public:
    /// "MainPinCount" without the percent mode; otherwise the scene's (exact name, else the
    /// default) percent of the total, rounded half to even, at least its minimum.
    std::int32_t GetMainPinItemsCount(const std::string& sceneName, std::int32_t totalItemCount) const;
    std::int32_t GetNeighbourPinsItemsCount(const std::string& sceneName, std::int32_t totalItemCount) const;

    static void Describe(Platform::Members<InventoryPackOpenSettings>& m);

    std::int32_t MainPinCount = 1;
    std::int32_t OtherPinsCount = 1;
    bool EnablePercentMode = false;
    SceneSettings defaultSettings;
    std::vector<SceneSettings> sceneSettings;
    bool IsMultipleOpenEnabled = true;
    std::vector<std::int32_t> MultipleOpenCounts;
    bool IsOpenMoreButtonEnabled = false;

private:
    const SceneSettings& ForScene(const std::string& sceneName) const;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::PackSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::InventorySettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::SceneSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::InventoryPackOpenSettings);
