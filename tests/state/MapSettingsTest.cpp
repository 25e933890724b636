// The map and products blocks of the settings hub: read from content with their defaults, a member
// that does not fit named by its path, remote configuration overlaying them by element name.
#include "state/MapSettings.h"

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "framework/records/WenGameSettings.h"
#include "state/GameSettings.h"

namespace {

class MapSettingsTest : public StateTests::StateTest {
protected:
    // The document is registered before the singleton is asked for, so that the hub reads it. The
    // result is a reference to that singleton, so later changes to the hub show through it.
    static Game::GameSettings& Hub(const std::string& json) {
        RegisterSettings(json);
        return *Game::GameSettings::Instance();
    }
};

TEST_F(MapSettingsTest, TheBlocksReadEveryMemberAndKeepTheDefaultsOfTheRest) {
    auto& hub = Hub(R"({"_mapSettings": {"_mapScene": "Map", "_unlockedObjects": ["a"], "_objects": ["a", "h"],
            "_reconstructedObjects": [{"id": "a", "reconstructionTime": 12.5,
                                       "rewards": [{"_rewardType": 1, "_id": "Gems", "_value": 3}]}],
            "_defaultBuilding": "office", "_renovatedBuildings": ["office"],
            "_houses": [{"id": "h", "houseScene": "h_scene"}], "_officeUnlockLevel": 4, "_hidePinIfLocked": true,
            "_resourceConvertValue": {"currency": 0, "value": 2}, "_skipObjectRenovatePrice": 60, "_future": 1},
        "_productsSettings": {"_priceDescriptors": [{"id": "a", "price": [{"currency": 3, "value": 300}]}],
            "_unlockDescriptors": [{"id": "h", "productType": 1, "conditions": [{"conditionType": 1,
                "groupConditionType": 2, "conditions": [{"id": "a", "comparisonOperator": 5, "value": 1.5}]}]}]}})");
    const auto& map = hub.MapSettings();
    EXPECT_EQ(map.MapScene(), "Map");
    EXPECT_EQ(map.UnlockedObjects(), (std::vector<std::string>{"a"}));
    // Stops the test on a missing object, since the lines below dereference the result of the same
    // lookup.
    ASSERT_NE(map.FindReconstructedObject("a"), nullptr);
    EXPECT_FLOAT_EQ(map.FindReconstructedObject("a")->reconstructionTime, 12.5f);
    EXPECT_EQ(map.FindReconstructedObject("a")->rewards.at(0).Value(), 3);
    EXPECT_EQ(map.FindHouse("h")->houseScene, "h_scene");
    // "a" is a known object, but it isn't listed under "_houses", and only that list makes a
    // house.
    EXPECT_EQ(map.FindHouse("a"), nullptr);
    EXPECT_EQ(map.OfficeUnlockLevel(), 4);
    EXPECT_TRUE(map.HidePinIfLocked());
    // Currencies are stored as numbers: 0 reads as Gems here, and 3 reads as Bucks in the price
    // below.
    EXPECT_EQ(map.ResourceConvertValue(), Game::ResourceValue(Game::Currency::Gems, 2));
    EXPECT_EQ(map.SkipObjectRenovatePrice(), 60);
    EXPECT_TRUE(map.IsSmartNavigationEnabled()) << "code default";
    EXPECT_TRUE(map.IsOutZoomEnabled()) << "code default";
    EXPECT_FALSE(map.ShowHousePlayButtonNotification());
    EXPECT_TRUE(map.UnknownMembers().contains("_future")) << "other elements pass through";

    const auto& products = hub.ProductsSettings();
    EXPECT_EQ(products.FindPriceDescriptor("a")->price.at(0), Game::ResourceValue(Game::Currency::Bucks, 300));
    ASSERT_EQ(products.UnlockDescriptors().size(), 1u);
    // The conditions are nested, a group holding single conditions. The use of at() makes a list
    // that was read as empty throw instead of being indexed past its end.
    const auto& group = products.UnlockDescriptors()[0].conditions.at(0);
    EXPECT_EQ(group.groupConditionType, Game::ProductUnlockConditionGroupType::Any);
    EXPECT_EQ(group.conditions.at(0).comparisonOperator, Wendax::ComparisonOperator::GreaterOrEqual);
    EXPECT_FLOAT_EQ(group.conditions.at(0).value, 1.5f);
}

