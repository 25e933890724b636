/*
 * Checks the payloads AnalyticsHelper sends for liveops contest rooms and the clock text placed in
 * them. One sample event feeds the tracking calls, and the Liveops helper builds the part of the
 * expected text they have in common, so a row states just its event name and JSON. Check then
 * sends the rows one by one and compares the journal. The timer format is also tested directly,
 * without going through the SDK journal.
 */
#include <string>

#include "AnalyticsTestSupport.h"
#include "services/analytics/AnalyticsHelper.h"

namespace AnalyticsTests {
namespace {

using Wendax::Analytics::AnalyticsHelper;
using Wendax::Analytics::AnalyticsLeaderboardItem;
using Wendax::Analytics::AnalyticsLiveopsEvent;

class AnalyticsLiveopsTest : public AnalyticsTest {
protected:
    // The time left is 3 * 3600 + 4 * 60 + 5 = 11045 seconds, which must print as 03:04:05. The
    // numbers 3 and 17 come back as the first two numeric arguments of the sent events. The member
    // is not const, so a test can change it; googletest builds a new fixture for each test, so
    // such changes do not leak.
    AnalyticsLiveopsEvent _event{"Loft", 3, 17, 3 * 3600 + 4 * 60 + 5, true};

    // The json text goes in unescaped, quotes included, because the journal text is expected in
    // that form. The numbers 3 and 17 are fixed here and must be kept equal to those in _event.
    static std::string Liveops(const std::string& name, const std::string& json) {
        return Event("\"" + name + R"(", 3, 17, 0, 0, "liveops", ")" + json + R"(", "")");
    }
};

TEST_F(AnalyticsLiveopsTest, ContestRoomPayloads) {
    const auto& e = _event;
    const std::string timer = R"("timer":"03:04:05")";
    // Stage numbers 3 and 4 both map to "floor_walls", so a stage name covers a range. Places are
    // passed counting from zero and sent counting from one: 0 becomes 1 and 4 becomes 5. From
    // VoteEnded onwards the payloads carry no timer. In the rewards, "experience_points" is
    // shortened to "xp" while "Gems" keeps its name.
    Check({
        {"RoomAvailable", [&] { AnalyticsHelper::TrackLiveopsRoomAvailable(e); },
         Liveops("event_room_available", R"({"room_id":"Loft",)" + timer + "}")},
        {"PreviewScreenOpen", [&] { AnalyticsHelper::TrackLiveopsPreviewScreenOpen(e); },
         Liveops("event_room_preview_screen_open", R"({"room_id":"Loft",)" + timer + "}")},
        {"RoomStarted", [&] { AnalyticsHelper::TrackLiveopsRoomStarted(e); },
         Liveops("event_room_started", R"({"room_id":"Loft",)" + timer + "}")},
        {"RoomCompleted", [&] { AnalyticsHelper::TrackLiveopsRoomCompleted(e); },
         Liveops("event_room_completed", R"({"room_id":"Loft",)" + timer + "}")},
        {"ChunkStarted", [&] { AnalyticsHelper::TrackLiveopsRoomChunkStarted(e, 3, 8); },
         Liveops("event_room_chunk_started",
                 R"({"room_id":"Loft",)" + timer + R"(,"room_stage":"floor_walls","stage_items":8})")},
        {"ChunkCompleted", [&] { AnalyticsHelper::TrackLiveopsRoomChunkCompleted(e, 4, 8); },
         Liveops("event_room_chunk_completed",
                 R"({"room_id":"Loft",)" + timer + R"(,"room_stage":"floor_walls","stage_items":8})")},
        {"RoomOpened", [&] { AnalyticsHelper::TrackLiveopsRoomOpened(e, 100); },
         Liveops("event_room_open", R"({"room_id":"Loft",)" + timer + R"(,"room_stage":"done"})")},
        {"VoteStarted", [&] { AnalyticsHelper::TrackLiveopsRoomVoteStarted(e, 90); },
         Liveops("event_room_vote_started", R"({"room_id":"Loft",)" + timer + R"(,"internet":1,"time":"00:01:30"})")},
        {"VoteEnded", [&] { AnalyticsHelper::TrackLiveopsRoomVoteEnded(e); },
         Liveops("event_room_vote_completed", R"({"room_id":"Loft"})")},
        {"LeaderboardShown",
         [&] {
             // The vote sources are renamed on the way out: Server, Our and Random become
             // from_server, from_library and from_random.
             AnalyticsHelper::TrackLiveopsLeaderboardShown(e, 0, AnalyticsLeaderboardItem{4.5, 12, 20, "d-9"},
                                                           {{"Server", 5}, {"Our", 3}, {"Random", 2}});
         },
         Liveops("event_room_voted",
                 R"({"room_id":"Loft","place":1,"rating":4.5,"wins":12,"votes":20,"server_design_id":"d-9","from_server":5,"from_library":3,"from_random":2})")},
        {"FullLeaderboardShown", [&] { AnalyticsHelper::TrackLiveopsFullLeaderboardShown(e, 4); },
         Liveops("event_room_leaderboard_open", R"({"room_id":"Loft","place":5})")},
        {"LeaderboardItemPreviewShown", [&] { AnalyticsHelper::TrackLiveopsLeaderboardItemPreviewShown(e, 1); },
         Liveops("event_room_leaderboard_preview_click", R"({"room_id":"Loft","place":2})")},
        {"RoomTimeout", [&] { AnalyticsHelper::TrackLiveopsRoomTimeout(e, "vote"); },
         Liveops("event_room_timer_ended", R"({"room_id":"Loft","type":"vote"})")},
        {"RewardClaimed",
         [&] { AnalyticsHelper::TrackLiveopsRoomRewardClaimed(e, {{"experience_points", 40}, {"Gems", 5}}); },
         Liveops("event_room_reward_claimed", R"({"room_id":"Loft","rewards":{"xp":40,"Gems":5}})")},
    });
}

TEST_F(AnalyticsLiveopsTest, VoteStartedOutsideVotingHasNoInternetFlag) {
    _event.IsInVoting = false;
    // A deadline that has passed must print as zero time, not as a negative clock.
    _event.SecondsLeft = -5;
    Check({{"VoteStarted", [&] { AnalyticsHelper::TrackLiveopsRoomVoteStarted(_event, 0); },
            Liveops("event_room_vote_started",
                    R"({"room_id":"Loft","timer":"00:00:00","internet":0,"time":"00:00:00"})")}});
}

TEST_F(AnalyticsLiveopsTest, TimerText) {
    // Hours are not wrapped into days: 3 * 86400 + 61 is 259261 seconds, which is 72 hours, 1
    // minute and 1 second. Negative input is held at zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {3 * 86400 + 61, "72:01:01"}, {-1, "00:00:00"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(AnalyticsHelper::TimerText(seconds), text);
    }
}

}  // namespace
}  // namespace AnalyticsTests
