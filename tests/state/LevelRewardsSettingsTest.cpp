/*
 * Checks the two lookups of the level rewards block, by level number and by scene name, on a JSON
 * document small enough to trace by hand, and then the block as it ships with the game. The plain
 * tests each parse their own copy through Read, so an entry added in one can't reach the other.
 * The fixture tests go through the GameSettings singleton and call UseShippedContent before they
 * ask for it. The last test is a rule about content: new level data can break it with no code
 * changed.
 */
#include "state/LevelRewardsSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "StateTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "state/EntityType.h"
#include "state/GameSettings.h"

using namespace Game;

namespace {

// The result is dereferenced unchecked, so json has to be a document that reads. Callers get their
// own copy, which they may edit.
LevelRewardsSettings Read(const char* json) {
    return *Platform::RecordSerializer::FromDocument<LevelRewardsSettings>(Platform::JsonValue::parse(json));
}

// Level 3, Level_1 and Level_2 are each listed twice with different values, so a lookup that took
// the last match would give other answers than one that takes the first.
constexpr const char* Rewards = R"({
    "_predefinedRewards": [
        {"levelsToUnlock": 3, "rewardSettings": {"_rewardType": 1, "_id": "Gems", "_value": 20}},
        {"levelsToUnlock": 3, "rewardSettings": {"_rewardType": 1, "_id": "Keys", "_value": 1}},
        {"levelsToUnlock": 7, "rewardSettings": {"_rewardType": 1, "_id": "Bucks", "_value": 70}}
    ],
    "_defaultCurrencyReward": {"reward": {"currency": 3, "value": 100}, "rewardMultiplier": 3.0},
    "_overridedCurrencyRewards": [
        {"levelName": "Level_1", "rewardValue": {"reward": {"currency": 3, "value": 50}, "rewardMultiplier": 2.0}},
        {"levelName": "Level_2", "rewardValue": null},
        {"levelName": "Level_2", "rewardValue": {"reward": {"currency": 0, "value": 5}, "rewardMultiplier": 1.0}},
        {"levelName": "Level_1", "rewardValue": {"reward": {"currency": 0, "value": 9}, "rewardMultiplier": 1.0}}
    ],
    "_futureMember": 1
})";

TEST(LevelRewardsSettings, TheFirstEntryForALevelNumberGivesTheReward) {
    const auto settings = Read(Rewards);
    struct Case {
        int level;
        const char* id;
    };
    // Level 4 lies between the listed 3 and 7 and still gives null: the number has to match
    // exactly, and no lower entry stands in for it.
    for (const Case c : {Case{3, "Gems"}, Case{7, "Bucks"}, Case{4, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.level);
        const auto* reward = settings.GetLevelReward(c.level);
        if (!c.id) {
            EXPECT_EQ(nullptr, reward);
            // Leaves before the dereference below, which holds only for levels with an entry.
            continue;
        }
        ASSERT_NE(nullptr, reward);
        EXPECT_EQ(c.id, reward->Id());
    }
}

TEST(LevelRewardsSettings, TheFirstEntryForASceneNameGivesItsValueOrTheDefault) {
    auto settings = Read(Rewards);
    const LevelCurrencyReward byDefault{ResourceValue(Currency::Bucks, 100), 3.0f};
    struct Case {
        const char* name;
        LevelCurrencyReward expected;
    };
    const Case cases[] = {
        {"Level_1", {ResourceValue(Currency::Bucks, 50), 2.0f}},
        {"Level_2", byDefault},  // an entry without a value ends the search
        {"level_1", byDefault},  // names compare exactly
        {"", byDefault},
        {"Level_9", byDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, settings.GetLevelCurrencyReward(c.name));
    }
    // Added after the table, whose case for the empty name expects the default. Lookups have
    // already run by now, so an index built once and kept would miss this entry.
    settings._overridedCurrencyRewards.push_back({"", LevelCurrencyReward{ResourceValue(Currency::Gems, 1), 1.0f}});
    EXPECT_EQ(Currency::Gems, settings.GetLevelCurrencyReward("").reward.currency) << "an entry may name the empty text";
    EXPECT_TRUE(settings.UnknownMembers().contains("_futureMember"));
}

class ShippedLevelRewards : public StateTests::StateTest {};

TEST_F(ShippedLevelRewards, TheShippedBlockIsReadWithItsTuning) {
    UseShippedContent();
    const auto& settings = GameSettings::Instance()->LevelRewardsSettings();
    EXPECT_TRUE(settings.UnknownMembers().empty()) << settings.UnknownMembers().dump();
    EXPECT_NE(nullptr, settings.GetLevelReward(3));
    EXPECT_GT(settings.GetLevelCurrencyReward("Level_9").reward.value, 0);
    EXPECT_FALSE(settings.CurrencyMultipliers().empty());
    EXPECT_GT(settings.StarsToKeysConvertCoeff(), 0);
    EXPECT_FALSE(settings.GiftRewardsSequence().empty());
}

// The result screen shows a level number's predefined reward and nothing grants it: an entry that
// promises something to receive (a currency, an item) would be shown and never given.
TEST_F(ShippedLevelRewards, EveryPredefinedRewardIsOneThatNeedsNoGrant) {
    UseShippedContent();
    const auto& settings = GameSettings::Instance()->LevelRewardsSettings();
    // With an empty list the loop below would pass without having checked a single reward.
    ASSERT_FALSE(settings._predefinedRewards.empty());
    for (const auto& entry : settings._predefinedRewards) {
        const auto& reward = entry.rewardSettings;
        SCOPED_TRACE("level " + std::to_string(entry.levelsToUnlock));
        // A mechanic opens with the levels that use it; an information card gives nothing.
        const bool shownOnly = reward.RewardType() == EntityType::Mechanic || reward.RewardType() == EntityType::Info;
        EXPECT_TRUE(shownOnly) << "the reward of level " << entry.levelsToUnlock << " (type " << static_cast<int>(reward.RewardType())
                               << ", \"" << reward.Id() << "\" " << reward.Value() << ") is shown and granted by nothing";
    }
}

}  // namespace
