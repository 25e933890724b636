/*
 * Runs the decoration economy on top of two borrowed objects, the settings and the redecor save,
 * which are bound by Initialize and dropped by Deinit. A purchase flows from a price, through the
 * affordability check, to payment, added uses, analytics and events; when the balance is too low
 * it goes to a message for the player instead. Two level maps, the placement counts and the paid
 * shares, work together so that a replaced object can be credited with its real cost. Player
 * currency lives in GameSaveData, apart from the redecor save that holds uses, unlocks and new
 * marks.
 */
#include "decor/RedecorController.h"

#include <algorithm>

#include "decor/DecorLinks.h"
#include "economy/EconomyLinks.h"
#include "framework/records/ContentAssets.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

// How long the HUD takes to show a new balance, as passed to SetCurrency.
constexpr float CounterSeconds = 0.5f;
constexpr float HintSeconds = 1.0f;

RedecorLibrary* Library() { return RedecorLibrary::Instance(); }

// Every type other than Gems maps to Bucks, including Free and AD, so callers must filter those
// two out first, as ChangeBalance does.
Currency CurrencyOf(RedecorObjectPriceType type) { return type == RedecorObjectPriceType::Gems ? Currency::Gems : Currency::Bucks; }

}  // namespace

// Lifecycle.

void RedecorController::Initialize(const RedecorSettings& settings, RedecorSaveData& saveData) {
    // Only the addresses are kept: both objects must outlive the controller's use of them, up to
    // Deinit or the next Initialize.
    _settings = &settings;
    _saveData = &saveData;
}

void RedecorController::Deinit() {
    _objectPurchased.RemoveAllListeners();
    _objectStateChanged.RemoveAllListeners();
    // From here Settings() and Save() throw. The clearing calls below touch only this controller's
    // own maps, so they may follow.
    _settings = nullptr;
    _saveData = nullptr;
    _levelChangedObjects = 0;
    ClearLevelPurchasedObjects();
    ClearSortedObjects();
}

const RedecorSettings& RedecorController::Settings() const {
    if (!_settings) throw Platform::InvalidOperationException("The decoration controller is not initialized.");
    return *_settings;
}

RedecorSaveData& RedecorController::Save() const {
    if (!_saveData) throw Platform::InvalidOperationException("The decoration controller is not initialized.");
    return *_saveData;
}

// Lookups.

RedecorLibraryObject* RedecorController::GetRedecorLibraryObject(const std::string& id) const {
    // The library is asked for again on each lookup rather than stored, so a library that appears
    // or goes away later is picked up.
    auto* library = Library();
    return library ? library->GetObject(id, true) : nullptr;
}

RedecorLibraryCategory* RedecorController::GetRedecorLibraryCategory(Type category) const {
    auto* library = Library();
    return library ? library->GetCategory(category) : nullptr;
}

RedecorLibraryCategory& RedecorController::RequireCategory(Type category) const {
    auto* found = GetRedecorLibraryCategory(category);
    if (!found) throw Platform::ArgumentException("No Category " + DecorTypeNames::Name(category));
    return *found;
}

std::vector<LibrarySubcategory>& RedecorController::GetRedecorLibrarySubcategories(Type category) const {
    return RequireCategory(category).Subcategories();
}

RedecorController::List& RedecorController::GetAllObjectsInCategory(Type category, const std::string& tag) {
    auto& found = RequireCategory(category);
    if (tag.empty()) return found.Objects();
    // Overwrites the shared buffer: a reference obtained from an earlier tagged call now shows
    // this tag's objects. Copy the list if it must survive another call.
    _tagged = found.GetObjectsWithTag(tag);
    return _tagged;
}

RedecorController::List RedecorController::GetUnlockedObjectsInCategory(Type category, const std::string& tag) {
    // A separate list, so the result stays valid when _tagged is refilled.
    List unlocked;
    for (const auto& object : GetAllObjectsInCategory(category, tag))
        if (IsObjectUnlocked(*object)) unlocked.push_back(object);
    return unlocked;
}

