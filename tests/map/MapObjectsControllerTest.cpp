// The map model on the manual clock: start objects, unlocks, payment, timers with their one
// delay, finishing once, the queued changes, buildings and houses, the skip price and the
// settings lookups.
#include "map/MapObjectsController.h"

#include <gtest/gtest.h>

#include "game/ControllerFeature.h"
#include "map/MapTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

namespace {

using Game::MapBuildingStateType;
using Game::MapObjectStateType;
using MapTests::Report;

// Currency 0 is Gems, 3 is Bucks and 14 is Wood. "a" costs two currencies, "x" one, and "twice"
// lists gems two times, 3 + 3 = 6. The objects b, y and h have no price, which several tests rely
// on.
constexpr const char* Prices = R"({"_priceDescriptors": [
    {"id": "a", "price": [{"currency": 0, "value": 6}, {"currency": 14, "value": 10}]},
    {"id": "x", "price": [{"currency": 3, "value": 100}]},
    {"id": "twice", "price": [{"currency": 0, "value": 3}, {"currency": 0, "value": 3}]}]})";

/// x and y reconstruct in 30 s and 90 s, the house h in 10 s; x grants 7 gems.
constexpr const char* Map = R"({
    "_mapScene": "RenovationMap", "_objects": ["a", "b", "x", "y", "h"], "_defaultBuilding": "office",
    "_reconstructedObjects": [
        {"id": "x", "reconstructionTime": 30, "rewards": [{"_rewardType": 1, "_id": "Gems", "_value": 7}]},
        {"id": "y", "reconstructionTime": 90, "rewards": []},
        {"id": "h", "reconstructionTime": 10, "rewards": []}],
    "_houses": [{"id": "office", "houseScene": "office_scene"}, {"id": "h", "houseScene": "h_scene"}],
    "_skipObjectRenovatePrice": 60, "_resourceConvertValue": {"currency": 0, "value": 3}})";

// The text is compared character for character with the payload in a report, so it has no spaces,
// and an id must not need escaping.
std::string Payload(const std::string& id) { return R"({"object_id":")" + id + R"("})"; }
// The number of an unlock report is a level: 1 for the start objects, -1 for an unlock through
// TryUnlockObject. This payload holds only the id, so it does not match the unlock report of a
// priced object, which also carries the price.
Report Unlock(std::int32_t level, const std::string& id) { return {"object_unlock_level_reach", level, Payload(id)}; }
Report Payment(const std::string& id) { return {"object_payment", 0, Payload(id)}; }
Report Completed(const std::string& id) { return {"object_complete", 0, Payload(id)}; }

// Fixture over the settings in Map and Prices. Build makes the controller on the save's map data,
// Data(), so tests can prepare or read that data directly. Advance moves the clock in
// milliseconds. TakeReports hands over the reports gathered so far and leaves none behind, which
// is why tests call it just to drop those of their preparation.
class MapObjectsControllerTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        _map = MapBlock(Map);
        _products = ProductsBlock(Prices);
    }
    /// Each ObjectStateChanged as "id flag".
    std::vector<std::string> _changes;
    // The caller keeps the returned subscription for as long as it wants to record. The list is
    // not cleared here, so a test that needs a fresh one clears `_changes` itself.
    Platform::Subscription Record(Game::MapObjectsController& map) {
        return map.ObjectStateChanged().Subscribe([this](Game::MapObjectsController&, const std::string& id, bool flag) {
            _changes.push_back(id + (flag ? " true" : " false"));
        });
    }
    /// Starts x and y as timed reconstructions now.
    void StartTimers(Game::MapObjectsController& map) {
        // The first true starts the objects without payment: x begins although nobody holds its
        // 100 bucks. Tests that pay pass false there. A failed ASSERT leaves only this helper, not
        // the test that called it.
        for (const char* id : {"x", "y"}) ASSERT_TRUE(map.TryReconstructObject(id, true, true));
    }
};

