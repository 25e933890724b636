// The bundles of content the player already owns or has used.
#include <unordered_set>

#include "assets/BundlesLibrary.h"
#include "platform/core/ProcessState.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/RenovationProjects.h"

namespace Game {
namespace {

// Empty until SetSeenContentLibraries is called, and again after a reset of the Assets layer; the
// collection below therefore tests for null.
std::shared_ptr<const ISeenContentLibraries>& SeenLibraries() {
    static std::shared_ptr<const ISeenContentLibraries> libraries;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Assets, [] { libraries.reset(); });
    return libraries;
}

void AddAll(std::unordered_set<std::int32_t>& hashes, const OrderedSet<std::int32_t>& used) {
    for (const auto hash : used) hashes.insert(hash);
}

}  // namespace

void BundlesLibrary::SetSeenContentLibraries(std::shared_ptr<const ISeenContentLibraries> libraries) {
    SeenLibraries() = std::move(libraries);
}

// Works in two stages: guid hashes are gathered into one set for furniture and one for items, then
// each hash is resolved to a bundle. The sets make a piece that is owned and also used in three
// houses cost one lookup. Without a save the result is empty, even if libraries are set.
std::set<Game::BundleID> BundlesLibrary::CollectBundlesWeAlreadySawInGame() const {
    std::set<Game::BundleID> bundles;
    const auto* libraries = SeenLibraries().get();
    auto* save = GameSaveData::Instance();
    if (!save) return bundles;
    std::unordered_set<std::int32_t> furniture;
    std::unordered_set<std::int32_t> items;
    if (libraries) {
        furniture.insert(libraries->InventoryFurniture().begin(), libraries->InventoryFurniture().end());
        // Slots give guid texts, while the save keeps hashes of used items; hashing here lets both
        // meet in one set.
        for (const auto slot : libraries->InventoryDecorSlots())
            libraries->VisitDecorationSlotItems(slot, [&](const std::string& guid) { items.insert(HashedString::Compute(guid)); });
    }

    auto& level = save->GetLevelSave(save->LevelType);
    AddAll(furniture, level.GetUsedRedecorItems());
    // Items a sorting level used stay there; only renovation projects keep what they placed.
    const auto* projects = RenovationProjects::Instance();
    // Without projects or a level scene name the items are left out; the level's furniture was
    // already added above either way.
    if (projects && level.LevelSceneName && projects->GetProjectTypeByLevelName(*level.LevelSceneName) != ProjectType::None)
        AddAll(items, level.GetUsedStuffItems());

    for (auto& [houseId, house] : save->GetAllHouseData()) {
        AddAll(furniture, house.HouseLevelData.GetUsedRedecorItems());
        AddAll(items, house.HouseLevelData.GetUsedStuffItems());
        // The house's key is looked up as a scene name, which needs no libraries.
        const auto scene = GetSceneBundleID(houseId);
        if (scene != Game::BundleID::Unknown) bundles.insert(scene);
    }

    // The hashes cannot be mapped to bundles without the libraries, so only the bundles of house
    // scenes are returned.
    if (!libraries) return bundles;
    // Shared output of the lookups below. It is read only after a lookup returns true, so a value
    // left by an earlier hash is not taken for a miss.
    Game::BundleID bundle = Game::BundleID::Unknown;
    for (const auto hash : furniture)
        if (libraries->TryGetFurnitureBundle(hash, bundle)) bundles.insert(bundle);
    for (const auto hash : items)
        if (libraries->TryGetItemBundle(hash, bundle)) bundles.insert(bundle);
    return bundles;
}

}  // namespace Game
