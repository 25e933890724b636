// The player save's submitted contests: one record per design server id, kept with the
// live-operations members this record does not declare.
#include "state/LiveOpsSaveData.h"

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

namespace {

using Platform::RecordSerializer;

Game::LiveOpsCompletedEventData Submitted(std::string id, std::string room) {
    Game::LiveOpsCompletedEventData data;
    data.DesignServerID = std::move(id);
    data.RoomName = std::move(room);
    data.TimeCreated = 638412345000000000;
    data.Screenshot = Game::UserDesignScreenshotData{"/data/levels/abcdefgh.ijk.png", 3, 512, 256};
    return data;
}

TEST(LiveOpsSaveData, ADesignServerIdIsRecordedOnce) {
    Platform::ConsoleCapture console;
    Game::LiveOpsSaveData save;
    EXPECT_TRUE(save.AddCompletedEventData(Submitted("d1", "Kitchen")));
    EXPECT_TRUE(save.AddCompletedEventData(Submitted("d2", "Bath")));
    EXPECT_FALSE(save.AddCompletedEventData(Submitted("d1", "Attic")));
    EXPECT_EQ(console.Count("Already has completed event with designID: d1"), 1u);
    ASSERT_EQ(save.CompletedEvents().size(), 2u);
    EXPECT_EQ(save.GetCompletedEventData("d1")->RoomName, "Kitchen") << "the first record stays";
    EXPECT_EQ(save.GetCompletedEventData("d3"), nullptr);
}

TEST(LiveOpsSaveData, RecordsTravelWithTheMembersItDoesNotDeclare) {
    // Without a record the stored form is the one read.
    const char* stored = R"({"Slots":{"slot_1":{"Contest":17}}})";
    auto save = *RecordSerializer::FromJson<Game::LiveOpsSaveData>(stored);
    EXPECT_EQ(RecordSerializer::ToJson(save), stored);

    save.AddCompletedEventData(Submitted("d1", "Kitchen"));
    auto fresh = Submitted("d2", "Bath");
    fresh.Screenshot.reset();
    save.AddCompletedEventData(fresh);
    const auto text = RecordSerializer::ToJson(save);
    EXPECT_EQ(text,
              R"({"_completedEvents":[{"id":"d1","rm":"Kitchen","r":0.0,"p":-1,)"
              R"("sh":{"_path":"/data/levels/abcdefgh.ijk.png","_textureFormat":3,"_width":512,"_height":256},)"
              R"("tc":638412345000000000},{"id":"d2","rm":"Bath","r":0.0,"p":-1,"sh":null,"tc":638412345000000000}],)"
              R"("Slots":{"slot_1":{"Contest":17}}})");
    auto read = *RecordSerializer::FromJson<Game::LiveOpsSaveData>(text);
    EXPECT_EQ(read.CompletedEvents(), save.CompletedEvents());
    EXPECT_FALSE(read.CompletedEvents().front().IsCompleted());
}

}  // namespace
