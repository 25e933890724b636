// Experience and level: pending level-ups, rewards given once, the HUD copy that trails by a
// level, the XP table and the reward lock table.
#include "economy/ProgressController.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/HashedString.h"

namespace {

using EconomyTests::EconomyTest;
using Game::EntityType;
using Game::RewardSettings;

// Runs a progress controller on save data and a small table of levels, and checks the real level
// against the copy that the HUD shows. Added XP first makes a level-up pending, LevelUpIfNeeded
// then carries it out and grants rewards, and the HUD copy follows through its own sync and
// level-up calls. The order of these calls matters, because each test checks the state between
// them. Table lookups on the settings are tested without going through XP changes.
class ProgressControllerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Ten levels of 100 XP, numbered from 0. Leaving level 0 gives 10 gems; leaving level 1
        // gives furniture with no id, to be drawn later.
        for (int i = 0; i < 10; ++i) {
            Game::LevelProgressSettings row;
            row._xp = 100;
            if (i == 0) row._rewards = {RewardSettings::Create(EntityType::Resource, "Gems", 10)};
            if (i == 1) row._rewards = {RewardSettings::Create(EntityType::Furniture, "", 1)};
            _settings._predefinedLevels.push_back(row);
        }
        // Each pair is an XP cost and the level it starts at: level 15 costs 500 and level 25
        // costs 800.
        _settings._infiniteLevels = {{500, 10}, {800, 20}};
        // Stars are listed twice on purpose; the first row, worth 10 XP each, must win over 99.
        _settings._progressSourceSettings = {{Game::ProgressSourceType::Stars, 10}, {Game::ProgressSourceType::Stars, 99}};
        _flow.progress = nullptr;
    }
    Game::ProgressSettings _settings;
};

TEST_F(ProgressControllerTest, ALevelUpWaitsGrantsItsRewardsOnceAndTheHudLagsALevel) {
    auto& save = Save();
    auto& data = save.ProgressData;
    data.Xp = 90;
    Game::ProgressController progress(data, _settings);
    _flow.progress = &progress;

    // 90 + 30 = 120 passes the 100 needed. RealLevel already counts the level, but Level and the
    // XP stay until LevelUpIfNeeded.
    progress.ChangeXp(30, false);
    EXPECT_EQ(progress.Xp(), 120);
    EXPECT_EQ(progress.RealLevel(), 1);
    EXPECT_EQ(progress.Level(), 0);
    ASSERT_EQ(data.NotObtainedRewardsForLevels.count(0), 1u) << "the level's rewards are parked in the save";
    progress.ChangeXp(50, true);
    EXPECT_EQ(progress.Xp(), 120) << "XP offered while a level-up waits is dropped";

    progress.LevelUpIfNeeded();
    EXPECT_EQ(progress.Level(), 1);
    // The level's 100 XP is taken off and the surplus of 20 carries over.
    EXPECT_EQ(progress.Xp(), 20);
    EXPECT_EQ(save.GetGems(), 10);
    EXPECT_EQ(data.NotObtainedRewardsForLevels.count(0), 0u);
    progress.LevelUpIfNeeded();
    EXPECT_EQ(save.GetGems(), 10) << "granted once";

    // The HUD copy is still on the first level: capped there, then one level per call.
    EXPECT_EQ(progress.UILevel(), 1);
    EXPECT_TRUE(progress.UIIsLevelUpped());
    progress.SyncUIXp();
    EXPECT_EQ(progress.UIXp(), 100) << "the bar stops full while the HUD lags";
    EXPECT_FLOAT_EQ(progress.UIProgress(), 1.0f);
    int levelUps = 0;
    // Subscribed after the real level-up, so the counter sees events from the HUD calls below.
    auto levelUpped = progress.LevelUpped().Subscribe([&](Game::ProgressController&) { ++levelUps; });
    progress.UILevelUpIfNeeded();
    EXPECT_EQ(progress.UILevel(), 2);
    EXPECT_EQ(progress.UIXp(), 20);
    EXPECT_EQ(levelUps, 1);
    // The HUD has caught up, so this call must raise no further event.
    progress.UILevelUpIfNeeded();
    EXPECT_EQ(levelUps, 1);
}

TEST_F(ProgressControllerTest, AControllerRebuiltFromASaveKeepsTheHudBarUntilTheNextChange) {
    auto& data = Save().ProgressData;
    data.Level = 2;
    data.Xp = 40;
    Game::ProgressController progress(data, _settings);
    progress.SyncUIXp();
    EXPECT_EQ(progress.UIXp(), 40) << "the bar keeps the saved XP";
    progress.ChangeXp(5, false);
    EXPECT_EQ(progress.UIXp(), 40) << "a change without a sync waits";
    progress.SyncUIXp();
    EXPECT_EQ(progress.UIXp(), 45);
}

