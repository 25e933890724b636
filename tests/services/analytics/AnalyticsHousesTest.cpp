/*
 * Drives the house and room tracking calls of AnalyticsHelper and compares the exact text of the
 * native call that results. The fixture starts the SDK through its base SetUp, then fills the
 * shared fake game state from which scene names are turned into house ids. A test lists rows of a
 * label, a call and the expected text, and Check runs them in order and requires one new journal
 * entry per row.
 */
#include <string>

#include "AnalyticsTestSupport.h"
#include "services/analytics/AnalyticsHelper.h"

namespace AnalyticsTests {
namespace {

using Wendax::Analytics::AnalyticsHelper;
using Wendax::Analytics::AnalyticsRoom;

class AnalyticsHousesTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The two entries cover different lookups: House1_Scene has an id, while House2_Scene is
        // present with an empty one. Office_Scene, used below, is absent and gives nullopt. For
        // both the empty and the absent id, the payloads must carry the scene name as house_id.
        _state->HouseIds = {{"House1_Scene", "house_1"}, {"House2_Scene", ""}};
    }
};

TEST_F(AnalyticsHousesTest, HouseAndRoomPayloads) {
    // Progress 0.25 must arrive as 25 in room_open, and stage number 5 as "furniture". The lambdas
    // capture this by reference, which works because Check calls them before it returns.
    const AnalyticsRoom kitchen{"Kitchen", 0.25f, 5};
    // Stage numbers become names: 1 gives "trash" and 16 gives "stains". A duration of 12.5 is
    // sent as 12. The last row expects JSON with line breaks and indentation, so it is written
    // with escapes instead of as a raw string.
    Check({
        {"TrackHomeLevelUp", [] { AnalyticsHelper::TrackHomeLevelUp(3); },
         Event(R"("house_levelup ", 3, 0, 0, 0, "", "", "")")},
        {"TrackHomeRenovation", [] { AnalyticsHelper::TrackHomeRenovation(2, "sofa_1", "obj_4"); },
         Event(R"("renovate_used", 2, 0, 0, 0, "sofa_1", "obj_4", "")")},
        {"TrackHouseRoomStarted",
         [] { AnalyticsHelper::TrackHouseRoomStarted("House1_Scene", "Kitchen", {{"Chairs", 4}}, {{"Vases", 2}}, {}); },
         Event(R"("room_started", 0, 0, 0, 0, "{"house_id":"house_1","room_id":"Kitchen","catalog":{"Chairs":4},"decor_catalog":{"Vases":2},"packs":{}}", "", "")")},
        {"TrackHouseRoomCompleted", [] { AnalyticsHelper::TrackHouseRoomCompleted("House1_Scene", "Kitchen", 12.5); },
         Event(R"("room_completed", 12, 0, 0, 0, "{"house_id":"house_1","room_id":"Kitchen"}", "", "")")},
        {"TrackRoomOpen", [&] { AnalyticsHelper::TrackRoomOpen("House1_Scene", kitchen); },
         Event(R"("room_open", 25, 0, 0, 0, "{"house_id":"house_1","room_id":"Kitchen","room_stage":"furniture"}", "", "")")},
        {"TrackHouseRoomChunkStarted unknown scene",
         [] { AnalyticsHelper::TrackHouseRoomChunkStarted("Office_Scene", "Hall", 1); },
         Event(R"("room_chunk_started", 0, 0, 0, 0, "{"house_id":"Office_Scene","room_id":"Hall","room_stage":"trash"}", "", "")")},
        {"TrackHouseRoomChunkCompleted",
         [] { AnalyticsHelper::TrackHouseRoomChunkCompleted("House2_Scene", "Hall", 16, 120, 45); },
         Event(R"("room_chunk_completed", 0, 0, 0, 0, "{"house_id":"House2_Scene","room_id":"Hall","room_stage":"stains","bucks":120,"time":45}", "", "")")},
        {"TrackHouseButtonPress", [] { AnalyticsHelper::TrackHouseButtonPress("sell", 2, "house_1"); },
         Event(R"("house_button_pressed", 2, 0, 0, 0, "sell", "house_1", "")")},
        {"TrackHouseFacade", [] { AnalyticsHelper::TrackHouseFacade("house_1", 3); },
         Event(R"("house_facade_used", 3, 0, 0, 0, "house_1", "", "")")},
        {"TrackDecorExtraChestClaimed", [&] { AnalyticsHelper::TrackDecorExtraChestClaimed("House1_Scene", kitchen); },
         Event("\"decor_extra_chest_claimed\", 0, 0, 0, 0, \"{\n  \"house_id\": \"house_1\",\n  \"room_id\": "
               "\"Kitchen\",\n  \"room_stage\": \"furniture\"\n}\", \"\", \"\"")},
    });
}

TEST_F(AnalyticsHousesTest, HouseOpenStatus) {
    _state->SoldScenes = {"House3_Scene"};
    _state->HouseIds["House3_Scene"] = "house_3";
    // Hall sends 1.0 as 100 and stage 100 as "done". Bath sends 0.125 as 12, so the half is
    // dropped, and its stage 0 gives an empty name.
    const std::vector<AnalyticsRoom> rooms{{"Hall", 1.0f, 100}, {"Bath", 0.125f, 0}};
    const std::string roomsJson =
        R"([{"room_id":"Hall","progress":100,"room_stage":"done"},{"room_id":"Bath","progress":12,"room_stage":""}])";
    // Only the house, percentage and status differ between the rows; the rooms and the source stay
    // fixed.
    auto expected = [&](const std::string& house, int percent, const std::string& status) {
        return Event(R"("house_open", 0, 0, 0, 0, "{"house_id":")" + house + R"(","progress":)" +
                     std::to_string(percent) + R"(,"rooms":)" + roomsJson + R"(,"status":")" + status +
                     R"(","source":"map"}", "", "")");
    };
    // The status depends on the rounded percentage: 0.996 becomes 100 and already counts as full.
    // A full house is "sold" if its scene is in SoldScenes, otherwise "on_sale". Without a usable
    // house id it stays "in_progress" even at 100.
    Check({
        {"almost full, not sold", [&] { AnalyticsHelper::TrackHouseOpen("House1_Scene", 0.996f, rooms, "map"); },
         expected("house_1", 100, "on_sale")},
        {"half done", [&] { AnalyticsHelper::TrackHouseOpen("House1_Scene", 0.5f, rooms, "map"); },
         expected("house_1", 50, "in_progress")},
        {"full and sold", [&] { AnalyticsHelper::TrackHouseOpen("House3_Scene", 1.0f, rooms, "map"); },
         expected("house_3", 100, "sold")},
        {"no house id", [&] { AnalyticsHelper::TrackHouseOpen("Office_Scene", 1.0f, rooms, "map"); },
         expected("Office_Scene", 100, "in_progress")},
        {"empty house id", [&] { AnalyticsHelper::TrackHouseOpen("House2_Scene", 1.0f, rooms, "map"); },
         expected("House2_Scene", 100, "in_progress")},
    });
}

}  // namespace
}  // namespace AnalyticsTests
