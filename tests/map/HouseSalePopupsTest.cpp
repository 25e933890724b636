// The sale popups, the renovation reward screen and the house purchase popup from their scenes,
// over a running sale and map model.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyLinks.h"
#include "game/GameFlowLinks.h"
#include "game/RecordingTutorialsSupport.h"
#include "framework/BackButtonPressedEventResult.h"
#include "map/HouseOffersController.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/MapPopupsContent.h"
#include "map/MapTestSupport.h"
#include "platform/runtime/FrameLoop.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "state/HouseOffersSettings.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::Currency;
using Game::GameSaveData;
using Game::HouseOfferState;
using GameTests::RecordingTutorials;

/// The house "h" on sale, worth the 1450 bucks spent in it; buyers every 30 minutes; skipping the
/// wait costs 15 gems. The map's house "house" costs 300 bucks and 2 gems.
class HouseSalePopupsTest : public ResultScreenTests::ResultScreenTest {
protected:
    // The store link is replaced with _neighbours, which writes each request to its calls list, so
    // tests read store openings as text. The installed links are copied first and only Store is
    // changed, which leaves the other links as the base fixture set them.
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::MapPopupsContent::Register();
        auto links = Game::EconomyLinks::Current();
        links.Store = _neighbours;
        Game::EconomyLinks::Install(links);
        // Both predefined offers have an offset range of 0 to 0 and differ only in their owner.
        // Tests that check an amount set OfferAmountOffset themselves after UpdateOffer, so the
        // expected sum is simply the bucks spent plus the offset.
        _settings = MapTests::ReadBlock<Game::HouseOffersSettings>(R"({"_houseOffers": [{"_houseId": "h", "_offersSettings": {"_predefinedOffers": [
            {"_offerAmountOffset": {"_from": 0, "_to": 0, "_capValue": 100000}, "_waitingTime": 30, "_offerPossibleOwners": [2]},
            {"_offerAmountOffset": {"_from": 0, "_to": 0, "_capValue": 100000}, "_waitingTime": 30, "_offerPossibleOwners": [3]}]}}],
            "_offerAmountRoundValue": 100, "_skipOfferWaitingPrice": {"currency": 0, "value": 15}})");
        // This is the base of each amount the sale popups show for "h": 1450 with no offset, 1500
        // with an offset of 50, 1750 with 300.
        GameSaveData::Instance()->GetOrCreateHouseData("h").BucksSpent = 1450;
        _offers = std::make_unique<Game::HouseOffersController>(GameSaveData::Instance()->HouseOffersData, _settings,
                                                                [] { return nullptr; });
        _mapBlock = MapTests::ReadBlock<Game::MapSettings>(R"({"_unlockedObjects": ["house"], "_objects": ["house"]})");
        // The order of the price entries matters: bucks (currency 3) come first and gems (currency
        // 0) second, and the purchase popup shows the first entry and opens the store at its
        // currency.
        _products = MapTests::ReadBlock<Game::ProductsSettings>(
            R"({"_priceDescriptors": [{"id": "house", "price": [{"currency": 3, "value": 300}, {"currency": 0, "value": 2}]}]})");
        _model = std::make_unique<Game::MapObjectsController>(GameSaveData::Instance()->MapData, _mapBlock, _products);
    }
    void TearDown() override {
        // The model and the controller are built over the current save's data, so they go first,
        // in the reverse order of SetUp, before the base fixture tears down.
        _model.reset();
        _offers.reset();
        ResultScreenTest::TearDown();
    }

    // Takes "h" from ready for sale to waiting for an offer. The result is the live entry in the
    // save: a change to its OfferTime, State or OfferAmountOffset is what the controller and the
    // popups see. It must not be used after HouseOffers.clear(), so tests with several cases call
    // PutUp again for each one.
    Game::HouseOfferData& PutUp() {
        _offers->AddReadyForSaleHouse("h");
        _offers->PutUpHouseOnAuction("h");
        return *_offers->GetHouseOfferData("h");
    }
    // Durations are measured on the frame loop's unscaled clock rather than on wall time, so they
    // depend on the frames a test runs and not on how fast the machine is.
    static double Now() { return Platform::FrameLoop::Instance().UnscaledTime(); }
    /// Frames of `frame` seconds until `done` or `limit` seconds; the seconds it took.
    double SecondsUntil(const std::function<bool()>& done, double limit, double frame = 0.01) {
        // The condition is checked before the first frame, so one that already holds gives 0.
        // Otherwise the result can overshoot by up to a frame, and a condition that never holds
        // gives about `limit`; callers notice that by comparing the result with the expected time.
        const double start = Now();
        while (!done() && Now() - start < limit) Loop().RunFrame(Platform::TimeSpan::FromSeconds(frame));
        return Now() - start;
    }

    // The settings are declared ahead of the controllers made from them. Members are destroyed in
    // reverse order, so the settings outlive their users.
    Game::HouseOffersSettings _settings;
    std::unique_ptr<Game::HouseOffersController> _offers;
    Game::MapSettings _mapBlock;
    Game::ProductsSettings _products;
    std::unique_ptr<Game::MapObjectsController> _model;
};

