// The house sale on the manual clock: the offer plans walked offer by offer, amounts and prices,
// skips, the one pending delay, the new mark with the popups, acceptance, the auction switched
// off, and what a changed or broken plan does.
#include "map/HouseOffersController.h"

#include <gtest/gtest.h>

#include <set>

#include "game/ControllerFeature.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameManager.h"
#include "map/HouseSalePopups.h"
#include "map/MapTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/HouseOffersSettings.h"

namespace {

using Game::CharacterType;
using Game::HouseOfferState;
using Game::HouseOfferUpdateType;

// Advance takes milliseconds, while the plans give their waits in minutes.
constexpr double Minute = 60'000.0;

/// Keeps what the sale queues.
class Actions final : public Game::IActionsScheduler {
public:
    // Name and target are kept as one string, so a test can compare both at once. The remaining
    // methods do nothing or return fixed answers.
    void AddAction(Game::IngameActionRequest action) override { queued.push_back(action.Name + " " + action.TargetId); }
    void SetLocation(Game::IngameLocationType) override {}
    Game::IngameLocationType CurrentLocation() const override { return Game::IngameLocationType::Map; }
    bool IsNarrativeActionActive() const override { return false; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override {}
    std::vector<std::string> queued;
};

/// One entry of a plan: its owner names the entry, `wait` the minutes before it, the offset is
/// `percent` of the price, uncapped.
std::string Offer(int owner, double wait, double percent = 0) {
    // _from and _to are equal, so the draw between them has one possible result, and the single
    // owner fixes the buyer. Offer(2, 30, 10) is owner 2 after 30 minutes at 10 % over the price;
    // on a price of 5000 that is 500, far below the cap.
    return R"({"_offerAmountOffset": {"_from": )" + std::to_string(percent) + R"(, "_to": )" + std::to_string(percent) +
           R"(, "_capValue": 100000}, "_waitingTime": )" + std::to_string(wait) + R"(, "_offerPossibleOwners": [)" +
           std::to_string(owner) + "]}";
}

std::string List(const std::vector<std::string>& entries) {
    std::string list = "[";
    // A length above 1 means an entry already follows the bracket, so a comma is needed. No
    // entries give [].
    for (const auto& entry : entries) list += (list.size() > 1 ? ", " : "") + entry;
    return list + "]";
}

/// The house "h" with P [A 30 min (owner 2), B 60 (3)] and R [C (5), D (7), E (8), 15 min each];
/// the default plan's predefined offers 20 min each, owners 9, 10, 11, 12 (as many as asked).
std::string Plan(int defaultPredefined) {
    std::vector<std::string> defaults;
    for (int i = 0; i < defaultPredefined; ++i) defaults.push_back(Offer(9 + i, 20));
    // A pin is worth 100 at a multiplier of 1, so the 50 pins from SetUp make the price 5000. The
    // default plan's random entry has owner 17, which the walks must not meet, because h has
    // random offers of its own.
    return R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {"_predefinedOffers": )" +
           List({Offer(2, 30, 10), Offer(3, 60)}) + R"(, "_randomOffers": )" + List({Offer(5, 15), Offer(7, 15), Offer(8, 15)}) +
           R"(}}], "_defaultOffersSettings": {"_predefinedOffers": )" + List(defaults) + R"(, "_randomOffers": )" +
           List({Offer(17, 45)}) + R"(}, "_offerAmountRoundValue": 100, "_furnitureItemPrice": 100, "_furniturePriceMultiplier": 1,
           "_skipOfferWaitingPrice": {"currency": 0, "value": 15}})";
}

