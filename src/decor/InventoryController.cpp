/*
 * Turns owned guid hashes into library content and back: grants, clean-up, counts and catalogue
 * answers all pass through the same three accessors for the player's record, the furniture library
 * and the item library. Any of these can be null, so an operation asks for them first and gives
 * up, logs or returns an empty result without them. InitOnGameStart repairs the record, while
 * InitOnHouseOpen makes a one-time grant; flags kept in the record stop the migration and the
 * grant from running twice. Furniture counts are cached in the record too, not in the controller.
 */
#include "decor/InventoryController.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "decor/RedecorController.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {

namespace {

// An empty guid maps to 0 without being hashed, so 0 stands for "no guid" in the lookups below.
std::int32_t GuidHashOf(const std::string& guid) { return guid.empty() ? 0 : HashedString::Compute(guid); }

// Text made only of whitespace returns early, because substr with npos as its start would throw.
// Otherwise the length comes from both ends: for " ab " the first kept index is 1 and the last is
// 2, so 2 - 1 + 1 = 2 characters remain.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// Un-marks each copy of an owned hash the lookup does not know and gives those hashes.
template <class Known, class Unmark>
std::unordered_set<std::int32_t> UnknownUnmarked(const std::vector<std::int32_t>& owned, Known&& known, Unmark&& unmark) {
    // Remembers the verdict for each distinct hash, so the library is asked once however many
    // copies are owned. With owned {7, 7, 9} and 7 unknown, known runs twice, copies becomes {7,
    // 7}, unmark(7) runs twice and the result is {7}.
    std::unordered_map<std::int32_t, bool> checked;
    std::vector<std::int32_t> copies;
    for (auto hash : owned) {
        auto [entry, first] = checked.try_emplace(hash, false);
        if (first) entry->second = known(hash);
        if (!entry->second) copies.push_back(hash);
    }
    // Runs after the scan because the callbacks change the record that the owned list belongs to.
    for (auto hash : copies) unmark(hash);
    return {copies.begin(), copies.end()};
}

}  // namespace

InventoryController::InventoryController(InventorySaveData& record, Libraries libraries) : _record(&record), _libraries(libraries) {}

// A record given at construction wins; otherwise the save is looked up anew on each call, so a
// replaced save is picked up. Callers must test for null.
InventorySaveData* InventoryController::Record() const {
    if (_record) return _record;
    auto* save = GameSaveData::Instance();
    return save ? &save->Inventory : nullptr;
}

// Once libraries were given at construction, a null among them stays null and does not fall back
// to the loaded instance. The same holds for Items.
RedecorLibrary* InventoryController::Furniture() const { return _libraries ? _libraries->Furniture : RedecorLibrary::Instance(); }
StuffLibrary* InventoryController::Items() const { return _libraries ? _libraries->Items : StuffLibrary::Instance(); }

void InventoryController::InitOnGameStart(const RedecorSaveData& redecorSave) {
    auto* record = Record();
    if (!record) return;
    // The migration comes before the clean-up, so a migrated hash that the library does not know
    // is dropped again in the same call.
    if (!record->_oldPurchasesMigrated) {
        const std::unordered_set<std::int32_t> owned(record->Furniture().begin(), record->Furniture().end());
        // Gathered first so that the list of new marks is not walked while marks are being taken
        // off it.
        std::vector<std::int32_t> stale;
        for (auto hash : record->NewFurniture())
            if (!owned.contains(hash)) stale.push_back(hash);
        for (auto hash : stale) record->MarkFurnitureAsNotNew(hash);
        // The number of uses only decides whether the object is owned: 5 uses still add one copy,
        // and 0 uses add none.
        for (const auto& [guid, uses] : redecorSave.PurchasedObjects())
            if (uses >= 1) record->AddFurniture(GuidHashOf(guid), true);
        record->_oldPurchasesMigrated = true;
    }
    // Bad or missing content must never empty a player's inventory: without its library a
    // kind is left as it is.
    if (auto* furniture = Furniture()) {
        // Marks go first, once per copy, and then a single RemoveAllFurniture takes out the owned
        // entries. Being known is enough to stay: there is no IsDownloaded test here, unlike in
        // the counts.
        const auto dropped = UnknownUnmarked(
            record->Furniture(), [furniture](std::int32_t hash) { return furniture->GetObject(hash, false, true) != nullptr; },
            [record](std::int32_t hash) { record->MarkFurnitureAsNotNew(hash); });
        if (!dropped.empty()) record->RemoveAllFurniture(dropped);
    } else {
        Platform::Console::LogError("Inventory: the furniture library is not loaded; the owned furniture is kept unchecked.");
    }
    if (auto* items = Items()) {
        const auto dropped = UnknownUnmarked(
            record->DecorSlots(), [items](std::int32_t hash) { return items->GetDecorationSlot(hash) != nullptr; },
            [record](std::int32_t hash) { record->MarkDecorSlotAsNotNew(hash); });
        if (!dropped.empty()) record->RemoveAllDecorSlots(dropped);
    } else {
        Platform::Console::LogError("Inventory: the item library is not loaded; the owned decoration slots are kept unchecked.");
    }
}

