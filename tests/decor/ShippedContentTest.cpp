// The shipped decoration content: the three libraries load through the asset store by their
// type names, the decoration and inventory blocks read whole, and the first-house grant finds
// every default furniture object and decoration slot on the device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "decor/InventoryController.h"
#include "decor/PackOpening.h"
#include "decor/RecycleLibrary.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/Random.h"
#include "framework/records/WenGameSettings.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/core/Console.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"
#include "support/ContentFile.h"

namespace {

using TestSupport::ContentFile;

using namespace Game;

class ShippedContentTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
    }
    // Takes the furniture document as an argument, so a test can pass a broken one while the other
    // two libraries still come from the shipped files.
    void Load(const std::string& redecor) {
        Build({{"Local", false,
                {{"RedecorLibrary", "RedecorLibrary", redecor},
                 {"StuffLibrary", "StuffLibrary", ContentFile("assets/Local/StuffLibrary.json")},
                 {"RecycleLibrary", "RecycleLibrary", ContentFile("assets/Local/RecycleLibrary.json")}}}});
        Initialize();
    }
};

TEST_F(ShippedContentTest, LibrariesLoadByTypeNameAndTheFirstHouseGrantFindsItsDefaults) {
    // The capture starts before the load, so the check for error entries at the end covers
    // loading, initialising and granting alike.
    Platform::ConsoleCapture log;
    Load(ContentFile("assets/Local/RedecorLibrary.json"));
    auto* furniture = RedecorLibrary::Instance();
    auto* items = StuffLibrary::Instance();
    auto* recycle = RecycleLibrary::Instance();
    // The pointers are used without further checks below, so a library that did not load has to
    // end the test here.
    ASSERT_TRUE(furniture && items && recycle);
    furniture->Initialize();
    items->Initialize();
    recycle->Initialize();
    for (const char* name : {"Floor", "Wall", "Wallpapers", "WallpaperSkin", "Stain", "DirtyWindowsTextures", "Carpets"})
        EXPECT_TRUE(recycle->GetCategory(std::string(name))) << name;

    auto* settings = GameSettings::Instance();
    ASSERT_TRUE(settings);
    const auto& inventorySettings = settings->InventorySettings();
    const auto& redecorSettings = settings->RedecorSettings();
    EXPECT_FALSE(settings->InventoryPackOpenSettings().MultipleOpenCounts.empty());
    for (auto pack : inventorySettings.FirstStartFreePacks) EXPECT_TRUE(inventorySettings.FindPack(pack)) << InventoryPackTypeInfo::Name(pack);
    for (const auto& guid : redecorSettings.Gacha()) EXPECT_TRUE(furniture->GetObject(guid, false)) << guid;

    InventorySaveData inventory;
    // The controller works on this very inventory object, which is why the checks below read the
    // local variable and why it has to outlive the controller.
    InventoryController controller(inventory, {furniture, items});
    controller.InitOnHouseOpen(inventorySettings);
    // The counts agree only if no default was dropped. With a guid the furniture library lacks,
    // the inventory would come out one short.
    EXPECT_EQ(inventory.Furniture().size(), inventorySettings.FirstStartFurnitureInventory.size()) << "every default is on the device";
    EXPECT_EQ(inventory.DecorSlots().size(), inventorySettings.FirstStartDecorInventory.size());
    // A slot is stored as the hash of its guid, and the first one granted is the first one in the
    // settings list.
    EXPECT_EQ(inventory.DecorSlots().front(), HashedString::Compute(inventorySettings.FirstStartDecorInventory.front()));
    EXPECT_EQ(inventory.Packs().size(), 8u);
    // Starting the game on top of the grant must leave the furniture as it is, since each object
    // was just found in the library.
    controller.InitOnGameStart(RedecorSaveData());
    EXPECT_EQ(inventory.Furniture().size(), inventorySettings.FirstStartFurnitureInventory.size()) << "nothing unknown";
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.Type, Platform::LogType::Error) << entry.Message;
}

// The dearer a pack of a group (grey, green, blue, purple, gold), the better what it holds: the
// tier a furniture draw gives on average never falls from one pack to the next.
TEST_F(ShippedContentTest, ThePacksExpectedTierNeverFallsAsItsRankRises) {
    Load(ContentFile("assets/Local/RedecorLibrary.json"));
    auto* settings = GameSettings::Instance();
    ASSERT_TRUE(settings);
    using P = InventoryPackType;
    // Each list runs from the lowest rank to the highest. The loop compares a pack only with the
    // one before it, so the order within a list is part of the test.
    const std::vector<std::vector<P>> groups = {
        {P::Decor_Gray, P::Decor_Green, P::Decor_Blue, P::Decor_Purple, P::Decor_Gold},
        {P::Furniture_Gray, P::Furniture_Green, P::Furniture_Blue, P::Furniture_Purple, P::Furniture_Gold}};
    constexpr int Draws = 4000;
    for (const auto& group : groups) {
        // Starting again at 0 for each group keeps decoration packs from being compared with
        // furniture packs, and lets the first pack of a group pass with any average that is not
        // negative.
        double previous = 0;
        for (auto type : group) {
            SCOPED_TRACE(InventoryPackTypeInfo::Name(type));
            const auto* pack = settings->InventorySettings().FindPack(type);
            ASSERT_TRUE(pack);
            // Every pack starts from the same seed, so the run is repeatable and two packs see the
            // same random sequence. A difference in their averages then comes from their settings
            // and not from luck.
            Tovik::Random::InitState(7);
            double sum = 0;
            for (int i = 0; i < Draws; ++i) sum += static_cast<double>(pack->GetNextObjectTier());
            // The mean of the drawn tiers: 3000 draws of tier 1 and 1000 of tier 2 would sum to
            // 5000 and give 1.25.
            const double expected = sum / Draws;
            // Equal averages pass, as the tier may stand still from one rank to the next but may
            // not fall.
            EXPECT_GE(expected, previous);
            previous = expected;
        }
    }
}

