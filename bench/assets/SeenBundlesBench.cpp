// The bundles of content already seen over a grown save: 5,000 objects in the current level, 50
// houses of 100 objects each and 2,000 inventory entries, against libraries of 2,000 furniture
// and 2,000 items with 500 decoration slots.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "assets/BundlesLibrary.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/RenovationProjects.h"

namespace {

using namespace Game;

// Builds made-up libraries and a large save, then times how long the bundle library takes to
// collect the bundles that the save refers to. Library tables and save objects get their
// identifiers from the same two helpers, so a hash put into the save is found again in the tables.
// The resource texts, save data and libraries are all in place before the bundle library is asked
// for and the loop begins.
std::string Guid(const char* kind, int i) { return std::string(kind) + "_" + std::to_string(i) + "_5f0a1c2b3d4e"; }
std::int32_t Hash(const char* kind, int i) { return HashedString::Compute(Guid(kind, i)); }
// Spreads entries over seven consecutive identifiers, 10 to 16: i = 9 gives 10 + 2 = 12.
BundleID BundleOf(int i) { return static_cast<BundleID>(10 + i % 7); }

/// Hash tables standing in for the decoration model's libraries and the inventory.
class Libraries final : public ISeenContentLibraries {
public:
    Libraries() {
        for (int i = 0; i < 2000; ++i) {
            _furniture[Hash("furniture", i)] = BundleOf(i);
            _items[Hash("item", i)] = i % 2 ? BundleID::Decor_1 : BundleID::Event_1;
        }
        // Each slot owns four consecutive items, so slot 499 holds items 1996 to 1999 and the 500
        // slots cover the 2,000 items once. The strings are kept, not their hashes, because the
        // visitor takes strings.
        for (int slot = 0; slot < 500; ++slot)
            for (int k = 0; k < 4; ++k) _slots[Hash("slot", slot)].push_back(Guid("item", slot * 4 + k));
        for (int i = 0; i < 1500; ++i) _inventoryFurniture.push_back(Hash("furniture", i));
        for (int i = 0; i < 500; ++i) _inventorySlots.push_back(Hash("slot", i));
    }
    bool TryGetFurnitureBundle(std::int32_t hash, BundleID& bundle) const override { return Find(_furniture, hash, bundle); }
    bool TryGetItemBundle(std::int32_t hash, BundleID& bundle) const override { return Find(_items, hash, bundle); }
    // An unknown slot returns false without calling the visitor.
    bool VisitDecorationSlotItems(std::int32_t slot, const std::function<void(const std::string&)>& visit) const override {
        auto found = _slots.find(slot);
        if (found == _slots.end()) return false;
        for (const auto& guid : found->second) visit(guid);
        return true;
    }
    const std::vector<std::int32_t>& InventoryFurniture() const override { return _inventoryFurniture; }
    const std::vector<std::int32_t>& InventoryDecorSlots() const override { return _inventorySlots; }

private:
    // On a miss the output argument keeps its old value, so callers must look at the result first.
    static bool Find(const std::unordered_map<std::int32_t, BundleID>& table, std::int32_t hash, BundleID& bundle) {
        auto found = table.find(hash);
        if (found == table.end()) return false;
        bundle = found->second;
        return true;
    }
    std::unordered_map<std::int32_t, BundleID> _furniture, _items;
    std::unordered_map<std::int32_t, std::vector<std::string>> _slots;
    std::vector<std::int32_t> _inventoryFurniture, _inventorySlots;
};

// Half of the objects become renovations and half stuff, with keys from 1 in both maps.
// Identifiers wrap at 2,000: with 5,000 objects and offset 0, each map gets 2,500 entries, and i =
// 2000 uses identifier 0 again.
void Fill(LevelData& level, int objects, int offset) {
    for (int i = 0; i < objects / 2; ++i) {
        RenovationObjectData renovation;
        renovation.SetObjectGuidHash(Hash("furniture", (offset + i) % 2000));
        level.PlayData.Renovations.insert_or_assign(i + 1, renovation);
        StuffData stuff;
        stuff.SetGuidHash(Hash("item", (offset + i) % 2000));
        level.PlayData.Stuff.insert_or_assign(i + 1, stuff);
    }
}

void CollectBundlesWeAlreadySawInGame(benchmark::State& state) {
    Platform::Resources::RegisterText(BundlesLibrary::ResourceName,
                                      R"({"_bundles": [{"BundleID": 70, "AddressableTag": "Scenes_1", "Scenes": ["house_7"]}]})");
    Platform::Resources::RegisterText(RenovationProjects::ResourceName, R"({"Projects": [{"Type": 1, "Scenes": ["kitchen_s_01"]}]})");
    GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto& save = *GameSaveData::Instance();
    auto& level = save.GetLevelSave(LevelType::Default);
    level.LevelSceneName = "kitchen_s_01";
    Fill(level, 5000, 0);
    // Steps of 40 with 50 identifiers per house make neighbours share ten: house 0 uses 0 to 49,
    // house 1 uses 40 to 89. House 49 starts at 1960 and wraps round to end at 9.
    for (int house = 0; house < 50; ++house) Fill(save.GetOrCreateHouseData("house_" + std::to_string(house)).HouseLevelData, 100, house * 40);
    BundlesLibrary::SetSeenContentLibraries(std::make_shared<Libraries>());
    auto* library = BundlesLibrary::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(library->CollectBundlesWeAlreadySawInGame());
    GameSaveData::SetDataProvider(nullptr);
}
BENCHMARK(CollectBundlesWeAlreadySawInGame)->Unit(benchmark::kMillisecond);

}  // namespace