// Drives a real sale on the manual clock, with Actions in place of the game's scheduler. A test
// usually calls Offers with a plan, then PutUp, then advances to an offer's exact time and reads
// the live record, the events and the reports.
class HouseOffersControllerTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The links and the map block are set before Build, so that the map is built with them.
        // The block gives the scene h the map id map_h: plans and records say h, while the reports
        // say map_h.
        Game::GameFlowLinks::Install({.Missions = _missions, .Actions = _actions});
        _map = MapBlock(R"({"_houses": [{"id": "map_h", "houseScene": "h"}]})");
        MapTest::Build();
        auto& house = Save().GetOrCreateHouseData("h");
        house.PinsCount = 50;  // a price of 5000 bucks
        // Not part of the price while pins or slots give one; it takes over when the computed
        // price is nothing.
        house.BucksSpent = 700;
    }

    Game::HouseOffersController& Offers(const std::string& settings) {
        // The old sale is destroyed before the settings it was built from are overwritten and
        // before the next one is made, so two sales never share the save. References from an
        // earlier call are dead afterwards.
        _offers.reset();
        auto block = Platform::RecordSerializer::FromJson<Game::HouseOffersSettings>(settings);
        EXPECT_TRUE(block) << settings;
        _settings = block ? std::move(*block) : Game::HouseOffersSettings{};
        _offers = std::make_unique<Game::HouseOffersController>(Save().HouseOffersData, _settings,
                                                                [this] { return _controller.get(); });
        return *_offers;
    }
    /// Registers and puts up "h" now.
    Game::HouseOfferData& PutUp(Game::HouseOffersController& offers) {
        // Registering comes first, since putting up needs a house that is ready. The result is the
        // live record and not a copy, so tests keep the reference and see later changes through
        // it.
        offers.AddReadyForSaleHouse("h");
        offers.PutUpHouseOnAuction("h");
        return *offers.GetHouseOfferData("h");
    }
    Platform::DateTime MinutesFromNow(double minutes) const {
        return Platform::DateTime::UtcNow().AddMinutes(minutes);
    }
    /// The sale's reports since the last call, by name, with their payloads as documents.
    std::vector<std::pair<std::string, Platform::JsonValue>> SaleReports() {
        // Each call drains the reports, including those of other kinds, which are dropped, so a
        // call with its result ignored clears the way for the next step. rfind from position 0
        // matches at the start of the name and nowhere else.
        std::vector<std::pair<std::string, Platform::JsonValue>> sale;
        for (const auto& report : TakeReports())
            if (report.Name.rfind("object_sale", 0) == 0) sale.emplace_back(report.Name, Platform::JsonText::Parse(report.Payload));
        return sale;
    }

    std::shared_ptr<Actions> _actions = std::make_shared<Actions>();
    Game::HouseOffersSettings _settings;
    std::unique_ptr<Game::HouseOffersController> _offers;
};

