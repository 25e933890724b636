// Currency pack deliveries: durations and skip prices, adding, delivering at the server's time
// with one delayed look at the nearest delivery, the wait for the network, and the save's and the
// settings' records.
#include "economy/CurrencyPackTransfersController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EconomyTestSupport.h"
#include "framework/TimeSpanExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "state/CurrencyPackTransfersSettings.h"
#include "state/RenewableCurrenciesData.h"
#include "state/RenewableCurrenciesSettings.h"

namespace {

using Game::Currency;
using Game::CurrencyPackTransfer;
using Game::CurrencyPackTransfersController;
using Platform::DateTime;

// Drives the delivery controller with a hand-held clock, network and server. The controller asks
// for the server time, delivers what is due by the answer, and sets one timer for the nearest
// delivery left; when the timer ends, it asks again. The fixture stores each ask instead of
// answering it, so a test decides when a reply comes and what it says. Deliveries live in the
// save, which the controller changes in place. Simulated time and server time are separate, so a
// test moves the clock first and then answers with the matching time.
class CurrencyPackTransfersTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // After the currency come the seconds that one unit of skip price covers, then the seconds
        // of transfer per unit of currency. Keys have a skip value of 0 and Tickets have no entry,
        // which gives the two kinds of unusable settings.
        _settings._transferSettings = {{Currency::Bucks, 60.0f, 3.0f}, {Currency::Gems, 60.0f, 0.125f}, {Currency::Keys, 0.0f, 1.0f}};
    }
    std::unique_ptr<CurrencyPackTransfersController> Make() {
        CurrencyPackTransfersController::Environment environment;
        environment.IsReachable = [this] { return reachable; };
        // The callback is only put aside, so the controller sees no time until Answer runs.
        environment.GetServerTime = [this](std::function<void(std::optional<DateTime>)> callback) { asks.push_back(std::move(callback)); };
        return std::make_unique<CurrencyPackTransfersController>(Save(), _settings, environment);
    }
    /// Answers every pending ask of the server time with `time`.
    void Answer(std::optional<DateTime> time) {
        // The list is moved out first because a callback may ask again. The new ask then lands in
        // the emptied list and waits for the next Answer, instead of growing the list that is
        // being walked.
        auto pending = std::move(asks);
        asks.clear();
        for (auto& callback : pending) callback(time);
    }
    void AdvanceSeconds(double seconds) {
        // Moves the clock in steps of at most one second: 29.5 s becomes 29 full steps and one of
        // 500 ms. The small tolerance prevents an extra, nearly empty step caused by rounding.
        for (double done = 0.0; done < seconds - 1e-9; done += 1.0) Advance(std::min(1.0, seconds - done) * 1000.0);
    }
    static CurrencyPackTransfer Due(DateTime at, Currency currency, int amount) { return {at, currency, amount}; }

    Game::CurrencyPackTransfersSettings _settings;
    bool reachable = true;
    std::vector<std::function<void(std::optional<DateTime>)>> asks;
    const DateTime server = DateTime(2026, 5, 1, 12, 0, 0);
};

