// The recycling controller on the manual clock: the one pending pass, the tutorial and network
// clocks, orders through their states, durations, slots, prices, the save's migrations, the
// reports, and what broken settings do.
#include "recycling/RecyclingController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/ProgressController.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "platform/nativesdk/NativeSdk.h"
#include "state/ProgressSettings.h"
#include "state/RecyclingData.h"
#include "state/RecyclingHelper.h"
#include "state/RecyclingSettings.h"
#include "support/ContentFile.h"

namespace {

using namespace Game;
using State = RecyclingObjectState;
using Slots = std::vector<RecyclingResourceSlotSettings>;

// The ids match the order of the objects in TestSettings. The migration test also finds the object
// unlocked by the pending flag under `First`, so this must stay the id that unlock uses.
constexpr const char* First = "recycling_object_0";
constexpr const char* Second = "recycling_object_1";

/// Two objects; the tutorial order paper 4 and plastic 6 for a saw and a hammer in 120 s, then metal
/// 2 for a plane in 300 s and brick 2 for a scraper in 600 s; generated orders of 1 to 3 units of
/// each resource, a tool per 4 units, 600 s and more.
constexpr const char* TestSettings = R"({
    "_recyclingObjectsSettings": [{"_id": "recycling_object_0"}, {"_id": "recycling_object_1"}],
    "_recyclingLevelsSettings": [{"_missionsCount": 3, "_objectsCount": 0}, {"_missionsCount": 10, "_objectsCount": 1}],
    "_recyclableResources": [10, 11, 12, 13, 14],
    "_usePredefinedRecyclingSettings": true,
    "_predefinedRecyclingSettings": [
        {"resourcesSettings": {"slots": [{"resource": 10, "count": 4}, {"resource": 13, "count": 6}]},
         "toolsSettings": {"slots": [{"resource": 20, "count": 1}, {"resource": 23, "count": 1}]}, "duration": 120},
        {"resourcesSettings": {"slots": [{"resource": 11, "count": 2}]},
         "toolsSettings": {"slots": [{"resource": 21, "count": 1}]}, "duration": 300},
        {"resourcesSettings": {"slots": [{"resource": 12, "count": 2}]},
         "toolsSettings": {"slots": [{"resource": 24, "count": 1}]}, "duration": 600}],
    "_randomRecyclingSettings": [{
        "resourcesSettings": {"slotsCountSettings": [{"count": 2, "weight": 1}],
            "slotResources": [{"resourceType": 10, "resourcesCount": {"x": 1, "y": 3}}, {"resourceType": 11, "resourcesCount": {"x": 1, "y": 3}},
                              {"resourceType": 12, "resourcesCount": {"x": 1, "y": 3}}]},
        "toolsSettings": {"slotsCountSettings": [{"count": 1, "weight": 1}], "tools": [{"resourceType": 20, "weight": 1}],
                          "toolExchangeValue": 4},
        "minDuration": 600, "maxDuration": 3600, "offsetSteps": [300, 600]}],
    "_recyclingResourcePrice": {"currency": 0, "value": 1.5},
    "_skipRecyclingProcessPrice": 60})";

// A failed parse is recorded with its JSON and gives a default T, so the caller goes on with empty
// settings instead of dereferencing an empty result.
template <class T>
T FromJson(const std::string& json) {
    auto block = Platform::RecordSerializer::FromJson<T>(json);
    EXPECT_TRUE(block) << json;
    return block ? std::move(*block) : T{};
}

// Reads the recycling block out of the game's own content, so the tests that use it follow edits
// to that file. A block that does not parse comes back as default settings, with empty lists;
// hence the size asserts before lists are indexed in the tests below.
RecyclingSettings ShippedBlock() {
    const auto hub = Platform::JsonText::Parse(TestSupport::ContentFile("GameSettings.json"));
    auto block = Platform::RecordSerializer::FromDocument<RecyclingSettings>(hub["_recyclingSettings"]);
    EXPECT_TRUE(block) << "the shipped block";
    return block ? std::move(*block) : RecyclingSettings{};
}

// One tracked event reduced to four of its parameters: name, order number, amounts and object id,
// taken from positions 0, 1, 5 and 6 of the call.
struct Report {
    std::string Name;
    std::int32_t Number;
    Platform::JsonValue Amounts;
    std::string Id;
};

