/*
 * Turns the stored document into a catalogue of furniture and answers lookups, random draws and
 * inventory queries from it. Construction reads the categories and packs, then resolves the pack
 * entries against the categories, so the categories must be complete by then. The caches filled
 * from this data serve lookups by guid and hash, and remote overrides edit or remove the same
 * objects in place. Returned lists hold shared pointers to the catalogue's own objects, so a price
 * or tier changed on one is seen by everyone holding it.
 */
#include "decor/RedecorLibrary.h"

#include <algorithm>

#include "decor/DecorLinks.h"
#include "decor/FurnitureInventoryPackContentGenerator.h"
#include "framework/Random.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

constexpr const char* Name = "RedecorLibrary";

// A null list counts as empty, so callers may pass no exclusions at all.
bool Contains(const std::vector<std::string>* list, const std::string& guid) {
    return list && std::find(list->begin(), list->end(), guid) != list->end();
}

}  // namespace

void RedecorLibraryObject::Describe(Platform::Members<RedecorLibraryObject>& m) {
    using O = RedecorLibraryObject;
    // The strings are the keys of the stored document. A C++ member can be renamed freely, but
    // changing a string here breaks the reading of existing documents.
    m.Base<LibraryObject>()
        .Field("_connectedGuids", &O::_connectedGuids)
        .Field("_categoryType", &O::_categoryType)
        .Field("_tier", &O::_tier)
        .Field("_price", &O::_price)
        .Field("_firstUseForAd", &O::_firstUseForAd)
        .Field("_allUsesForAd", &O::_allUsesForAd)
        .Field("_isRotatable", &O::_isRotatable);
}

void RedecorLibraryPack::Describe(Platform::Members<RedecorLibraryPack>& m) {
    // The document's "_objects" key is read into _entries, not into _objects: an entry may be only
    // a guid, which can't be resolved until the categories have been read. LinkPacks fills
    // _objects afterwards.
    m.Field("_packID", &RedecorLibraryPack::_packID).Field("_objects", &RedecorLibraryPack::_entries);
}

RedecorLibrary::RedecorLibrary(std::string key, const std::vector<std::uint8_t>& bytes) : RedecorLibrary(std::move(key)) {
    ReadDocument(bytes);
    LinkPacks();
}

// Resolves what each pack stored. A guid is searched through the categories in order, plain
// objects before cheap ones, and the first match wins. The search hands back the category's own
// shared pointer rather than a new object.
void RedecorLibrary::LinkPacks() {
    auto find = [this](const std::string& guid) -> std::shared_ptr<RedecorLibraryObject> {
        for (auto& category : _categories)
            for (const auto* list : {&category.Objects(), &category.CheapObjects()})
                for (const auto& object : *list)
                    if (object->GuidString() == guid) return object;
        return nullptr;
    };
    for (auto& pack : _packs) {
        // Entries are cleared once linked, so a repeated call skips the pack here instead of
        // replacing its _objects with an empty result.
        if (pack._entries.empty()) continue;
        pack._objects = LinkPackEntries(pack._entries, find, std::string(Name) + " pack " + pack._packID);
        pack._entries.clear();
    }
}

void RedecorLibrary::Describe(Platform::Members<RedecorLibrary>& m) {
    m.Field("_categories", &RedecorLibrary::_categories).Field("_packs", &RedecorLibrary::_packs);
}

// Registers plain, cheap and pack objects, because a pack may own objects that are in no category.
// The caches are given references, so the catalogue's shared pointers must keep the objects alive.
void RedecorLibrary::FillObjectsCache(LibraryCaches& caches) {
    for (auto& category : _categories) {
        for (auto& object : category.Objects()) caches.Add(*object, Name);
        for (auto& object : category.CheapObjects()) caches.Add(*object, Name);
    }
    for (auto& pack : _packs)
        for (auto& object : pack.Objects()) caches.Add(*object, Name);
}