TEST_F(HouseOffersControllerTest, OffersFollowThePredefinedPlanThenTheDefaultOnesThenRandomOnes) {
    struct Case {
        const char* name;
        int defaultPredefined;
        std::vector<int> owners;      // of offers 1, 2, 3, …
        std::vector<double> waits;    // minutes from each offer to the next
    };
    // The offer's index runs on from the house's plan into the default one and does not restart
    // there. With four default entries, h supplies indexes 0 and 1 (owners 2 and 3) and the
    // default list indexes 2 and 3 (owners 11 and 12), so 9 and 10 are never met. With one default
    // entry, index 2 is past both lists and h's first random entry, owner 5, comes next.
    const Case cases[] = {
        {"one default entry", 1, {2, 3, 5}, {60, 15}},
        {"four default entries", 4, {2, 3, 11, 12, 5}, {60, 20, 20, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().HouseOffersData.HouseOffers.clear();
        auto& offers = Offers(Plan(c.defaultPredefined));
        TakeReports();
        auto& offer = PutUp(offers);
        EXPECT_EQ(offer.State, HouseOfferState::WaitingOffer);
        EXPECT_EQ(offer.OfferTime, MinutesFromNow(30)) << "A's wait leads up to the first offer";
        EXPECT_EQ(_actions->queued.back(), "IngameHousePutUpOnAuctionAction h");
        auto reports = SaleReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "object_sale_started");
        EXPECT_EQ(Platform::JsonText::Write(reports[0].second),
                  R"({"price":{"currency":"bucks","value":5000},"house_id":"map_h","is_auction":true})");

        Advance(30 * Minute - 100);
        EXPECT_EQ(offer.State, HouseOfferState::WaitingOffer);
        Advance(100);
        for (std::size_t i = 0; i < c.owners.size(); ++i) {
            SCOPED_TRACE("offer " + std::to_string(i + 1));
            EXPECT_EQ(offer.State, HouseOfferState::OfferIsReady);
            EXPECT_EQ(offer.OfferOwner, static_cast<CharacterType>(c.owners[i]));
            EXPECT_EQ(offer.SummaryOfferNumber, static_cast<std::int32_t>(i + 1));
            EXPECT_TRUE(offer.IsNew);
            if (i == 0) {
                EXPECT_EQ(offer.OfferAmountOffset, 500) << "A's +10 %";
            }
            // The table has no wait after the last offer, so the loop has to end before c.waits[i]
            // would be read past its end.
            if (i + 1 == c.owners.size()) break;
            // An entry's wait leads up to that entry: the 60 minutes after offer 1 belong to B,
            // which comes next, and the final 15 to the first random entry.
            EXPECT_EQ(offer.OfferTime, MinutesFromNow(c.waits[i]));
            Advance(c.waits[i] * Minute);
        }
        // The number also counts the random offer that ends the walk: after two predefined offers
        // and a random one it is 3, past the end of the plan.
        EXPECT_EQ(offer.PredefinedOfferNumber, static_cast<std::int32_t>(c.owners.size()));
        reports = SaleReports();
        ASSERT_EQ(reports.size(), c.owners.size());
        EXPECT_EQ(Platform::JsonText::Write(reports[0].second),
                  R"({"price":{"currency":"bucks","value":5000},"actual_price":{"currency":"bucks","value":5500},)"
                  R"("offer_number":1,"house_id":"map_h","skip":"timer"})");
    }
}

TEST_F(HouseOffersControllerTest, AfterARandomOfferTheNextRandomEntryIsDrawn) {
    auto& offers = Offers(Plan(1));
    auto& offer = PutUp(offers);
    Advance(30 * Minute);
    Advance(60 * Minute);
    std::set<CharacterType> owners;
    // The first of these is owner 5, the first random entry; the other 39 are drawn among the
    // three. If the draw is even, the chance of not meeting one of them is below one in a million.
    // The exact set also rules out owner 17 from the default plan.
    for (int i = 0; i < 40; ++i) {
        Advance(15 * Minute);
        owners.insert(offer.OfferOwner);
        EXPECT_GE(offer.RandomOfferNumber, 0);
        EXPECT_LT(offer.RandomOfferNumber, 3);
    }
    EXPECT_EQ(owners, (std::set<CharacterType>{CharacterType::Peter, CharacterType::Bruce, CharacterType::MrPeterson}));
}

TEST_F(HouseOffersControllerTest, OfferAmountsScaleThePriceToTheRoundValueWithinTheCap) {
    struct Case {
        std::int32_t price, round, cap;
        float r;
        std::int32_t offset;
    };
    // The percentage is taken of the price, rounded to a multiple of the round value and held
    // within plus or minus the cap. 12.3 % of 10000 is 1230, or 2.46 steps of 500, giving 1000.
    // Halves go to the even step: 250 is 2.5 steps of 100 and gives 200, while 350 gives 400. A
    // round value of 0 or less means whole units, so 123.4 gives 123.
    for (const auto& c : {Case{10000, 500, 2000, 12.3f, 1000}, Case{10000, 500, 2000, 20, 2000}, Case{10000, 500, 1500, 20, 1500},
                          Case{10000, 500, 2000, -30, -2000}, Case{1000, 100, 100000, 25, 200}, Case{1000, 100, 100000, 35, 400},
                          Case{1000, 0, 100000, 12.34f, 123}, Case{1000, -5, 100000, 12.34f, 123}}) {
        SCOPED_TRACE(std::to_string(c.price) + " r " + std::to_string(c.r) + " round " + std::to_string(c.round));
        Game::OfferAmountOffsetSettings settings{c.r, c.r, c.cap};
        EXPECT_EQ(settings.GetValue(c.price, c.round), c.offset);
    }
}

TEST_F(HouseOffersControllerTest, HousePricesRoundHalvesToEvenAndRewardsRoundUp) {
    struct Case {
        const char* name;
        float furniturePrice;
        std::int32_t pins;
        float decorPrice;
        std::int32_t slots;
        std::int32_t price;
    };
    // Pins and slots are multiplied by their prices, added and rounded once: 22.5 + 1 is 23.5 and
    // gives 24, where rounding each part would give 22 + 1 = 23. When the sum is nothing, the 700
    // bucks spent in SetUp are the price.
    for (const auto& c : {Case{"2.5 x 9", 2.5f, 9, 0, 0, 22}, Case{"23.5", 23.5f, 1, 0, 0, 24}, Case{"22.5 + 1", 2.5f, 9, 1, 1, 24},
                          Case{"nothing: the bucks spent", 0, 9, 0, 3, 700}}) {
        SCOPED_TRACE(c.name);
        auto& house = Save().GetOrCreateHouseData("h");
        house.PinsCount = c.pins;
        house.DecorSlotsCount = c.slots;
        Game::HouseOffersSettings settings;
        settings._furnitureItemPrice = c.furniturePrice;
        settings._furniturePriceMultiplier = 1;
        settings._decorItemPrice = c.decorPrice;
        settings._decorPriceMultiplier = 1;
        EXPECT_EQ(Game::HouseOffersController::HousePrice(settings, house), c.price);
    }
    auto& house = Save().GetOrCreateHouseData("h");
    // Rewards use the same kind of sum but round up: 9 pins at 2.5 are 22.5 and give 23 Bucks, 2
    // slots at 0.25 are 0.5 and give 1 Gems. The computed amount replaces the _value of 1 in the
    // settings, which is why the house without a record gets 0 Keys.
    house.PinsCount = 9;
    house.DecorSlotsCount = 2;
    auto& offers = Offers(R"({"_isAuctionEnabled": false,
        "_houseRenovationRewards": [{"_houseId": "h", "_rewards": [
            {"_reward": {"_rewardType": 1, "_id": "Bucks", "_value": 1}, "_furnitureItemPrice": 2.5, "_furniturePriceMultiplier": 1},
            {"_reward": {"_rewardType": 1, "_id": "Gems", "_value": 1}, "_decorItemPrice": 0.25, "_decorPriceMultiplier": 1}]}],
        "_defaultRenovationReward": {"_rewards": [{"_reward": {"_rewardType": 1, "_id": "Keys", "_value": 1}, "_decorItemPrice": 3, "_decorPriceMultiplier": 1}]}})");
    using Game::EntityType;
    EXPECT_EQ(offers.GetHouseRenovationRewards("h"),
              (std::vector<Game::RewardSettings>{Game::RewardSettings::Create(EntityType::Resource, "Bucks", 23),
                                                 Game::RewardSettings::Create(EntityType::Resource, "Gems", 1)}));
    EXPECT_EQ(offers.GetHouseRenovationRewards("other"),
              (std::vector<Game::RewardSettings>{Game::RewardSettings::Create(EntityType::Resource, "Keys", 0)}))
        << "the default rewards; a house without a record has nothing";
}

