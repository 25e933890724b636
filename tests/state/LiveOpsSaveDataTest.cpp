// The player save's contest records: one submitted contest per design server id, the queues'
// and slots' records in their short member names, the recent lists, and the contest settings'
// places, extra-time offers and their names in the settings hub.
#include "state/LiveOpsSaveData.h"

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "state/LiveOpsSettings.h"

namespace {

using Platform::RecordSerializer;

// Rating and the other members stay at their defaults, which the stored text below shows as
// "r":0.0 and "p":-1. The creation time needs more than 32 bits, so a narrower member would show
// up in that text.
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
    // The id alone decides: another room under "d1" is still refused, with false as the result and
    // one console line, and the stored record isn't overwritten.
    EXPECT_FALSE(save.AddCompletedEventData(Submitted("d1", "Attic")));
    EXPECT_EQ(console.Count("Already has completed event with designID: d1"), 1u);
    ASSERT_EQ(save.CompletedEvents().size(), 2u);
    EXPECT_EQ(save.GetCompletedEventData("d1")->RoomName, "Kitchen") << "the first record stays";
    EXPECT_EQ(save.GetCompletedEventData("d3"), nullptr);
}

TEST(LiveOpsSaveData, RecordsTravelWithTheMembersItDoesNotDeclare) {
    // Without a record the stored form is the one read.
    const char* stored = R"({"Slots":{"slot_1":{"Contest":17}}})";
    // "Slots" isn't the name this save uses for its own slots, which are written as "ss", so here
    // it stands for a member the record doesn't declare.
    auto save = *RecordSerializer::FromJson<Game::LiveOpsSaveData>(stored);
    // Equality with the input also shows that a save with no contests, queues or slots writes none
    // of those members, not even as empty ones.
    EXPECT_EQ(RecordSerializer::ToJson(save), stored);

    save.AddCompletedEventData(Submitted("d1", "Kitchen"));
    auto fresh = Submitted("d2", "Bath");
    // An absent screenshot is written as "sh":null and not left out, so both forms appear in the
    // expected text.
    fresh.Screenshot.reset();
    save.AddCompletedEventData(fresh);
    const auto text = RecordSerializer::ToJson(save);
    // Declared members come first and the undeclared "Slots" follows them. The comparison is on
    // the whole text, so a renamed, reordered or added member of a completed contest fails here.
    EXPECT_EQ(text,
              R"({"_completedEvents":[{"id":"d1","rm":"Kitchen","r":0.0,"p":-1,)"
              R"("sh":{"_path":"/data/levels/abcdefgh.ijk.png","_textureFormat":3,"_width":512,"_height":256},)"
              R"("tc":638412345000000000},{"id":"d2","rm":"Bath","r":0.0,"p":-1,"sh":null,"tc":638412345000000000}],)"
              R"("Slots":{"slot_1":{"Contest":17}}})");
    auto read = *RecordSerializer::FromJson<Game::LiveOpsSaveData>(text);
    EXPECT_EQ(read.CompletedEvents(), save.CompletedEvents());
    EXPECT_FALSE(read.CompletedEvents().front().IsCompleted());
}

