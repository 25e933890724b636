// The inventory's library-backed operations: the start-up migration and clean-up (never with a
// library missing), the first-house grant, owned counts, the economy's view of the catalogue, and
// the inventory surviving a save and a reload.
#include "decor/InventoryController.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "state/HashedString.h"
#include "state/InventorySettings.h"

namespace {

using namespace Game;
using DecorTests::FurnitureObject;

std::int32_t H(const char* guid) { return HashedString::Compute(guid); }

// Sets up small libraries for each test. `sofa_remote` has bundle 10 instead of the default 1 and
// stands for furniture that exists but is not downloaded. The slot " spaced " keeps its blanks to
// show whether guids are trimmed before hashing.
class InventoryControllerTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        _furniture = &DecorTests::UseFurniture(R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" +
                                               FurnitureObject("sofa", 19) + "," + FurnitureObject("sofa_remote", 19, 10) + "," +
                                               FurnitureObject("chair", 16) + R"(]}],
            "_packs": [{"_packID": "set", "_objects": ["sofa", "chair"]}]})");
        _items = &DecorTests::UseItems(R"({"_decorationCategories": [{"_categoryType": 9, "_slots": [
            {"_slotGuid": "radio", "CategoryType": 9, "_stuffInfos": [{"_stuffGuid": "radio_item"}]},
            {"_slotGuid": "tv", "CategoryType": 9}, {"_slotGuid": " spaced ", "CategoryType": 2}]}],
            "_decorationPacks": [{"_packID": "dp", "_slots": ["radio", "tv"]}]})");
    }
    // Passes the record and libraries explicitly, so these tests need no player save. A
    // default-constructed controller works on the current save and the installed libraries
    // instead.
    InventoryController Controller(InventorySaveData& record) { return InventoryController(record, {_furniture, _items}); }

    RedecorLibrary* _furniture = nullptr;
    StuffLibrary* _items = nullptr;
};

TEST_F(InventoryControllerTest, StartUpMigratesOldPurchasesOnceAndDropsWhatNoLongerExists) {
    InventorySaveData inventory;
    // The record mixes what must go with what must stay: two copies of an unknown object, a mark
    // for something never owned, an unknown slot, and a known object that is not downloaded.
    inventory.AddFurniture(H("gone"), true);
    inventory.AddFurniture(H("sofa_remote"), true);
    inventory.AddFurniture(H("gone"), true);
    inventory.MarkFurnitureAsNew(H("never_owned"));
    inventory.AddDecorSlot(H("radio"), 0, true);
    inventory.AddDecorSlot(H("old_slot"), 0, true);
    RedecorSaveData redecor;
    redecor.AddObjectUses("sofa", 3);
    redecor.AddObjectUses("chair", 1);
    redecor.AddObjectUses("used_up", 1);
    // Taking the single use back removes the entry from the uses map, so the migration has nothing
    // to grant for it.
    redecor.AddObjectUses("used_up", -1);

    Controller(inventory).InitOnGameStart(redecor);
    EXPECT_TRUE(inventory._oldPurchasesMigrated);
    // Sofa has three recorded uses but brings one copy. Migrated objects are put in front, which
    // leaves sofa_remote, owned before, at the end. Being absent from the device is no reason to
    // drop it; being absent from the library is.
    EXPECT_EQ(inventory.Furniture(), (std::vector<std::int32_t>{H("chair"), H("sofa"), H("sofa_remote")}))
        << "one copy per purchased object; kept while not downloaded; every copy of a removed object dropped";
    EXPECT_FALSE(inventory.IsFurnitureNew(H("never_owned")));
    EXPECT_FALSE(inventory.IsFurnitureNew(H("gone")));
    EXPECT_TRUE(inventory.IsFurnitureNew(H("sofa_remote")));
    EXPECT_EQ(inventory.DecorSlots(), (std::vector<std::int32_t>{H("radio")}));
    EXPECT_FALSE(inventory.IsDecorSlotNew(H("old_slot")));
    EXPECT_EQ(std::count(inventory.NewItemsInOrder().begin(), inventory.NewItemsInOrder().end(), H("gone")), 0);

    // A purchase recorded after the first start must not be migrated: `_oldPurchasesMigrated` is
    // already set, so the furniture stays at three entries.
    redecor.AddObjectUses("sofa_remote", 1);
    Controller(inventory).InitOnGameStart(redecor);
    EXPECT_EQ(inventory.Furniture().size(), 3u) << "migrated once";
}

