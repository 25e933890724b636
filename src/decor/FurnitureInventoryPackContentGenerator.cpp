/*
 * Draws the furniture a pack hands out. The entry point picks a generator by pack type and runs
 * the generic draw when that one returns nothing. The generic draw works in stages, each filling
 * room the earlier ones left: counts per tier, the main pin's category, its neighbours', then
 * random categories. Kitchen, kids and bathroom packs take one tagged set or a limited number per
 * category; bedroom packs assemble beds from tagged sets. Living room packs use that same set or
 * category draw, except in the live-ops tutorial level, where they take furniture out of a list in
 * the save.
 */
#include "decor/FurnitureInventoryPackContentGenerator.h"

#include <algorithm>

#include "decor/DecorLinks.h"
#include "decor/PackContentSettings.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using C = RedecorCategoryType;

/// The generic draw's random categories stop after this many tries, full or not.
constexpr int MaxRandomCategoryAttempts = 100;

template <class List>
std::size_t RandomIndex(const List& list) {
    return static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(list.size())));
}

bool Contains(const std::vector<C>& types, C type) { return std::find(types.begin(), types.end(), type) != types.end(); }

std::string JoinNames(const FurnitureSets& sets) {
    std::string names;
    for (const auto& [name, objects] : sets) names += (names.empty() ? "" : ",") + name;
    return names;
}

// Turns a plain library pointer into shared ownership, which requires that the object is already
// held by a shared_ptr; null stays null.
std::shared_ptr<RedecorLibraryObject> Shared(RedecorLibraryObject* object) { return object ? object->shared_from_this() : nullptr; }

}  // namespace

FurnitureList FurnitureInventoryPackContentGenerator::GetPackContent(RedecorLibrary& library, InventoryPackType packType,
                                                                     const std::string& sceneName, RedecorCategoryType mainPin,
                                                                     const std::vector<RedecorCategoryType>& neighbourPins) {
    auto content = GetGenerator(library, packType)->GenerateObjects(packType, sceneName, mainPin, neighbourPins);
    if (!content.empty()) return content;
    return FurnitureInventoryPackContentGenerator(library).GenerateObjects(packType, sceneName, mainPin, neighbourPins);
}

std::unique_ptr<IFurnitureInventoryPackContentGenerator> FurnitureInventoryPackContentGenerator::GetGenerator(RedecorLibrary& library,
                                                                                                               InventoryPackType packType) {
    using P = InventoryPackType;
    switch (packType) {
        case P::Furniture_Bedroom: return std::make_unique<BedroomPackContentGenerator>(library);
        case P::Furniture_Living: return std::make_unique<LivingRoomPackContentGenerator>(library);
        case P::Furniture_Kitchen:
        case P::Furniture_Kids:
        case P::Furniture_Bathroom: return std::make_unique<SpecialFurniturePackContentGenerator>(library);
        default: return std::make_unique<FurnitureInventoryPackContentGenerator>(library);
    }
}

FurnitureList FurnitureInventoryPackContentGenerator::GenerateObjects(InventoryPackType packType, const std::string& sceneName,
                                                                      RedecorCategoryType mainPin,
                                                                      const std::vector<RedecorCategoryType>& neighbourPins) {
    const auto settings = PackContentSettings::GetPack(packType);
    const auto total = static_cast<std::size_t>(std::max(settings.Items_Total, 0));
    const auto& open = PackContentSettings::OpenSettings();
    // These are targets for the whole pack, not additions: what the tier stage happens to draw
    // from those categories is subtracted below.
    auto mainCount = open.GetMainPinItemsCount(sceneName, settings.Items_Total);
    auto neighbourCount = open.GetNeighbourPinsItemsCount(sceneName, settings.Items_Total);
    if (mainPin == C::Special_All || mainPin == C::None) mainCount = 0;
    // Also keeps the modulo in the neighbour loop from dividing by zero.
    if (neighbourPins.empty()) neighbourCount = 0;

    FurnitureList result;
    // Highest tier first, so when the tier counts add up to more than the total, the lower tiers
    // are cut: with a total of 5 and counts of 1, 2, 3 and 4 from Tier4 down, Tier2 gets 2 and
    // Tier1 nothing.
    const std::pair<RedecorObjectTier, std::int32_t> tierItems[] = {{RedecorObjectTier::Tier4, settings.Items_Tier4()},
                                                                    {RedecorObjectTier::Tier3, settings.Items_Tier3()},
                                                                    {RedecorObjectTier::Tier2, settings.Items_Tier2()},
                                                                    {RedecorObjectTier::Tier1, settings.Items_Tier1()}};
    for (const auto& [tier, count] : tierItems) {
        if (count < 1) continue;
        const auto objects = DownloadedOfTier(tier, mainPin, neighbourPins);
        if (objects.empty()) continue;
        for (std::int32_t i = 0; i < count && result.size() < total; ++i) result.push_back(objects[RandomIndex(objects)]);
    }
    for (const auto& object : result) {
        // A count may drop below zero, which just skips its loop. With a target of 2 and one
        // main-pin item already drawn, one more is tried.
        if (object->CategoryType() == mainPin) --mainCount;
        if (Contains(neighbourPins, object->CategoryType())) --neighbourCount;
    }
    // Counts tries, not successes: a try that adds nothing is not repeated here, and its place is
    // left to the later stages.
    for (std::int32_t i = 0; i < mainCount; ++i) TryAddItemToList(result, total, mainPin, settings);
    // Takes the neighbours in turn: with 2 pins and a count of 3 the order is first, second,
    // first.
    for (std::int32_t i = 0; i < neighbourCount; ++i)
        TryAddItemToList(result, total, neighbourPins[static_cast<std::size_t>(i) % neighbourPins.size()], settings);
    int attempts = 0;
    // A try adds nothing when it hits floor or wall decor or a category with no object to give, so
    // the limit is what guarantees an end. On a full list the single pass returns at once.
    do {
        TryAddItemToList(result, total, C::Special_All, settings);
    } while (result.size() < total && ++attempts < MaxRandomCategoryAttempts);
    return result;
}

