// The contests against the local server in-process: a contest from its slot to its next room,
// and the voting candidates the server hands out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/client/BackendClientTestSupport.h"
#include "contests/ContestsTestSupport.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomScreenshot.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Network.h"
#include "server/LocalServer.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace {

using Game::LiveOpsManager;
using Game::Contests::State;

// The part before the slash is the scene's name, as registered with the scene builder below; the
// whole string is the room ID that designs carry.
constexpr const char* Room = "Living_M_Contest/Room";

class LiveOpsServerTest : public BackendClientTests::BackendClientTest {
protected:
    // Prepares settings, save and queue, then connects and logs in. The manager is not initialized
    // here, so a test can still change the save, the network or the rooms library before its first
    // Manager() call.
    void SetUp() override {
        BackendClientTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Platform::Resources::RegisterText("GameSettings", R"({"_liveOpsSettings": {"NumberOfPredefinedRoomsPairsForVoting": 10}})");
        if (!Game::GameSaveData::Instance()) Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Save().CompletedLevelsCount = 5;
        // The order matters: the slot takes the living room first and the kitchen once that
        // contest is over.
        settings.FreeQueue.EventsSequence = {{"Living_M_Contest"}, {"Kitchen_M_Contest"}};
        Game::LiveOpsSlotSettings slot;
        // Equal minimum and maximum leave no spread in the duration, so each contest lasts exactly
        // 60 minutes.
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        slot.CoolDownSeconds = 60;
        settings.FreeQueue.Slots = {slot};
        RunServicesClient(ServerConfig(Galvora::StartupConnectionMode::None));
        LogIn();
    }
    // The network state and the assets are put back before the base fixture takes down what they
    // were used with.
    void TearDown() override {
        Platform::Network::Reset();
        _assets.Stop();
        BackendClientTest::TearDown();
    }
    static Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }
    ContestsTests::BuiltAssets _assets;
    // Initializes the manager on first use with the settings as they stand then; later calls
    // return it unchanged.
    LiveOpsManager& Manager() {
        auto& manager = *LiveOpsManager::Instance();
        if (!manager.IsInitialized()) manager.Initialize(settings);
        return manager;
    }
    std::shared_ptr<Game::LiveOpsSlot> Slot() { return Manager().FreeQueue->Slots().front(); }
    // Plays the player's part: enters the slot's current contest, submits a design for it and
    // returns the design's ID. It goes through Slot(), so the manager is initialized by then.
    std::string Submit() {
        auto contest = Slot()->CurrentEvent();
        Manager().UserEntersEvent(*contest);
        auto design = std::make_shared<Game::RoomDesign>();
        design->roomID = Room;
        design->data = {3, 0, 0, 0, 0, 0, 0, 0};
        auto submit = Manager().SubmitRoomForVotingAsync(contest, design, {});
        return Result(submit);
    }
    // Puts a design by another player straight into the server's store, without a client request,
    // and returns its ID. Empty data means a well-formed default design; other text is stored as
    // given, which lets a test plant a broken record.
    std::string Other(const std::string& data = {}) {
        Game::RoomDesign design;
        design.roomID = Room;
        design.data = ContestsTests::Hex("03000000 00000000 00000000 00000000 00000000");
        return LocalServer().Publisher().AddDesign("another-player", Room, "Bo", 2, data.empty() ? design.GetCompressedBase64Data() : data);
    }
    std::vector<Game::LiveOpsLeaderboardItem> Candidates(std::int32_t count) {
        auto candidates = Manager().GetRoomsForVoting(count);
        return Result(candidates);
    }

    Game::LiveOpsSettings settings;
};

