#pragma once
// The decoration economy: prices furniture and materials, buys them with bucks, gems or a
// rewarded video, replaces a purchase made earlier in the same level with a refund of what it
// cost, counts the uses each object holds (the "stash"), unlocks objects with their connected
// objects, keeps the new marks, and serves the catalogue's category lists sorted for display.
//
// Sections: lifecycle, lookups, object state, uses, prices and purchases, the current level,
// unlocks, settings, analytics.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "decor/RedecorObjectPrice.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"

namespace Game {

/// Where a catalogue opened from.
enum class CatalogSource : std::int32_t { None = 0, Ingame = 1, Meta = 2, Store = 3 };

/// Held by the game controller, bound at each game-layer start. Until Initialize, every operation
/// that touches the settings or the save throws InvalidOperationException. Main thread; events
/// are raised synchronously.
class RedecorController {
public:
    using Type = RedecorCategoryType;
    using List = RedecorLibrary::List;
    static constexpr std::int32_t MinObjectsCountAtCategory = 3;

    /// Developer switch: every object counts as unlocked.
    bool IsAllObjectsUnlocked = false;
    /// Developer switch; nothing reads it.
    bool IsObjectDebugInfoEnabled = false;

    Platform::Event<const std::string&, RedecorObjectPrice>& ObjectPurchased() { return _objectPurchased; }
    Platform::Event<const std::string&>& ObjectStateChanged() { return _objectStateChanged; }

    // Lifecycle.

    void Initialize(const RedecorSettings& settings, RedecorSaveData& saveData);
    /// Drops both events' listeners, the bindings, the level's purchases and count, the sorted lists.
    void Deinit();
    bool IsInitialized() const { return _saveData != nullptr; }

    // Lookups (the furniture library; none without it).

    /// Downloaded objects only; null with a warning when unknown or not downloaded.
    RedecorLibraryObject* GetRedecorLibraryObject(const std::string& id) const;
    RedecorLibraryCategory* GetRedecorLibraryCategory(Type category) const;
    /// The category must exist (ArgumentException).
    std::vector<LibrarySubcategory>& GetRedecorLibrarySubcategories(Type category) const;
    /// An empty tag gives the category's own list; a tag the objects carrying it (a list of this
    /// controller's, refilled by the next such call). The category must exist (ArgumentException).
    List& GetAllObjectsInCategory(Type category, const std::string& tag);
    List GetUnlockedObjectsInCategory(Type category, const std::string& tag);
    /// New objects first (cheapest first), then the other unlocked ones by price; kept per
    /// category and tag until ClearSortedObjects.
    const List& GetSortedUnlockedObjectsInCategory(Type category, const std::string& tag);
    void ClearSortedObjects() { _sortedUnlockedObjects.clear(); }
    /// Dormant: sorts GetAllObjectsInCategory in place, new first, then unlocked, then others.
    List& GetSortedObjectsCollection(Type category, const std::string& tag);

    // State of an object.

    bool IsObjectUnlocked(const RedecorLibraryObject& object) const;
    bool IsObjectNew(const std::string& guid) const { return Save().IsObjectNew(guid); }
    bool IsAnyNewObject() const { return Save().IsAnyNewObject(); }
    bool IsObjectPurchased(const std::string& objectId) const { return ObjectsCountInStash(objectId) >= 1; }
    bool IsObjectHasUses(const std::string& guid) const { return IsObjectPurchased(guid); }
    std::int32_t ObjectsCountInStash(const std::string& objectId) const { return Save().GetObjectUses(objectId); }
    std::int32_t ObjectsLimitedCountInStash(const std::string& objectId) const { return std::min(ObjectsCountInStash(objectId), 3); }
    /// Raise ObjectStateChanged also when the set did not change.
    void MarkObjectAsNew(const std::string& guid);
    void UnmarkObjectAsNew(const std::string& guid);

    // Uses.

    void AddObjectUse(const std::string& objectGuid) { Save().AddObjectUses(objectGuid, 1); }
    void ReduceObjectUse(const std::string& objectGuid) { Save().AddObjectUses(objectGuid, -1); }
    void ReduceObjectUses(const std::vector<std::string>& objectGuids);
    void PurchaseObject(const std::string& objectId, std::int32_t count) { Save().AddObjectUses(objectId, count); }
    /// +1 use and the new mark cleared; no currency, analytics or ObjectPurchased.
    void PurchaseObject(const std::string& objectId, const std::string& placement);

    // Prices and purchases.