// The objects and buildings listed as given from the start are granted while the controller is
// built. A priced object stops at Unlocked, since it still has to be paid for. One with neither a
// price nor a reconstruction descriptor goes straight to completed.
TEST_F(MapObjectsControllerTest, StartObjectsAndBuildingsAreGrantedOnceWithAnUnlockReportEach) {
    _map._unlockedObjects = {"a", "b"};
    _map._renovatedBuildings = {"office"};
    auto& map = Build();
    EXPECT_EQ(map.GetObjectState("a"), MapObjectStateType::Unlocked) << "a has a price";
    EXPECT_TRUE(map.IsObjectCompleted("b")) << "b has no descriptor";
    EXPECT_FALSE(map.IsObjectUnlocked("b"));
    EXPECT_EQ(map.GetBuildingState("office"), MapBuildingStateType::Renovating);
    // The start grants go directly into the records, so nothing is queued for a later sync.
    EXPECT_TRUE(Data().DeferredStateChangedObjects.empty());
    EXPECT_TRUE(Data().DeferredStateChangedBuildings.empty());
    const auto reports = TakeReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Name, "object_unlock_level_reach");
    EXPECT_EQ(reports[0].Number, 1);
    // The price is itself JSON, stored as a string inside the payload, hence the escaped quotes.
    EXPECT_EQ(reports[0].Payload, R"({"object_id":"a","price":"{\"Gems\":6,\"Wood\":10}"})");
    EXPECT_EQ(reports[1], Unlock(1, "b"));
    EXPECT_EQ(Xp(), 0) << "start objects give no experience";

    // Comparing the whole data as JSON catches any change, such as an object granted twice or a
    // time written anew. The second Build finds the records already there and sends no report.
    const auto before = Platform::RecordSerializer::ToJson(Data());
    Build();
    EXPECT_EQ(Platform::RecordSerializer::ToJson(Data()), before) << "a rebuild over the same save changes nothing";
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(MapObjectsControllerTest, PaymentTakesEveryListedAmountOrNothing) {
    auto& save = Save();
    auto& map = Build();
    map.TryUnlockObject("a");
    // One gem short of the 6, while the wood is exactly enough. Every amount must be checked
    // before the first one is taken, or the wood would be gone after the refusal.
    save.SetCurrency(Game::Currency::Gems, 5, "test");
    save.SetCurrency(Game::Currency::Wood, 10, "test");
    EXPECT_FALSE(map.TryReconstructObject("a", false, true));
    EXPECT_EQ(save.GetGems(), 5);
    EXPECT_EQ(save.GetCurrency(Game::Currency::Wood), 10);
    EXPECT_EQ(map.GetObjectState("a"), MapObjectStateType::Unlocked);
    // Drops the unlock report, so that the payment and the completion are the only two reports
    // left to compare.
    TakeReports();

    save.SetCurrency(Game::Currency::Gems, 6, "test");
    std::vector<std::string> spent;
    auto changed = save.CurrencyChanged.Subscribe([&](std::int32_t type, std::int32_t, std::int32_t diff, const std::string& placement) {
        spent.push_back(std::to_string(type) + " " + std::to_string(diff) + " " + placement);
    });
    EXPECT_TRUE(map.TryReconstructObject("a", false, true));
    // Each amount is taken as its own change, in the order of the price list, as "type difference
    // placement".
    EXPECT_EQ(spent, (std::vector<std::string>{"0 -6 renovate_object", "14 -10 renovate_object"}));
    EXPECT_TRUE(map.IsObjectCompleted("a")) << "no reconstruction descriptor: finished at once";
    const auto reports = TakeReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Name, "object_payment");
    EXPECT_EQ(reports[1], Completed("a"));

    // The balance must cover the sum of a currency that the price lists twice.
    map.TryUnlockObject("twice");
    // 5 gems cover each entry of 3 by itself but not their sum of 6. Checking entry by entry would
    // let the payment through.
    save.SetCurrency(Game::Currency::Gems, 5, "test");
    EXPECT_FALSE(map.TryReconstructObject("twice", false, true));
    EXPECT_EQ(save.GetGems(), 5);
}

