// Opening 10 furniture packs of 5 at one press (draws with tier items, the pins and random
// categories, shuffles, the inventory update and the "box_used" payloads) over a furniture library
// of 2,000 objects in 20 categories.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "decor/PackOpening.h"
#include "framework/Random.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"

namespace {

using namespace Game;

constexpr int Objects = 2'000;
constexpr int Categories = 20;
constexpr int Packs = 10;

constexpr const char* SettingsJson = R"({"_inventorySettings": {"_packs": [
    {"PackType": 11, "Items_Total": 5, "TiersItems": "0,1,0,0", "TiersPercents": "70,20,7,3"}]}})";

// Deals the objects out by stride, so category c holds c, c + 20, c + 40 and so on, 100 objects in
// each of the 20 categories. The tier follows i % 3, and because the stride is not a multiple of 3
// each category mixes all three values: category 0 starts with objects 0, 20 and 40, whose tiers
// are 0, 2 and 1.
std::unique_ptr<RedecorLibrary> Library() {
    auto library = std::make_unique<RedecorLibrary>();
    for (int c = 0; c < Categories; ++c) {
        RedecorLibraryCategory category("Category" + std::to_string(c), static_cast<RedecorCategoryType>(c + 12));
        for (int i = c; i < Objects; i += Categories) {
            auto object = std::make_shared<RedecorLibraryObject>();
            static_cast<LibraryObject&>(*object) =
                LibraryObject(BundleID::Local, "furniture_" + std::to_string(i) + "_5f0a1c2b", {}, Platform::Assets::AssetReference());
            object->_categoryType = category.CaterogyType();
            object->_tier = static_cast<RedecorObjectTier>(i % 3);
            // The pointer is given away here, so the category type and the tier have to be set
            // before this call.
            category.AddObject(std::move(object));
        }
        library->Categories().push_back(std::move(category));
    }
    library->GetObject(1, false, false);  // the caches exist once the game layer runs
    return library;
}

void OpenTenFurniturePacks(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
    Platform::Resources::RegisterText("GameSettings", SettingsJson);
    // Seeded once, ahead of the loop: runs start from the same state, while successive iterations
    // carry on along the sequence instead of repeating the same draws.
    Tovik::Random::InitState(7);
    auto library = Library();
    const FurnitureDrawArguments arguments{"house_1", RedecorCategoryType::Table, {RedecorCategoryType::Chair, RedecorCategoryType::Sofa}};
    std::size_t received = 0;
    for (auto _ : state) {
        // The opening works on an inventory that is new in each iteration, so packs and items do
        // not pile up between iterations. Making it and adding its ten packs are inside the
        // timing.
        InventorySaveData inventory;
        for (int i = 0; i < Packs; ++i) inventory.AddPack(InventoryPackType::Furniture_Gray);
        auto result = PackOpening::AddNewRedecorItemsForPack(*library, inventory, InventoryPackType::Furniture_Gray, Packs, arguments, "bench");
        received = result.Items.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["items"] = static_cast<double>(received);
}
BENCHMARK(OpenTenFurniturePacks)->Unit(benchmark::kMillisecond);

}  // namespace
