// The store offers handler on the manual clock, synchronised at 10:00 UTC: the one delay to the
// nearest lock end, the purchase count and lock rules, the offer counts, the bundle offers'
// initialisation, proposals and HUD list, and the event offers that follow their events.
#include "store/StoreOffersHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "state/IAPSettings.h"
#include "state/IAPStoreProductData.h"

namespace {

using namespace Game;
using Platform::DateTime;
using Price = IAPStoreProductPriceType;

// The instant the fixture makes the network clock read, and the base for lock times in these
// tests. It falls in the middle of the test event, which starts at 09:00 and lasts 7200 seconds,
// so the event still has 3600 seconds to run.
const DateTime SyncedAt(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

// Keeps a line of text for each queued action instead of running it, so a test can compare what
// the handler promoted and in what order. The other overrides do nothing and report an idle
// scheduler.
class QueuedActions final : public IActionsScheduler {
public:
    void AddAction(IngameActionRequest action) override {
        // The parts are name, target, locations as a number and priority, joined by spaces, as in
        // "StoreBundleOfferAction p1 1 16". The expected strings below depend on this layout.
        queued.push_back(action.Name + " " + action.TargetId + " " + std::to_string(static_cast<int>(action.Locations)) + " " +
                         std::to_string(action.Priority));
    }
    void SetLocation(IngameLocationType) override {}
    IngameLocationType CurrentLocation() const override { return IngameLocationType::None; }
    bool IsNarrativeActionActive() const override { return false; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override {}

    std::vector<std::string> queued;
};

/// A product entry; `prices` as "[...]" of price objects.
std::string Product(const std::string& id, int lockDuration, const std::string& prices = R"([{"_priceType": 3, "_limitCount": 1}])",
                    int lockRule = 2) {
    // The id and the prices are pasted in unescaped, so the id must hold no quotes and `prices`
    // must be a valid JSON array. With the defaults a single purchase uses up the whole chain.
    return R"({"_productId": ")" + id + R"(", "_lockDuration": )" + std::to_string(lockDuration) + R"(, "_lockConditionType": )" +
           std::to_string(lockRule) + R"(, "_prices": )" + prices + "}";
}

// The reward is the same for every bundle. `promotional` decides whether the store may queue an
// action that offers the bundle to the player.
std::string Bundle(const std::string& id, bool promotional = false) {
    return R"({"_offerId": ")" + id + R"(", "_rewards": [{"_rewardType": 1, "_id": "Bucks", "_value": 10}], "_isPromotionAvailable": )" +
           (promotional ? "true" : "false") + "}";
}

/// An event running from 09:00 to 11:00 with a store of one timed pack "ev_pack" and the offers
/// "ev_offer" (proposed) and "ev_store" (in its store).
const char* EventsJson = R"({"_events": [{"_id": "ev", "_startDateTime": {"dateTimeType": 0, "specificTime":
        {"year": 2026, "month": 1, "day": 10, "hour": 9, "minute": 0, "second": 0}}, "_duration": 7200}],
    "_eventsStoreSettings": [{"eventId": "ev", "storeSettings": {"_packs": [
        {"_productId": "ev_pack", "_lockDuration": 30, "_lockConditionType": 2, "_prices": [{"_priceType": 3, "_limitCount": 1}]}]},
        "storeBundleOffers": ["ev_store"], "proposedBundleOffers": ["ev_offer"]}]})";