TEST_F(CurrencyPackTransfersTest, DurationsRoundHalfToEvenAndSkipPricesRoundUp) {
    auto controller = Make();
    // Duration is amount times seconds per unit: 100 * 3 = 300 for Bucks, 20 * 0.125 = 2.5 for
    // Gems. Halves go to the even neighbour, hence 2 here and 4 for 3.5.
    EXPECT_EQ(300.0f, controller->GetCurrencyPackTransferDuration(Currency::Bucks, 100));
    EXPECT_EQ(2.0f, controller->GetCurrencyPackTransferDuration(Currency::Gems, 20)) << "2.5 rounds to 2";
    EXPECT_EQ(4.0f, controller->GetCurrencyPackTransferDuration(Currency::Gems, 28)) << "3.5 rounds to 4";
    // A started minute costs a full unit: 61 / 60 is just over 1 and becomes 2, exactly 60 stays
    // 1, and no time left costs nothing.
    EXPECT_EQ(2, controller->GetCurrencyPackTransferSkipAmount(Currency::Gems, 61.0));
    EXPECT_EQ(1, controller->GetCurrencyPackTransferSkipAmount(Currency::Gems, 60.0));
    EXPECT_EQ(0, controller->GetCurrencyPackTransferSkipAmount(Currency::Gems, 0.0));
    EXPECT_THROW(controller->GetCurrencyPackTransferDuration(Currency::Tickets, 1), Platform::ArgumentException) << "no settings";
    EXPECT_THROW(controller->GetCurrencyPackTransferSkipAmount(Currency::Tickets, 10.0), Platform::ArgumentException);
    EXPECT_THROW(controller->GetCurrencyPackTransferSkipAmount(Currency::Keys, 10.0), Platform::ArgumentException) << "skip value 0";
    EXPECT_EQ("03:05:09", Tovik::TimeSpanExtensions::ToHHMMSS(Platform::TimeSpan::FromSeconds(3 * 3600 + 5 * 60 + 9)));
    // Hours are not carried over into days, so a long wait shows as 27 and not as 03.
    EXPECT_EQ("27:00:00", Tovik::TimeSpanExtensions::ToHHMMSS(Platform::TimeSpan::FromSeconds(27 * 3600)));
}

TEST_F(CurrencyPackTransfersTest, AddingWithoutUsableSettingsAddsNothingElseItLooksAgainAfterTheAddedEvent) {
    auto controller = Make();
    // Answers the constructor's ask. It gives the controller a current time and, with nothing to
    // deliver, leaves no ask and no timer behind.
    Answer(server);
    std::vector<std::string> order;
    auto added = controller->CurrencyPackTransferAdded.Subscribe([&](CurrencyPackTransfersController&, const CurrencyPackTransfer& t) {
        // The number of asks is noted inside the handler; 0 there and 1 afterwards prove that the
        // event comes before the update.
        order.push_back("added " + std::to_string(t.Amount) + " asks " + std::to_string(asks.size()));
    });
    Platform::ConsoleCapture console;
    controller->AddCurrencyPackTransfer(Currency::Tickets, 5);
    controller->AddCurrencyPackTransfer(Currency::Keys, 5);
    EXPECT_TRUE(controller->GetCurrencyPackTransfers().empty());
    EXPECT_EQ(1u, console.Count("the currency has no transfer settings"));
    EXPECT_EQ(1u, console.Count("its skip value is not above 0"));
    EXPECT_TRUE(asks.empty());

    controller->AddCurrencyPackTransfer(Currency::Bucks, 100);
    ASSERT_EQ(1u, controller->GetCurrencyPackTransfers().size());
    // 100 Bucks at 3 s each take 300 s, counted from the last server time because the clock has
    // not moved since.
    EXPECT_EQ(server.AddSeconds(300), controller->GetCurrencyPackTransfers().front().GetTime);
    EXPECT_EQ((std::vector<std::string>{"added 100 asks 0"}), order);
    EXPECT_EQ(1u, asks.size()) << "the new delivery is scheduled by an update right after the event";
    Answer(server);
    EXPECT_TRUE(controller->UpdatePending());
}

