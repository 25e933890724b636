/*
 * Checks analytics calls whose result depends on earlier ones: the running activity, the open
 * level chunk, the last unpacking count and the record of how the store was entered. Further tests
 * cover level calls, currency and resource changes and console logging. The helper is used through
 * static calls and keeps its state between them, so the order of calls within a test matters.
 * Results are compared with Sent(), which accumulates during a test, and refused input is looked
 * for in the console capture.
 */
#include <optional>
#include <string>

#include "AnalyticsTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonValue.h"
#include "services/analytics/AnalyticsHelper.h"

namespace AnalyticsTests {
namespace {

using Platform::JsonValue;
using Wendax::Analytics::ActionInitiator;
using Wendax::Analytics::AnalyticsHelper;

class AnalyticsEventLayerTest : public AnalyticsTest {};

TEST_F(AnalyticsEventLayerTest, LevelAndTutorialCalls) {
    // The level calls take their data in different forms: TrackLevelStarted gets finished JSON
    // text and passes it on, while the completed and failed calls get maps and write them
    // compactly. A failure without extra data sends an empty text.
    Check({
        {"TrackLevelStarted", [] { AnalyticsHelper::TrackLevelStarted(4, "House1_Kitchen", R"({"a":1})", "{}"); },
         R"(trackLevelStarted(4, 0, 0, "{"a":1}", "{}", "House1_Kitchen"))"},
        {"TrackLevelCompleted", [] { AnalyticsHelper::TrackLevelCompleted(4, "House1_Kitchen", {{"stars", 3}}); },
         R"(trackLevelCompleted(4, 0, 0, "{"stars":3}", "", "House1_Kitchen"))"},
        {"TrackLevelFailed", [] { AnalyticsHelper::TrackLevelFailed(4, "House1_Kitchen", {{{"time", 0}}}); },
         R"(trackLevelFailed(4, 0, 0, "{"time":0}", "", "House1_Kitchen"))"},
        {"TrackLevelFailed no extra", [] { AnalyticsHelper::TrackLevelFailed(4, "House1_Kitchen", std::nullopt); },
         R"(trackLevelFailed(4, 0, 0, "", "", "House1_Kitchen"))"},
        {"TrackLevelUserActivity", [] { AnalyticsHelper::TrackLevelUserActivity("level", "House1", 30); },
         Event(R"("user_activity", 30, 0, 0, 0, "level", "House1", "")")},
        {"TrackLevelNotEnoughBudget",
         [] { AnalyticsHelper::TrackLevelNotEnoughBudget("House1", JsonValue{{"need", 40}}); },
         Event(R"("not_enough_money", 0, 0, 0, 0, "House1", "{"need":40}", "")")},
        {"TrackTutorialStep", [] { AnalyticsHelper::TrackTutorialStep("150_result_screen"); },
         R"(trackTutorialStep("tutorial_step", "150_result_screen"))"},
        {"TrackXpIncome", [] { AnalyticsHelper::TrackXpIncome(20, 80, "level_end"); },
         Event(R"("xp_income", 20, 80, 0, 0, "level_end", "", "")")},
    });
}

TEST_F(AnalyticsEventLayerTest, UserActivityReportsThePreviousActivityRoundedHalfToEven) {
    // Nothing is sent yet, because an activity is reported when the next one begins and this is
    // the first.
    AnalyticsHelper::SetLevelUserActivity("map", "Map", 10.0f);
    EXPECT_TRUE(Sent().empty());
    // The times sent are differences: 22.5 - 10 = 12.5 gives 12, 36 - 22.5 = 13.5 gives 14, and
    // 36.25 - 36 = 0.25 gives 0. Halves go to the even neighbour, and a 0 is still sent. The last
    // activity stays unreported.
    AnalyticsHelper::SetLevelUserActivity("level", "House1", 22.5f);
    AnalyticsHelper::SetLevelUserActivity("profile", "Profile", 36.0f);
    AnalyticsHelper::SetLevelUserActivity("map", "Map", 36.25f);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          Event(R"("user_activity", 12, 0, 0, 0, "map", "Map", "")"),
                          Event(R"("user_activity", 14, 0, 0, 0, "level", "House1", "")"),
                          Event(R"("user_activity", 0, 0, 0, 0, "profile", "Profile", "")"),
                      }));
}