// Every decoration pack the settings describe, opened in each of house_2's rooms and in a room of
// no type, gives its items from the shipped library: its full count for the rank packs, at least
// one for the others, each slot owned once more, the pack gone and nothing logged as an error.
TEST_F(ShippedContentTest, EveryDecorationPackOpensIntoOwnedSlotsOfTheShippedLibrary) {
    Load(ContentFile("assets/Local/RedecorLibrary.json"));
    auto* items = StuffLibrary::Instance();
    auto* settings = GameSettings::Instance();
    ASSERT_TRUE(items && settings);
    items->Initialize();
    using P = InventoryPackType;
    // These packs promise an exact number of items, which is checked against Items_Total below.
    // The other decoration packs are only held to giving something.
    const std::vector<P> ranks{P::Decor_Gray, P::Decor_Green, P::Decor_Blue, P::Decor_Purple, P::Decor_Gold};
    int opened = 0;
    for (const auto& pack : settings->InventorySettings().Packs()) {
        // The settings also describe furniture packs, which this test leaves out of the count.
        if (!InventorySaveData::IsDecorPack(pack.PackType)) continue;
        for (auto room : {RoomType::Kitchen, RoomType::Bathroom, RoomType::Bedroom, RoomType::Unknown}) {
            SCOPED_TRACE(InventoryPackTypeInfo::Name(pack.PackType) + " in room type " + std::to_string(static_cast<int>(room)));
            // The capture, the seed and the inventory are new for each pack and room, so no slot,
            // random state or log entry carries over from the pass before.
            Platform::ConsoleCapture log;
            Tovik::Random::InitState(11);
            InventorySaveData inventory;
            inventory.AddPack(pack.PackType);
            // The inventory holds one pack and one is asked for, so a full opening reports one
            // pack received and leaves the pack list empty.
            const auto received = PackOpening::AddNewDecorItemsForPack(*items, inventory, pack.PackType, 1, room,
                                                                       DecorationCategoryType::Special_All, "test");
            EXPECT_FALSE(received.Stopped);
            EXPECT_EQ(received.PacksReceived, 1);
            EXPECT_TRUE(inventory.Packs().empty()) << "the pack is used up";
            if (std::find(ranks.begin(), ranks.end(), pack.PackType) != ranks.end())
                EXPECT_EQ(received.Items.size(), static_cast<std::size_t>(pack.Items_Total));
            else
                EXPECT_FALSE(received.Items.empty());
            EXPECT_EQ(inventory.DecorSlots().size(), received.Items.size()) << "each item received is owned";
            for (const auto& slot : received.Items) {
                // A null slot ends the whole test here, before the lines below dereference it.
                ASSERT_TRUE(slot);
                // Compares pointers, so the received slot must be the library's own object and not
                // an equal copy.
                EXPECT_EQ(items->GetDecorationSlot(slot->GuidHash()), slot) << slot->SlotGuid() << " is the library's";
            }
            for (const auto& entry : log.Entries()) EXPECT_NE(entry.Type, Platform::LogType::Error) << entry.Message;
            ++opened;
        }
    }
    // Thirteen packs in four rooms make 52 openings. Adding a decoration pack to the settings, or
    // removing one, means changing this number too; it also keeps the test from passing with an
    // empty pack list.
    EXPECT_EQ(opened, 4 * 13) << "the thirteen decoration packs of the settings";
}

TEST_F(ShippedContentTest, ABrokenLibraryIsReportedAtLoadAndKeepsTheInventory) {
    Platform::ConsoleCapture log;
    // An object stands where the reader wants a list, so the document is valid JSON and fails only
    // when it is fitted to the library.
    Load(R"({"_categories": {"not": "a list"}})");
    EXPECT_FALSE(RedecorLibrary::Instance());
    EXPECT_EQ(log.Count("The library document 'RedecorLibrary' does not fit: Cannot read member '_categories'"), 1u);
    InventorySaveData inventory;
    inventory.AddFurniture(HashedString::Compute("f1"), true);
    // The controller gets a null furniture library here and so cannot look f1 up. The object has
    // to stay all the same, or a library that failed to load would cost the player what they own.
    InventoryController(inventory, {RedecorLibrary::Instance(), StuffLibrary::Instance()}).InitOnGameStart(RedecorSaveData());
    EXPECT_EQ(inventory.Furniture().size(), 1u);
}

}  // namespace