TEST_F(CurrencyPackTransfersTest, OneUpdateReceivesWhatIsDueAndLooksAgainAtTheNearestDelivery) {
    // A reference into the save, so the checks below see the controller's removals. The nearest
    // delivery is listed last and the overdue one in the middle, so list order cannot stand in for
    // time order.
    auto& list = Save().CurrencyPackTransfersData.PackTransfers;
    list = {Due(server.AddSeconds(90), Currency::Gems, 3), Due(server.AddSeconds(-10), Currency::Bucks, 100), Due(server.AddSeconds(30), Currency::Gems, 2)};
    const int bucks = Save().GetCurrency(static_cast<int>(Currency::Bucks));
    const int gems = Save().GetCurrency(static_cast<int>(Currency::Gems));
    auto controller = Make();
    std::vector<int> received;
    auto retrieved = controller->CurrencyPackTransferRetrieved.Subscribe(
        [&](CurrencyPackTransfersController&, const CurrencyPackTransfer& t) { received.push_back(t.Amount); });
    ASSERT_EQ(1u, asks.size()) << "the constructor looks at once";
    Answer(server);
    EXPECT_EQ((std::vector<int>{100}), received);
    EXPECT_EQ(bucks + 100, Save().GetCurrency(static_cast<int>(Currency::Bucks)));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(3, list[0].Amount) << "the others kept in their order";
    EXPECT_TRUE(controller->UpdatePending());

    AdvanceSeconds(29.5);
    EXPECT_TRUE(asks.empty()) << "not before the nearest delivery";
    // 29.5 + 1 = 30.5 s, just past the delivery at 30 s. The timer only brings about an ask; the
    // Gems arrive once the answer confirms the time.
    AdvanceSeconds(1.0);
    ASSERT_EQ(1u, asks.size()) << "the delayed update asks at 30 s";
    Answer(server.AddSeconds(30.5));
    EXPECT_EQ((std::vector<int>{100, 2}), received);
    EXPECT_EQ(gems + 2, Save().GetCurrency(static_cast<int>(Currency::Gems)));
    EXPECT_EQ(controller->GetCurrentDateTime(), server.AddSeconds(30.5));
    // From 30.5 s the last delivery at 90 s is 59.5 s away, so 60 s is enough to end the new
    // timer.
    AdvanceSeconds(60.0);
    ASSERT_EQ(1u, asks.size());
    Answer(server.AddSeconds(90.5));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(controller->UpdatePending()) << "nothing left to wait for";
}

TEST_F(CurrencyPackTransfersTest, AServerTimeAnswerDuringAPendingUpdateLeavesLaterUpdatesWorking) {
    Save().CurrencyPackTransfersData.PackTransfers = {Due(server.AddSeconds(20), Currency::Gems, 1), Due(server.AddSeconds(40), Currency::Gems, 2)};
    auto controller = Make();
    Answer(server);
    ASSERT_TRUE(controller->UpdatePending());
    AdvanceSeconds(5.0);
    // Another look (a skip, a restart of the view) while the delayed update waits.
    controller->UpdateTransfers();
    Answer(server.AddSeconds(5));
    ASSERT_TRUE(controller->UpdatePending()) << "the answer replaced the pending update with a new one";
    // The clock goes from 5 s to 21 s, past the delivery at 20 s. Exactly one ask shows that the
    // first timer was replaced and did not fire beside the new one.
    AdvanceSeconds(16.0);
    ASSERT_EQ(1u, asks.size()) << "the new delayed update still runs";
    Answer(server.AddSeconds(21));
    EXPECT_EQ(1u, Save().CurrencyPackTransfersData.PackTransfers.size());
    // 19 s remain from 21 s to 40 s, so this passes the second delivery by one second.
    AdvanceSeconds(20.0);
    ASSERT_EQ(1u, asks.size()) << "and so does the one after it";
    Answer(server.AddSeconds(41));
    EXPECT_TRUE(Save().CurrencyPackTransfersData.PackTransfers.empty());
}

