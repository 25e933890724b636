// The shipped map: its start, and a player who pays for every object the map offers reaches and
// finishes every object through the unlock rules and the timers.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/IGameFeature.h"
#include "map/MapTestSupport.h"
#include "map/ProductsUnlockHandler.h"
#include "state/GameSettings.h"
#include "support/TempDataFolder.h"

namespace {

using Game::MapObjectStateType;

// Plays the shipped map to its end with a save that can afford everything. The controller is
// created on that save, the unlock handler is attached to it, and then rounds of paying, waiting
// and syncing let each batch of finished objects open the next. The handler is a process-wide
// instance that was given this controller, so it is released before the base fixture tears down.
class ShippedMapTest : public MapTests::MapTest {
protected:
    void TearDown() override {
        Game::ProductsUnlockHandler::Instance().Deinit();
        MapTest::TearDown();
    }
};

TEST_F(ShippedMapTest, EveryObjectIsReachedFromTheStartPaidForAndFinished) {
    TestSupport::TempDataFolder::UseShippedContent();
    auto& hub = *Game::GameSettings::Instance();
    _controller = Game::MapObjectsController::Create(Game::GameFeatureContext{Save(), hub});
    ASSERT_NE(_controller, nullptr);
    auto& map = *_controller;
    Game::ProductsUnlockHandler::Instance().Initialize(hub.ProductsSettings(), map);
    const auto& settings = hub.MapSettings();

    EXPECT_EQ(map.GetActiveWorldSceneName(), "RenovationMap");
    EXPECT_TRUE(map.IsDefaultBuilding(hub.MissionsSettings().DefaultObject())) << "the play button's missions are the office's";
    EXPECT_TRUE(map.IsObjectCompleted(settings.DefaultBuilding())) << "the office stands from the start";
    EXPECT_EQ(map.GetBuildingState(settings.DefaultBuilding()), Game::MapBuildingStateType::Renovating);
    EXPECT_EQ(map.GetSkipRenovatePrice(60), 1);
    EXPECT_GT(map.OfficeUnlockLevel(), 0);
    for (const auto& house : settings.Houses()) EXPECT_FALSE(house.houseScene.empty()) << house.id;
    std::size_t offered = 0;
    for (const auto& id : settings.UnlockedObjects())
        if (map.GetObjectState(id) == MapObjectStateType::Unlocked) ++offered;
    EXPECT_GE(offered, 1u) << "something to pay for on a new map";

    // The full amount is also the mark for the last check: any payment in Bucks leaves less than
    // 1'000'000.
    Save().SetCurrency(Game::Currency::Bucks, 1'000'000, "test");
    Save().SetCurrency(Game::Currency::Gems, 1'000'000, "test");
    // The tools the shipped prices name.
    for (const auto tool : {Game::Currency::Saw, Game::Currency::Plane, Game::Currency::Brush, Game::Currency::Hammer, Game::Currency::Scraper})
        Save().SetCurrency(tool, 1'000'000, "test");
    float longest = 0;
    for (const auto& timed : settings.ReconstructedObjects()) longest = std::max(longest, timed.reconstructionTime);
    // The limit of 20 rounds makes a map that gets stuck fail on the checks below instead of
    // looping for ever.
    for (int round = 0; round < 20 && !map.IsAllObjectsCompleted(); ++round) {
        SCOPED_TRACE(round);
        map.SyncDeferredStateChangedObjects();
        for (const auto& id : settings.Objects()) {
            if (map.GetObjectState(id) != MapObjectStateType::Unlocked) continue;
            EXPECT_NE(map.GetObjectPriceDescriptor(id), nullptr) << id << " is offered without a price";
            EXPECT_TRUE(map.TryReconstructObject(id, false, true)) << id;
        }
        // Reconstruction times are in seconds and Advance takes milliseconds. A longest time of 30
        // gives 31,000 ms, so one step outlasts the longest timer by a second.
        Advance(longest * 1000.0 + 1000.0);
        map.SyncReconstructedObjects();
    }
    EXPECT_TRUE(map.IsAllObjectsCompleted());
    // Checked one by one as well, so a failure names the objects that were left.
    for (const auto& id : settings.Objects()) EXPECT_TRUE(map.IsObjectCompleted(id)) << id;
    EXPECT_LT(Save().GetBucks(), 1'000'000) << "the prices were paid";
}

}  // namespace