// Runs one controller at a time on the save, clock and frame loop of the economy fixture. SetUp
// prepares settings and progress but no controller: a test first adjusts `_settings`, the clock or
// the save, then calls Build(). State changes collect in `_changes`, analytics are read with
// TakeReports(), and scheduled work is seen through Passes().
class RecyclingControllerTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Source type 8 gives 30 experience. A level takes 100000, so the few starts of a test
        // stay far below a level-up and the experience can be compared as a plain sum.
        _progressSettings = FromJson<ProgressSettings>(R"({"_predefinedLevels": [{"_xp": 100000}],
            "_infiniteLevels": [{"_xp": 100000, "_fromLevel": 1}], "_progressSourceSettings": [{"_sourceType": 8, "_progressValue": 30}]})");
        _progress = std::make_unique<ProgressController>(Save().ProgressData, _progressSettings);
        _flow.progress = _progress.get();
        _settings = FromJson<RecyclingSettings>(TestSettings);
        // Events already in the journal, from this set-up or an earlier test, are left out of the
        // first TakeReports().
        _reportsSeen = Platform::NativeSdk::NativeSdk::Instance().Journal().size();
    }
    // The controller goes before the progress it may report to, and the raw pointer in `_flow` is
    // cleared before its target is destroyed. The base fixture is torn down last.
    void TearDown() override {
        _controller.reset();
        _flow.progress = nullptr;
        _progress.reset();
        EconomyTest::TearDown();
    }

    // Building again on the same save stands for a restart: the old controller is destroyed before
    // the new one is made, so two never work on one save. The subscription comes after the
    // constructor, so `_changes` lacks what happens during construction; tests check that through
    // the save. A reference returned by an earlier call is dead afterwards.
    RecyclingController& Build() {
        _controller.reset();
        _controller = std::make_unique<RecyclingController>(Data(), _settings);
        _changes.clear();
        _changed = _controller->StateChanged().Subscribe(
            [this](const std::string& id, State state) { _changes.emplace_back(id, state); });
        return *_controller;
    }
    RecyclingData& Data() { return Save().RecyclingData; }
    // Throws for an id without a record. The records come with the first Build(), unless a test
    // writes them itself.
    RecyclingObject& Object(const char* id) { return Data().RecyclingObjects.at(id); }
    /// Fills every slot of the object's order from granted resources: it processes.
    void LoadAll(const char* id) {
        // Asks for the full target count of each slot, not for the remainder, so it is meant for
        // an order with nothing loaded yet.
        auto& object = Object(id);
        for (std::size_t slot = 0; slot < object.TargetResources.size(); ++slot)
            _controller->LoadResources(object, static_cast<std::int32_t>(slot), object.TargetResources[slot].count);
    }
    /// Claims every tool slot of a ready object: its next order comes.
    void ClaimAll(const char* id) {
        auto& object = Object(id);
        // A copy, because claiming the last tool puts the next order's tools into `object.Tools`.
        // A loop over the live list would go on with the tools of an order that is not ready.
        const auto tools = object.Tools;
        for (std::size_t slot = 0; slot < tools.size(); ++slot)
            _controller->ClaimRecyclingObjectTool(object, static_cast<std::int32_t>(slot), tools[slot].resource,
                                                  tools[slot].count, "test");
    }
    /// Whole seconds from now to each pending pass of real time, after a frame that does not move
    /// the clock (a dropped pass leaves with the frame that resumes it).
    std::vector<double> Passes() {
        Loop().RunFrame(Platform::TimeSpan::Zero());
        // The rounding absorbs the extra millisecond of AdvanceSeconds: a pass due at 300 s, seen
        // at 120.001 s, is 179.999 s away and reads as 180. Deadlines on other clocks are left
        // out.
        std::vector<double> passes;
        const auto now = Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime);
        for (const auto& wait : Platform::FrameLoop::Instance().PendingDeadlines())
            if (wait.Kind == Platform::FrameLoop::TimeKind::Realtime) passes.push_back(std::round(wait.Due - now));
        return passes;
    }
    /// One frame a millisecond past `seconds` from now, so that a pass due then has run.
    void AdvanceSeconds(double seconds) { Advance(seconds * 1000 + 1); }
    /// The recycling reports sent since the last call.
    std::vector<Report> TakeReports() {
        // The amounts are parsed here and in Amounts(), so reports are compared as JSON values and
        // not by the spacing of their text.
        std::vector<Report> reports;
        for (const auto& call : EconomyTests::TakeTrackedEvents(_reportsSeen, "recycling_task"))
            reports.push_back({call.Text(0), call.Int(1), Platform::JsonText::Parse(call.Text(5)), call.Text(6)});
        return reports;
    }
    static Platform::JsonValue Amounts(const std::string& json) { return Platform::JsonText::Parse(json); }

    // The controller keeps reading this object after it is built: a test may change a setting
    // between two orders and the next order follows it.
    RecyclingSettings _settings;
    std::unique_ptr<RecyclingController> _controller;
    // State changes in the order they were raised. Tests clear it before the step they examine, so
    // that an exact comparison also proves that nothing else was raised.
    std::vector<std::pair<std::string, State>> _changes;
    Platform::Subscription _changed;
    ProgressSettings _progressSettings;
    std::unique_ptr<ProgressController> _progress;
    std::size_t _reportsSeen = 0;
};

// With the network clock out of sync, the first unlock must still give a usable order. Both
// counters go from 0 to 1: the predefined counter is the index of the next stage, while the order
// counter numbers the order just given.
TEST_F(RecyclingControllerTest, ObjectsComeLockedAndTheFirstUnlockGivesTheTutorialOrderOnTheDeviceClock) {
    _clock->synchronized = false;
    auto& recycling = Build();
    ASSERT_EQ(Data().RecyclingObjects.size(), 2u);
    EXPECT_EQ(Object(First).State, State::Locked);
    EXPECT_FALSE(recycling.IsRecyclingUnlocked());
    EXPECT_FALSE(recycling.IsRecyclingAvailable());

    recycling.UnlockRecyclingObject(First);
    const auto& object = Object(First);
    EXPECT_EQ(object.State, State::Loading);
    EXPECT_TRUE(object.IsPredefined);
    EXPECT_EQ(object.TargetResources, (Slots{{Currency::Paper, 4}, {Currency::Plastic, 6}}));
    EXPECT_EQ(object.LoadedResources, (Slots{{Currency::Paper, 0}, {Currency::Plastic, 0}}));
    EXPECT_EQ(object.Tools, (Slots{{Currency::Saw, 1}, {Currency::Hammer, 1}}));
    EXPECT_EQ(object.RecyclingDuration, 120);
    EXPECT_EQ(Data().OrderNumber, 1);
    EXPECT_EQ(Data().PredefinedOrderNumber, 1);
    EXPECT_EQ(_changes, (std::vector<std::pair<std::string, State>>{{First, State::Loading}}));
    EXPECT_TRUE(recycling.IsTutorialRecyclingOrder());
    EXPECT_TRUE(recycling.IsRecyclingAvailable()) << "the tutorial order runs without the network clock";
    EXPECT_TRUE(recycling.IsSynced());
    // Compares addresses: the controller hands out the record inside the save, not a copy, so a
    // change made through it is a change to the save.
    EXPECT_EQ(recycling.GetFirstOrDefaultUnlockedRecyclingObject(), &object);
    EXPECT_EQ(recycling.GetRecyclingObjectId(object), First);
    EXPECT_EQ(recycling.GetRecyclingObjects().size(), 2u);
}