void RedecorLibrary::ApplyRemoteOverrides(LibraryCaches& caches) {
    auto* hub = GameSettings::NullableInstance();
    if (!hub) return;
    RedecorSettings* settings = nullptr;
    try {
        settings = &hub->EditRedecorSettings();
    } catch (const Platform::InvalidOperationException&) {
        return;  // the block is missing; logged when the hub was read
    }
    auto& redecorSettings = *settings;
    // A copy: removals change the settings' own lists, never this one.
    const auto overrides = redecorSettings.RedecorOverridesList();
    for (const auto& entry : overrides) {
        // Looked up without the download condition, so an override also reaches a piece that is
        // not on the device yet.
        auto* object = GetObject(entry.Guid, false);
        if (!object) continue;
        if (entry.RemoveFromLibrary) {
            // The caches are cleared of the object first, because the category may hold its last
            // shared pointer and RemoveObject can destroy it. From then on object must not be
            // used; the unlocks are updated through entry.Guid, which stays valid.
            caches.Objects().erase(object->GuidString());
            caches.Hashes().erase(object->GuidHash());
            if (auto* category = GetCategory(object->CategoryType())) category->RemoveObject(object);
            redecorSettings.RemoveGuidFromUnlocks(entry.Guid);
            continue;
        }
        // An override replaces all five values together. There is no "unchanged" marker: an entry
        // with Price 0 sets the price to 0.
        object->SetTier(entry.Tier);
        object->SetPrice(entry.Price);
        object->SetFirstUseForAd(entry.FirstUseForAd);
        object->SetAllUsesForAd(entry.AllUsesForAd);
        object->SetTags(entry.Tags);
    }
}

RedecorLibraryObject* RedecorLibrary::GetObject(std::int32_t guidHash, bool onlyDownloaded, bool logIfNotFound) {
    // The downcast relies on FillObjectsCache registering nothing but RedecorLibraryObject
    // instances; caching another type would make it undefined behaviour.
    return static_cast<RedecorLibraryObject*>(GetLibraryObject(guidHash, onlyDownloaded, logIfNotFound));
}

RedecorLibraryObject* RedecorLibrary::GetObject(const std::string& guid, bool onlyDownloaded) {
    return static_cast<RedecorLibraryObject*>(GetLibraryObject(guid, onlyDownloaded, true));
}

RedecorLibraryObject* RedecorLibrary::GetObjectOrFirstObjectInCategory(std::int32_t guidHash, Type category, bool onlyDownloaded) {
    // Hash 0 means that nothing was chosen, so no substitute is offered. For any other hash the
    // fallback is a downloaded object, even when onlyDownloaded is false.
    if (guidHash == 0) return nullptr;
    if (auto* object = GetObject(guidHash, onlyDownloaded, true)) return object;
    auto* found = GetCategory(category);
    return found ? found->GetFirstDownloadedObject() : nullptr;
}

RedecorLibraryObject* RedecorLibrary::GetObjectOrFirstObjectInCategory(const std::string& guid, Type category, bool onlyDownloaded) {
    if (guid.empty()) return nullptr;
    if (auto* object = GetObject(guid, onlyDownloaded)) return object;
    auto* found = GetCategory(category);
    return found ? found->GetFirstDownloadedObject() : nullptr;
}

// The first category of the type wins, so a second one with the same type can't be reached this
// way. The pointer goes into the _categories vector and is invalidated if that vector grows.
RedecorLibraryCategory* RedecorLibrary::GetCategory(Type type) {
    for (auto& category : _categories)
        if (category.CaterogyType() == type) return &category;
    return nullptr;
}

RedecorLibraryCategory& RedecorLibrary::GetCategory(std::size_t index) {
    if (index >= _categories.size())
        throw Platform::ArgumentOutOfRangeException("There is no furniture category at " + std::to_string(index) + ".");
    return _categories[index];
}

RedecorLibraryCategory* RedecorLibrary::GetRandomCategory() {
    if (_categories.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: with 5 categories it must give 0 to
    // 4. The empty case has to return earlier, since there would be no valid index.
    return &_categories[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_categories.size())))];
}

