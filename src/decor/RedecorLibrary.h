#pragma once
// The furniture library "RedecorLibrary": every piece of furniture and every wall and floor
// material, in typed categories and named packs; lookups by guid and guid hash, the remote
// overrides of the decoration settings, random draws, the objects to unlock and the owned
// furniture. Also the furniture category with the static predicates over category types.
//
// Sections: RedecorLibraryObject, RedecorLibraryCategory, RedecorLibraryPack, RedecorLibrary.
//
// The document (content asset "RedecorLibrary"): {"_categories": [{"_name", "_caterogyType",
// "_titleKey", "_objects": [object...], "_cheapObjects": [...], "_subcategories": [...]}],
// "_packs": [{"_packID", "_objects": [guid text of a category object, or an object of its own]}]}.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "decor/LibraryAuthoring.h"
#include "decor/LibraryCategory.h"
#include "decor/ContentLibrary.h"
#include "state/DecorTypes.h"
#include "state/InventoryPackType.h"

namespace Game {

class InventorySaveData;
class PackSettings;

/// Made by the library's document reader, always held by shared pointer.
class RedecorLibraryObject : public LibraryObject, public std::enable_shared_from_this<RedecorLibraryObject> {
public:
    const std::vector<std::string>& ConnectedGuids() const { return _connectedGuids; }
    RedecorCategoryType CategoryType() const { return _categoryType; }
    RedecorObjectTier Tier() const { return _tier; }
    void SetTier(RedecorObjectTier tier) { _tier = tier; }
    /// Bucks for one use.
    std::int32_t Price() const { return _price; }
    void SetPrice(std::int32_t price) { _price = price; }
    bool FirstUseForAd() const { return _firstUseForAd; }
    void SetFirstUseForAd(bool value) { _firstUseForAd = value; }
    bool AllUsesForAd() const { return _allUsesForAd; }
    void SetAllUsesForAd(bool value) { _allUsesForAd = value; }
    bool IsRotatable() const { return _isRotatable; }
    bool IsPaint() const { return HasTag("Wall_Paint"); }
    bool IsWallpaper() const { return HasTag("Wall_Wallpaper"); }

    static void Describe(Platform::Members<RedecorLibraryObject>& m);

    std::vector<std::string> _connectedGuids;
    RedecorCategoryType _categoryType = RedecorCategoryType::None;
    RedecorObjectTier _tier = RedecorObjectTier::Tier1;
    std::int32_t _price = 0;
    bool _firstUseForAd = false;
    bool _allUsesForAd = false;
    bool _isRotatable = false;
};

class RedecorLibraryCategory : public LibraryCategory<RedecorLibraryObject> {
public:
    using Type = RedecorCategoryType;
    static constexpr const char* FloorCategory = "Floor";
    static constexpr const char* WallCategory = "Wall";

    /// Type Floor, no title key.
    RedecorLibraryCategory() = default;
    /// The title key from the name (MakeTitleKey).
    RedecorLibraryCategory(std::string name, Type type);

    Type CaterogyType() const { return _caterogyType; }
    const std::string& TitleKey() const { return _titleKey; }
    List& CheapObjects() { return _cheapObjects; }
    const List& CheapObjects() const { return _cheapObjects; }
    void AddCheapObject(Ptr object) { _cheapObjects.push_back(std::move(object)); }
    void ClearCategory() override;

    /// One downloaded object for a pack: a tier drawn by the pack's chances, then the first object
    /// of the shuffled downloaded ones of that tier or, failing that, of the next lower tiers;
    /// a random one when only higher tiers are there. Null when nothing is downloaded.
    RedecorLibraryObject* GetRandomObjectForUserPack(const PackSettings& settings);
    /// The downloaded objects of exactly that tier, in order. The category's scratch list: the
    /// next call overwrites it, so copy it at once.
    const List& GetDownloadedObjects(RedecorObjectTier tier);

    /// "_" before every capital A–Z not already after "_", leading "_" stripped, lower case, then
    /// "_category_key": FloorLight → floor_light_category_key, TVStand → t_v_stand_category_key.
    static std::string MakeTitleKey(const std::string& name);
    /// One entry per type (its name, the type), sorted by name: the authoring inspector's list.
    static std::vector<std::pair<std::string, Type>> GetAllItems();

    // Predicates over category types.
    static bool ShouldHaveFurnitureComponent(Type type);
    static bool IsCurtainsCategory(Type type);
    static bool IsWindowsCategory(Type type);
    static bool ShouldHideWhileWallEdit(Type type);
    static bool ShouldHideWhileFloorEdit(Type type);
    static bool IsWallShelfs(Type type);
    static bool IsNotForShelfsCategory(Type type);
    static bool IsNotForStuffCategory(Type type);
    static bool IsSofa(Type type);
    static bool IsSomeKindOfStool(Type type);
    static bool IsMaterialsCategory(Type type);
    static bool IsModelsCategory(Type type) { return !IsMaterialsCategory(type); }
    static bool IsFloorCategory(Type type);
    static bool IsWallCategory(Type type);
    static bool IsDecor(Type type);
    static bool IsLightsCategory(Type type);
    static bool IsBedBaseCategory(Type type);
    static bool IsStairsCategory(Type type);
    static bool IsOnTheFloorCategory(Type type);
    static bool IsRack(Type type);

    static void Describe(Platform::Members<RedecorLibraryCategory>& m);