// The predefined counter is shared by the objects, so the second object gets the second stage, 300
// s, and not another 120 s order.
TEST_F(RecyclingControllerTest, OnePassWaitsForTheNearestEndOfProcessing) {
    auto& recycling = Build();
    EXPECT_TRUE(Passes().empty()) << "nothing processes: nothing is scheduled";
    recycling.UnlockRecyclingObject(First);
    recycling.UnlockRecyclingObject(Second);
    LoadAll(First);
    LoadAll(Second);
    EXPECT_EQ(Object(First).State, State::Processing);
    EXPECT_EQ(Object(Second).State, State::Processing);
    // Two orders started, 30 experience each.
    EXPECT_EQ(_progress->Xp(), 60) << "the experience of each start";
    // Extra syncs must not add passes of their own; the list below would then hold more than one
    // entry.
    recycling.Sync(false);
    recycling.Sync(false);
    EXPECT_EQ(Passes(), std::vector<double>{120}) << "orders of 120 s and 300 s: one pass, at the nearest end";

    // The pass at 120 s completes the first order and has to schedule the next one itself: 300 -
    // 120 = 180 s remain for the second object. Without that step the second order would stay in
    // processing.
    AdvanceSeconds(120);
    EXPECT_EQ(Object(First).State, State::ReadyToClaim);
    EXPECT_EQ(Object(Second).State, State::Processing);
    EXPECT_EQ(Passes(), std::vector<double>{180});
    AdvanceSeconds(180);
    EXPECT_EQ(Object(Second).State, State::ReadyToClaim);
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(recycling.HasPendingPass());
}