// Without a library every id would look unknown, and the clean-up would wipe the player's
// inventory. Each kind is therefore cleaned only when its own library is there.
TEST_F(InventoryControllerTest, WithoutItsLibraryNothingOfThatKindIsDropped) {
    InventorySaveData inventory;
    inventory.AddFurniture(H("unknown_furniture"), true);
    inventory.AddDecorSlot(H("unknown_slot"), 0, true);
    Platform::ConsoleCapture log;
    InventoryController(inventory, {nullptr, nullptr}).InitOnGameStart(RedecorSaveData());
    EXPECT_EQ(inventory.Furniture().size(), 1u);
    EXPECT_EQ(inventory.DecorSlots().size(), 1u);
    // One line for the furniture library and one for the item library.
    EXPECT_EQ(log.Count("is not loaded"), 2u);
    // With only the furniture library given, the unknown furniture goes while the equally unknown
    // slot stays.
    InventoryController(inventory, {_furniture, nullptr}).InitOnGameStart(RedecorSaveData());
    EXPECT_TRUE(inventory.Furniture().empty());
    EXPECT_EQ(inventory.DecorSlots().size(), 1u);
}

TEST_F(InventoryControllerTest, FirstHouseGrantsPacksDownloadedFurnitureAndSlotsInListOrderOnce) {
    InventorySettings settings;
    // Of the four names " sofa " is trimmed and found, sofa_remote is not downloaded, and
    // "missing" is not in the library. Sofa and chair remain, and as each is inserted at the
    // front, chair ends up first.
    settings.FirstStartFurnitureInventory = {" sofa ", "sofa_remote", "missing", "chair"};
    // Decor names are hashed as written, unlike furniture names. So " spaced " matches the slot
    // whose guid has the blanks, and "spaced" matches nothing.
    settings.FirstStartDecorInventory = {"tv", " spaced ", "spaced", "radio"};
    InventorySaveData inventory;
    std::vector<InventoryPackType> added;
    auto packs = inventory.PackAdded().Subscribe([&](InventoryPackType type) { added.push_back(type); });
    Controller(inventory).InitOnHouseOpen(settings);
    EXPECT_EQ(added, settings.FirstStartFreePacks);
    EXPECT_EQ(added.size(), 8u);
    EXPECT_EQ(inventory.Furniture(), (std::vector<std::int32_t>{H("chair"), H("sofa")})) << "trimmed, downloaded only, last first";
    EXPECT_EQ(inventory.DecorSlots(), (std::vector<std::int32_t>{H("tv"), H(" spaced "), H("radio")})) << "untrimmed hashes, list order";
    EXPECT_TRUE(inventory.IsFurnitureNew(H("sofa")));
    EXPECT_TRUE(inventory.IsDecorSlotNew(H("tv")));
    EXPECT_TRUE(inventory._firstInit);
    // The second opening finds `_firstInit` set and grants nothing; otherwise there would be 16
    // packs.
    Controller(inventory).InitOnHouseOpen(settings);
    EXPECT_EQ(inventory.Packs().size(), 8u) << "once";
}

TEST_F(InventoryControllerTest, CountsResolveDownloadedObjectsAndTheCacheFollowsChanges) {
    InventorySaveData inventory;
    // One controller is kept for the whole test on purpose: a fresh one for each check would never
    // show a stale cached count.
    auto controller = Controller(inventory);
    controller.AddFurniture(H("sofa"), false);
    controller.AddFurniture(H("sofa"), false);
    controller.AddFurniture(H("sofa_remote"), false);
    // sofa_remote belongs to the same category and is owned, but it is not downloaded, so the
    // count is 2 and not 3.
    EXPECT_EQ(controller.GetFurnitureCount(RedecorCategoryType::Sofa), 2);
    EXPECT_FALSE(controller.HasFurniture(RedecorCategoryType::Chair));
    controller.AddFurnitureFromPack(*_furniture->GetRedecorPack("set"));
    EXPECT_EQ(controller.GetFurnitureCount(RedecorCategoryType::Sofa), 3);
    EXPECT_TRUE(controller.HasFurniture(RedecorCategoryType::Chair));
    // The record is changed directly, behind the controller's back. The count must still fall from
    // 3 to 2, so the cache has to notice changes made outside the controller.
    inventory.RemoveFurniture(H("sofa"));
    EXPECT_EQ(controller.GetFurnitureCount(RedecorCategoryType::Sofa), 2);
    EXPECT_EQ(controller.GetFurnitureInventoryAnalytics(nullptr),
              (std::map<RedecorCategoryType, std::int32_t>{{RedecorCategoryType::Sofa, 2}, {RedecorCategoryType::Chair, 1}}));
    controller.AddDecorSlotsFromPack(*_items->GetDecorationsPack("dp"));
    // The pack lists radio, then tv. Each is inserted at the front, which reverses them.
    EXPECT_EQ(inventory.DecorSlots(), (std::vector<std::int32_t>{H("tv"), H("radio")})) << "the pack's last slot first";
    EXPECT_EQ(controller.GetDecorationInventoryAnalytics(), (std::map<DecorationCategoryType, std::int32_t>{{DecorationCategoryType::Tech, 2}}));
}