    Type _caterogyType = Type::Floor;
    std::string _titleKey;
    List _cheapObjects;

private:
    List _packScratch;
};

class RedecorLibraryPack {
public:
    RedecorLibraryPack() = default;
    explicit RedecorLibraryPack(std::string packID) : _packID(std::move(packID)) {}

    const std::string& PackID() const { return _packID; }
    LibraryCategory<RedecorLibraryObject>::List& Objects() { return _objects; }
    const LibraryCategory<RedecorLibraryObject>::List& Objects() const { return _objects; }

    static void Describe(Platform::Members<RedecorLibraryPack>& m);

    std::string _packID;
    LibraryCategory<RedecorLibraryObject>::List _objects;
    /// As stored; the library links them into _objects when it is made.
    std::vector<PackEntry<RedecorLibraryObject>> _entries;
};

/// Loaded from the asset store under "RedecorLibrary" on first use. Main thread.
class RedecorLibrary final : public ContentLibrary<RedecorLibrary, LibrarySceneContainer> {
public:
    using Type = RedecorCategoryType;
    using List = LibraryCategory<RedecorLibraryObject>::List;
    static constexpr const char* AssetTypeName = "RedecorLibrary";

    /// An empty library.
    explicit RedecorLibrary(std::string key = AssetTypeName) : ContentLibrary(std::move(key)) {}
    /// Reads the document; SerializationException naming the member for one that does not fit.
    RedecorLibrary(std::string key, const std::vector<std::uint8_t>& bytes);

    std::vector<RedecorLibraryCategory>& Categories() { return _categories; }
    std::vector<RedecorLibraryPack>& Packs() { return _packs; }

    /// Null for hash 0, an unknown hash (a warning when asked) or, with onlyDownloaded, an object
    /// not on the device (a warning).
    RedecorLibraryObject* GetObject(std::int32_t guidHash, bool onlyDownloaded, bool logIfNotFound);
    /// By guid text, logging a miss; null for an empty text.
    RedecorLibraryObject* GetObject(const std::string& guid, bool onlyDownloaded);
    /// The object, else the first downloaded object of the category; null for hash 0 or an
    /// empty guid.
    RedecorLibraryObject* GetObjectOrFirstObjectInCategory(std::int32_t guidHash, Type category, bool onlyDownloaded);
    RedecorLibraryObject* GetObjectOrFirstObjectInCategory(const std::string& guid, Type category, bool onlyDownloaded);

    RedecorLibraryCategory* GetCategory(Type type);
    /// ArgumentOutOfRangeException past the end.
    RedecorLibraryCategory& GetCategory(std::size_t index);
    /// Null for a library without categories.
    RedecorLibraryCategory* GetRandomCategory();

    /// Special_All: a uniformly random category. Throws Exception "No Category <type>" for a type
    /// the library lacks and "No downloaded objects in category <name>" when the category has
    /// nothing on the device.
    RedecorLibraryObject* GetRandomDownloadedObject(Type categoryType = Type::Special_All);
    /// From the category of that type (ArgumentException when there is none); null when nothing
    /// of the bundle is in it.
    RedecorLibraryObject* GetRandomObject(Type categoryType, BundleID bundleID);

    /// The gacha list's locked downloaded objects (not in `except`), in order, then random
    /// downloaded objects until `count`. The random draws pick among the categories that have a
    /// downloaded object; with none, fewer are returned (logged).
    List GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>* except);
    void AddGachaItems(List& items, std::int32_t count, const std::vector<std::string>* except);

    /// The owned furniture of that type (Special_All: all), downloaded only, one entry per owned
    /// copy, in the inventory's order.
    /// With the room-design debug switch on: every category and pack object of the type, by
    /// bundle id. The first form reads the current player save (none without one).
    List GetFurnitureInventory(Type categoryType);
    List GetFurnitureInventory(Type categoryType, const InventorySaveData& inventory);
    /// Appends one more of every object of the given types that occurs an odd number of times
    /// among the list's original entries (sofa pillows come in pairs).
    static void EnsureWeHavePairs(List& list, const std::vector<Type>& categories);
    /// A furniture pack's content drawn now (the pack type's generator, the generic draw when that
    /// gives nothing), sofa pillows completed to pairs. sceneName: the current level's, empty
    /// outside one. Throws Exception "No Category <type>" when a draw asks for a category the
    /// library lacks.
    List GetNewInventoryItemsForPack(const std::string& sceneName, InventoryPackType packType, Type mainPin,
                                     const std::vector<Type>& neighbourPins);

    RedecorLibraryPack* GetRedecorPack(const std::string& packID);
    /// Always empty.
    std::vector<std::string> GetRandomDownloadedLockedGuids(std::int32_t modelsCount, std::int32_t materialsCount) const;

    // Authoring helpers.
    std::vector<std::string> GetAllCategoriesItems() const;
    /// Logs "Object {type}/{guid} has invalid price {price}" for each price of 0 or less;
    /// (invalid, total).
    std::pair<std::int32_t, std::int32_t> CheckZeroPrices() const;
    /// The decoration settings' weight of the object's tier (0 for another value, or without settings).
    static std::int32_t GetWeight(const RedecorLibraryObject& object);

    static void Describe(Platform::Members<RedecorLibrary>& m);

    std::vector<RedecorLibraryCategory> _categories;
    std::vector<RedecorLibraryPack> _packs;

protected:
    void FillObjectsCache(LibraryCaches& caches) override;
    void ApplyRemoteOverrides(LibraryCaches& caches) override;

private:
    void LinkPacks();
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorLibrary, "Game.RedecorLibrary")