TEST_F(HouseOffersControllerTest, ASkipMakesTheOfferAtOnceAndMovesTheNextOne) {
    auto& offers = Offers(Plan(1));
    auto& offer = PutUp(offers);
    SaleReports();
    // The skip comes at minute 10, so the next offer is due at minute 70. The first advance after
    // it reaches minute 30, where a delay left from the old time would show as an extra offer; the
    // second reaches minute 70.
    Advance(10 * Minute);
    offers.UpdateOffer("h", HouseOfferUpdateType::SkipGems);
    EXPECT_EQ(offer.OfferOwner, CharacterType::Sarah);
    EXPECT_EQ(offer.OfferTime, MinutesFromNow(60)) << "B's wait, from the skip";
    Advance(20 * Minute);
    EXPECT_EQ(offer.SummaryOfferNumber, 1) << "no offer at the first offer's old time";
    Advance(40 * Minute);
    EXPECT_EQ(offer.SummaryOfferNumber, 2);
    EXPECT_EQ(offer.OfferOwner, CharacterType::Maria);
    offers.UpdateOffer("h", HouseOfferUpdateType::SkipAds);
    const auto reports = SaleReports();
    ASSERT_EQ(reports.size(), 3u);
    std::vector<std::string> skips;
    for (const auto& [name, payload] : reports) skips.push_back(payload["skip"].get<std::string>());
    EXPECT_EQ(skips, (std::vector<std::string>{"hard", "timer", "ads"}));
}