TEST_F(ProgressControllerTest, AnEmptyFurnitureRewardGetsADrawnObjectThatTheHudShows) {
    auto& data = Save().ProgressData;
    data.Level = 1;
    Game::ProgressController progress(data, _settings);
    // With a single candidate the draw has one possible result.
    _neighbours->unlockable = {"sofa_guid"};
    // Exactly 100 XP is enough: reaching the cost counts, not just passing it.
    progress.ChangeXp(100, false);
    progress.LevelUpIfNeeded();
    // The recorded call carries the hash of the drawn id, while the HUD reward keeps the id as
    // text.
    const auto hash = std::to_string(Game::HashedString::Compute("sofa_guid"));
    EXPECT_EQ(_neighbours->calls, std::vector<std::string>{"furniture " + hash + " new"});
    ASSERT_TRUE(progress.UIRewards());
    EXPECT_EQ(progress.UIRewards()->front().Id(), "sofa_guid");
}

TEST_F(ProgressControllerTest, SourcesAndTheXpTable) {
    auto& data = Save().ProgressData;
    Game::ProgressController progress(data, _settings);
    // A zero amount and a source without a row both leave the XP at 0.
    progress.ChangeProgress(Game::ProgressSourceType::Stars, 0, false);
    progress.ChangeProgress(Game::ProgressSourceType::Trash, 3, false);
    EXPECT_EQ(progress.Xp(), 0);
    progress.ChangeProgress(Game::ProgressSourceType::Stars, 3, false);
    EXPECT_EQ(progress.Xp(), 30) << "a repeated source keeps its first row";

    EXPECT_EQ(_settings.GetLevelXp(15), 500);
    EXPECT_EQ(_settings.GetLevelXp(25), 800);
    Game::ProgressSettings gap = _settings;
    // The predefined rows end at level 9 and the next pair starts at 12, so level 10 has no cost
    // and must throw.
    gap._infiniteLevels = {{500, 12}};
    EXPECT_THROW(gap.GetLevelXp(10), Platform::Exception);
    // Total XP at level 2 with 5 collected: 100 + 100 + 5.
    EXPECT_EQ(progress.GetLevelXp(2, 5), 205);
}

TEST_F(ProgressControllerTest, TheLockTableKeepsTheFirstLevelOfARepeatedReward) {
    EXPECT_EQ(_settings.FindLockedRewardLevel(EntityType::MapObject, "w0_house_5"), 5);
    // The original settings have already answered a lookup, so the copy must find the reward in
    // its own changed rows.
    Game::ProgressSettings repeated = _settings;
    repeated._predefinedLevels[2]._rewards = {RewardSettings::Create(EntityType::MapObject, "w0_house_5", 1)};
    EXPECT_EQ(repeated.FindLockedRewardLevel(EntityType::MapObject, "w0_house_5"), 2) << "logged, not a failure";
    EXPECT_EQ(repeated.FindLockedRewardLevel(EntityType::Resource, "nothing"), -1);
}

TEST_F(ProgressControllerTest, AmountsGivenByManyLevelsAreNoLocks) {
    Game::ProgressSettings settings = _settings;
    for (auto& level : settings._predefinedLevels)
        level._rewards = {RewardSettings::Create(EntityType::Resource, "Gems", 5),
                          RewardSettings::Create(EntityType::Energy, "Limited", 5)};
    // Added after the loop because the loop replaces each level's whole reward list.
    settings._predefinedLevels[1]._rewards.push_back(RewardSettings::Create(EntityType::Furniture, "sofa_guid", 1));
    // Opened before the first lookup on these settings, so a message logged while the lock table
    // is built would be counted.
    Platform::ConsoleCapture log;
    EXPECT_EQ(settings.FindLockedRewardLevel(EntityType::Resource, "Gems"), -1);
    EXPECT_EQ(settings.FindLockedRewardLevel(EntityType::Energy, "Limited"), -1);
    EXPECT_EQ(settings.FindLockedRewardLevel(EntityType::Furniture, "sofa_guid"), 1);
    EXPECT_EQ(settings.FindLockedRewardLevel(EntityType::MapObject, "w0_house_5"), 5);
    EXPECT_EQ(log.Count("is given by two levels"), 0u);
}

}  // namespace