TEST_F(AnalyticsEventLayerTest, LevelChunksOpenAndCloseOnce) {
    Platform::ConsoleCapture console;
    // A missing and an empty name are both refused with a log line and open no chunk, so the
    // completion after them has nothing to close.
    AnalyticsHelper::TrackLevelStageStarted(std::nullopt, "House1", 1, std::nullopt);
    AnalyticsHelper::TrackLevelStageStarted("", "House1", 1, std::nullopt);
    EXPECT_EQ(console.Count("Trying to log level chunk start without NAME!"), 2u);
    AnalyticsHelper::TrackCurrentLevelStageCompleted("House1");
    EXPECT_TRUE(Sent().empty());

    AnalyticsHelper::TrackLevelStageStarted("trash", "House1", 1, JsonValue{{"items", 9}});
    AnalyticsHelper::TrackCurrentLevelStageCompleted("House1");
    // The first completion closed the chunk, so this repeat is silent. The second failure below is
    // dropped in the same way.
    AnalyticsHelper::TrackCurrentLevelStageCompleted("House1");
    AnalyticsHelper::TrackLevelStageStarted("walls", "House1", 2, std::nullopt);
    AnalyticsHelper::TrackCurrentLevelStageFailed("House1");
    AnalyticsHelper::TrackCurrentLevelStageFailed("House1");
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(trackChunkStarted("trash", 1, "{"items":9}"))",
                          R"(trackChunkCompleted("{"level":"House1"}"))",
                          R"(trackChunkStarted("walls", 2, ""))",
                          R"(trackChunkFailed("{"level":"House1"}"))",
                      }));
}

TEST_F(AnalyticsEventLayerTest, UnpackingStepsAfterTheFirstLevelComeInFives) {
    // With one level finished, steps are thinned out; the next test leaves this value alone and
    // gets an event for both 1 and 2.
    _state->CompletedLevels = 1;
    // Counts 1 to 10 send at 5 and 10. The repeated 10 is dropped, 11 is neither a multiple of
    // five nor the total, and 12 is sent because it equals the total.
    for (int count = 1; count <= 10; ++count) AnalyticsHelper::TrackUnpackedStuff("House1", count, 12);
    AnalyticsHelper::TrackUnpackedStuff("House1", 10, 12);
    AnalyticsHelper::TrackUnpackedStuff("House1", 11, 12);
    AnalyticsHelper::TrackUnpackedStuff("House1", 12, 12);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          Event(R"("unpacking_step", 5, 12, 0, 0, "House1", "", "")"),
                          Event(R"("unpacking_step", 10, 12, 0, 0, "House1", "", "")"),
                          Event(R"("unpacking_step", 12, 12, 0, 0, "House1", "", "")"),
                      }));
}

TEST_F(AnalyticsEventLayerTest, UnpackingStepsDuringTheFirstLevelReportEveryNewCount) {
    AnalyticsHelper::TrackUnpackedStuff("House1", 1, 3);
    AnalyticsHelper::TrackUnpackedStuff("House1", 1, 3);
    AnalyticsHelper::TrackUnpackedStuff("House1", 2, 3);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          Event(R"("unpacking_step", 1, 3, 0, 0, "House1", "", "")"),
                          Event(R"("unpacking_step", 2, 3, 0, 0, "House1", "", "")"),
                      }));
}

TEST_F(AnalyticsEventLayerTest, CurrencyChanges) {
    // The arguments are currency code, new balance, signed change and source. What is sent is the
    // size of the change and the balance before it: 70 after -30 gives 30 and 100. Code 0 uses the
    // hard-currency calls and code 3 the soft ones; the other rows give events named after the
    // currency in lower case.
    Check({
        {"Gems outcome", [] { AnalyticsHelper::OnCurrencyChanged(0, 70, -30, "decor"); },
         R"(trackHardOutcome(30, 100, "decor", ""))"},
        {"Gems income", [] { AnalyticsHelper::OnCurrencyChanged(0, 75, 5, "reward"); },
         R"(trackHardIncome(5, 70, "reward", ""))"},
        {"Bucks income", [] { AnalyticsHelper::OnCurrencyChanged(3, 500, 200, "level_end"); },
         R"(trackSoftIncome(200, 300, "level_end", ""))"},
        {"Bucks outcome", [] { AnalyticsHelper::OnCurrencyChanged(3, 100, -400, "house"); },
         R"(trackSoftOutcome(400, 500, "house", ""))"},
        {"Keys income", [] { AnalyticsHelper::OnCurrencyChanged(1, 7, 2, "chest"); },
         Event(R"("keys_income", 2, 5, 0, 0, "chest", "", "")")},
        {"Tickets outcome", [] { AnalyticsHelper::OnCurrencyChanged(2, 0, -1, "vote"); },
         Event(R"("tickets_outcome", 1, 1, 0, 0, "vote", "", "")")},
        {"Scraper income", [] { AnalyticsHelper::OnCurrencyChanged(24, 3, 3, "recycling"); },
         Event(R"("scraper_income", 3, 0, 0, 0, "recycling", "", "")")},
        {"SkipBooster outcome", [] { AnalyticsHelper::OnCurrencyChanged(50, 1, -1, "timer"); },
         Event(R"("skipbooster_outcome", 1, 2, 0, 0, "timer", "", "")")},
    });
}