const RedecorController::List& RedecorController::GetSortedUnlockedObjectsInCategory(Type category, const std::string& tag) {
    // One cache entry per category and tag. The word "empty" stands in for a missing tag, so the
    // untagged list of a category is stored under its name followed by "_empty".
    const auto key = DecorTypeNames::Name(category) + "_" + (tag.empty() ? std::string("empty") : tag);
    if (auto found = _sortedUnlockedObjects.find(key); found != _sortedUnlockedObjects.end()) return found->second;
    // Built once per key. Later unlocks, new marks or price changes do not alter a list that is
    // already cached; ClearSortedObjects has to run before they show.
    auto list = GetUnlockedObjectsInCategory(category, tag);
    auto sortKey = [this](const RedecorLibraryObject& object) -> std::int64_t {
        // The offset puts new objects ahead of the rest in a single number: a new object priced
        // 500 gets key 500, while an older one priced 200 gets 65736 and comes after it. This
        // relies on prices staying below 65536.
        if (IsObjectNew(object.GuidString())) return object.Price();
        if (IsObjectUnlocked(object)) return std::int64_t{object.Price()} + 65536;
        return 2147483647;
    };
    std::vector<std::pair<std::int64_t, std::shared_ptr<RedecorLibraryObject>>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast here, so sortKey still reads a live object whichever argument is
    // evaluated first; the pointer is really moved when the pair is built. Computing each key once
    // also spares the sort repeated save lookups.
    for (auto& object : list) keyed.emplace_back(sortKey(*object), std::move(object));
    // std::sort is not stable, so objects with equal keys may land in either order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& [key_, object] : keyed) list.push_back(std::move(object));
    // References to unordered_map elements survive later insertions and rehashing, so the returned
    // list stays valid until ClearSortedObjects or Deinit.
    return _sortedUnlockedObjects.emplace(key, std::move(list)).first->second;
}

RedecorController::List& RedecorController::GetSortedObjectsCollection(Type category, const std::string& tag) {
    auto& list = GetAllObjectsInCategory(category, tag);
    auto rank = [this](const std::shared_ptr<RedecorLibraryObject>& object) {
        return IsObjectNew(object->GuidString()) ? 0 : IsObjectUnlocked(*object) ? 1 : 2;
    };
    // With an empty tag this is the library category's own list, so the new order remains visible
    // to everyone who reads that category afterwards. Objects of equal rank have no guaranteed
    // order.
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return list;
}

// State of an object.

bool RedecorController::IsObjectUnlocked(const RedecorLibraryObject& object) const {
    // The developer switch is tested first, so with it on the save is not consulted at all.
    return IsAllObjectsUnlocked || Save().IsUnlockedObject(object.GuidString());
}

void RedecorController::MarkObjectAsNew(const std::string& guid) {
    Save().MarkObjectAsNew(guid);
    // Raised after the save has changed, so listeners that query the object see its new state.
    _objectStateChanged.Raise(guid);
}

void RedecorController::UnmarkObjectAsNew(const std::string& guid) {
    Save().UnmarkObjectAsNew(guid);
    _objectStateChanged.Raise(guid);
}

// Uses.

void RedecorController::ReduceObjectUses(const std::vector<std::string>& objectGuids) {
    for (const auto& guid : objectGuids) ReduceObjectUse(guid);
}

void RedecorController::PurchaseObject(const std::string& objectId, const std::string&) {
    AddObjectUse(objectId);
    UnmarkObjectAsNew(objectId);
}

// Prices and purchases.

RedecorObjectPrice RedecorController::GetObjectPrice(const RedecorLibraryObject& object, std::int32_t packCapacity,
                                                     bool forcedAllUsesForAd) const {
    return GetObjectPrice(object, packCapacity, forcedAllUsesForAd, Save());
}