TEST_F(HouseSalePopupsTest, TheCountdownShowsTotalsAndRefreshesAtTheIntervalItsRemainingTimeAsks) {
    struct Case {
        double remaining;  // the offer time minus now, plus one second
        const char* text;
        double interval;   // 0: the waiting popup stops
    };
    // The cases sit on the edges of the format and of the refresh interval. Exactly 3600 seconds
    // is still written in minutes, as 60m 00s, with steps of a second; 61 steps by a second, while
    // 60 already steps by a tenth. Hours are not folded into days, hence 25h 05m, and the hour
    // form drops the seconds, so the 30 in the first case don't show.
    for (const Case& c : {Case{2 * 3600 + 5 * 60 + 30, "2h 05m", 60}, Case{3600, "60m 00s", 1}, Case{61, "01m 01s", 1},
                          Case{60, "01m 00s", 0.1}, Case{25 * 3600 + 5 * 60, "25h 05m", 60}, Case{0.5, "00m 00s", 0}}) {
        SCOPED_TRACE(c.text);
        auto& offer = PutUp();
        // The popup shows one second more than is really left, so that second is taken off here.
        // For the 61 case the offer is 60 seconds away and the text reads 01m 01s; for 0.5 the
        // offer time is already half a second past.
        offer.OfferTime = Platform::DateTime::UtcNow().AddSeconds(c.remaining - 1);
        _offers->OpenHouseOnSaleWaitingOfferScreen("h", {});
        auto* popup = Game::HouseOnSaleWaitingOfferPopup::Current();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_remainingTime->GetText(), c.text);
        if (c.interval == 0) {
            EXPECT_FALSE(popup->Countdown().IsRunning());
        } else {
            // A later offer time shows at the next step, not before.
            offer.OfferTime = offer.OfferTime.AddMinutes(600);
            // The frame is a hundredth of the interval but at most 0.1 seconds: 0.001 for an
            // interval of 0.1, 0.01 for 1, and 0.1 instead of 0.6 for 60. This keeps the long case
            // to some 600 frames while the tolerance of one and a half frames stays small against
            // the interval.
            const double frame = std::min(c.interval / 100, 0.1);
            // Ten more hours change the text in each of the cases, so the first difference marks
            // the refresh. Waiting up to two intervals lets a late refresh show up as a wrong time
            // rather than as an endless loop.
            const double took = SecondsUntil([&] { return popup->_remainingTime->GetText() != c.text; }, c.interval * 2, frame);
            EXPECT_NEAR(took, c.interval, frame * 1.5);
        }
        // The popup is closed without its animation and the entry dropped, so the next case finds
        // neither an open popup nor an old offer. The `offer` reference ends with the clear.
        popup->CloseNow();
        GameSaveData::Instance()->HouseOffersData.HouseOffers.clear();
    }
}