RedecorLibraryObject* RedecorLibrary::GetRandomDownloadedObject(Type categoryType) {
    RedecorLibraryCategory* category = nullptr;
    if (categoryType == Type::Special_All) {
        // The category is drawn first, each with the same chance whatever its size. If the drawn
        // one has nothing downloaded the method throws rather than drawing again.
        category = GetRandomCategory();
        if (!category) throw Platform::Exception("No Category " + DecorTypeNames::Name(categoryType));
    } else {
        category = GetCategory(categoryType);
        if (!category) throw Platform::Exception("No Category " + DecorTypeNames::Name(categoryType));
    }
    auto* object = category->GetRandomDownloadedObject();
    if (!object) throw Platform::Exception("No downloaded objects in category " + category->CategoryName());
    return object;
}

RedecorLibraryObject* RedecorLibrary::GetRandomObject(Type categoryType, BundleID bundleID) {
    // Special_All is no wildcard here; it is looked up like any other type and throws if no
    // category carries it.
    auto* category = GetCategory(categoryType);
    if (!category) throw Platform::ArgumentException("No Category " + DecorTypeNames::Name(categoryType));
    return category->GetRandomObjectFromBundle(bundleID);
}

void RedecorLibrary::AddGachaItems(List& items, std::int32_t count, const std::vector<std::string>* except) {
    auto* settings = GameSettings::NullableInstance();
    auto* save = GameSaveData::Instance();
    if (!settings) return;
    std::vector<std::string> gacha;
    try {
        gacha = settings->RedecorSettings().Gacha();
    } catch (const Platform::InvalidOperationException&) {
        return;  // the block is missing; logged when the hub was read
    }
    for (const auto& guid : gacha) {
        // The limit applies to the whole list, including what the caller had already put in it:
        // with 1 item present and a count of 3, at most 2 are added.
        if (static_cast<std::int32_t>(items.size()) >= count) return;
        // Without a save nothing counts as unlocked, and the guid goes on to the remaining checks.
        if (save && save->RedecorSaveData.IsUnlockedObject(guid)) continue;
        if (Contains(except, guid)) continue;
        auto* object = GetObject(guid, true);
        if (!object) continue;
        items.push_back(object->shared_from_this());
    }
}

RedecorLibrary::List RedecorLibrary::GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>* except) {
    List result;
    AddGachaItems(result, count, except);
    // A count of 0 or less also ends here, with an empty list.
    if (static_cast<std::int32_t>(result.size()) >= count) return result;
    // Only categories with something on the device can give a draw.
    std::vector<RedecorLibraryCategory*> candidates;
    for (auto& category : _categories)
        if (category.GetFirstDownloadedObject()) candidates.push_back(&category);
    if (candidates.empty()) {
        Platform::Console::LogWarning(std::string(Name) + ": no category has a downloaded object; " + std::to_string(result.size()) +
                                      " of " + std::to_string(count) + " objects to unlock.");
        return result;
    }
    // These draws check neither the save nor the exclusions and may repeat an object, so the loop
    // reaches count even with a single downloaded piece. The result of the draw is used without a
    // null check because candidates holds only categories with a downloaded object.
    while (static_cast<std::int32_t>(result.size()) < count) {
        auto* category = candidates[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())))];
        auto* object = category->GetRandomDownloadedObject();
        result.push_back(object->shared_from_this());
    }
    return result;
}

RedecorLibrary::List RedecorLibrary::GetFurnitureInventory(Type categoryType) {
    auto* save = GameSaveData::Instance();
    if (!save) return {};
    return GetFurnitureInventory(categoryType, save->Inventory);
}