// Builds a handler on settings given as JSON and records the events it raises. Tests put records
// into the save before Build, because the handler already acts on them while it is constructed.
class StoreOffersHandlerTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameFlowLinks::Install({.Actions = _actions});
        // The offset is the distance from the current UTC time to SyncedAt, so the synchronised
        // time starts at 10:00 on whatever day the test runs.
        _clock->offset = Platform::TimeSpan(SyncedAt.Ticks() - DateTime::UtcNow().Ticks());
    }
    void TearDown() override {
        // The handler was given a raw pointer to the events controller, so it has to go first.
        _handler.reset();
        _events.reset();
        // Empties the links so that the next test doesn't find this test's scheduler in them.
        GameFlowLinks::Install({});
        EconomyTest::TearDown();
    }

    StoreOffersHandler& Build(const std::string& iapJson, bool withEvents = false) {
        // The old handler was built on `_settings`, which is overwritten below, so it is destroyed
        // before that happens.
        _handler.reset();
        auto settings = Platform::RecordSerializer::FromJson<IAPSettings>(iapJson);
        EXPECT_TRUE(settings) << iapJson;
        // A failed parse has already been recorded by the expectation, which doesn't stop the
        // test. Falling back to empty settings avoids reading an empty optional.
        _settings = settings ? std::move(*settings) : IAPSettings{};
        // The controller is created once and kept, so a second Build in the same test would go on
        // with the event's current state.
        if (withEvents && !_events) {
            auto events = Platform::RecordSerializer::FromJson<GameEventsSettings>(EventsJson);
            EXPECT_TRUE(events);
            _eventsSettings = std::move(*events);
            _events = std::make_unique<GameEventsController>(Save().GameEventsData, _eventsSettings);
        }
        _handler = std::make_unique<StoreOffersHandler>(_settings, Save(), _events.get());
        // The subscriptions are made after the constructor has returned, so whatever is raised
        // during construction isn't in the lists. Assigning to the members drops the subscriptions
        // to the previous handler, which lets a test call Build in a loop.
        _changed = _handler->OfferStateChanged().Subscribe([this](StoreOffersHandler&, const std::string& id) { changed.push_back(id); });
        _added = _handler->BundleOfferAddedToHud().Subscribe([this](StoreOffersHandler&, const StoreOfferData& data) { added.push_back(data.offerId); });
        _removed = _handler->BundleOfferRemovedFromHud().Subscribe(
            [this](StoreOffersHandler&, const StoreOfferData& data) { removed.push_back(data.offerId); });
        return *_handler;
    }
    /// A locked record of `id` whose lock ends `seconds` after ten.
    void Locked(const std::string& id, double seconds, int purchases = 1) {
        // `lockDateTime` holds the end of the lock, not its start. Negative seconds therefore give
        // a lock that is already over, and zero gives one that ends at this very moment.
        auto& record = Save().CreateIAPProductData(id);
        record.purchasesCount = purchases;
        record.isLocked = true;
        record.lockDateTime = SyncedAt.AddSeconds(seconds);
    }
    /// Whole seconds from now to each pending real-time delay.
    std::vector<double> Delays() {
        // A frame of zero length lets the loop take up work that was just started, without any
        // time passing.
        Loop().RunFrame(Platform::TimeSpan::Zero());
        std::vector<double> delays;
        const auto now = Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime);
        // Rounding hides the extra millisecond that AdvanceSeconds adds: after 45.001 seconds a
        // lock of 120 has 74.999 left, which reads as 75. Waits on other kinds of time are left
        // out.
        for (const auto& wait : Platform::FrameLoop::Instance().PendingDeadlines())
            if (wait.Kind == Platform::FrameLoop::TimeKind::Realtime) delays.push_back(std::round(wait.Due - now));
        // Sorted so that comparisons don't depend on the order in which the loop lists its waits.
        std::sort(delays.begin(), delays.end());
        return delays;
    }
    /// The network clock follows the manual clock.
    void AdvanceSeconds(double seconds) { Advance(seconds * 1000 + 1); }
    // The ids as the save keeps them. They can differ from Hud(), which asks the handler, for
    // example when a saved id has no settings.
    std::vector<std::string> Saved() { return Save().StoreOffersData.ProposedBundleOffers; }
    std::vector<std::string> Hud() {
        std::vector<std::string> ids;
        for (const auto& data : _handler->GetProposedBundleOffers()) ids.push_back(data.offerId);
        return ids;
    }

    std::shared_ptr<QueuedActions> _actions = std::make_shared<QueuedActions>();
    IAPSettings _settings;
    GameEventsSettings _eventsSettings;
    // Declared before the handler and so destroyed after it, in case TearDown didn't run.
    std::unique_ptr<GameEventsController> _events;
    std::unique_ptr<StoreOffersHandler> _handler;
    // Ids in the order they were raised. Build doesn't clear these lists, so a test that builds
    // several handlers has to do it itself.
    std::vector<std::string> changed, added, removed;
    Platform::Subscription _changed, _added, _removed;
};