RedecorObjectPrice RedecorController::GetObjectPrice(const RedecorLibraryObject& object, std::int32_t packCapacity, bool forcedAllUsesForAd,
                                                     const RedecorSaveData& saveData) {
    // The first-use offer ends once the save records an ad purchase of this guid, which
    // PurchaseObject does for AD prices.
    if (forcedAllUsesForAd || object.AllUsesForAd() || (object.FirstUseForAd() && !saveData.WasPurchasedForAd(object.GuidString())))
        return {RedecorObjectPriceType::AD, 0, 1};
    // Multiplied in 64 bits and then clamped, because the product may not fit the 32-bit amount: a
    // capacity of 3 at 250 gives 750, while 3 at 1000000000 gives 3000000000 and is cut to
    // 2147483647.
    const std::int64_t amount = std::int64_t{packCapacity} * object.Price();
    return {RedecorObjectPriceType::Money, static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX)), 1};
}

bool RedecorController::IsObjectPurchaseAvailable(const RedecorObjectPrice& price) const {
    // Without a player save, Gems and Money count as not affordable, while Free and AD still pass.
    auto* save = GameSaveData::Instance();
    switch (price.Type()) {
        case RedecorObjectPriceType::Gems: return save && save->GetGems() >= price.Amount();
        case RedecorObjectPriceType::Money: return save && save->GetBucks() >= price.Amount();
        default: return true;
    }
}

bool RedecorController::TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement,
                                                 std::optional<std::int32_t> sortingOrder, std::optional<float> plainDistance) {
    if (IsObjectPurchaseAvailable(price)) {
        PurchaseObject(objectId, price, placement);
        return true;
    }
    ReportShortage(price, sortingOrder, plainDistance);
    return false;
}

void RedecorController::ReportShortage(const RedecorObjectPrice& price, std::optional<std::int32_t> sortingOrder,
                                       std::optional<float> planeDistance) {
    // The checks run in order of priority: with no game layer there is only a log line, and a
    // running house level shows its own popup before the store is considered.
    auto* layer = DecorLinks::GameLayer();
    if (!layer) {
        Platform::Console::LogWarning("RedecorController: not enough currency, and no game layer to tell the player.");
        return;
    }
    if (layer->IsHouseLevelRunning()) {
        layer->ShowNotEnoughCashInHousePopup();
        return;
    }
    if (layer->CanStoreBeShown()) {
        if (price.Type() == RedecorObjectPriceType::Money)
            layer->OpenStore("catalog_not_money", ActionInitiator::User, sortingOrder, planeDistance);
        return;
    }
    if (price.Type() == RedecorObjectPriceType::Money) layer->ShowHint("not_enough_bucks", HintSeconds);
    else if (price.Type() == RedecorObjectPriceType::Gems) layer->ShowHint("not_enough_money", HintSeconds);
}

void RedecorController::ChangeBalance(RedecorObjectPriceType type, std::int32_t diff, const std::string& placement) {
    // Free and AD move no currency, so callers may pass a recorded price of either type and
    // nothing happens.
    if (type != RedecorObjectPriceType::Gems && type != RedecorObjectPriceType::Money) return;
    auto* save = GameSaveData::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no player save to pay with.");
    const auto currency = CurrencyOf(type);
    // A negative diff spends and a positive one refunds. The balance that comes back is what the
    // HUD is given, provided it has a control for that currency.
    const auto balance = save->ChangeCurrency(currency, diff, placement);
    if (auto* hud = EconomyLinks::Hud(); hud && hud->HasCurrencyControl(currency)) hud->SetCurrency(currency, balance, CounterSeconds);
}

// Does not check affordability itself; the TryPurchaseRedecorObject overload with optional store
// arguments does that first.
void RedecorController::PurchaseObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement) {
    // Payment comes before the uses are added: if ChangeBalance throws for lack of a player save,
    // nothing has been granted yet.
    if (price.Type() == RedecorObjectPriceType::AD) Save().AddPurchaseObjectForAd(objectId);
    else ChangeBalance(price.Type(), -price.Amount(), placement);
    Save().AddObjectUses(objectId, price.Uses());
    TrackItemBuy(objectId, price.Uses(), placement);
    UnmarkObjectAsNew(objectId);
    // Raised last, when payment, uses and the new mark are settled. The level maps are updated
    // later by the replacing overload, so during this event they still describe the state before
    // the purchase.
    _objectPurchased.Raise(objectId, price);
}