TEST_F(HouseSalePopupsTest, AcceptingPaysTheOfferFliesTheBucksAndClosesAfterTheDelay) {
    auto& offer = PutUp();
    _offers->UpdateOffer("h", Game::HouseOfferUpdateType::Default);
    // The offset is written after UpdateOffer, which prepares the offer, and before the popup
    // opens and reads the amount: 1450 + 50 = 1500.
    offer.OfferAmountOffset = 50;
    _offers->OpenHouseOnSaleOfferScreen("h", "hud_button");
    auto* popup = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_offerAmount->GetText(), "+1500");
    StepUntil([&] { return popup->Interactable(); });
    // Each currency change is noted as index, delta and placement, so a single comparison checks
    // what was paid, how much and why, and the length of the list shows how often.
    std::vector<std::string> placements;
    auto changed = GameSaveData::Instance()->CurrencyChanged.Subscribe(
        [&](std::int32_t index, std::int32_t, std::int32_t delta, const std::string& placement) {
            placements.push_back(std::to_string(index) + " " + std::to_string(delta) + " " + placement);
        });
    const auto bucks = GameSaveData::Instance()->GetCurrency(Currency::Bucks);
    // No frame runs between the press and the checks below, so the money and the state must change
    // inside the press itself. The flight of the bucks is only for show, and the balance doesn't
    // wait for it.
    popup->_acceptButton->Press();
    EXPECT_EQ(placements, (std::vector<std::string>{"3 1500 sold_house"}));
    EXPECT_EQ(GameSaveData::Instance()->GetCurrency(Currency::Bucks), bucks + 1500);
    EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::OfferAccepted);
    EXPECT_FALSE(popup->Interactable());
    // The popup stays on screen until its delay is over, so a second press can still reach the
    // button. It must not pay again.
    popup->_acceptButton->Press();
    EXPECT_EQ(placements.size(), 1u) << "one sale";
    // Frames here are 0.01 seconds, so the tolerance of 0.02 allows two frames around the delay.
    const double took = SecondsUntil([&] { return popup->IsClosing(); }, 3.0);
    EXPECT_NEAR(took, Game::HouseOnSaleOfferPopup::CloseDelay, 0.02);
    EXPECT_TRUE(StepUntil([] { return Game::HouseOnSaleOfferPopup::Current() == nullptr; }));
}

// The offer may be gone while its popup is open (the house sold already, a save from the cloud):
// the state is checked before anything is paid.
TEST_F(HouseSalePopupsTest, AnOfferAcceptedInAWrongStatePaysNothingAndClosesThePopup) {
    for (const auto state : {HouseOfferState::OfferAccepted, HouseOfferState::WaitingOffer}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto& offer = PutUp();
        _offers->UpdateOffer("h", Game::HouseOfferUpdateType::Default);
        _offers->OpenHouseOnSaleOfferScreen("h", "hud_button");
        auto* popup = Game::HouseOnSaleOfferPopup::Current();
        ASSERT_NE(popup, nullptr);
        StepUntil([&] { return popup->Interactable(); });
        // The state changes under the open popup through the live entry, with no event raised. The
        // popup can therefore learn of it only by looking at the state when the button is pressed.
        offer.State = state;
        std::vector<std::int32_t> paid;
        auto changed = GameSaveData::Instance()->CurrencyChanged.Subscribe(
            [&](std::int32_t, std::int32_t, std::int32_t delta, const std::string&) { paid.push_back(delta); });
        const auto bucks = GameSaveData::Instance()->GetCurrency(Currency::Bucks);
        popup->_acceptButton->Press();
        EXPECT_TRUE(paid.empty());
        EXPECT_EQ(GameSaveData::Instance()->GetCurrency(Currency::Bucks), bucks);
        // For WaitingOffer this shows that the press doesn't push the house on to OfferAccepted,
        // and for OfferAccepted that the sale isn't undone.
        EXPECT_EQ(_offers->GetHouseOfferData("h")->State, state) << "the offer is left as it was";
        EXPECT_TRUE(StepUntil([] { return Game::HouseOnSaleOfferPopup::Current() == nullptr; }));
        GameSaveData::Instance()->HouseOffersData.HouseOffers.clear();
    }
}