TEST(LiveOpsSaveData, QueuesSlotsAndRecentListsKeepTheirShortNamesAndLengths) {
    Game::LiveOpsSaveData save;
    // The lists hold 25 rooms and 20 designs, and each loop adds one more than fits. The oldest
    // entry gives way: room_0 and design_0 are gone, and index 1 has moved to the front.
    for (int i = 0; i < 26; ++i) save.AddRecentlyVotedRoom("room_" + std::to_string(i));
    for (int i = 0; i < 21; ++i) save.AddRecentlyVotedDesign("design_" + std::to_string(i));
    ASSERT_EQ(save.RecentlyVotedRooms().size(), 25u);
    EXPECT_EQ(save.RecentlyVotedRooms().front(), "room_1");
    ASSERT_EQ(save.RecentVotedDesigns().size(), 20u);
    EXPECT_EQ(save.RecentVotedDesigns().front(), "design_1");
    EXPECT_EQ(save.RecentVotedDesigns().back(), "design_20");

    auto& queue = save.GetOrCreateQueueData(1);
    queue.UsedRooms.Add("Kitchen_S_1");
    queue.UsedRooms.Add("Gone_M_2");
    queue.CreatedEventsCount = 2;
    // Comparing addresses shows that the second call returns the stored record itself, not an
    // equal copy, so writes through the reference reach the save.
    EXPECT_EQ(&save.GetOrCreateQueueData(1), &queue) << "made once";
    // Keeps the used rooms that still occur among the given events. Gone_M_2 occurs in none and is
    // dropped. Bath_S_1 occurs but was never used, so it isn't added. The count of created events
    // stays 2, as the stored text below shows.
    queue.CleanUpUsedRooms({Game::LiveOpsEventSettings{"Kitchen_S_1"}, Game::LiveOpsEventSettings{"Bath_S_1"}});
    EXPECT_EQ(std::vector<std::string>(queue.UsedRooms.begin(), queue.UsedRooms.end()), (std::vector<std::string>{"Kitchen_S_1"}));
    auto& slot = save.GetOrCreateSlotData("free_0");
    slot.NextEventTime = 5;
    // The slot's event is optional and has to be created before the arrow accesses below.
    slot.Event.emplace();
    slot.Event->RoomName = "Kitchen_S_1";
    slot.Event->EventDurationMinutes = 60;
    save.GlobalFreeExtraTimeUseCount = 3;

    const auto text = RecordSerializer::ToJson(save);
    // The queue's number becomes a text key, as JSON object keys are text. Short names are local
    // to their record: "n" is the count 2 here and an empty text in the slot's event below.
    EXPECT_NE(text.find(R"("qs":{"1":{"r":["Kitchen_S_1"],"n":2,"i":0}})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ss":{"free_0":{"t":5,"e":{"n":"","d":"","p":"","r":"Kitchen_S_1","s":0,"nn":0,"rewards":[],"xp":0,)"
                        R"("id":"","rid":"","ct":0,"vt":0,"ed":60,"vd":0,"sh":null,"to":0},"l":null}})"),
              std::string::npos)
        << text;
    auto read = *RecordSerializer::FromJson<Game::LiveOpsSaveData>(text);
    // Writing the save again and comparing the texts covers every written member, including those
    // without an assertion of their own.
    EXPECT_EQ(RecordSerializer::ToJson(read), text);
    EXPECT_EQ(read.GlobalFreeExtraTimeUseCount, 3);
}

TEST(LiveOpsSaveData, CompletedContestsCountByRatingAndListTheLastIds) {
    Game::LiveOpsSaveData save;
    for (const char* id : {"a", "b", "c"}) save.AddCompletedEventData(Submitted(id, "Kitchen"));
    // The pointer leads into the save, so this rates the stored record.
    save.GetCompletedEventData("b")->Rating = 4.5f;
    EXPECT_EQ(save.GetFullyCompletedEventsCount(), 1);
    // The count above takes the one rated contest, but this list takes unrated ones too: "c" has
    // no rating and is returned. The last two ids come in the order they were added, and without
    // an argument all three are listed.
    EXPECT_EQ(save.GetRecentlyCompletedEventServerIDs(2), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(save.GetRecentlyCompletedEventServerIDs(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(LiveOpsSettings, PredefinedPlacesExtraTimeOffersAndNamedMembers) {
    auto settings = *RecordSerializer::FromJson<Game::LiveOpsSettings>(R"({"PredefinedEventPlaces": [2, 1],
        "ExtraTimeSettings": {"ExtraTimePrices": [{"Price": {"currency": 0, "value": 5}, "ExtraTimeMinutes": 1},
            {"Price": {"currency": 0, "value": 10}, "ExtraTimeMinutes": 2}, {"Price": {"currency": 0, "value": 20}, "ExtraTimeMinutes": 3}]},
        "RoomTypeTitles": [{"RoomType": 5, "Strings": ["kitchen_title"]}], "Unknown": 1})");
    // The index counts from 0 into [2, 1], so index 0 gives place 2 and index 1 gives place 1. An
    // index past the end gives -1.
    EXPECT_EQ(settings.GetPredefinedUserPlace(0), 2);
    EXPECT_EQ(settings.GetPredefinedUserPlace(1), 1);
    EXPECT_EQ(settings.GetPredefinedUserPlace(2), -1);
    EXPECT_EQ(settings.GlobalFreeExtraTimeMaxUseCount, 100) << "the default";
    struct Case {
        std::int32_t timeOuts, used, minutes;  // minutes of the offer, 0 for none
    };
    // The time-outs choose the offer by position until the free uses pass the maximum of 100; from
    // then on the choice moves one offer further. So 0 time-outs give 1 minute at 100 uses and 2
    // minutes at 101. The shift stops at the last offer (2 time-outs, 500 uses: 3 minutes), while
    // 3 time-outs are past the list and give none.
    for (const auto& c : {Case{0, 100, 1}, Case{0, 101, 2}, Case{1, 0, 2}, Case{2, 0, 3}, Case{3, 0, 0}, Case{2, 500, 3}}) {
        SCOPED_TRACE(std::to_string(c.timeOuts) + " time-outs, " + std::to_string(c.used) + " used");
        const auto* offer = settings.GetExtraTimePrice(c.timeOuts, c.used);
        EXPECT_EQ(offer ? offer->ExtraTimeMinutes : 0, c.minutes);
    }
    EXPECT_EQ(settings.GetEventTitle(Game::RoomType::Kitchen, Game::RoomSize::Small), "kitchen_title");
    EXPECT_EQ(settings.GetEventTitle(Game::RoomType::Bathroom, Game::RoomSize::Small), "") << "no entry for the type";
    EXPECT_EQ(settings.RecentlyCountsSettings.VotedRooms, 25);
    EXPECT_EQ(settings.UnknownMembers().size(), 1u);
    EXPECT_EQ(Game::ExtraTimeSettings{}.GetExtraTimePrice(0, 0, 100), nullptr) << "no prices, no offer";
}

}  // namespace
