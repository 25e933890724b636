// The house room on its stage: the chunk time keyed by the stage's room id, and the room
// decoration's progress over its boxes; the stage reaches both through its interfaces.
#include <gtest/gtest.h>

#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "map/HomeRoom.h"
#include "map/HouseRoomDecoration.h"
#include "platform/scene/GameObject.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;

class HomeRoomTest : public TestSupport::FrameLoopTest {};

TEST_F(HomeRoomTest, ChunkTimeIsKeyedByTheRoomAndRoundedHalfToEven) {
    auto& object = GameObject::Create("Kitchen");
    auto& stage = object.AddComponent<Game::RenovationStage>();
    auto& room = object.AddComponent<Game::HomeRoom>();
    room._roomType = Game::RoomType::Kitchen;
    EXPECT_EQ(stage.HomeRoom(), &room);
    EXPECT_EQ(stage.GetRoomType(), Game::RoomType::Kitchen);

    Game::LevelData save;
    EXPECT_EQ(room.GetCurentChunkTime(save), 0) << "no entry yet";
    struct Case {
        float seconds;
        int expected;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {7.4f, 7}};
    for (const auto& c : cases) {
        save.PlayData.FloatDictionary[stage.RoomID().HashCode()] = c.seconds;
        EXPECT_EQ(room.GetCurentChunkTime(save), c.expected) << c.seconds;
    }
    room.ClearCurrentChunkTime(save);
    EXPECT_EQ(room.GetCurentChunkTime(save), 0);
    EXPECT_EQ(save.PlayData.FloatDictionary.size(), 1u);
}

TEST_F(HomeRoomTest, DecorationCountsItsDoneBoxesAndJoinsTheUnpackingPhase) {
    Game::RenovationLinks::Install({.HouseRoomDecoration = [](GameObject& o) -> Game::AbstractRenovationObject* {
        return &o.AddComponent<Game::HouseRoomDecoration>();
    }});
    auto& stage = GameObject::Create("Room").AddComponent<Game::RenovationStage>();
    auto* decoration = dynamic_cast<Game::HouseRoomDecoration*>(stage.AddHouseRoomDecorationObject());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(stage.UnpackingObjects().back(), decoration);
    EXPECT_FLOAT_EQ(decoration->DecorationProgress(), 0.0f);

    auto& done = GameObject::Create("dbox_0").AddComponent<Game::TrashBox>();
    auto& open = GameObject::Create("dbox_1").AddComponent<Game::TrashBox>();
    decoration->AddBox(done);
    decoration->AddBox(open);
    done.CloseBox();
    EXPECT_EQ(decoration->GetCompletedBoxesCount(), 1);
    EXPECT_FLOAT_EQ(decoration->DecorationProgress(), 0.5f);
    Game::RenovationLinks::Install({});
}

}  // namespace