TEST_F(HouseSalePopupsTest, TheOfferPopupTakesItsHousesNewOffersOnly) {
    PutUp();
    _offers->UpdateOffer("h", Game::HouseOfferUpdateType::Default);
    _offers->GetHouseOfferData("h")->OfferAmountOffset = 0;
    _offers->OpenHouseOnSaleOfferScreen("h", "map_object_pin");
    auto* popup = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(popup, nullptr);
    // The new offset is stored before any event, so the popup could already read 1750. It has to
    // keep its old text until an event for its own house arrives.
    _offers->GetHouseOfferData("h")->OfferAmountOffset = 300;
    // This offer exists only as the argument of the event and is never added to the save. Only its
    // house id tells the popup to ignore it.
    Game::HouseOfferData other{.HouseId = "other", .State = HouseOfferState::OfferIsReady};
    _offers->HouseOfferReady().Raise(other);
    StepUntil(Elapsed() + 1.0);
    EXPECT_EQ(popup->_offerAmount->GetText(), "+1450") << "another house's offer";
    // The event starts an animation that scales the reward down, swaps the text and scales it up
    // again. Right after the raise the old amount still stands; then 1450 + 300 = 1750 appears,
    // and half a second later the scale must be back at exactly 1.
    _offers->HouseOfferReady().Raise(*_offers->GetHouseOfferData("h"));
    EXPECT_EQ(popup->_offerAmount->GetText(), "+1450") << "the amount changes while the reward is scaled away";
    EXPECT_TRUE(StepUntil([&] { return popup->_offerAmount->GetText() == "+1750"; }));
    StepUntil(Elapsed() + 0.5);
    EXPECT_FLOAT_EQ(popup->_offerReward->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(HouseSalePopupsTest, SkippingTheWaitForGemsBringsTheOfferPopupOrTheStore) {
    struct Case {
        std::int32_t gems;
        bool skipped;
    };
    // The skip costs 15 gems: 20 cover it and leave 5, while 10 fall short, so they stay untouched
    // and the store opens instead.
    for (const Case& c : {Case{20, true}, Case{10, false}}) {
        SCOPED_TRACE(c.gems);
        // The list is cleared at the start of a case, since the first case leaves "h" with an
        // offer ready and the second needs it waiting again. The recorded store calls are cleared
        // for the same reason.
        GameSaveData::Instance()->HouseOffersData.HouseOffers.clear();
        _neighbours->calls.clear();
        GameSaveData::Instance()->SetCurrency(Currency::Gems, c.gems, "test");
        PutUp();
        _offers->OpenHouseOnSaleWaitingOfferScreen("h", {});
        auto* waiting = Game::HouseOnSaleWaitingOfferPopup::Current();
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->_skipWaitingPrice->GetText(), "15");
        StepUntil([&] { return waiting->Interactable(); });
        waiting->_skipWithGemsButton->Press();
        if (c.skipped) {
            EXPECT_EQ(GameSaveData::Instance()->GetGems(), 5);
            EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::OfferIsReady);
            // Skipping makes the offer ready within the press, and that same event both closes the
            // waiting popup and opens the offer popup, so all of this is checked before a frame
            // runs.
            EXPECT_TRUE(waiting->IsClosing()) << "its own house's offer came";
            ASSERT_NE(Game::HouseOnSaleOfferPopup::Current(), nullptr);
            EXPECT_EQ(Game::HouseOnSaleOfferPopup::Current()->Parameters().Source, "waiting_offer_screen");
            Game::HouseOnSaleOfferPopup::Current()->CloseNow();
        } else {
            EXPECT_EQ(GameSaveData::Instance()->GetGems(), 10);
            EXPECT_EQ(_neighbours->calls, (std::vector<std::string>{"store 2 skip_house_selling_offer_waiting"}));
            EXPECT_FALSE(waiting->IsClosing());
            // Another house's offer ends the wait too.
            Game::HouseOfferData other{.HouseId = "other", .State = HouseOfferState::OfferIsReady};
            // Unlike the offer popup, which ignores other houses, the waiting popup closes on an
            // offer for any house. The wait for "h" itself goes on, so its state must stay
            // WaitingOffer.
            _offers->HouseOfferReady().Raise(other);
            EXPECT_TRUE(waiting->IsClosing());
            EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::WaitingOffer);
        }
        EXPECT_TRUE(StepUntil([] { return !Game::HouseOnSaleWaitingOfferPopup::Current(); }));
    }
}