TEST_F(HouseOffersControllerTest, AnOfferSettingWithoutOwnersDrawsAnyBuyerCharacter) {
    auto& offers = Offers(R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 5}]}}]})");
    auto& offer = PutUp(offers);
    std::set<int> owners;
    // Skips make the offers without moving the clock. With 14 buyers, 500 even draws miss one with
    // a vanishing chance; characters 1, 4, 6 and 18 must not come up.
    for (int i = 0; i < 500; ++i) {
        offers.UpdateOffer("h", HouseOfferUpdateType::SkipAds);
        owners.insert(static_cast<int>(offer.OfferOwner));
    }
    EXPECT_EQ(owners, (std::set<int>{2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST_F(HouseOffersControllerTest, AfterTheGameWasClosedEachDueHouseGetsOneOffer) {
    // A save of a house waiting since yesterday, with its stored element names.
    auto stored = Platform::RecordSerializer::FromJson<Game::HouseOffersData>(
        R"({"HouseOffers": [{"HouseId": "h", "State": 1, "IsNew": false, "OfferOwner": 0, "OfferAmountOffset": 0,
            "OfferTime": ")" + Platform::DateTime::UtcNow().AddDays(-1).ToIsoString() + R"(", "SummaryOfferNumber": 0,
            "PredefinedOfferNumber": 0, "RandomOfferNumber": 0}], "Other": 1})");
    ASSERT_TRUE(stored);
    Save().HouseOffersData = std::move(*stored);
    // The overdue offer is made while the sale is being built, before a frame has run. A day would
    // hold many waits of 30 and 60 minutes, yet one offer is made and the next is timed from now,
    // not from the stored time.
    auto& offers = Offers(Plan(1));
    auto& offer = *offers.GetHouseOfferData("h");
    EXPECT_EQ(offer.SummaryOfferNumber, 1);
    EXPECT_TRUE(offer.IsNew);
    EXPECT_EQ(offer.OfferTime, MinutesFromNow(60));
    const auto reports = SaleReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second["skip"], "timer");
    RunFrames(3);
    EXPECT_EQ(offer.SummaryOfferNumber, 1);
    EXPECT_NE(Platform::RecordSerializer::ToJson(Save().HouseOffersData).find(R"("Other":1)"), std::string::npos)
        << "unknown members are kept";
}

TEST_F(HouseOffersControllerTest, AnOfferWhoseNextTimeHasPassedComesOnTheNextFrameNotInALoop) {
    // With a wait of 0 the next offer is due the moment one is made. The sale makes one per pass
    // and leaves the next to the following frame; otherwise putting the house up would never
    // return.
    auto& offers = Offers(R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 0}]}}]})");
    offers.AddReadyForSaleHouse("h");
    int ready = 0;
    auto heard = offers.HouseOfferReady().Subscribe([&](Game::HouseOfferData&) { ++ready; });
    offers.PutUpHouseOnAuction("h");
    EXPECT_EQ(ready, 1) << "one offer per pass";
    RunFrames(1);
    EXPECT_EQ(ready, 2);
    RunFrames(1);
    EXPECT_EQ(ready, 3);
    offers.Dispose();
    RunFrames(2);
    EXPECT_EQ(ready, 3) << "a disposed sale makes no offer";
}

TEST_F(HouseOffersControllerTest, OffersWaitForASynchronisedClock) {
    // Until the clock is synchronised the sale sets up no delay, so 100 minutes pass without an
    // offer. Sync then makes the one that is due, and the pending delay is for the next, 60
    // minutes on.
    _clock->synchronized = false;
    auto& offers = Offers(Plan(1));
    auto& offer = PutUp(offers);
    EXPECT_FALSE(offers.HasPendingDelay());
    Advance(100 * Minute);
    EXPECT_EQ(offer.State, HouseOfferState::WaitingOffer);
    _clock->synchronized = true;
    offers.Sync(true);
    EXPECT_EQ(offer.SummaryOfferNumber, 1) << "one offer for the passed time";
    EXPECT_TRUE(offers.HasPendingDelay());
}

