/*
 * Pins down the exact calls that AnalyticsHelper sends for items, map objects, recycling, voting,
 * game events, shop results and cloud saves. Most tests hand Check a table whose rows hold a name,
 * a call and the expected text; Event wraps the arguments of a plain event, which are its name,
 * four numbers and three texts. Payloads are JSON in either a compact or an indented layout, and
 * the rows fix which one an event uses. Player level and cloud-save flags are read from the
 * fixture's _state, so they are set before the calls.
 */
#include <stdexcept>
#include <string>

#include "AnalyticsTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "services/analytics/AnalyticsHelper.h"

namespace AnalyticsTests {
namespace {

using Wendax::Analytics::AnalyticsHelper;
using Platform::JsonValue;
using ZentrikSdk::ZentrikItemSource;

class AnalyticsCatalogueTest : public AnalyticsTest {};

// Sample payload for the pack and the house-sale calls. PackIndented is its written form without
// the surrounding quotes, so a change to one needs the same change to the other.
const JsonValue PackData{{"box", "starter"}, {"count", 2}};
constexpr const char* PackIndented = "{\n  \"box\": \"starter\",\n  \"count\": 2\n}";

TEST_F(AnalyticsCatalogueTest, ItemsPacksAndCatalogue) {
    // Texts are quoted but not escaped in the recorded call, so the payload's own quotes stand
    // bare inside the outer pair, and its line breaks are kept.
    std::string pack = std::string("\"") + PackIndented + "\"";
    // Optional parts decide the shape. An empty category drops the underscore too, so the result
    // is c7 where chair gives chair_c7. TrackItemUsed leaves out catalog_size for -1 but writes it
    // for 0, and leaves out packs when there is no map. TrackVariantChoose numbers from v1 and
    // writes the text null for a missing variant, so wood keeps v3. TrackAddStuffToBox turns stage
    // 10 into unpacking_1, the name checked in RoomStageNames.
    Check({
        {"TrackItem", [] { AnalyticsHelper::TrackItem("sofa"); }, R"(trackItem("sofa", 0, 0, ""))"},
        {"TrackCollectedItem", [] { AnalyticsHelper::TrackCollectedItem("chair", "c7", 3); },
         R"(trackItem("chair_c7", 3, 0, ""))"},
        {"TrackCollectedItem no category",
         [] { AnalyticsHelper::TrackCollectedItem("", "c7", 3, ZentrikItemSource::HardCurrency); },
         R"(trackItem("c7", 3, 3, ""))"},
        {"TrackItemsPackPurchased", [] { AnalyticsHelper::TrackItemsPackPurchased(PackData, "store"); },
         Event(R"("box_buy", 0, 0, 0, 0, )" + pack + R"(, "store", "")")},
        {"TrackItemsPackUsed", [] { AnalyticsHelper::TrackItemsPackUsed(PackData, "level"); },
         Event(R"("box_used", 0, 0, 0, 0, )" + pack + R"(, "level", "")")},
        {"TrackItemsPackOpened", [] { AnalyticsHelper::TrackItemsPackOpened(PackData, "map"); },
         Event(R"("box_open", 0, 0, 0, 0, )" + pack + R"(, "map", "")")},
        {"TrackBundleOfferPurchased", [] { AnalyticsHelper::TrackBundleOfferPurchased(PackData, "offer"); },
         Event(R"("bundle_offer_purchased", 0, 0, 0, 0, )" + pack + R"(, "offer", "")")},
        {"TrackItemsPackNotEnoughCurrency", [] { AnalyticsHelper::TrackItemsPackNotEnoughCurrency(); },
         Event(R"("not_enough_money_click", 0, 0, 0, 0, "", "", "")")},
        {"TrackItemBuy", [] { AnalyticsHelper::TrackItemBuy(2, "lamp", "catalog"); },
         Event(R"("item_buy", 2, 0, 0, 0, "lamp", "catalog", "")")},
        {"TrackItemChanged", [] { AnalyticsHelper::TrackItemChanged(4, "lamp", "redecor"); },
         Event(R"("item_changed", 4, 0, 0, 0, "lamp", "redecor", "")")},
        {"TrackItemUsed bare", [] { AnalyticsHelper::TrackItemUsed("lamp", "room", -1, std::nullopt); },
         Event(R"("item_used", 0, 0, 0, 0, "{"item":"lamp","placement":"room"}", "", "")")},
        {"TrackItemUsed full",
         [] { AnalyticsHelper::TrackItemUsed("lamp", "room", 0, AnalyticsHelper::NumberMap{{"Common", 2}, {"Rare", 1}}); },
         Event(R"("item_used", 0, 0, 0, 0, "{"item":"lamp","placement":"room","catalog_size":0,"packs":{"Common":2,"Rare":1}}", "", "")")},
        {"TrackDecorStuffUnpacked", [] { AnalyticsHelper::TrackDecorStuffUnpacked("vase", "box"); },
         Event(R"("decor_stuff_unpacked", 0, 0, 0, 0, "{"item":"vase","placement":"box"}", "", "")")},
        {"TrackVariantChoose",
         [] { AnalyticsHelper::TrackVariantChoose(1, "wall", {"brick", std::nullopt, "wood"}, "L3"); },
         Event(R"("item_choose", 1, 0, 0, 0, "{"placement":"wall","items":{"v1":"brick","v2":"null","v3":"wood"},"level":"L3"}", "", "")")},
        {"TrackAddStuffToBox", [] { AnalyticsHelper::TrackAddStuffToBox("g-1", 4, "kitchen", 10); },
         Event(R"("decor_packing", 0, 0, 0, 0, "{"guid":"g-1","n":4,"stage":"unpacking_1","location":"kitchen"}", "", "")")},
        {"TrackDecorExtraPressed", [] { AnalyticsHelper::TrackDecorExtraPressed("house_2", "Kitchen", "done", 3, 5, 30, "box"); },
         Event(R"("decor_extra_pressed", 0, 0, 0, 0, "{"house_id":"house_2","room_id":"Kitchen","room_stage":"done","box_number":3,"extra_items":5,"selected_items":30,"placement":"box"}", "", "")")},
    });
}

TEST_F(AnalyticsCatalogueTest, ItemUnlockSendsNothing) {
    // The arguments are ordinary non-empty texts, so the silence belongs to the call itself and is
    // not a refusal of bad input.
    AnalyticsHelper::TrackItemUnlock("lamp", "catalog");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsCatalogueTest, MapObjectsAndHouseSale) {
    // Three sale events send this payload as it is; the house id passed beside it, house_2, does
    // not appear in their expected text.
    std::string sale = std::string("\"") + PackIndented + "\"";
    // As a price, the map becomes JSON text stored as a string inside the payload, so its quotes
    // come out escaped and a reader has to parse twice. In the recycling calls the same type is
    // the payload itself and has no second level.
    const AnalyticsHelper::NumberMap price{{"Bucks", 300}};
    // Without a price the key is left out, not sent empty. TrackMapObjectPayment and
    // TrackMapObjectRenovation produce the same object_payment event, so their output cannot be
    // told apart. For the timer skip, 120 and 9 fill the first two numbers and the others stay 0.
    Check({
        {"TrackMapObjectUnlock no price", [] { AnalyticsHelper::TrackMapObjectUnlock(5, "house_2", std::nullopt); },
         Event(R"("object_unlock_level_reach", 5, 0, 0, 0, "{"object_id":"house_2"}", "", "")")},
        {"TrackMapObjectUnlock", [&] { AnalyticsHelper::TrackMapObjectUnlock(5, "house_2", price); },
         Event(R"("object_unlock_level_reach", 5, 0, 0, 0, "{"object_id":"house_2","price":"{\"Bucks\":300}"}", "", "")")},
        {"TrackMapObjectPayment no price", [] { AnalyticsHelper::TrackMapObjectPayment("bench", std::nullopt); },
         Event(R"("object_payment", 0, 0, 0, 0, "{"object_id":"bench"}", "", "")")},
        {"TrackMapObjectPayment", [&] { AnalyticsHelper::TrackMapObjectPayment("bench", price); },
         Event(R"("object_payment", 0, 0, 0, 0, "{"object_id":"bench","price":"{\"Bucks\":300}"}", "", "")")},
        {"TrackMapObjectRenovation", [&] { AnalyticsHelper::TrackMapObjectRenovation("bench", price); },
         Event(R"("object_payment", 0, 0, 0, 0, "{"object_id":"bench","price":"{\"Bucks\":300}"}", "", "")")},
        {"TrackMapObjectRenovationSkip", [] { AnalyticsHelper::TrackMapObjectRenovationSkip("bench", 120, 9); },
         Event(R"("object_timer_skip", 120, 9, 0, 0, "{"object_id":"bench"}", "", "")")},
        {"TrackMapObjectCompleted", [] { AnalyticsHelper::TrackMapObjectCompleted("bench"); },
         Event(R"("object_complete", 0, 0, 0, 0, "{"object_id":"bench"}", "", "")")},
        {"TrackMapObjectSaleStarted", [] { AnalyticsHelper::TrackMapObjectSaleStarted("house_2", PackData); },
         Event(R"("object_sale_started", 0, 0, 0, 0, )" + sale + R"(, "", "")")},
        {"TrackMapObjectSaleOfferAvailable",
         [] { AnalyticsHelper::TrackMapObjectSaleOfferAvailable("house_2", PackData); },
         Event(R"("object_sale_offer_available", 0, 0, 0, 0, )" + sale + R"(, "", "")")},
        {"TrackMapObjectSaleOfferAccepted",
         [] { AnalyticsHelper::TrackMapObjectSaleOfferAccepted("house_2", PackData); },
         Event(R"("object_sale_offer_completed", 0, 0, 0, 0, )" + sale + R"(, "", "")")},
        {"TrackMapObjectSaleOfferScreenOpened",
         [&] { AnalyticsHelper::TrackMapObjectSaleOfferScreenOpened("house_2", price, {{"Bucks", 250}}, 2, "pin"); },
         Event(R"("object_sale_offer_open", 0, 0, 0, 0, "{"price":"{\"Bucks\":300}","actual_price":"{\"Bucks\":250}","offer_number":2,"house_id":"house_2","source":"pin"}", "", "")")},
    });
}

TEST_F(AnalyticsCatalogueTest, RecyclingTasks) {
    const AnalyticsHelper::NumberMap map{{"Paper", 3}, {"Saw", 1}};
    // This tail starts with a comma because it is appended straight after the quoted event name,
    // the one part in which the four calls differ. The last argument, 7, moves to the first
    // number, and bin_1 goes to the second text, behind the map.
    const std::string args = R"(, 7, 0, 0, 0, "{"Paper":3,"Saw":1}", "bin_1", "")";
    Check({
        {"TrackRecyclingTaskAvailable", [&] { AnalyticsHelper::TrackRecyclingTaskAvailable("bin_1", map, 7); },
         Event(R"("recycling_task_available")" + args)},
        {"TrackRecyclingTaskCompleted", [&] { AnalyticsHelper::TrackRecyclingTaskCompleted("bin_1", map, 7); },
         Event(R"("recycling_task_completed")" + args)},
        {"TrackRecyclingTaskTimerSkip", [&] { AnalyticsHelper::TrackRecyclingTaskTimerSkip("bin_1", map, 7); },
         Event(R"("recycling_task_timer_skip")" + args)},
        {"TrackRecyclingTaskRewardClaimed",
         [&] { AnalyticsHelper::TrackRecyclingTaskRewardClaimed("bin_1", map, 7); },
         Event(R"("recycling_task_reward_claimed")" + args)},
    });
}

TEST_F(AnalyticsCatalogueTest, VotingProfileAndAdsInformation) {
    // Indented payloads contain line breaks, so those rows use ordinary literals with \n instead
    // of raw strings; arrays get one element per line. TrackEnergyUnlimitedBuy is the exception
    // and writes compact JSON. A missing old name becomes an empty text, so name_old is present
    // even for a first name.
    Check({
        {"TrackVoteOpen", [] { AnalyticsHelper::TrackVoteOpen(true, false); },
         Event("\"vote_open\", 0, 0, 0, 0, \"{\n  \"available\": true,\n  \"new_cycle\": false\n}\", \"\", \"\"")},
        {"TrackVoteStart", [] { AnalyticsHelper::TrackVoteStart(3, "loft", "map"); },
         Event("\"vote_start\", 3, 0, 0, 0, \"{\n  \"room_id\": \"loft\",\n  \"open_type\": \"map\"\n}\", \"\", \"\"")},
        {"TrackVoteStepCompleted", [] { AnalyticsHelper::TrackVoteStepCompleted(3, 1, "loft", {4, 9}, 9); },
         Event("\"vote_step_completed\", 3, 1, 0, 0, \"{\n  \"room_id\": \"loft\",\n  \"variants\": [\n    4,\n    9\n  ],"
               "\n  \"selected_variant\": 9\n}\", \"\", \"\"")},
        {"TrackProfileChangeLogo", [] { AnalyticsHelper::TrackProfileChangeLogo("cat", "dog"); },
         Event("\"change_logo\", 0, 0, 0, 0, \"{\n  \"avatar_old\": \"cat\",\n  \"avatar_new\": \"dog\"\n}\", \"\", \"\"")},
        {"TrackProfileChangeName first name", [] { AnalyticsHelper::TrackProfileChangeName(std::nullopt, "Ann"); },
         Event("\"change_name\", 0, 0, 0, 0, \"{\n  \"name_old\": \"\",\n  \"name_new\": \"Ann\"\n}\", \"\", \"\"")},
        {"TrackEnergyUnlimitedBuy", [] { AnalyticsHelper::TrackEnergyUnlimitedBuy(180); },
         Event(R"("vip_energy", 0, 0, 0, 0, "{"hours":180}", "", "")")},
        {"TrackAdsInformationPopupShown", [] { AnalyticsHelper::TrackAdsInformationPopupShown(12); },
         Event("\"ads_information_show\", 0, 0, 0, 0, \"{\n  \"level\": 12\n}\", \"\", \"\"")},
        {"TrackAdsInformationPopupSelected", [] { AnalyticsHelper::TrackAdsInformationPopupSelected(12, "ok"); },
         Event("\"ads_information_choice\", 0, 0, 0, 0, \"{\n  \"level\": 12,\n  \"button\": \"ok\"\n}\", \"\", \"\"")},
    });
}

TEST_F(AnalyticsCatalogueTest, GameEvents) {
    // The game-event calls send the event id as the first text under a fixed event name. The
    // special-event calls do the reverse: the caller's text is the event name and the three texts
    // stay empty. Numbers fill from the left, so 8 and 1 give 8, 1, 0, 0.
    Check({
        {"TrackGameEventStarted", [] { AnalyticsHelper::TrackGameEventStarted("summer"); },
         Event(R"("event_start", 0, 0, 0, 0, "summer", "", "")")},
        {"TrackStartGameEventScreenClosed", [] { AnalyticsHelper::TrackStartGameEventScreenClosed("summer"); },
         Event(R"("event_start_screen_close", 0, 0, 0, 0, "summer", "", "")")},
        {"TrackGameEventEnded", [] { AnalyticsHelper::TrackGameEventEnded("summer", 8); },
         Event(R"("event_end", 8, 0, 0, 0, "summer", "", "")")},
        {"TrackGameEventScreenOpened", [] { AnalyticsHelper::TrackGameEventScreenOpened("summer", 8, 1); },
         Event(R"("event_pass_open", 8, 1, 0, 0, "summer", "", "")")},
        {"TrackGameEventShopScreenOpened", [] { AnalyticsHelper::TrackGameEventShopScreenOpened("summer"); },
         Event(R"("event_shop_open", 0, 0, 0, 0, "summer", "", "")")},
        {"TrackGameEventPremiumRewardClaimed", [] { AnalyticsHelper::TrackGameEventPremiumRewardClaimed("summer"); },
         Event(R"("event_chest_taken", 0, 0, 0, 0, "summer", "", "")")},
        {"TrackGameEventRewardClaimed", [] { AnalyticsHelper::TrackGameEventRewardClaimed("summer", 4, 2, "gems"); },
         Event(R"("event_pass_get_rewards", 4, 2, 0, 0, "summer", "gems", "")")},
        {"TrackSpecialEventStart", [] { AnalyticsHelper::TrackSpecialEventStart("halloween_start", 6); },
         Event(R"("halloween_start", 6, 0, 0, 0, "", "", "")")},
        {"TrackSpecialEventFinish", [] { AnalyticsHelper::TrackSpecialEventFinish("halloween_end", 6, 3); },
         Event(R"("halloween_end", 6, 3, 0, 0, "", "", "")")},
        {"TrackSpecialEventRewardReceived", [] { AnalyticsHelper::TrackSpecialEventRewardReceived("halloween_gift"); },
         Event(R"("halloween_gift", 0, 0, 0, 0, "", "", "")")},
    });
}

TEST_F(AnalyticsCatalogueTest, VersionLockShopResultAndCloudSave) {
    // The version-lock call takes no level; it reads this one, and 14 becomes its first number.
    _state->PlayerLevel = 14;
    const JsonValue save{{"level", 3}};
    // Builds the exception pointer without a throw. The helper has to get the message back out of
    // it, since the failure rows expect the text disk full.
    const auto failure = std::make_exception_ptr(std::runtime_error("disk full"));
    // TrackShopResult writes true as 1 and an empty purchase list as [], so both keys stay in the
    // summary. With no save data the closing event carries an empty text, not an empty object. An
    // upload sends 1 and no text on success, where the exception pointer is null, and 0 with the
    // message on failure.
    Check({
        {"TrackGameVersionLookScreenOpen", [] { AnalyticsHelper::TrackGameVersionLookScreenOpen("2.1.0"); },
         Event(R"("game_version_look_screen_open", 14, 0, 0, 0, "2.1.0", "", "")")},
        {"TrackShopResult", [] { AnalyticsHelper::TrackShopResult(40, "map", 2, true, {"gems_1"}, {}, 1, 50, 700); },
         Event(R"("shop_result", 40, 0, 0, 0, "{"entrance_source":"map","entrance_number":2,"full_scrolled":1,"tried_to_buy":["gems_1"],"purchased":[],"rw_count":1,"hard_currency":50,"soft_currency":700}", "", "")")},
        {"TrackCloudSaveSelectionShown", [&] { AnalyticsHelper::TrackCloudSaveSelectionShown(save); },
         Event("\"cloud_save_selection_shown\", 0, 0, 0, 0, \"{\n  \"level\": 3\n}\", \"\", \"\"")},
        {"TrackCloudSaveSelectionClosed no data", [] { AnalyticsHelper::TrackCloudSaveSelectionClosed(std::nullopt); },
         Event(R"("cloud_save_selection_closed", 0, 0, 0, 0, "", "", "")")},
        {"TrackCloudSaveUploadResult ok", [] { AnalyticsHelper::TrackCloudSaveUploadResult(true, nullptr); },
         Event(R"("cloud_save_upload_result", 1, 0, 0, 0, "", "", "")")},
        {"TrackCloudSaveUploadResult failed", [&] { AnalyticsHelper::TrackCloudSaveUploadResult(false, failure); },
         Event(R"("cloud_save_upload_result", 0, 0, 0, 0, "disk full", "", "")")},
        {"TrackCloudSaveApplyingResult", [&] { AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure); },
         Event(R"("cloud_save_applying_result", 0, 0, 0, 0, "disk full", "", "")")},
    });
}

TEST_F(AnalyticsCatalogueTest, CloudSaveServiceStateReadsTheGameState) {
    // The calls below pass no numbers, so the expected 1, 0, 1, 0 comes from the game state, with
    // both flags set.
    _state->CloudSaveEnabled = true;
    _state->CloudSaveChangedManually = true;
    // The stage picks the event name: init gives cloud_save_state, while login and a missing stage
    // give cloud_save_state_changed. A missing stage or message is sent as an empty text.
    Check({
        {"init without message", [] { AnalyticsHelper::TrackCloudSaveServiceState("init", std::nullopt); },
         Event(R"("cloud_save_state", 1, 0, 1, 0, "init", "", "")")},
        {"later stage", [] { AnalyticsHelper::TrackCloudSaveServiceState("login", "denied"); },
         Event(R"("cloud_save_state_changed", 1, 0, 1, 0, "login", "denied", "")")},
        {"no stage", [] { AnalyticsHelper::TrackCloudSaveServiceState(std::nullopt, std::nullopt); },
         Event(R"("cloud_save_state_changed", 1, 0, 1, 0, "", "", "")")},
    });
}

TEST_F(AnalyticsCatalogueTest, ApplyingFailureIsLogged) {
    Platform::ConsoleCapture console;
    AnalyticsHelper::TrackCloudSaveApplyingResult(false, std::make_exception_ptr(std::runtime_error("bad file")));
    EXPECT_EQ(console.Count("Failed to apply cloud save due to exception: bad file"), 1u);
    AnalyticsHelper::TrackCloudSaveApplyingResult(true, nullptr);
    // The shorter text also matches the line from the failed call, so a count that is still 1
    // shows that the successful call logged no failure.
    EXPECT_EQ(console.Count("Failed to apply cloud save"), 1u);
}

// Names and sources come from content and players: they must not be able to break the document.
TEST_F(AnalyticsCatalogueTest, TextsInsidePayloadsAreEscaped) {
    // The double quotes and the backslash need escaping in JSON; the apostrophe does not.
    const std::string tricky = "Bob's \"big\" sofa\\1";
    AnalyticsHelper::TrackShopResult(1, tricky, 1, false, {tricky}, {tricky}, 0, 0, 0);
    AnalyticsHelper::TrackItemUsed(tricky, tricky, -1, std::nullopt);
    AnalyticsHelper::TrackMapObjectPayment(tricky, AnalyticsHelper::NumberMap{{tricky, 1}});
    auto events = SentEvents();
    ASSERT_EQ(events.size(), 3u);

    // Index 5 is the payload: 0 is the event name and 1 to 4 are the numbers. Comparing after a
    // parse checks that the text survives, without fixing how it is escaped.
    auto summary = Platform::JsonText::Parse(events[0].Text(5));
    EXPECT_EQ(summary["entrance_source"], tricky);
    EXPECT_EQ(summary["tried_to_buy"][0], tricky);
    EXPECT_EQ(summary["purchased"][0], tricky);
    auto used = Platform::JsonText::Parse(events[1].Text(5));
    EXPECT_EQ(used["item"], tricky);
    auto payment = Platform::JsonText::Parse(events[2].Text(5));
    EXPECT_EQ(payment["object_id"], tricky);
    // The price is a string holding JSON, so it is parsed a second time before the lookup. The
    // tricky text is the key here and has come through two levels of escaping.
    EXPECT_EQ(Platform::JsonText::Parse(payment["price"].get<std::string>())[tricky], 1);
}

TEST_F(AnalyticsCatalogueTest, RoomStageNames) {
    // Neighbouring codes share a name, as 1 and 2 do for trash and 15 and 16 for stains. Zero
    // gives an empty name, which is not the same as unknown, the answer for -1, 7 and 17.
    const std::vector<std::pair<int, std::string>> cases{
        {0, ""},          {1, "trash"},        {2, "trash"},        {3, "floor_walls"}, {4, "floor_walls"},
        {5, "furniture"}, {6, "furniture"},    {7, "unknown"},      {9, "unpacking_1"}, {10, "unpacking_1"},
        {11, "unpacking_2"}, {12, "unpacking_2"}, {13, "unpacking_3"}, {14, "unpacking_3"}, {15, "stains"},
        {16, "stains"},   {17, "unknown"},     {100, "done"},       {-1, "unknown"}};
    for (const auto& [code, name] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AnalyticsHelper::GetHouseRoomStageName(code), name);
    }
}

}  // namespace
}  // namespace AnalyticsTests