TEST_F(HouseSalePopupsTest, ThePutUpPopupShowsThePriceAndOnlyItsButtonPutsTheHouseUp) {
    _offers->AddReadyForSaleHouse("h");
    _offers->OpenHouseOnSaleScreen("h");
    auto* popup = Game::HouseOnSalePopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_currencyAmount->GetText(), "1450");
    StepUntil([&] { return popup->Interactable(); });
    popup->_closeButton->Press();
    EXPECT_TRUE(StepUntil([] { return !Game::HouseOnSalePopup::Current(); }));
    // Closing leaves the entry as it was, so the same house can be offered in the popup again
    // below without a new AddReadyForSaleHouse.
    EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::ReadyToPutOn);
    _offers->OpenHouseOnSaleScreen("h");
    popup = Game::HouseOnSalePopup::Current();
    StepUntil([&] { return popup->Interactable(); });
    popup->_putUpOnAuctionButton->Press();
    EXPECT_TRUE(StepUntil([] { return !Game::HouseOnSalePopup::Current(); }));
    EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::WaitingOffer);
}

// Each sale popup is a screen of the layout, drawn above the screens open before it; the back key
// closes it as its close button does, so the put-up popup puts nothing up, and an offer being
// accepted waits for its own close.
TEST_F(HouseSalePopupsTest, TheSalePopupsAreScreensOnTopThatTheBackKeyClosesAsTheirCloseButton) {
    // Being last in the layout's list isn't enough: the screen's order must also be strictly above
    // that of each other screen, so a tie fails. The check for an empty list comes first because
    // back() needs at least one element.
    const auto onTop = [](const Wendax::IUIScreen* screen) {
        const auto& screens = Wendax::UIScreenLayout::Screens();
        return !screens.empty() && screens.back() == screen &&
               std::all_of(screens.begin(), screens.end(), [&](const Wendax::IUIScreen* other) {
                   return other == screen || other->Order() < screen->Order();
               });
    };
    struct Case {
        const char* name;
        std::function<Wendax::UIScreenCore*()> open;
        HouseOfferState after;
    };
    // The cases depend on their order. They share one entry for "h", and each opener moves it a
    // step further: ready to put on, then waiting, then offer ready. Nothing is cleared in
    // between, so `after` is the state the opener itself left, which the back key must not change.
    const Case cases[] = {
        {"put up", [&]() -> Wendax::UIScreenCore* {
             _offers->AddReadyForSaleHouse("h");
             _offers->OpenHouseOnSaleScreen("h");
             return Game::HouseOnSalePopup::Current();
         }, HouseOfferState::ReadyToPutOn},
        {"waiting", [&]() -> Wendax::UIScreenCore* {
             _offers->PutUpHouseOnAuction("h");
             _offers->OpenHouseOnSaleWaitingOfferScreen("h", {});
             return Game::HouseOnSaleWaitingOfferPopup::Current();
         }, HouseOfferState::WaitingOffer},
        {"offer", [&]() -> Wendax::UIScreenCore* {
             _offers->UpdateOffer("h", Game::HouseOfferUpdateType::Default);
             _offers->OpenHouseOnSaleOfferScreen("h", "hud_button");
             return Game::HouseOnSaleOfferPopup::Current();
         }, HouseOfferState::OfferIsReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = c.open();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(onTop(screen));
        ASSERT_TRUE(StepUntil([&] { return screen->Interactable(); }));
        PressBack();
        EXPECT_TRUE(StepUntil([&] {
            return Game::HouseOnSalePopup::Current() == nullptr && Game::HouseOnSaleWaitingOfferPopup::Current() == nullptr &&
                   Game::HouseOnSaleOfferPopup::Current() == nullptr;
        })) << "the back key closed it";
        EXPECT_EQ(_offers->GetHouseOfferData("h")->State, c.after);
        EXPECT_EQ(_offers->WaitingOfferScreenHouseId(), "");
        EXPECT_EQ(_offers->OfferScreenHouseId(), "");
    }

    // While an accepted offer pays out, the back key leaves the popup to its own close.
    _offers->OpenHouseOnSaleOfferScreen("h", "hud_button");
    auto* offer = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(StepUntil([&] { return offer->Interactable(); }));
    offer->_acceptButton->Press();
    // The back key is pressed after the money is paid but before the close delay ends. The popup
    // must neither close early nor lose its timed close.
    PressBack();
    EXPECT_FALSE(offer->IsClosing());
    const double took = SecondsUntil([&] { return offer->IsClosing(); }, 3.0);
    EXPECT_NEAR(took, Game::HouseOnSaleOfferPopup::CloseDelay, 0.02);
    EXPECT_EQ(_offers->GetHouseOfferData("h")->State, HouseOfferState::OfferAccepted);
}

/// The scale of each of the reward screen's parts first leaves zero at these seconds.
TEST_F(HouseSalePopupsTest, TheRewardScreenShowsItsIconsInTurnAndGivesThemOnlyByOneClaim) {
    struct Case {
        std::vector<Game::RewardSettings> rewards;
        std::vector<double> iconTimes;
        double live;
    };
    const auto gems = [](int value) { return Game::RewardSettings::Create(Game::EntityType::Resource, "Gems", value); };
    // Icons follow each other by 0.05 seconds, and each one delays the moment the screen goes live
    // by as much: 0.65 with no rewards, 0.65 + 3 * 0.05 = 0.80 with three.
    for (const Case& c : {Case{{gems(1), gems(2), gems(4)}, {0.45, 0.50, 0.55}, 0.80}, Case{{}, {}, 0.65}}) {
        SCOPED_TRACE(c.rewards.size());
        GameSaveData::Instance()->SetCurrency(Currency::Gems, 0, "test");
        bool closed = false;
        Game::HouseRenovationRewardScreen::Open({"h", c.rewards}, [&](const Game::NoScreenResult&) { closed = true; });
        auto* screen = Game::HouseRenovationRewardScreen::Current();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->RewardItems().size(), c.rewards.size());
        const double start = Now();
        // A time of -1 means not seen yet, so only the first frame with a scale above zero is
        // kept. An icon that never appears keeps -1 and fails the comparison below.
        std::vector<double> shown(c.rewards.size(), -1);
        double live = -1;
        bool suppressed = false;
        // The loop runs for 1.2 seconds, well past the latest expected time of 0.80, so a late
        // icon or a late live moment is still measured instead of being cut off.
        while (Now() - start < 1.2) {
            Step();
            const double t = Now() - start;
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i] < 0 && screen->RewardItems()[i]->GetTransform().LocalScale().x > 0) shown[i] = t;
            if (live < 0 && screen->Interactable()) live = t;
            // The back key is tried from 0.3 seconds on, before even the earlier live time of
            // 0.65. The screen must swallow the key and hand out nothing; once it has been
            // suppressed, it isn't tried again.
            if (!suppressed && t > 0.3) {
                Wendax::BackButtonPressedEventArgs args;
                screen->OnBackButtonPressed(args);
                suppressed = args.Result() == Wendax::BackButtonPressedEventResult::Suppress;
                EXPECT_EQ(GameSaveData::Instance()->GetGems(), 0) << "no claim before it is live";
            }
        }
        EXPECT_TRUE(suppressed);
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], c.iconTimes[i], 0.02) << i;
        EXPECT_NEAR(live, c.live, 0.02);
        // The first press claims and the second comes while the claim is already made. A second
        // claim would give 14 gems instead of 1 + 2 + 4 = 7.
        PressBack();
        PressBack();
        const int total = 1 + 2 + 4;
        EXPECT_EQ(GameSaveData::Instance()->GetGems(), c.rewards.empty() ? 0 : total) << "one claim";
        // The callback writes to `closed`, a local of this pass of the loop, so the case waits for
        // it before the variable goes out of scope.
        EXPECT_TRUE(StepUntil([&] { return closed; }));
    }
}