TEST_F(HouseOffersControllerTest, ThePopupsSetTheNewMarkAndTheWaitingPopupLeadsToTheOfferPopup) {
    auto& offers = Offers(Plan(1));
    auto& offer = PutUp(offers);
    std::vector<bool> marks;
    auto heard = offers.HouseOfferNewStateChanged().Subscribe([&](Game::HouseOfferData& o) { marks.push_back(o.IsNew); });
    bool firstClosed = false, waitingClosed = false;
    // Closing the first popup runs its callback but must not clear the house waited for, since the
    // second popup waits for the same one; the offer's arrival below depends on that id.
    offers.OpenHouseOnSaleWaitingOfferScreen("h", [&] { firstClosed = true; });
    offers.OpenHouseOnSaleWaitingOfferScreen("h", [&] { waitingClosed = true; });
    EXPECT_TRUE(firstClosed) << "opened again, the first popup closes";
    EXPECT_EQ(offers.WaitingOfferScreenHouseId(), "h") << "and the house stays the one waited for";
    ASSERT_NE(Game::HouseOnSaleWaitingOfferPopup::Current(), nullptr);
    EXPECT_EQ(Game::HouseOnSaleWaitingOfferPopup::Current()->Parameters().HouseId, "h");
    SaleReports();
    Advance(30 * Minute);
    EXPECT_FALSE(offer.IsNew) << "the player saw it come";
    auto* popup = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Parameters().Source, "waiting_offer_screen");
    auto reports = SaleReports();
    // The first report is the offer itself, the second the opening of its popup. In the second the
    // prices are JSON texts inside strings, not nested objects as in the other reports.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, "object_sale_offer_open");
    EXPECT_EQ(Platform::JsonText::Write(reports[1].second),
              R"({"price":"{\"Bucks\":5000}","actual_price":"{\"Bucks\":5500}","offer_number":1,"house_id":"map_h",)"
              R"("source":"waiting_offer_screen"})");
    EXPECT_EQ(Game::HouseOnSaleWaitingOfferPopup::Current(), nullptr) << "its house's offer ended the wait";
    EXPECT_TRUE(waitingClosed);
    EXPECT_EQ(offers.WaitingOfferScreenHouseId(), "");

    // An offer that arrives while its house's offer popup is open is not marked new and raises no
    // change event, as the list of marks at the end confirms. Once the popup is closed, the next
    // offer, 15 minutes on, is new.
    Advance(60 * Minute);
    EXPECT_FALSE(offer.IsNew) << "the offer popup is open";
    popup->Close();
    EXPECT_EQ(offers.OfferScreenHouseId(), "");
    Advance(15 * Minute);
    EXPECT_TRUE(offer.IsNew);
    EXPECT_EQ(offers.GetNewOffersCount(), 1);
    offers.OpenHouseOnSaleOfferScreen("h", "hud_button");
    EXPECT_FALSE(offer.IsNew);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false})) << "opened over a seen offer, then a new one, then opened";
}

TEST_F(HouseOffersControllerTest, AnAcceptedOfferSellsTheHouseForGood) {
    auto& offers = Offers(Plan(1));
    auto& offer = PutUp(offers);
    offers.AcceptHouseOnSaleOffer("h", "hud_button");
    EXPECT_EQ(offer.State, HouseOfferState::WaitingOffer) << "no offer to accept yet";
    Advance(30 * Minute);
    SaleReports();
    std::vector<std::string> accepted;
    auto heard = offers.HouseOfferAccepted().Subscribe([&](Game::HouseOfferData& o) { accepted.push_back(o.HouseId); });
    offers.AcceptHouseOnSaleOffer("h", "hud_button");
    EXPECT_EQ(offer.State, HouseOfferState::OfferAccepted);
    EXPECT_TRUE(offers.IsHouseSold("h"));
    EXPECT_EQ(accepted, (std::vector<std::string>{"h"}));
    const auto reports = SaleReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "object_sale_offer_completed");
    EXPECT_EQ(Platform::JsonText::Write(reports[0].second),
              R"({"price":{"currency":"bucks","value":5000},"house_id":"map_h","source":"hud_button","is_auction":true,)"
              R"("actual_price":{"currency":"bucks","value":5500},"offer_number":1})");
    EXPECT_FALSE(offers.HasPendingDelay());
    // Time, a skip, a second putting up and a second acceptance are each tried on the sold house;
    // none may change its state or offer count or send a report.
    Advance(600 * Minute);
    offers.UpdateOffer("h", HouseOfferUpdateType::SkipAds);
    offers.PutUpHouseOnAuction("h");
    offers.AcceptHouseOnSaleOffer("h", "hud_button");
    EXPECT_EQ(offer.State, HouseOfferState::OfferAccepted) << "a sold house is never put back on sale";
    EXPECT_EQ(offer.SummaryOfferNumber, 1);
    EXPECT_TRUE(SaleReports().empty());
}