TEST_F(MapSettingsTest, AMemberOfTheWrongKindIsLoggedWithItsPath) {
    struct Case {
        const char* document;
        const char* path;
        const char* block;
    };
    // Each document has one member of the wrong kind: a number for a text, a text for a number,
    // and an object for a list. List positions in the path count from 0, so houseScene of the
    // second house is reported under _houses[1].
    const Case cases[] = {
        {R"({"_mapSettings": {"_houses": [{"id": "h"}, {"id": "g", "houseScene": 5}]}})", "_mapSettings._houses[1].houseScene",
         "_mapSettings"},
        {R"({"_mapSettings": {"_skipObjectRenovatePrice": "sixty"}})", "_mapSettings._skipObjectRenovatePrice", "_mapSettings"},
        {R"({"_productsSettings": {"_unlockDescriptors": [{"id": "p", "conditions": [{"conditions": {}}]}]}})",
         "_productsSettings._unlockDescriptors[0].conditions[0].conditions", "_productsSettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The singleton outlives a loop pass. Without the reset, the second case would meet the
        // hub made from the first document.
        Wendax::WenGameSettings<>::ResetForTests();
        // Created inside the loop and before the hub reads, so each case counts from zero and
        // catches the messages of its own reading.
        Platform::ConsoleCapture console;
        (void)Hub(c.document);
        EXPECT_EQ(console.Count(c.path), 1u);
        // One wrong member costs the whole block: besides the member's path, the block itself is
        // logged as missing, although the document contains it.
        EXPECT_EQ(console.Count(std::string("The settings block '") + c.block + "' is missing"), 1u);
    }
}

TEST_F(MapSettingsTest, RemoteConfigurationOverlaysTheBlocksByElementName) {
    auto& hub = Hub(R"({"_mapSettings": {"_unlockedObjects": ["a"], "_skipObjectRenovatePrice": 60,
                                         "_houses": [{"id": "h", "houseScene": "old"}]},
                        "_productsSettings": {"_priceDescriptors": [{"id": "a", "price": [{"currency": 3, "value": 300}]}]}})");
    // This lookup has to come before the overlay. It makes the hub search the old list once, so
    // the later "new" proves that no result or index from that search survives.
    ASSERT_EQ(hub.MapSettings().FindHouse("h")->houseScene, "old") << "indexed before the overlay";
    Game::RemoteGameConfig config;
    // Names two of the three map members and a price list without "a". Inside a block the members
    // merge one by one, so the price goes from 60 to 30 and the unlocked objects stay. A list is
    // taken as a whole, so only the price for "b" remains.
    config.RemoteConfigJson = R"({"_mapSettings": {"_skipObjectRenovatePrice": 30, "_houses": [{"id": "h", "houseScene": "new"}]},
                                 "_productsSettings": {"_priceDescriptors": [{"id": "b", "price": []}]}})";
    hub.ApplyRemoteConfig(config);
    EXPECT_EQ(hub.MapSettings().SkipObjectRenovatePrice(), 30);
    EXPECT_EQ(hub.MapSettings().UnlockedObjects(), (std::vector<std::string>{"a"})) << "members not named stay";
    EXPECT_EQ(hub.MapSettings().FindHouse("h")->houseScene, "new") << "lists are replaced, and looked up again";
    EXPECT_EQ(hub.ProductsSettings().FindPriceDescriptor("a"), nullptr);
    EXPECT_NE(hub.ProductsSettings().FindPriceDescriptor("b"), nullptr);
}

}  // namespace
