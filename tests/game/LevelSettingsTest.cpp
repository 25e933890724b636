/*
 * Builds level settings from a contest, from a name with or without renovation settings, and by id
 * for live ops, then checks the type, size and origin they report.
 */
#include "game/LevelSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Game;

TEST(LevelSettings, EachKindOfLevelCarriesItsSizeTypeAndOrigin) {
    auto contest = std::make_shared<LiveOpsEvent>();
    contest->roomName = "room_s_01";
    // Only the room name is set on the contest, so Id and Scene must both be read from it.
    const LevelSettings fromContest(contest);
    EXPECT_EQ(LevelType::LiveOpsLevel, fromContest.Type());
    EXPECT_EQ(3, fromContest.Size());
    EXPECT_EQ("room_s_01", fromContest.Id());
    EXPECT_EQ("room_s_01", fromContest.Scene());
    EXPECT_TRUE(fromContest.IsLiveOps());

    auto renovation = std::make_shared<RenovationLevelSettings>();
    renovation->Tasks = Game::RenovationTaskType::Default;
    for (const auto& level : {LevelSettings("Level_2", renovation), LevelSettings("house_1", nullptr)}) {
        SCOPED_TRACE(level.Id());
        EXPECT_EQ(LevelType::Default, level.Type());
        EXPECT_EQ(3, level.Size());
        EXPECT_FALSE(level.IsLiveOps());
        EXPECT_TRUE(level.Targets().empty());
    }
    EXPECT_EQ(Game::RenovationTaskType::Default, LevelSettings("Level_2", renovation).Renovation()->Tasks);

    // Size 2 and type Sorting differ from the 3 and LiveOpsLevel seen above, so arguments replaced
    // by defaults would show here.
    const auto byId = LevelSettings::CreateForLiveOps("Level_1", 2, LevelType::Sorting);
    EXPECT_EQ(LevelType::Sorting, byId.Type());
    EXPECT_EQ(2, byId.Size());
    EXPECT_FALSE(byId.IsLiveOps()) << "a contest level is one that carries a contest, whatever its type";
}

}  // namespace