TEST_F(InventoryControllerTest, TheEconomySeesPacksSlotsAndPricesOfTheLibraries) {
    UseSettings(R"({"_redecorSettings": {}})");
    // Created before there is a player save and used again afterwards, so it must look up the save
    // on each call rather than keep what it found at construction.
    InventoryController links;  // the current save and the installed libraries
    EXPECT_EQ(links.GetObjectPriceAmount("sofa"), 0) << "no player save yet";
    links.AddFurniture(H("sofa"), true);  // logged, nowhere to go
    Save();
    EXPECT_EQ(links.GetRedecorPack("set")->Items, (std::vector<std::int32_t>{H("sofa"), H("chair")}));
    EXPECT_FALSE(links.GetRedecorPack("none"));
    EXPECT_EQ(links.GetDecorationsPack("dp")->Items, (std::vector<std::int32_t>{H("radio"), H("tv")}));
    auto slot = links.GetDecorationSlot(H("radio"));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->StuffGuids, (std::vector<std::string>{"radio_item"}));
    EXPECT_EQ(links.GetFurnitureObject("sofa_remote")->GuidString(), "sofa_remote") << "downloaded or not";
    EXPECT_EQ(links.GetObjectPriceAmount("sofa"), 100);
    EXPECT_EQ(links.GetRandomObjectsToUnlock(1, {}).size(), 1u);
    links.AddFurniture(H("sofa"), true);
    links.AddPack(InventoryPackType::Decor_Gold);
    // A single sofa shows that the add made before the save existed was dropped, not held back and
    // applied later.
    EXPECT_EQ(Save().Inventory.Furniture(), (std::vector<std::int32_t>{H("sofa")}));
    EXPECT_EQ(Save().Inventory.Packs().size(), 1u);
}

TEST_F(InventoryControllerTest, TheInventorySurvivesASaveAndAReload) {
    auto& save = Save();
    InventoryController links;
    links.AddFurniture(H("sofa"), true);
    links.AddDecorSlot(H("tv"), 0, true);
    links.AddPack(InventoryPackType::Furniture_Gray);
    // Gives the migration something to do before saving, so that the written record contains both
    // a migrated chair and the flag that says it was done.
    save.RedecorSaveData.AddObjectUses("chair", 2);
    Controller(save.Inventory).InitOnGameStart(save.RedecorSaveData);
    const auto text = Platform::RecordSerializer::ToJson(save);
    auto reloaded = std::make_unique<GameSaveData>();
    // Reads from text into a fresh record, so nothing can carry over from the save in memory.
    Platform::RecordSerializer::Populate(Platform::JsonText::Parse(text), *reloaded);
    EXPECT_EQ(reloaded->Inventory.Furniture(), save.Inventory.Furniture());
    EXPECT_EQ(reloaded->Inventory.DecorSlots(), save.Inventory.DecorSlots());
    EXPECT_EQ(reloaded->Inventory.Packs(), save.Inventory.Packs());
    EXPECT_EQ(reloaded->Inventory.NewItemsInOrder(), save.Inventory.NewItemsInOrder());
    EXPECT_TRUE(reloaded->Inventory._oldPurchasesMigrated);
    EXPECT_EQ(reloaded->RedecorSaveData.GetObjectUses("chair"), 2);
    // The reloaded record still has two uses of chair. Only the flag that came back with it keeps
    // this start from granting another chair.
    Controller(reloaded->Inventory).InitOnGameStart(reloaded->RedecorSaveData);
    EXPECT_EQ(reloaded->Inventory.Furniture(), save.Inventory.Furniture()) << "a restart migrates nothing again";
}

}  // namespace