    /// (AD, 0, 1) when forced, every use is for an ad, or the first use is and it was not yet
    /// taken for one; otherwise (Money, packCapacity x price, 1).
    RedecorObjectPrice GetObjectPrice(const RedecorLibraryObject& object, std::int32_t packCapacity, bool forcedAllUsesForAd) const;
    static RedecorObjectPrice GetObjectPrice(const RedecorLibraryObject& object, std::int32_t packCapacity, bool forcedAllUsesForAd,
                                             const RedecorSaveData& saveData);
    /// Gems and Money against the player's balance; Free and AD always.
    bool IsObjectPurchaseAvailable(const RedecorObjectPrice& price) const;
    /// Records the purchase when affordable; otherwise routes the shortage (house popup in a
    /// house level, the store for bucks when it can be shown, a one-second hint when it cannot)
    /// and changes nothing.
    bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement,
                                  std::optional<std::int32_t> sortingOrder = std::nullopt, std::optional<float> plainDistance = std::nullopt);
    /// Pays (or records the ad), adds the uses, reports "item_buy", clears the new mark, raises
    /// ObjectPurchased.
    void PurchaseObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement);
    /// Buys for a spot holding `previousObjectId`: a previous object bought in this level is
    /// credited with what its placement actually cost (its share of a pack; nothing for an ad or
    /// a free take), loses one use and hands its level count to the new object.
    bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement,
                                  const std::string& previousObjectId, bool dontUseObjectPrice);

    // Purchases of the current level (memory only).

    bool IsObjectPurchasedInLevel(const std::string& guid) const { return _levelPurchasedObjects.contains(guid); }
    std::int32_t GetPurchasedObjectsCountInLevel(const std::string& guid) const;
    void ReplaceLevelPurchasedObject(const std::string& previousObject, const std::string& newObject);
    void ClearLevelPurchasedObjects();
    const Platform::OrderedMap<std::string, std::int32_t>& GetLevelPurchasedObjects() const { return _levelPurchasedObjects; }
    /// Dormant. What the loaded placements cost is not known: replacing them refunds nothing.
    void LoadLevelPurchasedObjects(const Platform::OrderedMap<std::string, std::int32_t>& objects);
    /// Dormant.
    std::int32_t GetLevelPurchasedObjectsCount(const std::set<RedecorObjectTier>& tiers) const;
    void IncreaseLevelChangedObjects() { ++_levelChangedObjects; }
    std::int32_t GetLevelChangedObjects() const { return _levelChangedObjects; }
    void LoadLevelChangedObjects(std::int32_t changedObjects) { _levelChangedObjects = changedObjects; }
    void ClearLevelChangedObjects() { _levelChangedObjects = 0; }
    /// Dormant.
    void ReplaceSelectedLevelObject(const std::string& previousObject, const std::string& newObject, bool isObjectPurchasedInLevel);

    // Unlocks.

    /// Unlocks the library object of the guid (downloaded or not) when not yet unlocked.
    void UnlockObjectIfNeeded(const std::string& guid, bool markAsNew, const std::string& placement);
    /// Adds the object and its connected guids (not followed further) to the unlocked set; only
    /// the object counts and is reported.
    void UnlockObject(const RedecorLibraryObject* object, bool markAsNew, const std::string& placement);
    /// Dormant: every category object, marked new.
    void UnlockAll(const std::string& placement);

    // Settings.

    bool IsNewIngameRedecorObjectsCatalog() const { return Settings().IsNewIngameRedecorObjectsCatalog(); }
    bool IsPackPurchaseInCatalogAvailable() const { return Settings().IsPackPurchaseInCatalogAvailable(); }
    std::int32_t ItemsPackCount() const { return Settings().ItemsPackCount(); }
    std::int32_t ItemsPackSale() const { return Settings().ItemsPackSale(); }
    std::int32_t ItemsPackFreeItems() const { return Settings().ItemsPackFreeItems(); }
    bool IsAutoSelectPurchasedObject(CatalogSource source) const;
    bool IsRandomItemAvailable(CatalogSource source) const;
    std::int32_t GetRandomItemIndex() const { return Settings().RandomIngameItemIndex(); }

    // Analytics.

    static void TrackItemBuy(const std::string& itemId, std::int32_t count, const std::string& placement);
    static void TrackItemUnlock(const std::string& itemId, const std::string& placement);
    /// Dormant: a collected item with the number of objects the save holds uses of.
    void TrackPurchaseObject(const std::string& objectId, std::int32_t count, const std::string& placement) const;

private:
    const RedecorSettings& Settings() const;
    RedecorSaveData& Save() const;
    RedecorLibraryCategory& RequireCategory(Type category) const;
    void ReportShortage(const RedecorObjectPrice& price, std::optional<std::int32_t> sortingOrder, std::optional<float> planeDistance);
    void RecordPaid(const std::string& objectId, const RedecorObjectPrice& paid);
    /// What the latest placement of the object in this level cost per use (Free 0 when unknown),
    /// taken off the record.
    RedecorObjectPrice TakePaid(const std::string& objectId);
    static void ChangeBalance(RedecorObjectPriceType type, std::int32_t diff, const std::string& placement);

    Platform::Event<const std::string&, RedecorObjectPrice> _objectPurchased;
    Platform::Event<const std::string&> _objectStateChanged;
    const RedecorSettings* _settings = nullptr;
    RedecorSaveData* _saveData = nullptr;
    std::int32_t _levelChangedObjects = 0;
    Platform::OrderedMap<std::string, std::int32_t> _levelPurchasedObjects;
    /// Per guid, what each of its placements in this level cost per use, latest last.
    std::unordered_map<std::string, std::vector<RedecorObjectPrice>> _levelPaid;
    std::unordered_map<std::string, List> _sortedUnlockedObjects;
    List _tagged;
};

/// The effects the room customisation plays when floors, walls and furniture are placed and
/// windows and stains are cleaned. Headless there is nothing to play: templates are names.
/// Loaded from the content document "RedecorFeedbacks"; the code defaults without one.
class RedecorFeedbacks {
public:
    static RedecorFeedbacks& Instance();
    /// Nothing to prepare; the game controller calls it at start-up.
    void Initialize() {}

    static void Describe(Platform::Members<RedecorFeedbacks>& m);

    std::string FloorPlank;
    std::string FloorAnimation;
    float FloorAnimationSpeed = 1.0f;
    float FloorTileDelay = 0.1f;
    std::string WallPlank;
    std::string WallAnimation;
    float WallAnimationSpeed = 15.0f;
    float WallTileDelay = 0.1f;
    std::string CarpetAnimation, CurtainsAnimation, FloorFurnitureAnimation, LampsAnimation, WallDecorAnimation,
        WallDecorAnimation2, WindowsAnimation, AllFurnitureAnimation, CleanWindow, CleanStain;
};

/// Scene markers nothing looks for.
class CheapFurnitureMarker : public Platform::Component {};
class NoMoneyMarker : public Platform::Component {};

}  // namespace Game