bool RedecorController::TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement,
                                                 const std::string& previousObjectId, bool dontUseObjectPrice) {
    // What this placement costs per use: a pack's price is shared by its uses.
    const RedecorObjectPrice share = dontUseObjectPrice ? RedecorObjectPrice(RedecorObjectPriceType::Free, 0, 1)
                                                        : RedecorObjectPrice(price.Type(), price.Amount() / std::max(price.Uses(), 1), 1);
    // An empty spot, or one whose object was not bought in this level, earns no credit: the full
    // price applies and the previous object keeps its uses.
    if (previousObjectId.empty() || !IsObjectPurchasedInLevel(previousObjectId)) {
        // The string overload adds one use without payment, analytics or ObjectPurchased.
        if (dontUseObjectPrice) PurchaseObject(objectId, placement);
        else if (!TryPurchaseRedecorObject(objectId, price, placement)) return false;
        ReplaceLevelPurchasedObject({}, objectId);
        // Records the cost of one use, not of the pack: 1000 for 3 uses is stored as 333 by
        // integer division. The lower bound of 1 on the divisor prevents division by zero.
        RecordPaid(objectId, share);
        return true;
    }
    // Credited with what the previous placement really cost, never the library's price of today.
    const auto previousPaid = _levelPaid.contains(previousObjectId) && !_levelPaid[previousObjectId].empty()
                                  ? _levelPaid[previousObjectId].back()
                                  : RedecorObjectPrice(RedecorObjectPriceType::Free, 0, 1);
    if (dontUseObjectPrice) {
        PurchaseObject(objectId, placement);
    } else if (price.Type() == previousPaid.Type()) {
        // With matching types only the difference is charged: replacing a 300 placement by a 500
        // object costs 200. The affordability check and the ObjectPurchased event see that 200
        // too, not the full price.
        const RedecorObjectPrice difference(price.Type(), price.Amount() - previousPaid.Amount(), price.Uses());
        if (!TryPurchaseRedecorObject(objectId, difference, placement)) return false;
    } else {
        // Across types the full price must be affordable before any credit is given. A refused
        // purchase returns here with the previous object, its uses and its record untouched.
        if (!TryPurchaseRedecorObject(objectId, price, placement)) return false;
        // Given back in the currency the previous placement was paid in. If it was free or taken
        // for an ad, this does nothing.
        ChangeBalance(previousPaid.Type(), previousPaid.Amount(), placement);
    }
    // The old share has to be taken before the new one is recorded. When both ids are the same
    // object they share one stack, and the opposite order would remove the share just added.
    TakePaid(previousObjectId);
    ReduceObjectUse(previousObjectId);
    ReplaceLevelPurchasedObject(previousObjectId, objectId);
    // Stores the full share rather than the difference charged. In the 300 to 500 case the player
    // has spent 500 in total on this spot, so the next replacement must credit 500, not 200.
    RecordPaid(objectId, share);
    return true;
}

void RedecorController::RecordPaid(const std::string& objectId, const RedecorObjectPrice& paid) { _levelPaid[objectId].push_back(paid); }

RedecorObjectPrice RedecorController::TakePaid(const std::string& objectId) {
    auto found = _levelPaid.find(objectId);
    if (found == _levelPaid.end() || found->second.empty()) return {RedecorObjectPriceType::Free, 0, 1};
    // Copied before pop_back, which destroys the element that back() refers to.
    auto paid = found->second.back();
    found->second.pop_back();
    // Empty stacks are dropped, so the map keeps entries only for objects with a recorded
    // placement.
    if (found->second.empty()) _levelPaid.erase(found);
    return paid;
}

// The current level.