// A skip completes the order early but leaves the scheduled pass in place. That pass must then
// cope with finding nothing to complete: no second state change and no new pass.
TEST_F(RecyclingControllerTest, ASkipKeepsThePassAndALeftoverPassSchedulesNothing) {
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    LoadAll(First);
    // The argument is in milliseconds: 30 s of the 120 s order pass, which leaves 90 s.
    Advance(30'000);
    // Drops the report of the order becoming available, so that the skip's report is the only one
    // counted.
    TakeReports();
    auto& object = Object(First);
    recycling.RecyclingObjectProcessingCompleted(object, true);
    EXPECT_EQ(object.State, State::ReadyToClaim);
    EXPECT_EQ(Passes(), std::vector<double>{90}) << "the pass stays";
    // The skip sends a report of its own in place of the usual completion report, and its amount
    // is the price: 90 / 60 = 1.5, rounded up to 2 gems.
    const auto skip = TakeReports();
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(skip[0].Name, "recycling_task_timer_skip");
    EXPECT_EQ(skip[0].Amounts, Amounts(R"({"Gems": 2})")) << "90 s at 60 s a gem";
    AdvanceSeconds(90);
    EXPECT_TRUE(Passes().empty()) << "the leftover pass finds nothing processing";
    EXPECT_EQ(object.State, State::ReadyToClaim);
}

// Covers a save whose order is fully loaded, 2 of 2 paper, but still marked Loading. No further
// load would come to start it, so the constructor has to. The records are written before Build()
// for that reason.
TEST_F(RecyclingControllerTest, AConstructionThatEndsAHalfDoneLoadSchedulesOnePassAndDisposeDropsIt) {
    auto& half = Data().RecyclingObjects[First];
    half.State = State::Loading;
    half.IsPredefined = true;
    half.TargetResources = {{Currency::Paper, 2}};
    half.LoadedResources = {{Currency::Paper, 2}};
    half.Tools = {{Currency::Saw, 1}};
    half.RecyclingDuration = 200;
    // Marks the order as the first predefined one, already handed out.
    Data().PredefinedOrderNumber = 1;
    auto& recycling = Build();
    EXPECT_EQ(Object(First).State, State::Processing) << "the full order started processing";
    EXPECT_EQ(Passes(), std::vector<double>{200}) << "one pass, not one per sync";
    RunFrames(1);
    EXPECT_EQ(Passes(), std::vector<double>{200});

    // The controller object still exists after Dispose, so a late Sync can reach it. It must not
    // schedule again, and the pass at 200 s must be gone: 300 s later the order is unchanged.
    recycling.Dispose();
    recycling.Sync(true);
    RunFrames(1);
    EXPECT_TRUE(Passes().empty()) << "none after Dispose";
    Advance(300'000);
    EXPECT_EQ(Object(First).State, State::Processing) << "no pass ran";
}

TEST_F(RecyclingControllerTest, TheTutorialOrdersCountOnTheDeviceClockAndTheThirdWaitsForTheNetworkClock) {
    _clock->synchronized = false;
    // The hour between the two clocks makes the start times differ, so the comparisons below can
    // tell which clock was used.
    _clock->offset = Platform::TimeSpan::FromHours(1);
    auto& recycling = Build();
    std::vector<bool> synchronized;
    auto heard = recycling.Synchronized().Subscribe([&](bool synced) { synchronized.push_back(synced); });
    recycling.UnlockRecyclingObject(First);
    // The predefined counter reads 1 and then 2 while a tutorial order runs. Claiming at the end
    // of each round brings the next order, so the loop leaves the third order in place with the
    // counter at 3.
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE("predefined order " + std::to_string(stage));
        EXPECT_TRUE(recycling.IsTutorialRecyclingOrder());
        EXPECT_TRUE(recycling.IsRecyclingAvailable());
        LoadAll(First);
        EXPECT_EQ(Object(First).RecyclingStartTime, Platform::DateTime::UtcNow()) << "the device clock";
        AdvanceSeconds(Object(First).RecyclingDuration);
        EXPECT_EQ(Object(First).State, State::ReadyToClaim) << "ends without the network clock";
        ClaimAll(First);
    }
    // The third order still comes from the predefined list, yet it no longer counts as tutorial.
    // From a counter of 3 on, timing depends on the network clock.
    EXPECT_EQ(Data().PredefinedOrderNumber, 3);
    EXPECT_FALSE(recycling.IsTutorialRecyclingOrder());
    EXPECT_FALSE(recycling.IsRecyclingAvailable()) << "the third order needs the network clock";
    LoadAll(First);
    EXPECT_EQ(Object(First).RecyclingStartTime, Platform::DateTime::UtcNow() + _clock->offset) << "the network clock";
    EXPECT_TRUE(Passes().empty());
    // 700 s are well past the 600 s of this order, so only the missing synchronisation can hold it
    // in processing.
    Advance(700'000);
    recycling.Sync(false);
    EXPECT_EQ(Object(First).State, State::Processing) << "nothing completes offline";
    EXPECT_TRUE(synchronized.empty());

    // The event tells of a change, not of each call: two syncs in the same condition raise it
    // once, and losing the network clock raises it again with false.
    _clock->synchronized = true;
    recycling.Sync(true);
    recycling.Sync(true);
    EXPECT_EQ(Object(First).State, State::ReadyToClaim) << "ended offline: ready at the synchronisation";
    EXPECT_EQ(synchronized, std::vector<bool>{true});
    EXPECT_TRUE(recycling.IsRecyclingAvailable());
    _clock->synchronized = false;
    recycling.Sync(true);
    EXPECT_EQ(synchronized, (std::vector<bool>{true, false}));
}

// The order is made ready by hand, which skips loading and waiting. Its second tool slot has a
// count of 0 and must not hold the order up: claiming the saws alone finishes it.
TEST_F(RecyclingControllerTest, ClaimingTheLastToolStartsTheNextOrderWithOneStateChange) {
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    auto& object = Object(First);
    object.State = State::ReadyToClaim;
    object.Tools = {{Currency::Saw, 2}, {Currency::Plane, 0}};
    _changes.clear();
    const auto saws = Save().GetCurrency(Currency::Saw);
    recycling.ClaimRecyclingObjectTool(object, 0, Currency::Saw, 2, "test");
    EXPECT_EQ(Save().GetCurrency(Currency::Saw), saws + 2);
    EXPECT_EQ(_changes, (std::vector<std::pair<std::string, State>>{{First, State::Loading}}))
        << "after the next order is there";
    // The next order is the second predefined stage, metal 2. Its number goes to 2, while one
    // order counts as completed.
    EXPECT_EQ(object.TargetResources, (Slots{{Currency::Metal, 2}}));
    EXPECT_EQ(Data().CompletedOrders, 1);
    EXPECT_EQ(Data().OrderNumber, 2);
    EXPECT_EQ(recycling.CompletedPredefinedOrdersCount(), 1);

    // A second claim of a slot, or one on an order not ready, grants nothing.
    object.State = State::ReadyToClaim;
    // Two tools, so that claiming one leaves the order open and a repeated claim of slot 0 meets
    // an order that is still ready. Slot 5 lies outside the list. Of the three calls one grants a
    // saw: 2 from before plus 1 makes 3.
    object.Tools = {{Currency::Saw, 1}, {Currency::Hammer, 1}};
    // The state was set by hand, so the record of claimed slots is emptied by hand as well.
    object.ClaimedTools.clear();
    recycling.ClaimRecyclingObjectTool(object, 0, Currency::Saw, 1, "test");
    recycling.ClaimRecyclingObjectTool(object, 0, Currency::Saw, 1, "test");
    recycling.ClaimRecyclingObjectTool(object, 5, Currency::Saw, 1, "test");
    EXPECT_EQ(Save().GetCurrency(Currency::Saw), saws + 3);
    EXPECT_EQ(object.State, State::ReadyToClaim);
}

TEST_F(RecyclingControllerTest, ResourcesAreReadyToLoadWhenTheHoldingCompletesASlot) {
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    auto& object = Object(First);
    // The slot lacks 5 - 2 = 3 paper. Holding exactly 3 is enough; with 2 the slot could not be
    // completed and nothing is announced as ready, although part of it could be loaded.
    object.TargetResources = {{Currency::Paper, 5}};
    object.LoadedResources = {{Currency::Paper, 2}};
    for (const auto& [holding, ready] : std::vector<std::pair<std::int32_t, bool>>{{3, true}, {2, false}}) {
        Save().SetCurrency(Currency::Paper, holding, "test");
        EXPECT_EQ(recycling.IsAnyResourcesReadyToLoad(), ready) << "2 of 5 loaded, holding " << holding;
    }
    EXPECT_FALSE(recycling.IsAnyResourceReadyToClaim());
    object.State = State::ReadyToClaim;
    EXPECT_TRUE(recycling.IsAnyResourceReadyToClaim());
    EXPECT_FALSE(recycling.IsAnyResourcesReadyToLoad()) << "only loading objects";

    // Processing ends only once: the screen's countdown and the pass may both see it.
    recycling.RecyclingObjectProcessingCompleted(object, true);
    // The first call met an order already ready, this one meets a loading order. Completion acts
    // on a processing order alone; otherwise a late call could make an unfilled order claimable.
    object.State = State::Loading;
    _changes.clear();
    recycling.RecyclingObjectProcessingCompleted(object, false);
    EXPECT_EQ(object.State, State::Loading);
    EXPECT_TRUE(_changes.empty());
    // The holding is 2 at this point, yet loading 3 fills the slot: LoadResources does not check
    // the holding, so that is up to its caller. The same load repeated leaves the count at 5 and
    // not 8.
    recycling.LoadResources(object, 0, 3);
    EXPECT_EQ(object.State, State::Processing);
    recycling.LoadResources(object, 0, 3);
    EXPECT_EQ(object.LoadedResources[0].count, 5) << "a processing order takes no more";
}

TEST_F(RecyclingControllerTest, GeneratedOrdersTakeLongerByTheShippedStepsUpToTheMaximum) {
    _settings = ShippedBlock();
    ASSERT_EQ(_settings.PredefinedRecyclingSettings().size(), 3u);
    // The first later order adds 300 s to the minimum of 600 s, and each further one adds 600 s.
    // Five orders on: 600 + 300 + 4 * 600 = 3300. Six orders on would give 3900 and is cut to the
    // maximum of 3600.
    struct Case {
        std::int32_t later, duration;
    } cases[] = {{0, 600}, {1, 900}, {2, 1500}, {5, 3300}, {6, 3600}};
    auto& recycling = Build();
    for (const auto& c : cases) {
        SCOPED_TRACE("generated order " + std::to_string(c.later));
        // A predefined counter of 3 means the three stages are used up, so the order is generated;
        // how far the order counter is past it sets the offset. Preparing an order moves the
        // counter on, so both are set again for each case.
        Data().PredefinedOrderNumber = 3;
        Data().OrderNumber = 3 + c.later;
        recycling.ForcePrepareRecyclingObject(First);
        EXPECT_FALSE(Object(First).IsPredefined);
        EXPECT_EQ(Object(First).RecyclingDuration, c.duration);
        EXPECT_EQ(Data().OrderNumber, 4 + c.later);
    }
    Platform::ConsoleCapture console;
    _settings._randomRecyclingSettings[0].offsetSteps.clear();
    // Four orders past the predefined ones. With the steps in place this would take 600 + 300 + 3
    // * 600 = 2700 s; without them the minimum holds and a console message tells why.
    Data().OrderNumber = 7;
    recycling.ForcePrepareRecyclingObject(First);
    EXPECT_EQ(Object(First).RecyclingDuration, 600) << "no steps: no offset";
    EXPECT_EQ(console.Count("no offsetSteps"), 1u);
}

// With the predefined list switched off, the predefined counter still decides how an order is
// made: below 3 its slots are built from what the player holds, from 3 on it is generated from the
// random stage.
TEST_F(RecyclingControllerTest, SlotsComeFromTheHoldingsOrAreGrantedAndGeneratedOnesAskForTheLargestHoldingFirst) {
    _settings._usePredefinedRecyclingSettings = false;
    // Zero holdings first, so that the amounts set below are the only ones an order can draw on.
    for (auto currency : {Currency::Paper, Currency::Metal, Currency::Brick, Currency::Plastic, Currency::Wood})
        Save().SetCurrency(currency, 0, "test");
    Save().SetCurrency(Currency::Paper, 6, "test");
    Save().SetCurrency(Currency::Metal, 2, "test");
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    const auto& slots = Object(First).TargetResources;
    // Held in sets because the order of the slots is not part of the rule. A slot asks for at most
    // 4, so paper 6 becomes 4, while metal 2 is asked for in full.
    const std::set<std::pair<Currency, std::int32_t>> built = {{slots[0].resource, slots[0].count},
                                                               {slots[1].resource, slots[1].count}};
    const std::set<std::pair<Currency, std::int32_t>> holdings = {{Currency::Paper, 4}, {Currency::Metal, 2}};
    EXPECT_EQ(built, holdings) << "paper 6 and metal 2: paper 4, metal 2";
    EXPECT_EQ(Save().GetCurrency(Currency::Paper), 6) << "nothing granted";

    Save().SetCurrency(Currency::Paper, 1, "test");
    Save().SetCurrency(Currency::Metal, 0, "test");
    // Takes the counter back, so that this order too is built from the holdings and not generated.
    Data().PredefinedOrderNumber = 0;
    recycling.ForcePrepareRecyclingObject(First);
    const auto& topped = Object(First).TargetResources;
    ASSERT_EQ(topped.size(), 2u);
    // Paper is the only resource held, so one slot asks for that 1 paper and the other needs a
    // resource given to the player. Either may come first in the list.
    const auto& paper = topped[0].resource == Currency::Paper ? topped[0] : topped[1];
    const auto& granted = topped[0].resource == Currency::Paper ? topped[1] : topped[0];
    EXPECT_EQ(paper.count, 1);
    EXPECT_NE(granted.resource, Currency::Paper);
    EXPECT_GE(granted.count, 1);
    EXPECT_LE(granted.count, 4);
    // The other holdings were 0, so the new holding equals exactly what the order asks for: the
    // player can fill the slot at once.
    EXPECT_EQ(Save().GetCurrency(granted.resource), granted.count) << "the granted slot's resource is the player's";

    // One slot, with the only weight, so the choice of resource is the only thing left to observe.
    _settings._randomRecyclingSettings[0].resourcesSettings.slotsCountSettings = {{1, 1}};
    Save().SetCurrency(Currency::Paper, 9, "test");
    Save().SetCurrency(Currency::Metal, 3, "test");
    Data().PredefinedOrderNumber = 3;
    // Repeated because generation involves chance. An even pick among the three types would give
    // paper ten times in a row about once in 59049 runs.
    for (int order = 0; order < 10; ++order) {
        recycling.ForcePrepareRecyclingObject(First);
        ASSERT_EQ(Object(First).TargetResources.size(), 1u);
        EXPECT_EQ(Object(First).TargetResources[0].resource, Currency::Paper) << "paper 9 and metal 3: paper";
    }
}

TEST_F(RecyclingControllerTest, TooFewResourcesOrTypesCapTheSlotsAndNoRandomStageGivesNoOrder) {
    Platform::ConsoleCapture console;
    _settings._usePredefinedRecyclingSettings = false;
    // Just one recyclable resource for the two slots of an order built from holdings: the order
    // shrinks to one slot instead of repeating a resource.
    _settings._recyclableResources = {Currency::Paper};
    _settings._randomRecyclingSettings[0].resourcesSettings.slotsCountSettings = {{5, 1}};
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    EXPECT_EQ(Object(First).TargetResources.size(), 1u) << "two slots asked, one recyclable resource";
    EXPECT_EQ(console.Count("more than the 1 recyclable resources"), 1u);
    // A generated order takes its types from the random stage and not from the recyclable list: it
    // still finds three types while that list holds paper alone.
    Data().PredefinedOrderNumber = 3;
    Save().SetCurrency(Currency::Paper, 0, "test");
    recycling.ForcePrepareRecyclingObject(First);
    EXPECT_EQ(Object(First).TargetResources.size(), 3u) << "five slots asked, three types";
    EXPECT_EQ(console.Count("more than the 3 resource types"), 1u);

    // With no stage left the order cannot be made. The object drops to None, its old slots are
    // cleared and the order number is not used up. An object in None does not count as unlocked.
    _settings._randomRecyclingSettings.clear();
    const auto orders = Data().OrderNumber;
    recycling.ForcePrepareRecyclingObject(First);
    EXPECT_EQ(Object(First).State, State::None) << "no order to prepare";
    EXPECT_TRUE(Object(First).TargetResources.empty());
    EXPECT_EQ(Data().OrderNumber, orders);
    EXPECT_EQ(console.Count("no random stage"), 1u);
    EXPECT_EQ(recycling.GetFirstOrDefaultUnlockedRecyclingObject(), nullptr);
    // The failed state is in the save, and the constructor retries it. The capture keeps counting
    // across builds, hence 2 and not 1.
    Build();
    EXPECT_EQ(Object(First).State, State::None) << "a later build tries again";
    EXPECT_EQ(console.Count("no random stage"), 2u);
}

TEST_F(RecyclingControllerTest, PricesAreRoundedUpAndNoSkipWithoutAPositiveSkipPrice) {
    auto& recycling = Build();
    // At 1.5 gems a unit, 3 units cost 4.5, rounded up to 5, and 2 units cost exactly 3.
    EXPECT_EQ(recycling.GetResourcePrice(Currency::Paper, 3), ResourceValue(Currency::Gems, 5));
    EXPECT_EQ(recycling.GetResourcePrice(Currency::Metal, 2), ResourceValue(Currency::Gems, 3));
    // Each started minute costs a gem: 3909 / 60 = 65.15 gives 66, and half a second still costs
    // 1. A time of 0 or less costs nothing, which also covers a countdown that has just run past
    // its end.
    struct Case {
        double seconds;
        std::int32_t gems;
    } cases[] = {{3909, 66}, {61, 2}, {60, 1}, {0.5, 1}, {0, 0}, {-30, 0}};
    for (const auto& c : cases) EXPECT_EQ(recycling.GetSkipProcessingPrice(c.seconds), c.gems) << c.seconds << " s";

    Platform::ConsoleCapture console;
    // No value means that skipping is not offered, which differs from a price of 0 gems. A caller
    // has to tell the two apart. Each of the two settings leaves one console message.
    for (const auto secondsPerGem : {0, -60}) {
        _settings._skipRecyclingProcessPrice = secondsPerGem;
        auto& free = Build();
        EXPECT_EQ(free.GetSkipProcessingPrice(3909), std::nullopt)
            << secondsPerGem << ": no skip, never a free or negative one";
    }
    EXPECT_EQ(console.Count("processing cannot be skipped"), 2u);
}

TEST_F(RecyclingControllerTest, UnlockingAnUnlockedOrUnknownObjectChangesNothing) {
    auto& recycling = Build();
    recycling.UnlockRecyclingObject(First);
    // The running order makes an unwanted new one visible: it would reset the state to Loading and
    // move the order number to 2.
    LoadAll(First);
    Platform::ConsoleCapture console;
    _changes.clear();
    recycling.UnlockRecyclingObject(First);
    // Unlocking and forced preparation each report the unknown id and go on, which accounts for
    // the two messages.
    recycling.UnlockRecyclingObject("recycling_object_9");
    recycling.ForcePrepareRecyclingObject("recycling_object_9");
    EXPECT_EQ(Object(First).State, State::Processing) << "the running order stays";
    EXPECT_EQ(Data().OrderNumber, 1);
    EXPECT_TRUE(_changes.empty());
    EXPECT_EQ(console.Count("is unlocked already"), 1u);
    EXPECT_EQ(console.Count("no recycling object 'recycling_object_9'"), 2u);
}

/// A save of `version` with the recycling counters (predefined, orders, completed) and, when
/// `withObject`, an object of the old format, through the save's migrations.
std::unique_ptr<GameSaveData> Migrated(int version, bool withObject, std::int32_t predefined, std::int32_t orders,
                                       std::int32_t completed) {
    // The JSON is laid over a default save, so fields it does not name keep their defaults. It
    // uses the old field names, such as PredefinedSettingsIndex, which the migration carries over.
    auto save = std::make_unique<GameSaveData>();
    const std::string objects = withObject ? R"({"plastic_1": {"Order": 3}})" : "{}";
    Platform::RecordSerializer::Populate(
        Platform::JsonText::Parse(
            R"({"DataVersion": )" + std::to_string(version) + R"(, "RecyclingData": {"RecyclingObjects": )" + objects +
            R"(, "PredefinedSettingsIndex": )" + std::to_string(predefined) + R"(, "OrderNumber": )" +
            std::to_string(orders) + R"(, "CompletedRecyclingCount": )" + std::to_string(completed) + "}}"),
        *save);
    // Runs the migrations, so it has to follow the populating: the version and the old counters
    // must be there first.
    save->OnAfterLoad();
    return save;
}

TEST_F(RecyclingControllerTest, AnOldSavesObjectsGoAndTheFirstObjectIsUnlockedOnceWithThePredefinedOrderItWasAt) {
    _settings = ShippedBlock();
    // The old orders 5 and completed 4 do not survive: the completed count restarts at 0, and the
    // order number restarts at the predefined count, 2.
    auto save = Migrated(2, true, 2, 5, 4);
    auto& data = save->RecyclingData;
    EXPECT_TRUE(data.RecyclingObjects.empty());
    EXPECT_EQ(std::tuple(data.PredefinedOrderNumber, data.OrderNumber, data.CompletedOrders), std::tuple(2, 2, 0));
    TakeReports();

    // The flag is set by the migration and lives outside the save and the controller. The next
    // controller built takes it, so no other may be built in between.
    ASSERT_TRUE(RecyclingHelper::UnlockRecyclingObjectPending());
    auto first = std::make_unique<RecyclingController>(data, _settings);
    EXPECT_FALSE(RecyclingHelper::UnlockRecyclingObjectPending()) << "used once";
    const auto& object = data.RecyclingObjects.at(First);
    EXPECT_EQ(object.State, State::Loading);
    EXPECT_TRUE(object.IsPredefined);
    EXPECT_EQ(object.TargetResources, _settings.PredefinedRecyclingSettings()[2].resourcesSettings.slots)
        << "stage index 2";
    // Handing out the order moves both counters from 2 to 3; the migrated save alone would still
    // show 2.
    EXPECT_EQ(std::tuple(data.PredefinedOrderNumber, data.OrderNumber, data.CompletedOrders), std::tuple(3, 3, 0));
    const auto reports = TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Name, "recycling_task_available");
    EXPECT_EQ(reports[0].Number, 3);
    EXPECT_EQ(reports[0].Id, First);

    // The game layer is built again in the same process (a cloud save applied): the order stays.
    first->LoadResources(data.RecyclingObjects.at(First), 0, 1);
    first->Dispose();
    first.reset();
    RecyclingController second(data, _settings);
    EXPECT_EQ(data.RecyclingObjects.at(First).LoadedResources[0].count, 1);
    EXPECT_EQ(data.OrderNumber, 3);
    EXPECT_TRUE(TakeReports().empty());

    // From version 4 the completed count is kept and added: 3 + 5 = 8 replaces the saved 9.
    auto four = Migrated(4, false, 3, 9, 5);
    EXPECT_EQ(four->RecyclingData.OrderNumber, 8) << "version 4: predefined and completed orders";
}

TEST_F(RecyclingControllerTest, EachOrderStepIsReportedWithItsAmountsByCurrencyAndTheObjectsId) {
    // Paper stands in two slots on purpose. Reports sum by currency, so 1 + 3 gives 4, and the two
    // saw slots give 1 + 2 = 3.
    _settings._predefinedRecyclingSettings[0].resourcesSettings.slots = {
        {Currency::Paper, 1}, {Currency::Metal, 2}, {Currency::Paper, 3}};
    _settings._predefinedRecyclingSettings[0].toolsSettings.slots = {{Currency::Saw, 1}, {Currency::Saw, 2}};
    auto& recycling = Build();
    TakeReports();
    recycling.UnlockRecyclingObject(First);
    LoadAll(First);
    recycling.RecyclingObjectProcessingCompleted(Object(First), false);
    ClaimAll(First);
    const auto reports = TakeReports();
    // Two tool slots are claimed but one reward report is sent, for the whole order. The next
    // order's report follows it and already carries number 2.
    ASSERT_EQ(reports.size(), 4u);
    const auto order = Amounts(R"({"Paper": 4, "Metal": 2})");
    EXPECT_EQ(reports[0].Name, "recycling_task_available");
    EXPECT_EQ(reports[0].Amounts, order);
    EXPECT_EQ(reports[0].Number, 1);
    EXPECT_EQ(reports[0].Id, First);
    EXPECT_EQ(reports[1].Name, "recycling_task_completed");
    EXPECT_EQ(reports[1].Amounts, order);
    EXPECT_EQ(reports[2].Name, "recycling_task_reward_claimed");
    EXPECT_EQ(reports[2].Amounts, Amounts(R"({"Saw": 3})"));
    EXPECT_EQ(reports[2].Number, 1);
    EXPECT_EQ(reports[3].Name, "recycling_task_available") << "the next order";
    EXPECT_EQ(reports[3].Number, 2);
}

// The overload with a point does two things: it adds to the holding and raises an event with the
// amount and the place, from which the screen can start the flight.
TEST_F(RecyclingControllerTest, ACollectedResourceReachesTheHoldingAndFliesFromItsPoint) {
    auto& recycling = Build();
    std::vector<std::pair<std::int32_t, float>> flown;
    auto subscription = recycling.RecyclingResourceAddedFromWorld().Subscribe(
        [&](Currency, std::int32_t diff, Platform::Vector2 at) { flown.emplace_back(diff, at.x); });
    const auto before = Save().GetCurrency(Currency::Wood);
    recycling.AddRecyclingResource(Currency::Wood, 2, {40, 60}, "recycle_step");
    EXPECT_EQ(Save().GetCurrency(Currency::Wood), before + 2);
    EXPECT_EQ(flown, (std::vector<std::pair<std::int32_t, float>>{{2, 40.0f}}));

    EXPECT_FALSE(recycling.IsFreeGemRewardClaimed());
    recycling.SetFreeGemRewardClaimed();
    EXPECT_TRUE(Data().IsFreeGemRewardClaimed) << "kept in the save's record";
}

// Checks the shipped content and needs no controller, hence no fixture. A failure here points to
// the data files, not to the code.
TEST(RecyclingShippedSettings, EachObjectHasADescriptorAndEachOrderCanBeFilledAndPays) {
    const auto settings = ShippedBlock();
    const auto descriptors = Platform::JsonText::Parse(TestSupport::ContentFile("DescriptorsLibrary.json"));
    std::set<std::string> described;
    for (const auto& descriptor : descriptors["_recyclingObjectDescriptors"])
        described.insert(descriptor["_objectId"].get<std::string>());
    // The assert protects the index below, including when the block did not parse and is empty.
    ASSERT_FALSE(settings.RecyclingObjectsSettings().empty());
    EXPECT_EQ(settings.RecyclingObjectsSettings()[0].Id(), RecyclingHelper::FirstRecyclingObjectId)
        << "a migration's unlock is for it";
    for (const auto& object : settings.RecyclingObjectsSettings())
        EXPECT_TRUE(described.contains(object.Id())) << object.Id();
    const std::set<Currency> recyclable(settings.RecyclableResources().begin(), settings.RecyclableResources().end());
    const std::set<Currency> tools = {Currency::Saw, Currency::Plane, Currency::Brush, Currency::Hammer,
                                      Currency::Scraper};
    for (const auto& stage : settings.PredefinedRecyclingSettings()) {
        for (const auto& slot : stage.resourcesSettings.slots)
            EXPECT_TRUE(recyclable.contains(slot.resource) && slot.count > 0);
        for (const auto& slot : stage.toolsSettings.slots) EXPECT_TRUE(tools.contains(slot.resource) && slot.count > 0);
        EXPECT_GT(stage.duration, 0);
    }
    ASSERT_EQ(settings.RandomRecyclingSettings().size(), 1u);
    const auto& random = settings.RandomRecyclingSettings()[0];
    for (const auto& entry : random.resourcesSettings.slotResources) {
        EXPECT_TRUE(recyclable.contains(entry.resourceType));
        EXPECT_LE(entry.resourcesCount.x, entry.resourcesCount.y);
    }
    // More slots than types would be capped with a console message at run time, as the capping
    // test shows, and the order would be smaller than configured.
    for (const auto& count : random.resourcesSettings.slotsCountSettings)
        EXPECT_LE(count.count, static_cast<std::int32_t>(random.resourcesSettings.slotResources.size()))
            << "types enough for the slots";
    for (const auto& count : random.toolsSettings.slotsCountSettings)
        EXPECT_GT(count.count, 0) << "no tool slot count of 0";
    // This many resource units are exchanged for one tool, so it has to be positive.
    EXPECT_GT(random.toolsSettings.toolExchangeValue, 0);
    EXPECT_LE(random.minDuration, random.maxDuration);
    // Zero or less would switch skipping off, as the price test shows.
    EXPECT_GT(settings.SkipRecyclingProcessPrice(), 0);
}

// A level's objects count holds until its missions count is reached, so the count is an upper
// bound and not a starting point. With 3 missions {3, 0} is passed and {10, 1} applies, giving 1;
// from 10 on {25, 2} gives 2. Past the last level its count stays, so 100 missions still give 2.
TEST(RecyclingControllerLevels, AvailableObjectsFollowTheCompletedMissions) {
    RecyclingSettings settings;
    EXPECT_EQ(RecyclingController::AvailableObjectsCount(settings, 5), 0) << "no levels";
    settings._recyclingLevelsSettings = {{3, 0}, {10, 1}, {25, 2}};
    // The values lie on both sides of each threshold, where a strict and a non-strict comparison
    // would differ.
    struct Case {
        std::int32_t missions, expected;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 2}, {100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RecyclingController::AvailableObjectsCount(settings, c.missions), c.expected)
            << c.missions << " missions";
}

}  // namespace