FurnitureList FurnitureInventoryPackContentGenerator::DownloadedOfTier(RedecorObjectTier tier, RedecorCategoryType mainPin,
                                                                       const std::vector<RedecorCategoryType>& neighbourPins) {
    FurnitureList objects;
    auto append = [&](RedecorLibraryCategory* category) {
        if (!category) return;
        const auto& found = category->GetDownloadedObjects(tier);
        objects.insert(objects.end(), found.begin(), found.end());
    };
    // Widens the search only while nothing was found: main pin, then neighbours, then the whole
    // library. This runs per tier, so one tier may come from the main pin and the next from a
    // neighbour.
    if (mainPin != C::Special_All) append(_library.GetCategory(mainPin));
    if (objects.empty())
        for (auto type : neighbourPins) append(_library.GetCategory(type));
    if (objects.empty())
        for (auto& category : _library.Categories()) append(&category);
    return objects;
}

void FurnitureInventoryPackContentGenerator::TryAddItemToList(FurnitureList& result, std::size_t total, RedecorCategoryType categoryType,
                                                              const PackSettings& settings) {
    if (result.size() >= total) return;
    auto* category = categoryType == C::Special_All ? _library.GetRandomCategory() : _library.GetCategory(categoryType);
    if (!category) throw Platform::Exception("No Category " + DecorTypeNames::Name(categoryType));
    if (category->CaterogyType() == C::FloorDecor || category->CaterogyType() == C::WallDecor) return;
    auto* object = category->GetRandomObjectForUserPack(settings);
    if (!object) {
        Platform::Console::LogError("No downloaded objects in category " + category->CategoryName());
        return;
    }
    result.push_back(object->shared_from_this());
}

FurnitureSets SpecialFurniturePackContentGenerator::FindAllSets(RedecorLibrary& library, const std::vector<std::string>& setTags,
                                                                bool onlyDownloaded) {
    FurnitureSets sets;
    for (const auto& tag : setTags)
        if (std::none_of(sets.begin(), sets.end(), [&](const auto& set) { return set.first == tag; })) sets.emplace_back(tag, FurnitureList{});
    for (auto& category : library.Categories()) {
        for (const auto& object : category.Objects()) {
            for (const auto& tag : object->Tags()) {
                // A tag whose set was dropped is no longer found, so later objects cannot bring it
                // back. An object with two wanted tags joins both sets.
                auto set = std::find_if(sets.begin(), sets.end(), [&](const auto& entry) { return entry.first == tag; });
                if (set == sets.end()) continue;
                // One object missing from the device drops the whole set, whatever else carries its tag.
                if (onlyDownloaded && !object->IsDownloaded()) sets.erase(set);
                else set->second.push_back(object);
            }
        }
    }
    std::erase_if(sets, [](const auto& set) { return set.second.empty(); });
    return sets;
}

const FurnitureSets::value_type& SpecialFurniturePackContentGenerator::ChooseSet(const FurnitureSets& sets, bool logSize) {
    // The sets must not be empty. The reference returned points into them, so they must outlive
    // its use.
    const auto& set = sets[RandomIndex(sets)];
    if (logSize)
        Platform::Console::Log("Choosen " + set.first + ": " + std::to_string(set.second.size()) + " from: " + JoinNames(sets));
    else
        Platform::Console::Log("Choosen " + set.first + " from: " + JoinNames(sets));
    return set;
}