TEST_F(HouseSalePopupsTest, APurchaseSpendsEveryEntryOrOpensTheStoreAtTheFirstEntrysCurrency) {
    // Bucks cover their entry, but gems are one short of 2. The purchase must be all or nothing,
    // so the 300 bucks stay, and the store opens at bucks, the first entry, though gems are what
    // is lacking.
    GameSaveData::Instance()->SetCurrency(Currency::Bucks, 300, "test");
    GameSaveData::Instance()->SetCurrency(Currency::Gems, 1, "test");
    Game::PurchaseHousePopup::Open({"house", false}, {});
    auto* popup = Game::PurchaseHousePopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_currencyAmount->GetText(), "300") << "the first entry";
    StepUntil([&] { return popup->Interactable(); });
    popup->_purchaseButton->Press();
    EXPECT_EQ(_neighbours->calls, (std::vector<std::string>{"store 3 purchase_house"}));
    EXPECT_EQ(GameSaveData::Instance()->GetCurrency(Currency::Bucks), 300) << "nothing spent";
    EXPECT_FALSE(popup->IsClosing());
    // The popup stayed open after the failed try, so the missing gem can be added and the same
    // button pressed again. This time both entries are spent in one press.
    GameSaveData::Instance()->SetCurrency(Currency::Gems, 2, "test");
    popup->_purchaseButton->Press();
    EXPECT_EQ(GameSaveData::Instance()->GetCurrency(Currency::Bucks), 0);
    EXPECT_EQ(GameSaveData::Instance()->GetGems(), 0);
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_TRUE(StepUntil([] { return !Game::PurchaseHousePopup::Current(); }));
}

