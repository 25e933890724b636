// The contest reset when the contest tutorial starts: nothing once that tutorial is done; else
// the contests' records and level saves go, and the tutorial packs and furniture leave the
// inventory as far as their tutorials are done, which are then pending again.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"
#include "state/StateTestSupport.h"

namespace {

// Every test starts from the same filled save: one queue, one slot, one completed contest, one
// level save, three gold packs and two pieces of furniture. The expected counts below are what the
// reset leaves of these.
class LiveOpsTutorialResetTest : public StateTests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The three dialog rewards are three cases: a known pack with amount 2, an id that names
        // no pack, and a reward of another type. Only the first can take packs out of the
        // inventory.
        RegisterSettings(R"({"_inventorySettings": {"LiveOpsTutorialInventory": ["chair_1", "lamp_2"]},
                             "_narrativeSettings": {"_liveopsPacksTutorial": {"_dialogs": [
                               {"_reward": {"_rewardType": 10, "_id": "furniture_gold", "_value": 2}},
                               {"_reward": {"_rewardType": 10, "_id": "no_such_pack", "_value": 1}},
                               {"_reward": {"_rewardType": 0, "_id": "gems", "_value": 5}}]}}})");
        save.LiveOps.GetOrCreateQueueData(0).CreatedEventsCount = 3;
        save.LiveOps.GetOrCreateSlotData("free_0").NextEventTime = 9;
        Game::LiveOpsCompletedEventData done;
        done.DesignServerID = "d1";
        save.LiveOps.AddCompletedEventData(done);
        save.GetOrCreateLiveOpsLevelSave("free_0");
        for (int i = 0; i < 3; ++i) save.Inventory.AddPack(Game::InventoryPackType::Furniture_Gold);
        // Furniture is stored by the hash of its name, while the settings list names. chair_1 is
        // listed and owned, sofa_9 is owned but not listed, and lamp_2 is listed but not owned.
        save.Inventory.AddFurniture(Game::HashedString::Compute("chair_1"), false);
        save.Inventory.AddFurniture(Game::HashedString::Compute("sofa_9"), false);
    }
    // std::count returns a signed number; the cast lets the tests compare it with unsigned
    // literals.
    std::size_t Gold() const {
        const auto& packs = save.Inventory.Packs();
        return static_cast<std::size_t>(std::count(packs.begin(), packs.end(), Game::InventoryPackType::Furniture_Gold));
    }
    Game::GameSaveData save;
};

TEST_F(LiveOpsTutorialResetTest, ADoneContestTutorialKeepsEverything) {
    save.Tutorials().ShowLiveOpsTutorial = false;
    // The save is passed to its own member because the reset reaches beyond the contest records,
    // into level saves, inventory and tutorial flags.
    save.LiveOps.PrepareLiveOpsDataForTutorial(save, Game::GameSettings::Instance());
    EXPECT_EQ(save.LiveOps.Queues().size(), 1u);
    EXPECT_EQ(save.LiveOps.CompletedEvents().size(), 1u);
    EXPECT_NE(save.GetLiveOpsLevelSave("free_0"), nullptr);
}

TEST_F(LiveOpsTutorialResetTest, APendingOneClearsTheContestsAndTakesBackTheDoneTutorialsGifts) {
    auto& tutorials = save.Tutorials();
    // False marks the packs tutorial as done, which is what lets its packs be taken back. The
    // reset then sets the flag to true again, so the tutorial can hand them out once more.
    tutorials.ShowLiveopsPacksTutorial = false;
    tutorials.ShowDecorButtonInHouseTutorial = true;
    save.LiveOps.PrepareLiveOpsDataForTutorial(save, Game::GameSettings::Instance());
    EXPECT_TRUE(save.LiveOps.Queues().empty());
    EXPECT_TRUE(save.LiveOps.Slots().empty());
    EXPECT_TRUE(save.LiveOps.CompletedEvents().empty());
    EXPECT_EQ(save.GetLiveOpsLevelSave("free_0"), nullptr);
    // The amount comes from the reward, not from what is owned: 3 packs less 2 leaves 1.
    EXPECT_EQ(Gold(), 1u) << "two of the dialog's packs taken back";
    EXPECT_EQ(save.Inventory.Furniture(), (std::vector<std::int32_t>{Game::HashedString::Compute("sofa_9")}));
    // The inventory takes over the whole list from the settings, including lamp_2, which it never
    // held.
    EXPECT_EQ(save.Inventory.LiveOpsTutorialInventory, (std::vector<std::string>{"chair_1", "lamp_2"}));
    EXPECT_TRUE(tutorials.ShowLiveopsPacksTutorial);
    EXPECT_TRUE(tutorials.ShowDecorButtonInHouseTutorial);
}

// The contest records go even though no gift is taken back: clearing the contests and taking back
// gifts are decided separately.
TEST_F(LiveOpsTutorialResetTest, PendingGiftTutorialsKeepTheirGifts) {
    save.LiveOps.PrepareLiveOpsDataForTutorial(save, Game::GameSettings::Instance());
    EXPECT_EQ(Gold(), 3u);
    EXPECT_EQ(save.Inventory.Furniture().size(), 2u);
    EXPECT_TRUE(save.LiveOps.CompletedEvents().empty());
}

}  // namespace