RedecorLibrary::List RedecorLibrary::GetFurnitureInventory(Type categoryType, const InventorySaveData& inventory) {
    List result;
    if (DecorLinks::IsRoomsLibraryDebugEnabled()) {
        if (auto* category = GetCategory(categoryType)) result = category->Objects();
        for (auto& pack : _packs)
            for (auto& object : pack.Objects())
                if (object->CategoryType() == categoryType) result.push_back(object);
        // The sort is not stable, so objects with the same bundle id come out in no particular
        // order.
        std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a->BundleID() < b->BundleID(); });
        return result;
    }
    // The inventory is walked hash by hash without merging, so a piece owned twice gives two
    // entries pointing to the same object.
    for (auto hash : inventory.Furniture()) {
        auto* object = GetObject(hash, true, true);
        if (object && (categoryType == Type::Special_All || object->CategoryType() == categoryType))
            result.push_back(object->shared_from_this());
    }
    return result;
}

// Copies are recognised by object identity, not by guid. Three entries of pillow A give a count of
// 3 at the first one, so one A is added; the next two see 4 and add nothing. The size is taken
// before the loop so that added entries are not visited themselves.
void RedecorLibrary::EnsureWeHavePairs(List& list, const std::vector<Type>& categories) {
    const auto original = list.size();
    for (std::size_t i = 0; i < original; ++i) {
        // Held as a shared pointer copy, not a reference, because push_back may move the list's
        // storage.
        const auto object = list[i];
        if (std::find(categories.begin(), categories.end(), object->CategoryType()) == categories.end()) continue;
        const auto same = std::count_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == object.get(); });
        if (same % 2 == 1) list.push_back(object);
    }
}

RedecorLibrary::List RedecorLibrary::GetNewInventoryItemsForPack(const std::string& sceneName, InventoryPackType packType, Type mainPin,
                                                                const std::vector<Type>& neighbourPins) {
    // Pairing comes after the draw, so the content can exceed what the generator gave by one entry
    // for each pillow with an odd count.
    auto content = FurnitureInventoryPackContentGenerator::GetPackContent(*this, packType, sceneName, mainPin, neighbourPins);
    EnsureWeHavePairs(content, {Type::SofaPillows});
    return content;
}

RedecorLibraryPack* RedecorLibrary::GetRedecorPack(const std::string& packID) {
    for (auto& pack : _packs)
        if (pack.PackID() == packID) return &pack;
    return nullptr;
}

std::vector<std::string> RedecorLibrary::GetRandomDownloadedLockedGuids(std::int32_t, std::int32_t) const { return {}; }

// Gives the categories' stored names in library order, not type names or title keys.
std::vector<std::string> RedecorLibrary::GetAllCategoriesItems() const {
    std::vector<std::string> names;
    for (const auto& category : _categories) names.push_back(category.CategoryName());
    return names;
}

// Covers only the categories' plain objects; cheap objects and objects owned by a pack are not
// counted. Prices of 5, 0 and -1 give {2, 3}.
std::pair<std::int32_t, std::int32_t> RedecorLibrary::CheckZeroPrices() const {
    std::int32_t invalid = 0, total = 0;
    for (const auto& category : _categories) {
        for (const auto& object : category.Objects()) {
            ++total;
            if (object->Price() > 0) continue;
            ++invalid;
            Platform::Console::LogError("Object " + DecorTypeNames::Name(category.CaterogyType()) + "/" + object->GuidString() +
                                        " has invalid price " + std::to_string(object->Price()));
        }
    }
    return {invalid, total};
}

std::int32_t RedecorLibrary::GetWeight(const RedecorLibraryObject& object) {
    auto* hub = GameSettings::NullableInstance();
    if (!hub) return 0;
    try {
        const auto& settings = hub->RedecorSettings();
        switch (object.Tier()) {
            case RedecorObjectTier::Tier1: return settings.Tier1Probability();
            case RedecorObjectTier::Tier2: return settings.Tier2Probability();
            case RedecorObjectTier::Tier3: return settings.Tier3Probability();
            case RedecorObjectTier::Tier4: return settings.Tier4Probability();
        }
    } catch (const Platform::InvalidOperationException&) {
    }
    // Reached for a tier value without a case, and when the settings block is missing and the
    // access above throws.
    return 0;
}

}  // namespace Game