TEST_F(HouseSalePopupsTest, ATutorialPurchaseIgnoresTouchesFirstThenGuidesThePurchaseButton) {
    auto tutorials = std::make_shared<RecordingTutorials>();
    Game::GameFlowLinks::Install({.Tutorials = tutorials});
    GameSaveData::Instance()->SetCurrency(Currency::Bucks, 300, "test");
    GameSaveData::Instance()->SetCurrency(Currency::Gems, 2, "test");
    // The second parameter marks a purchase made in a tutorial. Such a popup opens deaf to touches
    // and goes live only after TutorialDelay.
    Game::PurchaseHousePopup::Open({"house", true}, {});
    auto* popup = Game::PurchaseHousePopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Interactable());
    const double live = SecondsUntil([&] { return popup->Interactable(); }, 2.0);
    EXPECT_NEAR(live, Game::PurchaseHousePopup::TutorialDelay, 0.02);
    // The whole list is compared, so the shade must come before the hand and nothing else may be
    // shown by the time the popup goes live.
    EXPECT_EQ(tutorials->calls, (std::vector<std::string>{"shade PurchaseButton", "hand PurchaseButton 50 after 0"}));
    popup->_purchaseButton->Press();
    EXPECT_EQ(tutorials->calls.back(), "hide all");
    EXPECT_EQ(_model->GetObjectState("house"), Game::MapObjectStateType::Reconstructed) << "applied at once";
    EXPECT_TRUE(popup->IsClosing());
    // Empty links take the recorder out again, so that tests run later don't report to it.
    Game::GameFlowLinks::Install({});
}

// A sale and a purchase are kept at once: a restart right after either finds it, though a save
// was made a moment before.
TEST_F(HouseSalePopupsTest, ASaleAndAPurchaseAreOnDiskAtOnce) {
    auto& save = *GameSaveData::Instance();
    PutUp();
    _offers->UpdateOffer("h", Game::HouseOfferUpdateType::Default);
    _offers->OpenHouseOnSaleOfferScreen("h", "hud_button");
    auto* sale = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(sale, nullptr);
    StepUntil([&] { return sale->Interactable(); });
    // Saving just before the press puts a record of the unsold state on disk. Whatever newer state
    // is read afterwards must have been written by the sale itself.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    sale->_acceptButton->Press();
    // The record is read straight after the press, with no frame in between, so a save put off to
    // a later frame would be missed here and the test would fail.
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetBucks(), save.GetBucks());
    // Comparing with the live balance alone would also pass if both were zero, so the saved
    // balance must be above zero too.
    EXPECT_GT(saved->GetBucks(), 0);
    ASSERT_EQ(saved->HouseOffersData.HouseOffers.size(), 1u);
    EXPECT_EQ(saved->HouseOffersData.HouseOffers.front().State, HouseOfferState::OfferAccepted);
    EXPECT_TRUE(StepUntil([] { return Game::HouseOnSaleOfferPopup::Current() == nullptr; }));

    save.SetCurrency(Currency::Bucks, 300, "test");
    save.SetCurrency(Currency::Gems, 2, "test");
    // The full price is now on disk as 300 bucks and 2 gems. Reading zeros after the press is
    // possible only if the purchase wrote a save of its own.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    Game::PurchaseHousePopup::Open({"house", false}, {});
    auto* purchase = Game::PurchaseHousePopup::Current();
    ASSERT_NE(purchase, nullptr);
    StepUntil([&] { return purchase->Interactable(); });
    purchase->_purchaseButton->Press();
    saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetBucks(), 0);
    EXPECT_EQ(saved->GetGems(), 0) << "the price paid";
}

}  // namespace