TEST_F(AnalyticsEventLayerTest, CurrencyChangesThatSendNothing) {
    AnalyticsHelper::OnCurrencyChanged(0, 100, 0, "shop");
    AnalyticsHelper::OnCurrencyChanged(0, 100, 5, "");
    AnalyticsHelper::OnCurrencyChanged(0, 100, 5, std::nullopt);
    // From here the change and the source are acceptable and the code stops the call. Code 10 is
    // paper for OnResourceChanged but sends nothing as a currency.
    AnalyticsHelper::OnCurrencyChanged(51, 3, 1, "shop");
    AnalyticsHelper::OnCurrencyChanged(-1, 3, 1, "shop");
    AnalyticsHelper::OnCurrencyChanged(4, 3, 1, "shop");
    AnalyticsHelper::OnCurrencyChanged(10, 3, 1, "shop");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsEventLayerTest, HardAndSoftChangesAreLogged) {
    Platform::ConsoleCapture console;
    AnalyticsHelper::OnCurrencyChanged(0, 70, -30, "decor");
    AnalyticsHelper::OnCurrencyChanged(3, 70, 20, "level");
    // A loss is red and a gain green. The gain has no plus sign here, unlike in
    // LogCurrencyOperation, which prints +2.
    EXPECT_EQ(console.Count("<color=red>Gems</color>       -30   <color=orange>decor</color>"), 1u);
    EXPECT_EQ(console.Count("<color=green>Bucks</color>       20   <color=orange>level</color>"), 1u);
}

TEST_F(AnalyticsEventLayerTest, RecyclingResourceChanges) {
    // The earlier balance is worked back as for currencies: 8 after +3 gives 5. A change of 0 is
    // treated differently: it is sent as an outcome of 0, where a currency sends nothing.
    Check({
        {"Paper income", [] { AnalyticsHelper::OnResourceChanged(10, 8, 3, "bin"); },
         Event(R"("paper_income", 3, 5, 0, 0, "bin", "", "")")},
        {"Wood outcome", [] { AnalyticsHelper::OnResourceChanged(14, 0, -4, "order"); },
         Event(R"("wood_outcome", 4, 4, 0, 0, "order", "", "")")},
        {"Zero change is an outcome", [] { AnalyticsHelper::OnResourceChanged(12, 6, 0, "order"); },
         Event(R"("brick_outcome", 0, 6, 0, 0, "order", "", "")")},
    });
    // Codes 0 and 15 have no resource event, and the third call lacks a source. The list still
    // holds the three events from Check, so a size of 3 means nothing was added.
    AnalyticsHelper::OnResourceChanged(0, 10, 1, "bin");
    AnalyticsHelper::OnResourceChanged(15, 10, 1, "bin");
    AnalyticsHelper::OnResourceChanged(11, 10, 1, "");
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(AnalyticsEventLayerTest, RewardedVideoOfferNeedsAPlacement) {
    Platform::ConsoleCapture console;
    AnalyticsHelper::TrackRewardedVideoOffer(std::nullopt);
    AnalyticsHelper::TrackRewardedVideoOffer("");
    EXPECT_EQ(console.Count("AdsPlacement is null or empty."), 2u);
    AnalyticsHelper::TrackRewardedVideoOffer("double_reward");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(trackRewardedOffer("double_reward", ""))"});
}

TEST_F(AnalyticsEventLayerTest, NestedStoreScreensKeepTheOuterEntry) {
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("map_button", ActionInitiator::User));
    // A record is already set, so this attempt is refused and the store opening below still
    // reports map_button.
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("offer_popup", ActionInitiator::Game));
    AnalyticsHelper::TrackOpenStore();
    // The reset clears the record, so the next attempt is accepted and offer_popup is reported
    // with 2 for Game.
    AnalyticsHelper::ResetPurchaseTrackingData();
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("offer_popup", ActionInitiator::Game));
    AnalyticsHelper::TrackOpenStore();
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          Event(R"("shop", 1, 0, 0, 0, "map_button", "", "")"),
                          Event(R"("shop", 2, 0, 0, 0, "offer_popup", "", "")"),
                      }));
}