TEST_F(HouseOffersControllerTest, ThePutOnSalePopupPutsUpOnlyWhenAskedAndOnlyAReadyHouse) {
    auto& offers = Offers(Plan(1));
    offers.AddReadyForSaleHouse("h");
    // The second call for h finds its record already there. The third names a house without a plan
    // of its own, and the default plan is not enough to register it.
    offers.AddReadyForSaleHouse("h");
    offers.AddReadyForSaleHouse("no plan");
    ASSERT_EQ(offers.GetHouseOffers().size(), 1u) << "once, and only with a plan";
    offers.OpenHouseOnSaleScreen("h");
    ASSERT_NE(Game::HouseOnSalePopup::Current(), nullptr);
    Game::HouseOnSalePopup::Current()->Close();
    EXPECT_EQ(offers.GetHouseOfferData("h")->State, HouseOfferState::ReadyToPutOn) << "closed without putting up";
    offers.OpenHouseOnSaleScreen("h");
    Game::HouseOnSalePopup::Current()->PutUpOnAuction();
    EXPECT_EQ(offers.GetHouseOfferData("h")->State, HouseOfferState::WaitingOffer);
    offers.OpenHouseOnSaleScreen("h");
    EXPECT_EQ(Game::HouseOnSalePopup::Current(), nullptr) << "only for a house ready to put on sale";
}

TEST_F(HouseOffersControllerTest, WithTheAuctionOffARenovatedHouseShowsItsRewardInstead) {
    auto& house = Save().GetOrCreateHouseData("h");
    house.PinsCount = 4;
    // The house does have a plan, so it is the switch that keeps it out of the sale. Its 4 pins
    // give a price of 400 at 100 each and a reward of 40 Bucks at 10 each.
    auto& offers = Offers(R"({"_isAuctionEnabled": false, "_furnitureItemPrice": 100, "_furniturePriceMultiplier": 1,
        "_houseOffers": [{"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 5}]}}],
        "_defaultRenovationReward": {"_rewards": [{"_reward": {"_rewardType": 1, "_id": "Bucks"}, "_furnitureItemPrice": 10, "_furniturePriceMultiplier": 1}]}})");
    TakeReports();
    int done = 0;
    offers.CompleteHouseRenovation("h", [&] { ++done; });
    EXPECT_TRUE(offers.GetHouseOffers().empty());
    EXPECT_FALSE(offers.IsHouseSold("h"));
    auto* screen = Game::HouseRenovationRewardScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Parameters().houseId, "h");
    EXPECT_EQ(screen->Parameters().rewards,
              (std::vector<Game::RewardSettings>{Game::RewardSettings::Create(Game::EntityType::Resource, "Bucks", 40)}));
    EXPECT_EQ(done, 0) << "the callback waits for the screen";
    auto reports = SaleReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Platform::JsonText::Write(reports[0].second),
              R"({"price":{"currency":"bucks","value":400},"house_id":"map_h","is_auction":false})");
    // Reported before CloseNow, because the rewards are read from the screen's own parameters.
    offers.TrackHouseOfferAccepted("h", "reward_screen", screen->Parameters().rewards);
    screen->CloseNow();
    EXPECT_EQ(done, 1);
    reports = SaleReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Platform::JsonText::Write(reports[0].second),
              R"({"price":{"currency":"bucks","value":400},"house_id":"map_h","source":"reward_screen","is_auction":false,)"
              R"("rewards":[{"reward_type":"resource","id":"Bucks","value":40}]})");

    // This destroys the first sale, so `offers` must not be used from here on. With the auction on
    // there is no screen to wait for: one call registers the house and puts it up, and the
    // callback runs before it returns.
    auto& on = Offers(Plan(1));
    on.CompleteHouseRenovation("h", [&] { ++done; });
    EXPECT_EQ(done, 2) << "on: at once";
    EXPECT_EQ(on.GetHouseOfferData("h")->State, HouseOfferState::WaitingOffer);
}