FurnitureList SpecialFurniturePackContentGenerator::GenerateObjects(InventoryPackType packType, const std::string&, RedecorCategoryType,
                                                                    const std::vector<RedecorCategoryType>&) {
    const auto settings = PackContentSettings::GetPack(packType);
    const auto total = static_cast<std::size_t>(std::max(settings.Items_Total, 0));
    FurnitureList result;
    // Named sets take precedence: FromCategories is not looked at when there are any, even if none
    // is fully downloaded.
    if (!settings.PossibleSets.empty()) {
        const auto sets = FindAllSets(_library, settings.PossibleSets, true);
        if (sets.empty()) return result;
        for (const auto& object : ChooseSet(sets, false).second) {
            // Objects come in library order, so a set larger than the total loses its last ones,
            // and a smaller set makes a short pack.
            if (result.size() >= total) break;
            result.push_back(object);
        }
        return result;
    }
    std::vector<RedecorLibraryCategory*> pool;
    // Each category enters the pool MaxItemsInOneCategory times and a successful draw removes one
    // entry, which is what caps it. Two different categories and a maximum of 2 make 4 entries, so
    // at most 4 objects.
    for (auto type : settings.FromCategories)
        if (auto* category = _library.GetCategory(type))
            for (std::int32_t i = 0; i < settings.MaxItemsInOneCategory; ++i) pool.push_back(category);
    if (pool.empty() || total == 0) return result;
    // A duplicate or missing object uses up a try but keeps its entry. Three tries per wanted
    // object, 15 for a total of 5, bound the loop when the categories have little to give.
    for (std::size_t attempt = 0; attempt < 3 * total && result.size() < total && !pool.empty(); ++attempt) {
        const auto index = RandomIndex(pool);
        auto object = Shared(pool[index]->GetRandomDownloadedObject());
        if (!object || std::find(result.begin(), result.end(), object) != result.end()) continue;
        result.push_back(std::move(object));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

FurnitureList LivingRoomPackContentGenerator::GetPredefinedObjects(const std::vector<std::string>& objectGuids) {
    FurnitureList objects;
    for (const auto& guid : objectGuids)
        if (auto object = Shared(_library.GetObject(guid, true))) objects.push_back(std::move(object));
    return objects;
}

FurnitureList LivingRoomPackContentGenerator::GenerateObjects(InventoryPackType packType, const std::string& sceneName,
                                                              RedecorCategoryType mainPin, const std::vector<RedecorCategoryType>& neighbourPins) {
    auto* save = GameSaveData::Instance();
    if (!DecorLinks::IsTutorialLiveOpsLevelRunning() || !save)
        return SpecialFurniturePackContentGenerator::GenerateObjects(packType, sceneName, mainPin, neighbourPins);
    // The save's own list: what the tutorial's packs hand out is gone from it.
    auto& pool = save->Inventory.LiveOpsTutorialInventory;
    const auto total = static_cast<std::size_t>(std::max(PackContentSettings::GetPack(packType).Items_Total, 0));
    FurnitureList result;
    auto takeCategory = [&](RedecorCategoryType category) {
        // Every object of the category moves from the save's list to the pack, with no check
        // against the total. Guids that do not resolve stay in the list.
        std::erase_if(pool, [&](const std::string& guid) {
            auto object = Shared(_library.GetObject(guid, true));
            if (!object || object->CategoryType() != category) return false;
            result.push_back(std::move(object));
            return true;
        });
    };
    takeCategory(mainPin);
    // The main pin's objects are gone by now, so this adds a second category, whichever the random
    // guid belongs to.
    if (!pool.empty())
        if (auto* picked = _library.GetObject(pool[RandomIndex(pool)], true)) takeCategory(picked->CategoryType());
    // Tops up singly: if the two categories gave 4 and the total is 5, one more guid is drawn. The
    // guid is removed even when it does not resolve, and that uses up its turn.
    for (std::size_t i = result.size(); i < total && !pool.empty(); ++i) {
        const auto index = RandomIndex(pool);
        if (auto object = Shared(_library.GetObject(pool[index], true))) result.push_back(std::move(object));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

FurnitureList BedroomPackContentGenerator::GenerateObjects(InventoryPackType packType, const std::string&, RedecorCategoryType,
                                                           const std::vector<RedecorCategoryType>&) {
    const auto settings = PackContentSettings::GetPack(packType);
    const auto sets = FindAllSets(_library, settings.PossibleSets, true);
    FurnitureList result;
    if (sets.empty()) return result;
    // Items_Total is not read here; the sets decide the size. If each bed finds a base and gets a
    // set with one single sheet, one double sheet and one pillow, the first call adds 3 objects
    // and the second, with its pillow doubled, 4.
    AddBed(result, sets, settings, C::SingleBedBase, C::DoubleBedSheets, 1);
    AddBed(result, sets, settings, C::DoubleBedBase, C::SingleBedSheets, 2);
    return result;
}

void BedroomPackContentGenerator::AddBed(FurnitureList& result, const FurnitureSets& sets, const PackSettings& settings,
                                         RedecorCategoryType base, RedecorCategoryType otherSheets, int pillowCopies) {
    // Chosen anew for each bed, so the two beds can come from different sets.
    const auto& set = ChooseSet(sets, true);
    if (auto* category = _library.GetCategory(base))
        if (auto* bed = category->GetRandomObjectForUserPack(settings)) result.push_back(bed->shared_from_this());
    for (const auto& object : set.second) {
        if (object->CategoryType() == otherSheets) continue;
        const int copies = object->CategoryType() == C::BedPillows ? pillowCopies : 1;
        for (int i = 0; i < copies; ++i) result.push_back(object);
    }
}

}  // namespace Game