// Timed products.

TEST_F(StoreOffersHandlerTest, OneDelayWaitsForTheNearestLockEndAndEndsEachLockOnTime) {
    // Each id below sits in a different part of the settings. Three locks share the nearest end,
    // so a single delay has to end all three.
    Locked("a", 45);
    Locked("b", 120);
    Locked("so", 45);
    Locked("room", 45);
    auto& handler = Build(R"({"_iapStoreSettings": {"_bucks": [)" + Product("a", 60) + R"(], "_gems": [)" + Product("b", 60) +
                          R"(], "_so": [)" + Product("so", 60) + R"(]}, "_packsSettings": {"_furniturePacksSettings":
                          {"_roomsSpecialSettings": [{"_roomType": 5, "_packs": [)" + Product("room", 60) + "]}]}}}");
    // The smaller of 45 and 120 is taken; the lock of "b" gets no delay of its own yet.
    EXPECT_EQ(Delays(), std::vector<double>{45});
    for (int i = 0; i < 3; ++i) handler.Sync(false);
    EXPECT_EQ(Delays(), std::vector<double>{45}) << "one delay however often it syncs";
    EXPECT_TRUE(changed.empty());

    AdvanceSeconds(45);
    // The order is that of the settings sections the products stand in, and "b" is missing because
    // its lock still runs.
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "so", "room"})) << "the alternative tickets and room packs unlock too";
    for (const char* id : {"a", "so", "room"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Save().GetIAPProductData(id)->purchasesCount, 0);
        EXPECT_FALSE(Save().GetIAPProductData(id)->isLocked);
    }
    EXPECT_TRUE(Save().GetIAPProductData("b")->isLocked);
    // The handler has started a new delay by itself for the lock that is left: 120 − 45 = 75.
    EXPECT_EQ(Delays(), std::vector<double>{75});
    AdvanceSeconds(75);
    EXPECT_FALSE(Save().GetIAPProductData("b")->isLocked);
    EXPECT_TRUE(Delays().empty());
}

// Lock ends are compared with the network time, so without it the handler can't tell whether a
// lock is over and must leave the record alone.
TEST_F(StoreOffersHandlerTest, WithoutASynchronisedClockNothingEndsAndNothingWaits) {
    _clock->synchronized = false;
    // This lock ended ten seconds before SyncedAt, so only the missing synchronisation can keep
    // it.
    Locked("a", -10);
    auto& handler = Build(R"({"_iapStoreSettings": {"_bucks": [)" + Product("a", 60) + "]}}");
    EXPECT_TRUE(Delays().empty());
    EXPECT_TRUE(Save().GetIAPProductData("a")->isLocked);
    EXPECT_TRUE(changed.empty());
    _clock->synchronized = true;
    // The flag alone is just a value in the test clock; this call makes the handler look at the
    // locks again.
    handler.Sync(true);
    EXPECT_FALSE(Save().GetIAPProductData("a")->isLocked) << "a lock ending in the past ends at the first synchronised sync";
}