TEST_F(HouseOffersControllerTest, ChangedOrBrokenPlansAreLoggedAndNeverCrashTheSale) {
    struct Case {
        const char* name;
        const char* settings;
        Game::HouseOfferData record;
        const char* logged;  // empty: nothing logged
        bool offered;
    };
    const auto due = Platform::DateTime::UtcNow().AddMinutes(-1);
    // Each record is a minute overdue, so a sale that may make an offer does so at once. In the
    // first case predefined number 4 is past the plan and random number 7 past the two entries
    // left, so the new number has to be 0 or 1.
    const Case cases[] = {
        {"a random number past a shortened list is drawn again",
         R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 5}, {"_waitingTime": 5}]}}]})",
         {.HouseId = "h", .State = HouseOfferState::OfferIsReady, .OfferTime = due, .PredefinedOfferNumber = 4, .RandomOfferNumber = 7},
         "", true},
        {"a house that lost its plan gets the default random offers",
         R"({"_defaultOffersSettings": {"_randomOffers": [{"_waitingTime": 5}]}})",
         {.HouseId = "h", .State = HouseOfferState::WaitingOffer, .OfferTime = due}, "has no offer settings", true},
        {"an empty plan changes nothing", R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {}}]})",
         {.HouseId = "h", .State = HouseOfferState::WaitingOffer, .OfferTime = due}, "its offer plan is empty", false},
        {"a house not yet on sale gets no offer", R"({"_defaultOffersSettings": {"_randomOffers": [{"_waitingTime": 5}]}})",
         {.HouseId = "h", .State = HouseOfferState::ReadyToPutOn, .OfferTime = due}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().HouseOffersData.HouseOffers = {c.record};
        Platform::ConsoleCapture console;
        auto& offers = Offers(c.settings);
        // Three frames, so that a message logged on each pass, or a second offer, would show in
        // the counts.
        RunFrames(3);
        const auto& offer = offers.GetHouseOffers().front();
        EXPECT_EQ(offer.SummaryOfferNumber, c.offered ? 1 : 0);
        EXPECT_EQ(offer.State, c.offered ? HouseOfferState::OfferIsReady : c.record.State);
        EXPECT_GE(offer.RandomOfferNumber, 0);
        EXPECT_LT(offer.RandomOfferNumber, 2);
        if (*c.logged) {
            EXPECT_EQ(console.Count(c.logged), 1u) << "logged once";
        }
    }
}

TEST_F(HouseOffersControllerTest, ARepeatedHouseInThePlansIsLoggedAndTheFirstPlanWins) {
    // The capture starts before the sale is built, so the message is caught whether it is logged
    // then or at the first lookup. With waits of 5 and 50 minutes, the offer time tells which plan
    // was used.
    Platform::ConsoleCapture console;
    auto& offers = Offers(R"({"_houseOffers": [
        {"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 5}]}},
        {"_houseId": "h", "_offersSettings": {"_randomOffers": [{"_waitingTime": 50}]}}]})");
    auto& offer = PutUp(offers);
    EXPECT_EQ(offer.OfferTime, MinutesFromNow(5));
    EXPECT_EQ(console.Count("lists the id 'h' more than once"), 1u);
}

TEST_F(HouseOffersControllerTest, AResumeSyncsTheMapThenTheOffersOnceEach) {
    // The game layer's own features, as the composition root registers them.
    _clock->synchronized = false;
    Game::GameFeatureRegistry features;
    auto map = std::make_shared<Game::ControllerFeature<Game::MapObjectsController>>(
        Game::GameManager::MapObjectsControllerStep,
        [this](const Game::GameFeatureContext&) { return std::make_unique<Game::MapObjectsController>(Data(), _map, _products); });
    auto sale = std::make_shared<Game::ControllerFeature<Game::HouseOffersController>>(
        Game::GameManager::HouseOffersControllerStep, [this](const Game::GameFeatureContext&) {
            return std::make_unique<Game::HouseOffersController>(Save().HouseOffersData, _settings);
        });
    features.Add(map);
    features.Add(sale);
    // The factories above read _settings when they run during InitAsync, so a plan filled in after
    // the features are added still reaches the sale.
    auto block = Platform::RecordSerializer::FromJson<Game::HouseOffersSettings>(Plan(1));
    ASSERT_TRUE(block);
    _settings = std::move(*block);
    auto init = features.InitAsync(Game::GameFeatureContext{Save(), Settings()}, {});
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    auto& offers = *sale->Get();
    offers.AddReadyForSaleHouse("h");
    offers.PutUpHouseOnAuction("h");
    // Forty minutes make the first offer due, but it is not made while the clock is
    // unsynchronised. Its successor comes 60 minutes after it, so the resume can bring just one.
    Advance(40 * Minute);
    _clock->synchronized = true;
    std::vector<std::string> order;
    auto mapHeard = map->Get()->ObjectsUpdated().Subscribe([&](Game::MapObjectsController&) { order.push_back("map"); });
    auto saleHeard = offers.HouseOfferReady().Subscribe([&](Game::HouseOfferData&) { order.push_back("offer"); });
    // The steps are passed in order, the map before the sale. The frames run afterwards give a
    // second sync of either the chance to show as an extra entry.
    features.OnApplicationResume({Game::GameManager::MapObjectsControllerStep, Game::GameManager::HouseOffersControllerStep});
    RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"map", "offer"}));
    features.Deinit();
    EXPECT_EQ(Game::HouseOffersController::Current(), nullptr);
}

}  // namespace
