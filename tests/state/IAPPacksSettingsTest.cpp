// The store's furniture packs as the furniture selector asks them: only the first pack counts,
// a pack without a lock is always for sale, a timed one until its price chain is used up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSettings.h"
#include "state/IAPPacksSettings.h"

namespace {

using Game::IAPPacksSettings;

class IAPPacksSettingsTest : public StateTests::StateTest {
protected:
    /// The block with `packs` (JSON list items) as its furniture packs.
    static IAPPacksSettings Packs(const std::string& packs) {
        IAPPacksSettings settings;
        Platform::RecordSerializer::Populate(
            Platform::JsonText::Parse(R"({"_decorPacksSettings": {"_packs": []}, "_furniturePacksSettings": {"_packs": [)" + packs + "]}}"),
            settings);
        return settings;
    }
    /// A pack with a chain of two prices, 2 and 3 purchases.
    static std::string Pack(const std::string& id, int lockDuration) {
        return R"({"_productId": ")" + id + R"(", "_lockDuration": )" + std::to_string(lockDuration) +
               R"(, "_prices": [{"_priceType": 3, "_limitCount": 2}, {"_priceType": 2, "_id": "Gems", "_amount": 10, "_limitCount": 3}]})";
    }
};

TEST_F(IAPPacksSettingsTest, TheFirstFurniturePackIsForSaleUntilATimedOneUsedUpItsChain) {
    struct Case {
        const char* what;
        std::string packs;
        int purchases;  // of "first"; -1: no record
        bool canBuy;
    };
    const Case cases[] = {
        {"no pack", "", -1, false},
        {"not timed, however often bought", Pack("first", 0), 9, true},
        {"timed, never bought", Pack("first", 3600), -1, true},
        {"timed, within its chain", Pack("first", 3600), 4, true},
        {"timed, chain used up", Pack("first", 3600), 5, false},
        {"a later pack is not looked at", Pack("first", 3600) + ", " + Pack("second", 0), 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::GameSaveData save;
        if (c.purchases >= 0) save.CreateIAPProductData("first").purchasesCount = c.purchases;
        EXPECT_EQ(Packs(c.packs).UserCanBuyFurniturePack(&save), c.canBuy);
    }
}

TEST_F(IAPPacksSettingsTest, TheHubsBlockIsRead) {
    RegisterSettings(R"({"_iapSettings": {"_packsSettings": {"_furniturePacksSettings": {"_packs": [)" + Pack("first", 0) + "]}}}}");
    EXPECT_TRUE(IAPPacksSettings::FromHub().UserCanBuyFurniturePack(nullptr));
}

TEST_F(IAPPacksSettingsTest, APacksListOfTheWrongTypeIsLoggedAndOffersNoneWhileTheRestReads) {
    Platform::ConsoleCapture console;
    RegisterSettings(R"({"_iapSettings": {"_packsSettings": {"_furniturePacksSettings": {"_packs": 7, "_bundles": ["b"]},
                                                            "_decorPacksSettings": {"_packs": [)" + Pack("decor", 0) + "]}}}}");
    const auto packs = IAPPacksSettings::FromHub();
    EXPECT_FALSE(packs.UserCanBuyFurniturePack(nullptr));
    EXPECT_EQ(packs._furniturePacksSettings._bundles, std::vector<std::string>{"b"});
    ASSERT_EQ(packs._decorPacksSettings._packs.size(), 1u);
    EXPECT_EQ(console.Count("'_iapSettings._packsSettings._furniturePacksSettings._packs'"), 1u);
}

}  // namespace