TEST_F(CurrencyPackTransfersTest, OfflineOneWaitForTheNetworkThenTheServerTimeDeliversWhatWasAddedBefore) {
    reachable = false;
    auto controller = Make();
    controller->AddCurrencyPackTransfer(Currency::Gems, 8);  // before any server time: due at the zero date + 1 s
    // This is the third look while offline, after the constructor's and the one made by adding.
    // All of them share one wait.
    controller->UpdateTransfers();
    EXPECT_TRUE(controller->WaitingForInternet());
    RunFrames(3);
    EXPECT_TRUE(asks.empty());
    reachable = true;
    RunFrames(2);
    EXPECT_EQ(1u, asks.size()) << "one wait, however many updates asked while offline";
    EXPECT_FALSE(controller->WaitingForInternet());
    // An empty answer ends the ask without a time to compare with. The controller sets no timer by
    // itself, so the test has to call UpdateTransfers to try again.
    Answer(std::nullopt);
    EXPECT_EQ(1u, Save().CurrencyPackTransfersData.PackTransfers.size()) << "no server time: nothing delivered";
    EXPECT_FALSE(controller->UpdatePending()) << "nor scheduled";
    controller->UpdateTransfers();
    Answer(server);
    EXPECT_TRUE(Save().CurrencyPackTransfersData.PackTransfers.empty()) << "received at the first server time";
}

TEST_F(CurrencyPackTransfersTest, AWaitLongerThanATimerHoldsIsLookedAtAgainWhenTheTimerEnds) {
    Save().CurrencyPackTransfersData.PackTransfers = {Due(server.AddDays(100), Currency::Gems, 1)};
    auto controller = Make();
    Answer(server);
    ASSERT_TRUE(controller->UpdatePending());
    // One large step to 2 s before the longest timer ends. The 3 s that follow pass its end by 1
    // s, which is the time the answer below reports.
    Advance(CurrencyPackTransfersController::MaxDelaySeconds * 1000.0 - 2000.0);
    EXPECT_TRUE(asks.empty());
    AdvanceSeconds(3.0);
    ASSERT_EQ(1u, asks.size()) << "the timer's end looks again";
    Answer(server.AddSeconds(CurrencyPackTransfersController::MaxDelaySeconds + 1.0));
    // The end of a shortened timer does not mean that something is due: the delivery is compared
    // with the server time again, and the rest of the 100 days starts another timer.
    EXPECT_EQ(1u, Save().CurrencyPackTransfersData.PackTransfers.size());
    EXPECT_TRUE(controller->UpdatePending()) << "still waiting for the rest";
}

TEST_F(CurrencyPackTransfersTest, TheRecordsReadAndWriteTheirMembers) {
    // Members are matched by name, so their order in the text is free. The currency is stored as a
    // number, and 3 is read back as Bucks.
    const auto settings = Platform::RecordSerializer::FromJson<Game::CurrencyPackTransfersSettings>(
        R"({"_transferSettings":[{"_currency":3,"_currencyTransferSkipValue":60.0,"_currencyTransferDuration":3.0}],"extra":1})");
    ASSERT_TRUE(settings);
    const auto* bucks = settings->GetCurrencyPackTransferSettings(Currency::Bucks);
    ASSERT_TRUE(bucks);
    EXPECT_EQ(60.0f, bucks->_currencyTransferSkipValue);
    EXPECT_EQ(nullptr, settings->GetCurrencyPackTransferSettings(Currency::Gems));
    EXPECT_NE(std::string::npos, Platform::RecordSerializer::ToJson(*settings).find("\"extra\":1")) << "unknown elements pass through";

    Game::CurrencyPackTransfersData data;
    data.PackTransfers = {Due(server, Currency::Gems, 4)};
    // Writing and reading back must give equal deliveries, with the time, the currency and the
    // amount all surviving the text.
    const auto back = Platform::RecordSerializer::FromJson<Game::CurrencyPackTransfersData>(Platform::RecordSerializer::ToJson(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(data.PackTransfers, back->PackTransfers);

    const auto renewable = Platform::RecordSerializer::FromJson<Game::RenewableCurrenciesSettings>(
        R"({"_currenciesSettings":[{"_currency":0,"_startAmount":5,"_amountLimit":10,"_renewTime":60.0}]})");
    ASSERT_TRUE(renewable);
    ASSERT_EQ(1u, renewable->Currencies().size());
    EXPECT_EQ(10, renewable->Currencies().front().AmountLimit());
}

}  // namespace