// The boundary case: an end equal to the current time counts as reached. No Sync is called, so it
// is the constructor that ends the lock.
TEST_F(StoreOffersHandlerTest, ALockEndingNowEnds) {
    Locked("a", 0);
    Build(R"({"_iapStoreSettings": {"_bucks": [)" + Product("a", 60) + "]}}");
    EXPECT_FALSE(Save().GetIAPProductData("a")->isLocked);
    EXPECT_EQ(Save().GetIAPProductData("a")->purchasesCount, 0);
    EXPECT_TRUE(Delays().empty());
}

TEST_F(StoreOffersHandlerTest, PurchasesCountAndLockByTheProductsRule) {
    // The limits add up to 1 + 2 + 3 = 6, the number of purchases that uses up the chain under
    // rule All. Five purchases must still leave it open.
    const std::string chain = R"([{"_priceType": 3, "_limitCount": 1}, {"_priceType": 4, "_limitCount": 2}, {"_priceType": 2, "_limitCount": 3}])";
    struct Case {
        const char* name;
        int lockDuration, lockRule, purchases;
        bool counted, locked;
    };
    const Case cases[] = {{"not timed", 0, 2, 1, false, false},
                          {"rule None never locks", 60, 0, 6, true, false},
                          {"rule Any locks at the first purchase", 60, 1, 1, true, true},
                          {"rule All before the end", 60, 2, 5, true, false},
                          {"rule All at the end", 60, 2, 6, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the id "p", so the record is cleared in place. Otherwise the six
        // purchases of one case would be added to those of the next.
        if (auto* record = Save().GetIAPProductData("p")) *record = IAPStoreProductData{};
        changed.clear();
        auto& handler = Build(R"({"_iapStoreSettings": {"_bucks": [)" + Product("p", c.lockDuration, chain, c.lockRule) + "]}}");
        // Taken after Build, which replaces the settings; a reference from an earlier round would
        // no longer be valid.
        const auto& product = _settings._iapStoreSettings._bucks.front();
        for (int i = 0; i < c.purchases; ++i) handler.PurchaseIAPProduct(product);
        const auto* record = Save().GetIAPProductData("p");
        // For the product without a lock duration either outcome will do, no record at all or a
        // record with no purchases. The assertion also guards the reads of `record` below.
        ASSERT_EQ(record != nullptr && record->purchasesCount > 0, c.counted);
        // Every counted purchase raises one change, including the one that starts the lock.
        EXPECT_EQ(changed.size(), c.counted ? static_cast<std::size_t>(c.purchases) : 0u);
        if (!c.counted) continue;
        EXPECT_EQ(record->purchasesCount, c.purchases);
        EXPECT_EQ(record->isLocked, c.locked);
        if (c.locked) {
            // The clock stands still in this test, so the lock ends exactly 60 seconds after
            // SyncedAt.
            EXPECT_EQ(record->lockDateTime, SyncedAt.AddSeconds(60));
            // No test code calls Sync here. A single entry also shows that the delay of the
            // earlier locked case went away with its handler.
            EXPECT_EQ(Delays(), std::vector<double>{60}) << "a lock that starts syncs";
        }
    }
}

TEST_F(StoreOffersHandlerTest, OffersAreCountedByTheCellsRule) {
    auto& handler = Build(R"({"_iapStoreSettings": {
        "_bucks": [)" + Product("A", 60, R"([{"_priceType": 3, "_limitCount": 1}])") + "," +
                          Product("B", 60, R"([{"_priceType": 2, "_limitCount": 1}])") + R"(],
        "_gems": [)" + Product("C", 60, R"([{"_priceType": 4, "_limitCount": 2}])") + "," +
                          Product("U", 60, R"([{"_priceType": 4, "_limitCount": 0}])") + R"(],
        "_so": [)" + Product("S", 60) + R"(]},
        "_energySettings": {"_offers": [)" + Product("E", 60) + "]}}");
    // With one purchase under a limit of 2, "C" still has an offer left.
    auto& c = Save().CreateIAPProductData("C");
    c.purchasesCount = 1;
    Save().CreateIAPProductData("U").purchasesCount = 5;
    EXPECT_EQ(handler.GetOffersCount(Price::Free), 1) << "A only: B has no free price; S and E are not main-store products";
    EXPECT_EQ(handler.GetOffersCount(Price::RewardedVideo), 2) << "C after one of two, and U whose limit 0 is unlimited";
    EXPECT_EQ(handler.GetOffersCount(Price::Currency), 1);
    // The second purchase reaches the limit, so "C" drops out and "U" is left. No Sync is needed
    // in between, because the count is taken from the records at the time of the call.
    c.purchasesCount = 2;
    EXPECT_EQ(handler.GetOffersCount(Price::RewardedVideo), 1);
}