std::int32_t RedecorController::GetPurchasedObjectsCountInLevel(const std::string& guid) const {
    const auto* count = _levelPurchasedObjects.TryGetValue(guid);
    return count ? *count : 0;
}

void RedecorController::ReplaceLevelPurchasedObject(const std::string& previousObject, const std::string& newObject) {
    if (!previousObject.empty()) {
        if (auto* count = _levelPurchasedObjects.TryGetValue(previousObject)) {
            // The entry must go when its last placement goes, not stay at zero, because
            // IsObjectPurchasedInLevel tests only whether the key is present.
            if (*count == 1) _levelPurchasedObjects.erase(previousObject);
            else --*count;
        }
    }
    ++_levelPurchasedObjects[newObject];
}

void RedecorController::ClearLevelPurchasedObjects() {
    _levelPurchasedObjects.clear();
    // Counts and paid shares are cleared together; shares left behind would be credited to
    // placements of another level.
    _levelPaid.clear();
}

void RedecorController::LoadLevelPurchasedObjects(const Platform::OrderedMap<std::string, std::int32_t>& objects) {
    // Replaces the current state instead of merging. The paid shares go as well, so TakePaid
    // answers Free 0 for the loaded objects.
    ClearLevelPurchasedObjects();
    for (const auto& [guid, count] : objects) _levelPurchasedObjects.insert_or_assign(guid, count);
}

std::int32_t RedecorController::GetLevelPurchasedObjectsCount(const std::set<RedecorObjectTier>& tiers) const {
    std::int32_t total = 0;
    for (const auto& [guid, count] : _levelPurchasedObjects) {
        // Looks among downloaded objects only, so purchases whose object is not found add nothing
        // to the total.
        auto* object = GetRedecorLibraryObject(guid);
        if (object && tiers.contains(object->Tier())) total += count;
    }
    return total;
}

void RedecorController::ReplaceSelectedLevelObject(const std::string& previousObject, const std::string& newObject,
                                                   bool isObjectPurchasedInLevel) {
    // Nothing changes when the spot was empty, or when the flag is set and the new object was
    // already bought in this level.
    if (previousObject.empty() || (isObjectPurchasedInLevel && IsObjectPurchasedInLevel(newObject))) return;
    if (isObjectPurchasedInLevel) ReduceObjectUse(previousObject);
    else AddObjectUse(previousObject);
}

// Unlocks.

void RedecorController::UnlockObjectIfNeeded(const std::string& guid, bool markAsNew, const std::string& placement) {
    // This check keeps a repeated call from raising UnlocksCounter and reporting the unlock again;
    // UnlockObject itself does not test the main object.
    if (Save().IsUnlockedObject(guid)) return;
    auto* library = Library();
    // A missing library or unknown guid arrives as null, which UnlockObject ignores.
    UnlockObject(library ? library->GetObject(guid, false) : nullptr, markAsNew, placement);
}

void RedecorController::UnlockObject(const RedecorLibraryObject* object, bool markAsNew, const std::string& placement) {
    if (!object) return;
    auto& save = Save();
    const auto& guid = object->GuidString();
    save.SaveAsUnlockedObject(guid);
    ++save.UnlocksCounter;
    if (markAsNew) MarkObjectAsNew(guid);
    TrackItemUnlock(guid, placement);
    auto* library = Library();
    for (const auto& connected : object->ConnectedGuids()) {
        // Skipping those already unlocked keeps an object the player has had for a while from
        // being marked new again.
        if (save.IsUnlockedObject(connected)) continue;
        auto* found = library ? library->GetObject(connected, false) : nullptr;
        // Both warnings only report. The connected guid is unlocked below even when the library
        // does not know it or it shares the category.
        if (!found) Platform::Console::LogWarning("Can't find connected guid for " + guid);
        else if (found->CategoryType() == object->CategoryType()) Platform::Console::LogWarning("Object category is the same");
        save.SaveAsUnlockedObject(connected);
        if (markAsNew) MarkObjectAsNew(connected);
    }
}

