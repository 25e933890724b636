/*
 * Checks how a level's facts become analytics values. The facts go in as one plain struct, and the
 * parameters come back as an ordered list of name and number pairs, so the comparisons cover order
 * as well as content. Activity names are checked place by place. No scene or frame loop is needed,
 * since the functions are static.
 */
#include "game/level/LevelAnalytics.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Game::LevelAnalytics;
using Game::LevelAnalyticsFacts;

TEST(LevelAnalytics, CompletedParametersInOrderWithRenovationTasksLast) {
    // The play time of 61.2 is reported as 61, and "paint" stays before "clean" because tasks keep
    // their given order, not an alphabetical one.
    LevelAnalyticsFacts facts{5, 700, 61.2f, {{"paint", 3}, {"clean", 1}}};
    const LevelAnalytics::NumberMap expected = {{"hard_currency", 5}, {"soft_currency", 700}, {"time", 61},
                                                {"stars_achieved", 2},  {"spent_balance", 40},   {"paint", 3},
                                                {"clean", 1}};
    EXPECT_EQ(LevelAnalytics::CompletedParameters(facts, 2, 40), expected);
    // A failure keeps the same keys in the same places, with stars and spent balance at 0.
    const LevelAnalytics::NumberMap failed = {{"hard_currency", 5}, {"soft_currency", 700}, {"time", 61}, {"stars_achieved", 0},
                                              {"spent_balance", 0}, {"paint", 3},           {"clean", 1}};
    EXPECT_EQ(LevelAnalytics::FailedParameters(facts), failed);
}

TEST(LevelAnalytics, PlayTimeIsWholeSecondsHalfToEven) {
    // Ties go to the even second: 12.5 gives 12 but 13.5 gives 14. NaN has no whole value and
    // becomes 0.
    const std::pair<float, int> cases[] = {{12.5f, 12}, {13.5f, 14}, {0.4f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [playTime, seconds] : cases) {
        SCOPED_TRACE(playTime);
        const auto parameters = LevelAnalytics::CompletedParameters({0, 0, playTime, {}}, 3, 0);
        // Time sits at index 2, after the two currencies.
        EXPECT_EQ(parameters[2], (std::pair<std::string, std::int32_t>{"time", seconds}));
    }
}

TEST(LevelAnalytics, ActivityTypeByPlace) {
    using Game::LevelActivityPlace;
    EXPECT_EQ(LevelAnalytics::LevelActivityType(LevelActivityPlace::MapDefaultBuilding), "office");
    EXPECT_EQ(LevelAnalytics::LevelActivityType(LevelActivityPlace::MapHouse), "house");
    EXPECT_EQ(LevelAnalytics::LevelActivityType(LevelActivityPlace::HouseLevel), "event");
    EXPECT_EQ(LevelAnalytics::LevelActivityType(LevelActivityPlace::Contest), "liveops");
    EXPECT_EQ(LevelAnalytics::LevelActivityType(LevelActivityPlace::Level), "level");
}

}  // namespace