// Bundle offers.

const std::string PromotedBundles = R"({"_offersSettings": {"_unlockCondition": {"_compareType": 6, "_completedMissions": 3},
    "_bundles": [)" + Bundle("p1", true) + "," + Bundle("p2", true) + "," + Bundle("s1") + R"(],
    "_storeBundles": ["s1", "missing", "p1"]}})";

TEST_F(StoreOffersHandlerTest, BundlesInitialiseOnceAtTheCompletionThatUnlocksThem) {
    // "x" stands for a saved offer that is no longer in the settings, while "p2" is known and
    // already proposed.
    Save().StoreOffersData.ProposedBundleOffers = {"x", "p2"};
    _neighbours->completedMissions = 1;
    // The capture has to exist before Build to catch messages logged from then on.
    Platform::ConsoleCapture log;
    auto& handler = Build(PromotedBundles);
    EXPECT_FALSE(handler.IsBundlesInitialized());
    EXPECT_TRUE(Hud().empty());
    _neighbours->completedMissions = 2;
    // At two missions the event arrives but the condition isn't met, so initialisation has to wait
    // for a later completion.
    _neighbours->missionCompleted.Raise();
    EXPECT_FALSE(handler.IsBundlesInitialized());

    _neighbours->completedMissions = 3;
    _neighbours->missionCompleted.Raise();
    EXPECT_TRUE(handler.IsBundlesInitialized());
    EXPECT_EQ(Hud(), std::vector<std::string>{"p2"}) << "x has no settings";
    EXPECT_EQ(log.Count("'x' has no settings"), 1u);
    EXPECT_TRUE(added.empty()) << "the restore raises nothing";
    // "p1" is the one bundle that is both promotional and not yet proposed; "s1" isn't
    // promotional.
    EXPECT_EQ(_actions->queued, std::vector<std::string>{"StoreBundleOfferAction p1 1 16"}) << "p2 is on the HUD already";

    _neighbours->completedMissions = 4;
    // The condition still holds at four missions, so this checks that a further completion doesn't
    // queue "p1" again.
    _neighbours->missionCompleted.Raise();
    EXPECT_EQ(_actions->queued.size(), 1u) << "once";
    EXPECT_EQ(Hud(), std::vector<std::string>{"p2"});
}

TEST_F(StoreOffersHandlerTest, SavedOffersJoinAndLeaveTheHudOnce) {
    // Enough missions are completed before Build, so the unlock condition is met from the start.
    _neighbours->completedMissions = 3;
    auto& handler = Build(PromotedBundles);
    handler.SaveProposedBundleOffer("p1");
    // The repeat must neither add a second entry to the save nor raise the event again.
    handler.SaveProposedBundleOffer("p1");
    EXPECT_EQ(added, std::vector<std::string>{"p1"});
    EXPECT_EQ(Saved(), std::vector<std::string>{"p1"});
    ASSERT_EQ(handler.GetProposedBundleOffers().size(), 1u);
    EXPECT_EQ(handler.GetProposedBundleOffers()[0].rewards.size(), 1u);
    // No event proposes this bundle, so it has no end date.
    EXPECT_FALSE(handler.GetProposedBundleOffers()[0].endDateTime);

    // "s1" has settings but was never proposed, so having settings isn't enough for a removal to
    // be reported.
    handler.RemoveProposedBundleOffer("s1");
    EXPECT_TRUE(removed.empty()) << "not saved: nothing";
    handler.PurchaseOfferBundle("p1");
    EXPECT_EQ(removed, std::vector<std::string>{"p1"});
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(Hud().empty());

    std::vector<std::string> store;
    for (const auto& bundle : handler.GetStoreAvailableBundleOffers()) store.push_back(bundle._offerId);
    // The order follows `_storeBundles`, not `_bundles`, where "p1" comes first. Buying "p1" took
    // it off the HUD but not out of the store.
    EXPECT_EQ(store, (std::vector<std::string>{"s1", "p1"})) << "an id without settings is skipped";
}