TEST_F(AnalyticsEventLayerTest, StoreWithoutAnEntryRecord) {
    Platform::ConsoleCapture console;
    // The event goes out even with no record, carrying 0 and an empty text, and the gap is noted
    // in the console.
    AnalyticsHelper::TrackOpenStore();
    // Both parts missing: the record is kept but invalid, so the store still reports none.
    AnalyticsHelper::SetPurchaseTrackingData(std::nullopt, ActionInitiator::Undefined);
    AnalyticsHelper::TrackOpenStore();
    EXPECT_EQ(console.Count("PurchaseTracking data not defined."), 2u);
    EXPECT_EQ(console.Count("Action source not specified."), 1u);
    EXPECT_EQ(console.Count("Action initiator not specified."), 1u);
    EXPECT_EQ(Sent(), (std::vector<std::string>(2, Event(R"("shop", 0, 0, 0, 0, "", "", "")"))));
}

TEST_F(AnalyticsEventLayerTest, EntryRecordWithOnePartMissingIsValid) {
    // One known part is enough for a valid record. A missing or empty source is sent as the word
    // undefined, and a missing initiator as 0.
    const struct {
        const char* Name;
        std::optional<std::string> Source;
        ActionInitiator Initiator;
        std::string Expected;
    } cases[] = {
        {"no source", std::nullopt, ActionInitiator::User, Event(R"("shop", 1, 0, 0, 0, "undefined", "", "")")},
        {"empty source", "", ActionInitiator::Game, Event(R"("shop", 2, 0, 0, 0, "undefined", "", "")")},
        {"no initiator", "map", ActionInitiator::Undefined, Event(R"("shop", 0, 0, 0, 0, "map", "", "")")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Platform::ConsoleCapture console;
        // Overwrites the record left by the previous row, so no reset is needed, as it would be
        // with TrySetPurchaseTrackingData.
        AnalyticsHelper::SetPurchaseTrackingData(row.Source, row.Initiator);
        // Events from earlier rows stay in the list, so the row looks for exactly one more and
        // compares the last.
        auto before = Sent().size();
        AnalyticsHelper::TrackOpenStore();
        auto sent = Sent();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), row.Expected);
        EXPECT_EQ(console.Count("PurchaseTracking data not defined."), 0u);
    }
}

TEST_F(AnalyticsEventLayerTest, StoreScreenOpenedCarriesThePlayerLevel) {
    // The level comes from the game state, not from the call: 9 is the first number and 1, for
    // User, the second.
    _state->PlayerLevel = 9;
    Check({{"TrackStoreScreenOpened", [] { AnalyticsHelper::TrackStoreScreenOpened("hud", ActionInitiator::User); },
            Event(R"("store_screen_open", 9, 1, 0, 0, "hud", "", "")")}});
}

TEST_F(AnalyticsEventLayerTest, LoggingHelpers) {
    Platform::ConsoleCapture console;
    // The balance is printed first and the signed change in brackets, so 70 after -30 reads
    // 70(-30), and a gain gets a plus.
    AnalyticsHelper::LogCurrencyOperation(0, 70, -30, "decor");
    AnalyticsHelper::LogCurrencyOperation(1, 7, 2, "chest");
    AnalyticsHelper::LogWarning("careful");
    EXPECT_EQ(console.Count("[Analytics] Currency track [Gems: 70(-30) :: decor]"), 1u);
    EXPECT_EQ(console.Count("[Analytics] Currency track [Keys: 7(+2) :: chest]"), 1u);
    EXPECT_EQ(console.Count("[Analytics] careful"), 1u);
}

}  // namespace
}  // namespace AnalyticsTests
