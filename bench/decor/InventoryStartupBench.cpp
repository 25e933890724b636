// The inventory's start-up step (migration of old purchases, then the clean-up of hashes the
// libraries no longer know) over 5,000 owned entries against a furniture library of 2,000 objects
// and an item library of 500 decoration slots.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "decor/InventoryController.h"
#include "platform/core/Console.h"
#include "state/HashedString.h"

namespace {

using namespace Game;

constexpr int Objects = 2'000;
constexpr int Slots = 500;
constexpr int OwnedFurniture = 4'000;
constexpr int OwnedSlots = 1'000;
constexpr int Purchased = 300;

std::string FurnitureGuid(int i) { return "furniture_" + std::to_string(i) + "_5f0a1c2b"; }
std::string SlotGuid(int i) { return "slot_" + std::to_string(i) + "_9d8e7f"; }

struct Fixture {
    Fixture() {
        // The step's warnings for removed content are written, not printed.
        Platform::Console::SetPrinting(false);
        furniture = std::make_unique<RedecorLibrary>();
        for (int c = 0; c < 20; ++c) {
            RedecorLibraryCategory category("Category" + std::to_string(c), static_cast<RedecorCategoryType>(c + 2));
            for (int i = c; i < Objects; i += 20) {
                auto object = std::make_shared<RedecorLibraryObject>();
                static_cast<LibraryObject&>(*object) =
                    LibraryObject(i % 3 ? BundleID::Local : BundleID::Redecor_1, FurnitureGuid(i), {}, Platform::Assets::AssetReference());
                object->_categoryType = category.CaterogyType();
                category.AddObject(std::move(object));
            }
            furniture->Categories().push_back(std::move(category));
        }
        items = std::make_unique<StuffLibrary>();
        DecorationLibraryCategory slots;
        for (int i = 0; i < Slots; ++i) {
            auto slot = std::make_shared<DecorationLibrarySlot>(SlotGuid(i));
            slot->CategoryType = DecorationCategoryType::TableDecor;
            slots.Slots().push_back(std::move(slot));
        }
        items->DecorationCategories().push_back(std::move(slots));
        // One owned entry in twenty names content that no longer exists.
        for (int i = 0; i < OwnedFurniture; ++i)
            record.AddFurniture(HashedString::Compute(i % 20 ? FurnitureGuid(i % Objects) : "removed_" + std::to_string(i)), i % 7 == 0);
        for (int i = 0; i < OwnedSlots; ++i)
            record.AddDecorSlot(HashedString::Compute(i % 20 ? SlotGuid(i % Slots) : "removed_slot_" + std::to_string(i)), 0, i % 5 == 0);
        for (int i = 0; i < Purchased; ++i) redecor.AddObjectUses(FurnitureGuid(i * 3), 1 + i % 2);
        // The caches exist from the game layer's start; the step itself is measured.
        furniture->GetObject(1, false, false);
        items->GetDecorationSlot(1);
    }
    std::unique_ptr<RedecorLibrary> furniture;
    std::unique_ptr<StuffLibrary> items;
    InventorySaveData record;
    RedecorSaveData redecor;
};

void InventoryStartUp(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = std::make_unique<InventorySaveData>(fixture.record);
        state.ResumeTiming();
        InventoryController(*record, {fixture.furniture.get(), fixture.items.get()}).InitOnGameStart(fixture.redecor);
        benchmark::DoNotOptimize(record->Furniture().size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(InventoryStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