// Event offers.

TEST_F(StoreOffersHandlerTest, EventOffersFollowTheirEvent) {
    _neighbours->completedMissions = 3;
    // The event's offer is saved first here, yet the HUD list below puts it after "p1". The later
    // access by index relies on that order.
    Save().StoreOffersData.ProposedBundleOffers = {"ev_offer", "p1"};
    auto& handler = Build(R"({"_offersSettings": {"_bundles": [)" + Bundle("ev_offer", true) + "," + Bundle("ev_store") + "," +
                              Bundle("p1") + R"(], "_storeBundles": ["ev_store", "p1"]}})",
                          true);
    // Guards the pointer, which the following lines use without checking.
    ASSERT_NE(_events->FindEvent("ev"), nullptr);
    ASSERT_EQ(_events->FindEvent("ev")->ActiveState, GameEvent::State::InProgress);
    EXPECT_EQ(Hud(), (std::vector<std::string>{"p1", "ev_offer"}));
    // The event started at 09:00 and lasts 7200 seconds, so it ends at 11:00, one hour after
    // SyncedAt.
    EXPECT_EQ(handler.GetProposedBundleOffers()[1].endDateTime, SyncedAt.AddSeconds(3600)) << "the event's end";
    EXPECT_EQ(handler.BundlesOwners().at("ev_store"), "ev");
    // "ev_offer" is marked as promotional, so without this rule it would have been queued.
    EXPECT_TRUE(_actions->queued.empty()) << "an event offer is not promoted by the store";
    EXPECT_EQ(handler.GetStoreAvailableBundleOffers().size(), 2u);

    handler.PurchaseOfferBundle("ev_offer");
    // The purchase of an event's offer is recorded in that event's own store data.
    EXPECT_EQ(_events->FindEvent("ev")->StoreData->PurchasedOffers, std::vector<std::string>{"ev_offer"});
    EXPECT_EQ(Hud().size(), 2u) << "the button stays until the event ends";

    // The event's timed pack is synchronised: its lock ends.
    handler.PurchaseIAPProduct(_eventsSettings._eventsStoreSettings[0].storeSettings._packs[0]);
    // The pack's one price has a limit of 1, so the first purchase already starts its 30-second
    // lock.
    EXPECT_TRUE(Save().GetIAPProductData("ev_pack")->isLocked);
    AdvanceSeconds(30);
    EXPECT_FALSE(Save().GetIAPProductData("ev_pack")->isLocked);

    // About 3570 seconds of the event are left, so this step goes past its end.
    AdvanceSeconds(3600);
    EXPECT_EQ(_events->FindEvent("ev"), nullptr);
    EXPECT_EQ(removed, std::vector<std::string>{"ev_offer"});
    // The end of the event takes only its own offer away; the saved "p1" is kept both on the HUD
    // and in the save.
    EXPECT_EQ(Hud(), std::vector<std::string>{"p1"});
    EXPECT_EQ(Saved(), std::vector<std::string>{"p1"});
    EXPECT_TRUE(handler.BundlesOwners().empty());
    EXPECT_EQ(handler.GetStoreAvailableBundleOffers().size(), 1u) << "the ended event's offer leaves the store";
}

}  // namespace