void RedecorController::UnlockAll(const std::string& placement) {
    auto* library = Library();
    if (!library) return;
    for (auto& category : library->Categories())
        for (const auto& object : category.Objects()) UnlockObject(object.get(), true, placement);
}

// Settings.

bool RedecorController::IsAutoSelectPurchasedObject(CatalogSource source) const {
    switch (source) {
        case CatalogSource::Meta: return Settings().AutoSelectMetaPurchasedObject();
        case CatalogSource::Ingame: return Settings().AutoSelectIngamePurchasedObject();
        default: return false;
    }
}

bool RedecorController::IsRandomItemAvailable(CatalogSource source) const {
    // The source is tested first, so the settings are needed only for the Ingame catalogue.
    return source == CatalogSource::Ingame && Settings().IsRandomIngameItemAvailable();
}

// Analytics.

void RedecorController::TrackItemBuy(const std::string& itemId, std::int32_t count, const std::string& placement) {
    Wendax::Analytics::AnalyticsHelper::TrackItemBuy(count, itemId, placement);
}

void RedecorController::TrackItemUnlock(const std::string& itemId, const std::string& placement) {
    Wendax::Analytics::AnalyticsHelper::TrackItemUnlock(itemId, placement);
}

void RedecorController::TrackPurchaseObject(const std::string& objectId, std::int32_t, const std::string&) const {
    // The count and placement arguments are ignored; the number sent comes from the save.
    Wendax::Analytics::AnalyticsHelper::TrackCollectedItem("", objectId, Save().GetPurchasedObjectsCount());
}

// Feedbacks.

RedecorFeedbacks& RedecorFeedbacks::Instance() {
    static std::optional<RedecorFeedbacks> instance;
    // Clears the instance when the Decor layer of the process state is reset, after which the next
    // call loads the document again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { instance.reset(); });
    if (instance) return *instance;
    // Filled before the document is read, so a missing or broken document leaves the defaults in
    // place and later calls do not retry the load.
    auto& loaded = instance.emplace();
    const auto document = Wendax::ContentAssets::ReadDocument("RedecorFeedbacks");
    if (document.is_null()) return loaded;
    try {
        Platform::RecordSerializer::Populate(document, loaded);
    } catch (const std::exception&) {
        Wendax::ContentAssets::LogReadFailure("RedecorFeedbacks", std::current_exception());
        // Populate may have set some fields before it threw; assigning a fresh object brings them
        // all back to the code defaults instead of a mixture.
        loaded = RedecorFeedbacks();
    }
    return loaded;
}

void RedecorFeedbacks::Describe(Platform::Members<RedecorFeedbacks>& m) {
    using F = RedecorFeedbacks;
    // Each name repeats its member's name, so a new setting needs both the member in the header
    // and an entry here.
    m.Field("FloorPlank", &F::FloorPlank)
        .Field("FloorAnimation", &F::FloorAnimation)
        .Field("FloorAnimationSpeed", &F::FloorAnimationSpeed)
        .Field("FloorTileDelay", &F::FloorTileDelay)
        .Field("WallPlank", &F::WallPlank)
        .Field("WallAnimation", &F::WallAnimation)
        .Field("WallAnimationSpeed", &F::WallAnimationSpeed)
        .Field("WallTileDelay", &F::WallTileDelay)
        .Field("CarpetAnimation", &F::CarpetAnimation)
        .Field("CurtainsAnimation", &F::CurtainsAnimation)
        .Field("FloorFurnitureAnimation", &F::FloorFurnitureAnimation)
        .Field("LampsAnimation", &F::LampsAnimation)
        .Field("WallDecorAnimation", &F::WallDecorAnimation)
        .Field("WallDecorAnimation2", &F::WallDecorAnimation2)
        .Field("WindowsAnimation", &F::WindowsAnimation)
        .Field("AllFurnitureAnimation", &F::AllFurnitureAnimation)
        .Field("CleanWindow", &F::CleanWindow)
        .Field("CleanStain", &F::CleanStain);
}

}  // namespace Game