TEST_F(LiveOpsServerTest, AContestFromItsSlotThroughVotingAndClaimToItsNextRoom) {
    ASSERT_TRUE(Manager().CanMakeRequestToServer());
    ASSERT_EQ("1_0", Slot()->SlotID());
    ASSERT_EQ(State::WaitingUserToEnterEvent, Slot()->SlotState());
    const auto id = Submit();
    EXPECT_EQ(1u, Requests("POST", "/api/housemover/v1/room_design"));
    // Reads the design back from the server by its ID, which shows that the submission was stored
    // and not just accepted.
    auto stored = LiveOpsManager::ServicesClient()->GetRoomDesignsAsync({id});
    auto records = Result(stored);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(Room, records[0]->RoomId());
    EXPECT_EQ(id, Slot()->CurrentEvent()->DesignServerID);
    EXPECT_EQ(State::EventIsInVoting, Slot()->SlotState());

    // Takes the clock past the voting stage; the slot changes state only when the manager is next
    // updated.
    Advance(61'000);
    Manager().UpdateAllEvents(false);
    ASSERT_EQ(State::EventsResultReady, Slot()->SlotState());
    auto board = Manager().GetEventLeaderboard(Slot()->CurrentEvent());
    EXPECT_EQ(10u, Result(board).size());
    Manager().UserRewardReceived(*Slot()->CurrentEvent());
    // Claiming the reward drops the leaderboard from the slot's saved data.
    EXPECT_FALSE(Save().LiveOps.Slots().at("1_0").Leaderboard.has_value());
    Manager().UpdateAllEvents(true);
    EXPECT_EQ(nullptr, Slot()->CurrentEvent());
    // The cooldown is 60 seconds, so 61,000 milliseconds is just past it and the next update can
    // start the second room of the sequence.
    Advance(61'000);
    Manager().UpdateAllEvents(false);
    ASSERT_NE(nullptr, Slot()->CurrentEvent());
    EXPECT_EQ("Kitchen_M_Contest", Slot()->CurrentEvent()->RoomName());
}

TEST_F(LiveOpsServerTest, OfflineTheDesignKeepsAnIdOfItsOwnAndWaitsForTheConnection) {
    // The connection is cut before the manager is first initialized, so it starts offline as well.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Manager();
    const auto id = Submit();
    // 36 characters is the length of a UUID in text form: 32 hex digits and 4 hyphens. The ID has
    // to come from the client, since no request was sent.
    EXPECT_EQ(36u, id.size());
    EXPECT_EQ(0u, Requests("POST", "/api/housemover/v1/room_design"));
    EXPECT_EQ(State::EventIsInVotingNoInternet, Slot()->SlotState());
}

TEST_F(LiveOpsServerTest, VotingExcludesRecentAndCompletedDesignsWithoutGrowingTheSavedList) {
    // Of the five designs on the server, d1 and d2 are marked as recently voted and c1 as
    // completed, which leaves fresh1 and fresh2 for a request of two.
    const auto d1 = Other(), d2 = Other(), c1 = Other(), fresh1 = Other(), fresh2 = Other();
    for (const auto& id : {d1, d2}) Save().LiveOps.AddRecentlyVotedDesign(id);
    Game::LiveOpsCompletedEventData completed;
    completed.DesignServerID = c1;
    Save().LiveOps.AddCompletedEventData(completed);

    const auto picked = Candidates(2);
    ASSERT_EQ(2u, picked.size());
    EXPECT_EQ(fresh1, picked[0].ServerDesignID);
    EXPECT_EQ(fresh2, picked[1].ServerDesignID);
    EXPECT_TRUE(picked[0].IsServerDesign);
    // The designs handed out are appended to the saved list. c1 was excluded through the completed
    // contests, so it must not turn up here.
    EXPECT_EQ((std::vector<std::string>{d1, d2, fresh1, fresh2}), Save().LiveOps.RecentVotedDesigns());

    // Just the next voting request fails, with status 500. The error is logged once and the saved
    // list has to stay as it was.
    LocalServer().Publisher().SetFault("GET /v1/room_design/voting", {.Mode = Server::PublisherFault::Kind::Status, .Count = 1, .Status = 500});
    Platform::ConsoleCapture console;
    Candidates(2);
    EXPECT_EQ(1u, console.Count("Error getting real rooms for voting"));
    EXPECT_EQ((std::vector<std::string>{d1, d2, fresh1, fresh2}), Save().LiveOps.RecentVotedDesigns());
}

TEST_F(LiveOpsServerTest, RecordsWithDataThatIsNotBase64OrOfAnUnknownRoomAreDropped) {
    Manager();
    const auto bad = Other("%%% not base64 %%%");
    const auto elsewhere = LocalServer().Publisher().AddDesign("another-player", "Nowhere/Room", "Cy", 1, "H4sIAAAAAAAAA2NgYGBgBAA5hNr2CAAAAA==");
    const auto good = Other();
    auto reading = LiveOpsManager::ServicesClient()->GetRoomDesignsAsync({bad, elsewhere, good});
    const auto records = Result(reading);
    // The server returns the broken records too; dropping them is the work of
    // CreateFromServerData, which gives nothing for a record it cannot use.
    ASSERT_EQ(3u, records.size());
    Platform::ConsoleCapture console;
    std::vector<std::string> kept;
    for (const auto& record : records)
        if (auto item = Game::LiveOpsLeaderboardItem::CreateFromServerData(*record)) kept.push_back(item->ServerDesignID);
    EXPECT_EQ((std::vector<std::string>{good}), kept);
    // Each dropped record logs its own reason once: unreadable data for the first, a room outside
    // the contests for the second.
    EXPECT_EQ(1u, console.Count("does not read"));
    EXPECT_EQ(1u, console.Count("no contest room"));
}

TEST_F(LiveOpsServerTest, LostPicturesOfSubmittedContestsAreTakenAgainOncePerContest) {
    // Rooms load through the asset system, of the build's content (with its rooms library).
    ASSERT_NO_FATAL_FAILURE(_assets.Start());
    Game::RoomScreenshotContent::Register();
    Platform::SceneManager::RegisterSceneBuilder("Living_M_Contest", [](Platform::Scene& scene) {
        // The picture needs a stage component on the room object; the next test builds the same
        // scene without one.
        Platform::GameObject::Create("Level", scene).CreateChild("Room").AddComponent<Game::RenovationStage>();
    });
    Manager();
    const auto mine = Other(), unknown = Other();
    Game::LiveOpsCompletedEventData completed;
    completed.DesignServerID = mine;
    Save().LiveOps.AddCompletedEventData(completed);
    Platform::ConsoleCapture console;
    // Only one of the four entries leads to a picture: the repeat of mine is skipped, unknown has
    // no completed contest in the save, and the last ID is empty. Hence a single scene load and a
    // single applied design below.
    auto taking = Manager().CreateScreenshotsFromServerData({mine, mine, unknown, ""});
    EXPECT_TRUE(Result(taking));
    EXPECT_EQ(1u, console.Count("Loading room scene " + std::string(Room)));
    EXPECT_EQ(1u, console.Count("Apply room design " + std::string(Room) + ":"));
    EXPECT_FALSE(Game::RoomScreenshot::LoadRoomForScreenshotMode()) << "the room is unloaded";
    const auto* record = Save().LiveOps.GetCompletedEventData(mine);
    ASSERT_TRUE(record->Screenshot.has_value());
    EXPECT_FALSE(record->Screenshot->Path().empty());
    EXPECT_EQ(1024, record->Screenshot->Width());
    // Being asked about a design on the server does not create a completed contest for it.
    EXPECT_FALSE(Save().LiveOps.GetCompletedEventData(unknown));
}

TEST_F(LiveOpsServerTest, ARoomWithoutAStageOrAMissingSceneGivesNoPictureToKeep) {
    // Rooms load through the asset system, of the build's content (with its rooms library).
    ASSERT_NO_FATAL_FAILURE(_assets.Start());
    Game::RoomScreenshotContent::Register();
    Platform::SceneManager::RegisterSceneBuilder("Living_M_Contest", [](Platform::Scene& scene) {
        // The room object exists but carries no stage, so the design has nothing to be applied to.
        Platform::GameObject::Create("Level", scene).CreateChild("Room");
    });
    Manager();
    const auto mine = Other();
    Game::LiveOpsCompletedEventData completed;
    completed.DesignServerID = mine;
    Save().LiveOps.AddCompletedEventData(completed);
    Platform::ConsoleCapture console;
    auto taking = Manager().CreateScreenshotsFromServerData({mine});
    EXPECT_FALSE(Result(taking));
    EXPECT_EQ(1u, console.Count("no picture of " + mine));
    // The record must stay without a screenshot, since a stored blank would pass for a real
    // picture.
    EXPECT_FALSE(Save().LiveOps.GetCompletedEventData(mine)->Screenshot.has_value()) << "the blank texture is no design's picture";
    EXPECT_FALSE(Game::RoomScreenshot::LoadRoomForScreenshotMode());
}

TEST_F(LiveOpsServerTest, PredefinedPairsComeFirstThenTheServersCompletedFromTheLibrary) {
    std::vector<std::string> designs, queue;
    for (int i = 0; i < 30; ++i) {
        designs.push_back(ContestsTests::Design(Room, i));
        // Queue entries have the form room:number, so entry 18 names design 18 of the room.
        queue.push_back(std::string(Room) + ":" + std::to_string(i));
    }
    Game::RoomsLibrary::SetInstance(ContestsTests::Library(designs, queue));
    // The settings allow 10 predefined pairs, that is 20 designs. With 18 already shown just one
    // pair is left, numbers 18 and 19.
    Save().ShownPredefinedDesigns = 18;
    Manager();
    const auto server = Other();
    const std::string voting = "/api/housemover/v1/room_design/voting";

    const auto first = Candidates(2);
    ASSERT_EQ(2u, first.size());
    EXPECT_EQ(18, first[0].RoomDesign.designN);
    EXPECT_EQ(19, first[1].RoomDesign.designN);
    EXPECT_TRUE(first[0].IsOurDesign);
    // The last predefined pair fills the request by itself, so the server is not asked.
    EXPECT_EQ(0u, Requests("GET", voting));

    const auto second = Candidates(2);
    EXPECT_EQ(1u, Requests("GET", voting));
    ASSERT_EQ(2u, second.size());
    // The predefined pairs are used up, so the server comes first now. It holds one design for a
    // request of two, and the library fills the second place with a design of the same room.
    EXPECT_EQ(server, second[0].ServerDesignID);
    EXPECT_TRUE(second[1].IsOurDesign);
    EXPECT_EQ(Room, second[1].RoomDesign.roomID);
}

}  // namespace