void InventoryController::InitOnHouseOpen() {
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return;
    // An exception skips the line that sets _firstInit, so the next house opening tries the grant
    // again.
    try {
        InitOnHouseOpen(settings->InventorySettings());
    } catch (const Platform::InvalidOperationException& error) {
        Platform::Console::LogError(std::string("Inventory: no first-start grant: ") + error.what());
    }
}

void InventoryController::InitOnHouseOpen(const InventorySettings& settings) {
    auto* record = Record();
    if (!record || record->_firstInit) return;
    for (auto pack : settings.FirstStartFreePacks) record->AddPack(pack);
    if (auto* furniture = Furniture()) {
        for (const auto& guid : settings.FirstStartFurnitureInventory)
            if (auto* object = furniture->GetObject(Trim(guid), true)) record->AddFurniture(object->GuidHash(), true);
    }
    if (auto* items = Items()) {
        // Slots go in at index 0, so walking the settings backwards keeps their order: for A, B, C
        // the insertions are C, B, A and the list then starts A, B, C.
        const auto& slots = settings.FirstStartDecorInventory;
        for (auto guid = slots.rbegin(); guid != slots.rend(); ++guid)
            if (auto slot = items->GetDecorationSlot(GuidHashOf(*guid))) record->AddDecorSlot(slot->GuidHash(), 0, true);
    }
    // Set whatever was resolved above, so a guid that was not found, or a kind whose library was
    // null, is not retried on a later call.
    record->_firstInit = true;
}

void InventoryController::AddFurnitureFromPack(const RedecorLibraryPack& pack) {
    for (const auto& object : pack.Objects()) AddFurniture(object->GuidHash(), true);
}

// Walks forwards while inserting at index 0, so the pack's last slot ends up first, the reverse of
// the first-start grant.
void InventoryController::AddDecorSlotsFromPack(const DecorationLibraryPack& pack) {
    for (const auto& slot : pack.Slots()) AddDecorSlot(slot->GuidHash(), 0, true);
}

std::int32_t InventoryController::GetFurnitureCount(RedecorCategoryType categoryType) {
    auto* record = Record();
    auto* furniture = Furniture();
    // Returns before touching the cache, so a zero caused by a missing library is not remembered
    // as the real count.
    if (!record || !furniture) return 0;
    auto& cache = record->FurnitureCountCache();
    if (auto cached = cache.find(categoryType); cached != cache.end()) return cached->second;
    std::int32_t count = 0;
    for (auto hash : record->Furniture()) {
        // Copies count separately: two entries of the same chair add 2 to its category and 2 to
        // Special_All.
        auto* object = furniture->GetObject(hash, false, false);
        if (object && object->IsDownloaded() && (categoryType == RedecorCategoryType::Special_All || object->CategoryType() == categoryType))
            ++count;
    }
    cache.emplace(categoryType, count);
    return count;
}

bool InventoryController::HasFurniture(RedecorCategoryType categoryType) { return GetFurnitureCount(categoryType) > 0; }

std::map<RedecorCategoryType, std::int32_t> InventoryController::GetFurnitureInventoryAnalytics(const std::vector<RedecorCategoryType>* categories) {
    std::map<RedecorCategoryType, std::int32_t> counts;
    auto* record = Record();
    auto* furniture = Furniture();
    if (!record || !furniture) return counts;
    for (auto hash : record->Furniture()) {
        auto* object = furniture->GetObject(hash, false, false);
        if (!object || !object->IsDownloaded()) continue;
        // A null list means no filter, whereas an empty list filters out everything. Categories
        // with no owned entries are absent from the result instead of being present with 0.
        if (categories && std::find(categories->begin(), categories->end(), object->CategoryType()) == categories->end()) continue;
        ++counts[object->CategoryType()];
    }
    return counts;
}

