/*
 * Copies one stuffed item and one renovation placeholder from a level's record into the office
 * house of the save, clears the level's record, and checks that the office still holds both under
 * rewritten paths.
 */
#include "game/level/UserOfficeCopy.h"

#include <gtest/gtest.h>

#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/HouseData.h"

namespace {

using Game::HashedString;
using Game::UserOfficeCopy;

TEST(UserOfficeCopy, OfficeKeepsItsCopiesWhenTheLevelRecordIsCleared) {
    Game::GameSaveData save;
    Game::LevelData level;
    level.LevelSceneName = "level_07";
    auto& item = level.PlayData.Stuff[HashedString::Compute("vase")];
    item.SetParentIDHash(HashedString::Compute("ROOM/shelfs/shelf_2"));
    auto& placeholder = level.PlayData.Renovations[HashedString::Compute("ROOM/sofa")];

    // The path travels beside each record because a hash cannot be turned back into text. Its ROOM
    // prefix becomes 01/level_07 in the office, so ROOM/sofa is stored as 01/level_07/sofa.
    UserOfficeCopy::CopyLevelSaveDataToUserOffice(save, "level_07",
                                                  {{"ROOM/shelfs/shelf_2", HashedString::Compute("vase"), &item}},
                                                  {{"ROOM/sofa", &placeholder}});
    // Read before Clear, since `item` refers into the level's own map.
    const auto originalParent = item.ParentIDHash();
    level.Clear();

    const Game::LevelData& office = save.GetOrCreateHouseData("office_gg_plan").HouseLevelData;
    EXPECT_EQ(office.LevelSceneName, std::optional<std::string>("office_gg_plan"));
    ASSERT_EQ(office.PlayData.Stuff.count(HashedString::Compute("vase")), 1u);
    EXPECT_EQ(office.PlayData.Stuff.at(HashedString::Compute("vase")).ParentIDHash(),
              HashedString::Compute("01/level_07/shelfs/shelf_2"));
    EXPECT_EQ(originalParent, HashedString::Compute("ROOM/shelfs/shelf_2")) << "the level's record is not changed";
    EXPECT_EQ(office.PlayData.Renovations.count(HashedString::Compute("01/level_07/sofa")), 1u);
}

}  // namespace