// b has no price and no reconstruction time, so the unlock pays for it and moves it on within the
// same call. Its missions decide where it stops: at Reconstructed when they are done, otherwise at
// Reconstructing.
TEST_F(MapObjectsControllerTest, ABareObjectIsReconstructedWhenItsMissionsAreDoneElseReconstructing) {
    struct Case {
        const char* name;
        bool missionsDone;
        MapObjectStateType state;
        std::vector<Report> reports;
    };
    const Case cases[] = {
        {"missions done", true, MapObjectStateType::Reconstructed, {Unlock(-1, "b"), Payment("b"), Completed("b")}},
        {"missions to do", false, MapObjectStateType::Reconstructing, {Unlock(-1, "b"), Payment("b")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the map data and the finished missions are reset before
        // each new controller.
        Data() = Game::RenovationMapData();
        _missions->completed.clear();
        if (c.missionsDone) _missions->completed.insert("b");
        auto& map = Build();
        TakeReports();
        const auto xp = Xp();
        auto changes = Record(map);
        map.TryUnlockObject("b");
        map.TryUnlockObject("b");
        ASSERT_NE(map.GetObjectData("b"), nullptr);
        EXPECT_EQ(map.GetObjectData("b")->StateType, c.state);
        EXPECT_EQ(map.GetObjectData("b")->ReconstructionStartTime.Ticks(), 0) << "the zero start time";
        EXPECT_EQ(TakeReports(), c.reports) << "the second unlock does nothing";
        EXPECT_EQ(Xp(), xp + 25) << "the unlock experience, once";
        EXPECT_TRUE(_changes.empty()) << "the map learns of it from the queue";
        // The object passes through several states in one call, but only one entry is queued, and
        // it carries the last state.
        ASSERT_EQ(Data().DeferredStateChangedObjects.size(), 1u);
        EXPECT_EQ(Data().DeferredStateChangedObjects[0].StateType, c.state);
        _changes.clear();
    }
}

TEST_F(MapObjectsControllerTest, TheQueueIsAppliedInOrderAndChangesQueuedMeanwhileWaitForTheNextSync) {
    auto& map = Build();
    auto changes = Record(map);
    for (const char* id : {"a", "b", "x"}) map.TryUnlockObject(id);
    // An entry for an id without a record, put in by hand. It must cost one log line and not stop
    // the entries around it.
    Data().DeferredStateChangedObjects.push_back({"gone", MapObjectStateType::Unlocked});
    // A handler that unlocks another object while the queue is applied.
    auto chained = map.ObjectStateChanged().Subscribe([&](Game::MapObjectsController& m, const std::string& id, bool) {
        // The unlock of y lands in the queue while the queue is being applied. It must neither be
        // lost nor be handled in the same pass.
        if (id == "a") m.TryUnlockObject("y");
    });
    Platform::ConsoleCapture console;
    map.SyncDeferredStateChangedObjects();
    EXPECT_EQ(_changes, (std::vector<std::string>{"a true", "b true", "x true"}));
    EXPECT_EQ(console.Count("the object has no record"), 1u) << "the recordless entry is skipped";
    ASSERT_EQ(Data().DeferredStateChangedObjects.size(), 1u);
    EXPECT_EQ(Data().DeferredStateChangedObjects[0].Id, "y");

    _changes.clear();
    // An id that is not in the queue raises no event, so only y shows up below.
    map.SyncDeferredStateChangedObject("nothing queued", false);
    // Applies a single entry and hands the flag on to the listeners: "y false" here, where the
    // sync of the whole queue reports true.
    map.SyncDeferredStateChangedObject("y", false);
    EXPECT_EQ(_changes, (std::vector<std::string>{"y false"}));
    EXPECT_TRUE(Data().DeferredStateChangedObjects.empty());
}

// x ends at 30 s and y at 90 s. A single wait must serve both: it is set to the nearest end and,
// once that has passed, to the next one.
TEST_F(MapObjectsControllerTest, TimersKeepOneDelayToTheNearestEnd) {
    auto& map = Build();
    int updates = 0;
    auto updated = map.ObjectsUpdated().Subscribe([&](Game::MapObjectsController&) { ++updates; });
    StartTimers(map);
    EXPECT_EQ(map.GetObjectState("x"), MapObjectStateType::Reconstructing);
    EXPECT_TRUE(map.HasPendingDelay());
    EXPECT_EQ(updates, 2);
    RunFrames(1);  // the replaced delay's cancellation is over
    EXPECT_EQ(Loop().PendingWaits(), 1u) << "one delay, however many timers";

    // 29.9 s in, x has 0.1 s left and must not be pending yet.
    Advance(29'900);
    EXPECT_TRUE(map.PendingCompletions().empty());
    EXPECT_NEAR(map.GetRemainingReconstructionTime("x").TotalSeconds(), 0.1, 0.05);
    // At 30 s the expiry only puts x on the pending list. Finishing it takes a call to
    // SyncReconstructedObjects.
    Advance(100);
    EXPECT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x"}));
    EXPECT_FALSE(map.IsObjectCompleted("x")) << "the map screen finishes it";
    EXPECT_EQ(Loop().PendingWaits(), 1u);
    // 89.9 s after the start, 0.1 s before the end of y.
    Advance(59'900);
    EXPECT_EQ(map.PendingCompletions().size(), 1u) << "the next delay is the 60 s left to y";
    Advance(100);
    EXPECT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(map.HasPendingDelay()) << "no timer left";
    // Two updates from the two starts and one from each of the two expiries.
    EXPECT_EQ(updates, 4);
}

TEST_F(MapObjectsControllerTest, FinishingGivesExperienceRewardsOneReportAndOneEventOnce) {
    auto& map = Build();
    auto& save = Save();
    StartTimers(map);
    ASSERT_TRUE(map.TryReconstructObject("h", true, true));
    TakeReports();
    auto changes = Record(map);
    _changes.clear();
    // h was due after 10 s and x after 30 s, yet x comes first below: the order is that of the
    // records, where x was started first, and not that of the end times.
    Advance(30'000);
    // One frame past both ends: pending in the order of their records.
    ASSERT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x", "h"}));
    // x's renovation reward meets its expiry: it stays pending once.
    map.TryCompleteObjectReconstruction("x");
    ASSERT_EQ(map.PendingCompletions().size(), 2u);
    const auto gems = save.GetGems();
    const auto xp = Xp();

    map.SyncReconstructedObjects();
    EXPECT_TRUE(map.PendingCompletions().empty());
    EXPECT_TRUE(map.IsObjectCompleted("x"));
    EXPECT_TRUE(map.IsObjectCompleted("h"));
    // The 7 gems are the reward of x; the house h has an empty reward list.
    EXPECT_EQ(save.GetGems(), gems + 7);
    EXPECT_EQ(Xp(), xp + 80);
    EXPECT_EQ(TakeReports(), (std::vector<Report>{Completed("x")})) << "no report for the house";
    EXPECT_EQ(_changes, (std::vector<std::string>{"x true", "h true"}));

    // A skip, a paid reconstruction or another reward of a finished object changes nothing.
    map.CompleteObjectReconstruction("x", true, true);
    // The call returns true for an object that is already finished. True therefore does not mean
    // that a new reconstruction has begun.
    EXPECT_TRUE(map.TryReconstructObject("x", false, true));
    map.TryCompleteObjectReconstruction("x");
    map.SyncReconstructedObjects();
    EXPECT_EQ(save.GetGems(), gems + 7);
    EXPECT_EQ(Xp(), xp + 80);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(_changes.size(), 2u);
}

// A skip finishes the object inside the call, without the pending list. The timer of x must go
// with it, or its expiry would make x pending again and the reward could be given a second time.
TEST_F(MapObjectsControllerTest, ASkippedTimerFinishesAtOnceAndItsExpiryAddsNothing) {
    auto& map = Build();
    StartTimers(map);
    auto changes = Record(map);
    const auto gems = Save().GetGems();
    map.CompleteObjectReconstruction("x", true, true);
    EXPECT_TRUE(map.IsObjectCompleted("x"));
    EXPECT_EQ(Save().GetGems(), gems + 7);
    // Reaches the moment at which x would have ended. y keeps running and is not due before 90 s.
    Advance(30'000);
    EXPECT_TRUE(map.PendingCompletions().empty()) << "x has no timer any more";
    map.SyncReconstructedObjects();
    EXPECT_EQ(Save().GetGems(), gems + 7);
    EXPECT_EQ(_changes, (std::vector<std::string>{"x true"}));
}

TEST_F(MapObjectsControllerTest, ObjectsMadePendingByARewardFinishInTheSameSync) {
    // The reward of x is now the renovation of y. It is given while SyncReconstructedObjects is at
    // work, so the pending list grows during the pass.
    _map._reconstructedObjects[0].rewards = {Game::RewardSettings::Create(Game::EntityType::MapObjectRenovation, "y", 1)};
    auto& map = Build();
    StartTimers(map);
    Advance(30'000);
    ASSERT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x"}));
    // y still had 60 s of its own time left, so only the reward can have finished it. The sync has
    // to go on until the list is empty, unlike the queue of state changes, which leaves new
    // entries for the next call.
    map.SyncReconstructedObjects();
    EXPECT_TRUE(map.IsObjectCompleted("x"));
    EXPECT_TRUE(map.IsObjectCompleted("y")) << "finished by x's reward in the same call";
    EXPECT_TRUE(map.PendingCompletions().empty());
}

// 250 bucks less the price of 100 leave 150. A second charge would leave 50, and a new start time
// would put the remaining time back to 30 s instead of 20 s.
TEST_F(MapObjectsControllerTest, AReconstructionStartedAgainChargesNothingAndKeepsItsStart) {
    auto& save = Save();
    auto& map = Build();
    map.TryUnlockObject("x");
    map.SyncDeferredStateChangedObjects();
    save.SetCurrency(Game::Currency::Bucks, 250, "test");
    ASSERT_TRUE(map.TryReconstructObject("x", false, true));
    EXPECT_EQ(save.GetBucks(), 150);
    const auto start = map.GetObjectData("x")->ReconstructionStartTime;
    Advance(10'000);
    EXPECT_TRUE(map.TryReconstructObject("x", false, true));
    EXPECT_EQ(save.GetBucks(), 150);
    EXPECT_EQ(map.GetObjectData("x")->ReconstructionStartTime, start);
    EXPECT_NEAR(map.GetRemainingReconstructionTime("x").TotalSeconds(), 20.0, 0.01);
    // A timed reconstruction of a locked object creates its record; no price, nothing to pay.
    EXPECT_TRUE(map.TryReconstructObject("y", false, true));
    EXPECT_EQ(map.GetObjectState("y"), MapObjectStateType::Reconstructing);
    EXPECT_EQ(save.GetBucks(), 150);
}

// Without a synchronised clock the start times are still stored, but no delay is set and no end is
// evaluated. The first sync with a good clock then catches up from the stored starts.
TEST_F(MapObjectsControllerTest, WithoutASynchronisedClockNoTimerIsEvaluated) {
    _clock->synchronized = false;
    auto& map = Build();
    int updates = 0;
    auto updated = map.ObjectsUpdated().Subscribe([&](Game::MapObjectsController&) { ++updates; });
    StartTimers(map);
    EXPECT_FALSE(map.HasPendingDelay());
    Advance(100'000);
    EXPECT_TRUE(map.PendingCompletions().empty());
    EXPECT_EQ(updates, 0);

    _clock->synchronized = true;
    map.Sync(true);
    EXPECT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x", "y"})) << "evaluated by their stored starts";
    // Both ends, at 30 s and 90 s, have passed by 100 s. They are found in one evaluation, so
    // there is one update and not two.
    EXPECT_EQ(updates, 1);
}

TEST_F(MapObjectsControllerTest, AResumeOfTheGameLayerReevaluatesTheTimers) {
    _clock->synchronized = false;
    // The controller is made by a feature instead of Build, so that it goes through the init,
    // resume and deinit calls of the game layer.
    Game::ControllerFeature<Game::MapObjectsController> feature("MapObjectsController", [this](const Game::GameFeatureContext&) {
        return std::make_unique<Game::MapObjectsController>(Data(), _map, _products);
    });
    auto init = feature.InitAsync(Game::GameFeatureContext{Save(), Settings()}, {});
    // The init has to be finished by now, since Get() is dereferenced on the next line.
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    auto& map = *feature.Get();
    StartTimers(map);
    // After 40 s x is 10 s past its end, while y still has 50 s to go. The resume must therefore
    // make x pending and set a new delay for y.
    Advance(40'000);
    _clock->synchronized = true;  // the clock synchronised while the game was paused
    EXPECT_TRUE(map.PendingCompletions().empty()) << "the map does not follow the clock's synchronisation";
    feature.OnApplicationResume();
    EXPECT_EQ(map.PendingCompletions(), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(map.HasPendingDelay()) << "y's end";
    // The feature gives up its controller here, so `map` must not be used from this line on.
    feature.Deinit();
    EXPECT_EQ(feature.Get(), nullptr);
}

TEST_F(MapObjectsControllerTest, DisposeCancelsTheDelay) {
    auto& map = Build();
    StartTimers(map);
    map.Dispose();
    EXPECT_FALSE(map.HasPendingDelay());
    // 100 s pass both ends, so a delay that had survived Dispose would have shown itself in the
    // pending list.
    Advance(100'000);
    EXPECT_TRUE(map.PendingCompletions().empty());
    // The ends are long past and the clock is synchronised, so being disposed is all that keeps
    // this sync from finding x and y.
    map.Sync(true);
    EXPECT_TRUE(map.PendingCompletions().empty()) << "a disposed map syncs nothing";
}

TEST_F(MapObjectsControllerTest, TheSkipPriceRoundsUpAndAPriceSettingOfZeroMakesItFree) {
    auto& map = Build();
    struct Case {
        float seconds;
        std::int32_t gems;
    };
    // One gem buys up to 60 s, the value in the settings, and a started minute counts in full: 61
    // s cost 2 gems and half a second costs 1. Zero or negative time costs nothing.
    for (const auto& c : {Case{60, 1}, Case{61, 2}, Case{59 + 1, 1}, Case{0.5f, 1}, Case{0, 0}, Case{-30, 0}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(map.GetSkipRenovatePrice(c.seconds), c.gems);
    }
    // Each unit of the resource converts to 3 gems, so 4 wood cost 12.
    EXPECT_EQ(map.GetResourcePrice(Game::Currency::Wood, 4), Game::ResourceValue(Game::Currency::Gems, 12));

    // The setting is changed after Build, and the existing controller must follow it: the price is
    // worked out from the settings block at each call.
    _map._skipObjectRenovatePrice = 0;
    Platform::ConsoleCapture console;
    EXPECT_EQ(map.GetSkipRenovatePrice(600), 0);
    EXPECT_EQ(map.GetSkipRenovatePrice(60), 0);
    // Two calls met the zero, but it is logged once.
    EXPECT_EQ(console.Count("_skipObjectRenovatePrice is 0"), 1u);
}

TEST_F(MapObjectsControllerTest, BuildingsKeepTheirStoredOrderAcrossAReload) {
    // The order of this list matters: both lookups below depend on where an entry stands among the
    // stored buildings.
    for (const auto& [id, state] : {std::pair{"office", MapBuildingStateType::Renovated}, {"h1", MapBuildingStateType::Renovated},
                                    {"h2", MapBuildingStateType::Renovating}, {"h3", MapBuildingStateType::Renovated}})
        Data().Buildings.insert_or_assign(id, Game::MapBuildingData{state});
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "reloaded" : "as built");
        auto& map = Build();
        // h1 and h3 are both Renovated, and the later one in the stored order is returned.
        EXPECT_EQ(map.LastRenovatedHouse(), "h3");
        // The building returned is the one whose state is Renovating. The office and h1 stand
        // before it but are Renovated, and both are passed over.
        EXPECT_EQ(map.GetFirstRenovatedBuilding(), "h2");
        // Writes the data to JSON and reads it back, so the second pass works on parsed data. A
        // container that lost the order on the way would change both answers.
        auto reloaded = Platform::RecordSerializer::FromJson<Game::RenovationMapData>(Platform::RecordSerializer::ToJson(Data()));
        ASSERT_TRUE(reloaded);
        Data() = std::move(*reloaded);
    }
}

TEST_F(MapObjectsControllerTest, BuildingChangesApplyAtOnceOrThroughTheQueueAndCompleteOnce) {
    auto& map = Build();
    std::vector<std::string> changed;
    auto heard = map.BuildingStateChanged().Subscribe([&](Game::MapObjectsController& m, const std::string& id) {
        changed.push_back(id);
        // A change queued while the queue is applied waits for the next sync.
        if (id == "h") m.CompleteBuilding("h2", true);
    });
    map.StartBuildingRenovating("h");
    map.StartBuildingRenovating("h");
    // The state in the record changes at once, before any sync. The two queued entries checked
    // below are one for the start and one for this step; the repeated start added none.
    map.CompleteHouseRenovation("h", false);
    EXPECT_EQ(map.GetBuildingState("h"), MapBuildingStateType::Renovated);
    ASSERT_EQ(Data().DeferredStateChangedBuildings.size(), 2u);
    // Empties the queue, the reports and the heard changes, so that the second half counts only
    // what the completions cause.
    Data().DeferredStateChangedBuildings.clear();
    TakeReports();
    changed.clear();

    // With true the completion is only queued, and the record keeps its state until the sync.
    // Asking twice must still end in one change and one report.
    map.CompleteBuilding("h", true);
    map.CompleteBuilding("h", true);
    EXPECT_EQ(map.GetBuildingState("h"), MapBuildingStateType::Renovated) << "queued, not applied";
    map.SyncDeferredStateChangedBuildings();
    EXPECT_EQ(map.GetBuildingState("h"), MapBuildingStateType::Completed);
    EXPECT_FALSE(map.IsBuildingActive("h"));
    EXPECT_EQ(changed, (std::vector<std::string>{"h"})) << "the second completion is no change";
    EXPECT_EQ(TakeReports(), (std::vector<Report>{Completed("h")}));
    ASSERT_EQ(Data().DeferredStateChangedBuildings.size(), 1u) << "queued by the handler";
    EXPECT_EQ(Data().DeferredStateChangedBuildings[0].Id, "h2");
}

TEST_F(MapObjectsControllerTest, HousesAreFoundByIdAndSceneAndTheOfficeIsLeftOut) {
    auto& map = Build();
    EXPECT_EQ(map.GetAllHouses(), (std::vector<std::string>{"h"}));
    EXPECT_EQ(map.GetHouseScene("h"), "h_scene");
    // "a" is an object but no house. An unknown id gives an empty scene name, whereas an unknown
    // scene gives no id at all.
    EXPECT_EQ(map.GetHouseScene("a"), "");
    EXPECT_EQ(map.GetHouseId("office_scene"), "office");
    EXPECT_EQ(map.GetHouseId("nowhere"), std::nullopt);
    // An empty scene name must not match a house either.
    EXPECT_EQ(map.GetHouseId(""), std::nullopt);
    EXPECT_TRUE(map.IsHouseScene("h_scene"));
    EXPECT_TRUE(map.IsDefaultBuilding("office"));
    EXPECT_EQ(map.GetActiveWorldSceneName(), "RenovationMap");
    EXPECT_FALSE(map.IsAllHousesRenovated());
    // Written straight into the save data, without a call to the controller. The next answer
    // changes because the controller reads the same data.
    Data().Buildings.insert_or_assign("h", Game::MapBuildingData{MapBuildingStateType::Renovated});
    EXPECT_TRUE(map.IsAllHousesRenovated()) << "the office does not count";
    // y is listed in the settings' `_objects`, and that is enough: it has neither a record nor an
    // unlock at this point.
    EXPECT_TRUE(map.IsObjectAvailable("y"));
    EXPECT_FALSE(map.IsObjectAvailable("elsewhere"));
    EXPECT_EQ(map.GetRemainingReconstructionTime("a"), Platform::TimeSpan::Zero()) << "no record";
    map.TryUnlockObject("a");
    EXPECT_EQ(map.GetRemainingReconstructionTime("a"), Platform::TimeSpan::Zero()) << "no reconstruction descriptor";
}

TEST_F(MapObjectsControllerTest, ARepeatedIdInASettingsListIsLoggedAndTheFirstEntryWins) {
    // Replaces the settings of SetUp before the controller is built. The repeated entries carry
    // different values, so the lookups show which of the two was kept.
    _map = MapBlock(R"({"_houses": [{"id": "h", "houseScene": "first"}, {"id": "g", "houseScene": "g"},
                                    {"id": "h", "houseScene": "second"}],
                        "_reconstructedObjects": [{"id": "x", "reconstructionTime": 5}, {"id": "x", "reconstructionTime": 9}]})");
    _products = ProductsBlock(R"({"_priceDescriptors": [{"id": "x", "price": [{"currency": 3, "value": 1}]},
                                                       {"id": "x", "price": [{"currency": 3, "value": 2}]}]})");
    // The capture starts before Build, as the repeated ids are logged while the controller is
    // built.
    Platform::ConsoleCapture console;
    auto& map = Build();
    EXPECT_EQ(map.GetHouseScene("h"), "first");
    EXPECT_EQ(map.GetHouseScene("g"), "g") << "the entries after the repeated one are indexed";
    // 5 and not 9: the second entry for x is ignored, not merged or taken over.
    EXPECT_EQ(map.GetObjectReconstructionDescriptor("x")->reconstructionTime, 5.0f);
    EXPECT_EQ(map.GetObjectPriceDescriptor("x")->price.at(0).value, 1);
    // Each of the three lists must log its own repeated id, once, under its own name.
    for (const char* list : {"_mapSettings._houses", "_mapSettings._reconstructedObjects", "_productsSettings._priceDescriptors"})
        EXPECT_EQ(console.Count(std::string(list) + " lists the id"), 1u) << list;
}

}  // namespace
