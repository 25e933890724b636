// The bundles of content the player owns or used, found through the decoration model's libraries.
#include "decor/SeenContentLibraries.h"

#include <gtest/gtest.h>

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/Resources.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/RenovationProjects.h"

namespace {

using namespace Game;

std::int32_t Hash(const char* guid) { return HashedString::Compute(guid); }

// The sofa sits in bundle 10, the lamp in 11 and the stool in 1. The stool's number has no entry
// in Registry, and the house test expects it back as BundleID::Local.
constexpr const char* Furniture = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [
  {"_assetRef": "sofa", "_guidString": "sofa_guid", "_bundleID": 10},
  {"_assetRef": "lamp", "_guidString": "lamp_guid", "_bundleID": 11},
  {"_assetRef": "stool", "_guidString": "stool_guid", "_bundleID": 1}]}]})";
// The vase is in bundle 30 and the cup in 50. The slot shelf_slot lists vase_guid and gone_guid,
// and no object here has the second guid, so the slot can lead only to bundle 30.
constexpr const char* Items = R"({"_categories": [{"_name": "Decor", "_objects": [
  {"_assetRef": "vase", "_guidString": "vase_guid", "_bundleID": 30},
  {"_assetRef": "cup", "_guidString": "cup_guid", "_bundleID": 50}]}],
 "_decorationCategories": [{"_categoryType": 1, "_slots": [
  {"_slotGuid": "shelf_slot", "CategoryType": 1, "_stuffInfos": [{"_stuffGuid": "vase_guid"}, {"_stuffGuid": "gone_guid"}]}]}]})";
// Only bundle 70 carries a scene, house_1. A house named house_2 therefore has no scene bundle of
// its own to add.
constexpr const char* Registry = R"({"_bundles": [
  {"BundleID": 10, "AddressableTag": "Redecor_1"}, {"BundleID": 11, "AddressableTag": "Redecor_2"},
  {"BundleID": 30, "AddressableTag": "Decor_1"}, {"BundleID": 50, "AddressableTag": "Event_1"},
  {"BundleID": 70, "AddressableTag": "Scenes_1", "Scenes": ["house_1"]}]})";

class SeenContentLibrariesTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        RedecorLibrary::RegisterAssetType();
        StuffLibrary::RegisterAssetType();
        Build({{"Local", false, {{"RedecorLibrary", "RedecorLibrary", Furniture}, {"StuffLibrary", "StuffLibrary", Items}}}});
        Initialize();
        Platform::Resources::RegisterText(BundlesLibrary::ResourceName, Registry);
        // One project with one scene: a level in kitchen_s_01 is a renovation project, a level in
        // sorting_01 is not.
        Platform::Resources::RegisterText(RenovationProjects::ResourceName, R"({"Projects": [{"Type": 1, "Scenes": ["kitchen_s_01"]}]})");
        GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        BundlesLibrary::SetSeenContentLibraries(std::make_shared<SeenContentLibraries>());
    }
    void TearDown() override {
        GameSaveData::SetDataProvider(nullptr);
        Platform::Resources::UnregisterAll();
        Tovik::Resources::UnloadAll();
        AssetSystemTest::TearDown();
    }
    static std::set<BundleID> Seen() { return BundlesLibrary::Instance()->CollectBundlesWeAlreadySawInGame(); }
    // Records one used furniture object and one used item in a level. The key is the map's size
    // plus one, so the first call writes key 1 and the next key 2, and earlier entries stay as
    // long as none is erased.
    static void Use(LevelData& level, const char* furniture, const char* item) {
        RenovationObjectData renovation;
        renovation.SetObjectGuidHash(Hash(furniture));
        level.PlayData.Renovations.insert_or_assign(static_cast<std::int32_t>(level.PlayData.Renovations.size() + 1), renovation);
        StuffData stuff;
        stuff.SetGuidHash(Hash(item));
        level.PlayData.Stuff.insert_or_assign(static_cast<std::int32_t>(level.PlayData.Stuff.size() + 1), stuff);
    }
};

TEST_F(SeenContentLibrariesTest, TheInventoryGivesItsFurnitureAndTheItemsOfItsSlots) {
    auto& save = *GameSaveData::Instance();
    EXPECT_TRUE(Seen().empty()) << "a new player has seen nothing";
    // The sofa goes in twice to show that one bundle comes back once, and unknown_sofa has a hash
    // that no furniture object matches.
    for (const char* guid : {"sofa_guid", "sofa_guid", "unknown_sofa"}) save.Inventory.AddFurniture(Hash(guid), false);
    for (const char* guid : {"shelf_slot", "no_such_slot"}) save.Inventory.AddDecorSlot(Hash(guid), 0, false);
    EXPECT_EQ((std::set<BundleID>{BundleID::Redecor_1, BundleID::Decor_1}), Seen())
        << "each id once; hashes and slots no library knows are skipped";
}

TEST_F(SeenContentLibrariesTest, TheCurrentLevelGivesItsItemsOnlyInARenovationProject) {
    auto& level = GameSaveData::Instance()->GetLevelSave(LevelType::Default);
    Use(level, "lamp_guid", "cup_guid");
    level.LevelSceneName = "sorting_01";
    // The lamp's bundle 11 counts in either kind of level, while the cup's bundle 50 is left out
    // because sorting_01 belongs to no project.
    EXPECT_EQ(std::set<BundleID>{BundleID::Redecor_2}, Seen());
    // Only the scene name changes between the two checks, so the added Event_1 can come from
    // nothing but the project lookup.
    level.LevelSceneName = "kitchen_s_01";
    EXPECT_EQ((std::set<BundleID>{BundleID::Redecor_2, BundleID::Event_1}), Seen());
}

TEST_F(SeenContentLibrariesTest, EveryHouseGivesWhatItUsedAndTheBundleOfItsScene) {
    auto& save = *GameSaveData::Instance();
    // house_1 gives Local through the stool, Decor_1 through the vase and Scenes_1 through its own
    // name. house_2 gives just Redecor_2 through the lamp, since nothing_guid is no item.
    Use(save.GetOrCreateHouseData("house_1").HouseLevelData, "stool_guid", "vase_guid");
    Use(save.GetOrCreateHouseData("house_2").HouseLevelData, "lamp_guid", "nothing_guid");
    EXPECT_EQ((std::set<BundleID>{BundleID::Local, BundleID::Redecor_2, BundleID::Decor_1, BundleID::Scenes_1}), Seen());

    // Removing the libraries drops the three bundles found through used objects. Scenes_1 stays,
    // as it comes from the registry's scene list.
    BundlesLibrary::SetSeenContentLibraries(nullptr);
    EXPECT_EQ(std::set<BundleID>{BundleID::Scenes_1}, Seen()) << "without the libraries only the house scenes are known";
}

}  // namespace