std::map<DecorationCategoryType, std::int32_t> InventoryController::GetDecorationInventoryAnalytics() {
    std::map<DecorationCategoryType, std::int32_t> counts;
    auto* record = Record();
    auto* items = Items();
    if (!record || !items) return counts;
    for (auto hash : record->DecorSlots())
        if (auto slot = items->GetDecorationSlot(hash)) ++counts[slot->CategoryType];
    return counts;
}

// IInventory

void InventoryController::AddFurniture(std::int32_t guidHash, bool markAsNew) {
    if (auto* record = Record()) record->AddFurniture(guidHash, markAsNew);
    else Platform::Console::LogError("Inventory: no player save to add the furniture " + std::to_string(guidHash) + " to.");
}

void InventoryController::AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) {
    if (auto* record = Record()) record->AddDecorSlot(guidHash, index, markAsNew);
    else Platform::Console::LogError("Inventory: no player save to add the decoration slot " + std::to_string(guidHash) + " to.");
}

void InventoryController::AddPack(InventoryPackType packType) {
    if (auto* record = Record()) record->AddPack(packType);
    else Platform::Console::LogError("Inventory: no player save to add the pack " + InventoryPackTypeInfo::Name(packType) + " to.");
}

// The items are already guid hashes, as GetDecorationsPack fills them, so they are added without a
// library lookup.
void InventoryController::AddDecorSlotsFromPack(const ContentPack& pack) {
    for (auto hash : pack.Items) AddDecorSlot(hash, 0, true);
}

void InventoryController::AddFurnitureFromPack(const ContentPack& pack) {
    for (auto hash : pack.Items) AddFurniture(hash, true);
}

// IDecorationCatalogue

const LibraryObject* InventoryController::GetFurnitureObject(const std::string& guid) const {
    auto* furniture = Furniture();
    return furniture ? furniture->GetObject(guid, false) : nullptr;
}

// An unknown pack gives nullopt, while a known pack without objects gives a ContentPack with empty
// Items; callers can tell the two apart.
std::optional<ContentPack> InventoryController::GetRedecorPack(const std::string& packId) const {
    auto* furniture = Furniture();
    auto* pack = furniture ? furniture->GetRedecorPack(packId) : nullptr;
    if (!pack) return std::nullopt;
    ContentPack content{packId, {}};
    for (const auto& object : pack->Objects()) content.Items.push_back(object->GuidHash());
    return content;
}

std::optional<ContentPack> InventoryController::GetDecorationsPack(const std::string& packId) const {
    auto* items = Items();
    auto* pack = items ? items->GetDecorationsPack(packId) : nullptr;
    if (!pack) return std::nullopt;
    ContentPack content{packId, {}};
    for (const auto& slot : pack->Slots()) content.Items.push_back(slot->GuidHash());
    return content;
}

std::shared_ptr<const DecorationSlot> InventoryController::GetDecorationSlot(std::int32_t guidHash) const {
    auto* items = Items();
    auto slot = items ? items->GetDecorationSlot(guidHash) : nullptr;
    if (!slot) return nullptr;
    // Builds a fresh object on each call, holding only the hash and the stuff guids. Two calls for
    // one slot therefore return different pointers, and later library changes do not reach a view
    // already handed out.
    auto view = std::make_shared<DecorationSlot>();
    view->GuidHash = slot->GuidHash();
    for (const auto& info : slot->StuffInfos()) view->StuffGuids.push_back(info.StuffGuid());
    return view;
}

std::vector<std::string> InventoryController::GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>& except) const {
    auto* furniture = Furniture();
    if (!furniture) return {};
    std::vector<std::string> guids;
    try {
        for (const auto& object : furniture->GetRandomObjectsToUnlock(count, &except)) guids.push_back(object->GuidString());
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("RedecorLibrary: no objects to unlock: ") + error.what());
        // Guids gathered before the exception are discarded, so the caller gets either the full
        // draw or nothing.
        return {};
    }
    return guids;
}

std::int32_t InventoryController::GetObjectPriceAmount(const std::string& guid) const {
    auto* furniture = Furniture();
    // The price needs the current player save even when this controller was built over a given
    // record, because the redecor data comes from the save itself. Without the save or the object
    // the answer is 0, which a caller cannot tell from a price of 0.
    auto* save = GameSaveData::Instance();
    auto* object = furniture ? furniture->GetObject(guid, false) : nullptr;
    if (!object || !save) return 0;
    return RedecorController::GetObjectPrice(*object, 1, false, save->RedecorSaveData).Amount();
}

}  // namespace Game
