// The events controller's view content behind the house bundle, the bundle's download window,
// the elements an event shows, its screens through the installed links, and its offers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "assets/BundlesLibrary.h"
#include "events/GameEventsLinks.h"
#include "events/GameEventsViewLibrary.h"
#include "platform/core/Console.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Errors.h"
#include "platform/storage/Resources.h"

namespace {

using namespace Game;
using namespace EventsTests;
using State = GameEvent::State;
using Platform::DateTime;

// The four screen names differ by prefix, so a test can tell from the scene name alone which of
// the settings a screen was opened with.
constexpr const char* ViewLibrary = R"({"_viewSettings": [
    {"_id": "ev_a", "_eventButtonLabelType": 1, "_uiContent": "ev_a_content", "_startEventScreenName": "Start_ev_a",
     "_eventScreenName": "Pass_ev_a", "_completeEventScreenScreen": "Complete_ev_a", "_eventStoreScreen": "Store_ev_a"}]})";

/// ev_a's house "House_ev_a" in bundle Event_1.
constexpr const char* Bundles = R"({"_bundles": [
    {"BundleID": 50, "AddressableGroup": "Remote_Content", "AddressableTag": "Event_1", "Scenes": ["House_ev_a"],
     "_downloadCondition": {"_events": ["ev_a"]}}]})";

// These fragments start with a comma because they are spliced into JSON that already has fields:
// HouseLevel goes into the events document, Downloadable into a single event. An event waits for
// the house bundle only when both are present.
const std::string HouseLevel = R"(, "_eventsLevelsSettings": [{"eventId": "ev_a", "levelScene": "House_ev_a"}])";
const std::string Downloadable = R"(, "_containsDownloadableContent": true)";

// Runs the controller with a fake content loader and fake screen links that only record their
// calls. Libraries, loader and links are static, so SetUp puts them in place before a test builds
// its controller.
class GameEventsContentTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Platform::Resources::RegisterText(GameEventsViewLibrary::ResourceName, ViewLibrary);
        Platform::Resources::RegisterText(BundlesLibrary::ResourceName, Bundles);
        // The id is recorded before the failure check, so loads counts attempts, failed ones
        // included. The throw happens inside a coroutine and therefore reaches the controller
        // through the task, not as an exception from the call.
        GameEventsController::SetViewContentLoader(
            [this](const GameEventViewSettings& settings, Platform::CancellationToken) -> Platform::Task<std::shared_ptr<GameEventViewContent>> {
                loads.push_back(settings.Id());
                if (failLoads) throw Platform::InvalidOperationException("no network");
                auto content = std::make_shared<GameEventViewContent>(settings.Id());
                content->hudEventButtonView = "views/button_" + settings.Id();
                content->offerDescriptors = {{"o1", "views/o1"}, {"o2", "views/o2"}};
                co_return content;
            });
        GameEventsLinks::Install({.OpenScreen = [this](GameEventScreenRequest request) { screens.push_back(std::move(request)); },
                                  .OpenEventStore = [this](const std::string& scene, GameEventStoreInput input) {
                                      stores.push_back({scene, input});
                                  }});
    }
    // The installed links and the loader capture this fixture. They are removed before the base
    // class tears down, since a later call through them would reach a destroyed object.
    void TearDown() override {
        GameEventsLinks::Install({});
        GameEventsController::SetViewContentLoader(nullptr);
        EventsTest::TearDown();
    }
    // The Bundles text holds a single entry, so the front one is the house bundle. The reference
    // lets a test change its state in place.
    AssetBundle& HouseBundle() { return BundlesLibrary::Instance()->Bundles().front(); }
    // Both flags are set before the event is raised, so that a handler asking about the bundle
    // already finds it downloaded.
    void BundleArrives() {
        HouseBundle().SetIsDownloaded(true);
        HouseBundle()._isCheckDownloaded = true;
        BundlesLibrary::Instance()->RaiseOnNewBundleDownloaded(BundleID::Event_1);
    }
    /// ev_a, begun ten seconds ago for 1000 s.
    std::string EventA(int elements, const std::string& extra = Downloadable) {
        // The event covers the time from Ten - 10 s to Ten + 990 s. Passing an empty extra drops
        // the downloadable flag, for tests that want the event running without a content load.
        return EventJson("ev_a", Ten.AddSeconds(-10), 1000, elements, extra);
    }

    // Ids passed to the loader, in call order.
    std::vector<std::string> loads;
    bool failLoads = false;
    // Requests are kept whole, with their Closed callback, so that a test decides when a screen
    // closes.
    std::vector<GameEventScreenRequest> screens;
    struct Store {
        std::string scene;
        GameEventStoreInput input;
    };
    std::vector<Store> stores;
};

// View content.

TEST_F(GameEventsContentTest, TheContentWaitsForTheHouseBundleThenLoadsAndTheEventStarts) {
    // Downloadable content plus a house level holds the event back: its record exists, but no
    // load, start action or start report happens yet.
    auto& events = Build(Events({EventA(StartScreen)}, HouseLevel));
    ASSERT_NE(Record("ev_a"), nullptr);
    EXPECT_FALSE(events.IsEventContentAvailable("ev_a"));
    EXPECT_TRUE(loads.empty()) << "the house bundle is not on the device";
    EXPECT_TRUE(events.IsEventWaitingContentLoading("ev_a"));
    EXPECT_TRUE(_actions->queued.empty());
    EXPECT_TRUE(Tracked("event_start").empty());

    int changed = 0;
    // Subscribed after Build, so only changes caused by the arrival are counted.
    auto subscription = events.EventStateChanged().Subscribe([&](const GameEvent&) { ++changed; });
    BundleArrives();
    // The arrival calls the loader right away, but the content is checked only after Advance has
    // let the finished load be taken up.
    EXPECT_EQ(loads, std::vector<std::string>{"ev_a"});
    Advance(1);
    EXPECT_TRUE(events.IsEventContentAvailable("ev_a"));
    EXPECT_FALSE(events.IsEventWaitingContentLoading("ev_a"));
    EXPECT_EQ(_actions->queued, std::vector<std::string>{"GameEventStartAction ev_a"});
    EXPECT_EQ(Tracked("event_start"), std::vector<std::string>{"event_start"});
    EXPECT_EQ(changed, 1) << "the arrival is a change of the event";
    EXPECT_EQ(events.GetEventHudButtonView("ev_a"), "views/button_ev_a");
    ASSERT_NE(events.GetEventOfferViewDescriptor("ev_a", "o2"), nullptr);
    EXPECT_EQ(events.GetEventOfferViewDescriptor("ev_a", "o2")->View, "views/o2");
    // An offer the content does not describe gives null, not an exception.
    EXPECT_EQ(events.GetEventOfferViewDescriptor("ev_a", "o3"), nullptr);

    BundleArrives();
    EXPECT_EQ(loads.size(), 1u) << "loaded once";
}

TEST_F(GameEventsContentTest, AFailedLoadIsLoggedOnceAndNotTriedAgainThisRun) {
    // Set before the bundle arrives, because the arrival is what triggers the load.
    failLoads = true;
    Platform::ConsoleCapture log;
    auto& events = Build(Events({EventA(0)}, HouseLevel));
    BundleArrives();
    Advance(1);
    // A second arrival and a forced sync are two occasions on which a retry could happen; the
    // attempt count must stay at one through both.
    BundleArrives();
    events.Sync(true);
    Advance(1);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(log.Count("Event UI Content download failed: no network"), 1u);
    EXPECT_FALSE(events.IsEventActive("ev_a")) << "inactive for this run";
    EXPECT_TRUE(events.GetActiveEvents().empty());
}

// Covers a load that outlives its event: the loader was called during Build, the event is
// completed before the result is taken up, and the late result must be dropped.
TEST_F(GameEventsContentTest, ALoadThatEndsAfterItsEventCompletedLeavesNothing) {
    auto& events = Build(Events({EventA(0)}));
    ASSERT_EQ(loads.size(), 1u) << "no house level: nothing to wait for";
    int changed = 0;
    auto subscription = events.EventStateChanged().Subscribe([&](const GameEvent&) { ++changed; });
    events.CompleteEvent(*Record("ev_a"), false);
    // Completing the event may itself count as a change. The reset leaves only what the late load
    // would raise.
    changed = 0;
    Advance(1);
    EXPECT_EQ(events.GetEventViewContent("ev_a"), nullptr);
    EXPECT_EQ(changed, 0);
}

// The house level alone does not make an event wait. Without the downloadable flag the event is
// active straight after Build, though the bundle is absent and the loader was never called.
TEST_F(GameEventsContentTest, AnEventWithoutDownloadableContentRunsAtOnce) {
    auto& events = Build(Events({EventA(0, "")}, HouseLevel));
    EXPECT_TRUE(events.IsEventActive("ev_a"));
    EXPECT_TRUE(loads.empty());
}

// Each case gives the start relative to Ten for an event of 1000 s, so a start of -2000 means it
// ended 1000 s ago. The limit is inclusive: 3 * 86400 = 259200 s ahead is wanted, 259201 s is not.
// Once the event is over, the bundle is wanted only where a record can still lead to the complete
// screen.
TEST_F(GameEventsContentTest, TheBundleIsWantedFromThreeDaysBeforeTheStartWhileTheEventCanStillShow) {
    struct Case {
        const char* name;
        double startIn;
        int elements;
        std::optional<State> state;
        bool wanted;
    };
    const Case cases[] = {
        {"3 days and 1 s ahead", 3 * 86400 + 1, 0, std::nullopt, false},
        {"3 days ahead", 3 * 86400, 0, std::nullopt, true},
        {"over, no record", -2000, 0, std::nullopt, false},
        {"running, no record", -10, 0, std::nullopt, true},
        {"ready to start, over", -2000, StartScreen, State::ReadyToStart, false},
        {"in progress, over", -2000, 0, State::InProgress, false},
        {"in progress, over, with its complete screen", -2000, CompleteScreen, State::InProgress, true},
        {"ready to complete", -2000, CompleteScreen, State::ReadyToComplete, true},
    };
    // No pass runs while the clock is not synchronised: the saved state stays as it is.
    _clock->synchronized = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the saved state so that the record of the previous case does not decide this one.
        Data() = {};
        if (c.state) {
            GameEvent record;
            record.Id = "ev_a";
            record.ActiveState = *c.state;
            // The record carries the same start as the configured event, so the two agree on
            // whether the event is over.
            record.StartDateTime = Ten.AddSeconds(c.startIn);
            Data().ActiveEvents.push_back(record);
        }
        auto& events = Build(Events({EventJson("ev_a", Ten.AddSeconds(c.startIn), 1000, c.elements)}, HouseLevel));
        EXPECT_EQ(events.IsEventContentShouldBeDownloaded("ev_a"), c.wanted);
    }
    // The reference from the loop is out of scope here, so this asks the controller built for the
    // last case. An unknown id gives false and does not throw.
    EXPECT_FALSE(_controller->IsEventContentShouldBeDownloaded("nobody")) << "an id no event configures";
}

// A relative event has no calendar start to measure three days from, so its record decides.
// Without one the bundle is not wanted, unlike the running event with a fixed start in the test
// above.
TEST_F(GameEventsContentTest, ARelativeEventWantsItsBundleWhileItWaitsOrRuns) {
    const auto relative = R"({"_id": "rel", "_startDateTime": {"dateTimeType": 1, "relativeTime": 10}, "_duration": 100})";
    _clock->synchronized = false;
    auto& events = Build(Events({relative}));
    EXPECT_FALSE(events.IsEventContentShouldBeDownloaded("rel")) << "no record";
    GameEvent record;
    record.Id = "rel";
    record.ActiveState = State::ReadyToStart;
    Data().ActiveEvents.push_back(record);
    // Built again after the record is saved, so the controller under test starts from that state.
    auto& rebuilt = Build(Events({relative}));
    EXPECT_TRUE(rebuilt.IsEventContentShouldBeDownloaded("rel"));
}

// Elements.

TEST_F(GameEventsContentTest, TheEventButtonsWaitForThePassScreenAndOtherElementsDoNot) {
    using E = GameEventElementType;
    // The empty extra keeps content loading out of the way, so availability here depends only on
    // the pass screen flag.
    auto& events = Build(Events({EventA(PassScreen | EventsTests::HudButton | HudStoreButton | HudLocationButton, "")}));
    struct Case {
        const char* name;
        E type;
        bool before, after;
    };
    // The hold applies to a request for exactly one of the two buttons. Their combined value is
    // not held back, so it is available even before the pass screen was proposed.
    const Case cases[] = {{"event button", E::HudButton, false, true},
                          {"store button", E::HudStoreButton, false, true},
                          {"location button", E::HudLocationButton, true, true},
                          {"both buttons at once", E::HudButton | E::HudStoreButton, true, true}};
    for (const auto& c : cases) EXPECT_EQ(events.IsEventElementAvailable("ev_a", c.type), c.before) << c.name;
    bool proposed = false;
    auto subscription = events.EventPassScreenProposed().Subscribe([&](const GameEvent&, bool value) { proposed = value; });
    // One call both notifies the subscribers with the new value and releases the two buttons,
    // which the second pass over the cases checks.
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    EXPECT_TRUE(proposed);
    for (const auto& c : cases) EXPECT_EQ(events.IsEventElementAvailable("ev_a", c.type), c.after) << c.name;
    // The location button never waits for the pass screen, so the false here comes from the
    // unknown id alone.
    EXPECT_FALSE(events.IsEventElementAvailable("nobody", E::HudLocationButton));
}

// Screens.

TEST_F(GameEventsContentTest, ThePassScreenClearsTheNewFlagReportsItsOpeningAndMarksItselfShownWhenClosed) {
    auto& events = Build(Events({EventA(PassScreen, "")}, R"(, "_eventsProgressSettings": [{"eventId": "ev_a", "predefinedLevels": [{"progress": 5}, {"progress": 5}]}])"));
    Record("ev_a")->ProgressData->Level = 1;
    // Takes out what was tracked during Build, so that the check after the opening sees
    // event_pass_open and nothing else.
    Tracked();
    int closed = 0;
    events.ShowEventScreen("ev_a", nullptr, [&] { ++closed; });
    EXPECT_FALSE(Record("ev_a")->IsNew);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"event_pass_open"});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Kind, GameEventScreenKind::Pass);
    EXPECT_EQ(screens[0].SceneName, "Pass_ev_a");
    // Opening alone does not mark the screen as shown; the flag is set when the screen reports
    // that it closed.
    EXPECT_FALSE(Record("ev_a")->IsPassScreenProposed);
    // The test plays the screen's part here. The controller's callback sets the flag and also runs
    // the one given to ShowEventScreen, so closed becomes 1.
    screens[0].Closed();
    EXPECT_TRUE(Record("ev_a")->IsPassScreenProposed);
    EXPECT_EQ(closed, 1);

    // An event without view settings opens nothing, yet counts as seen and reported.
    Platform::Resources::RegisterText(GameEventsViewLibrary::ResourceName, R"({"_viewSettings": []})");
    // The emptied library is registered before this Build, so ev_b finds no view settings. It is a
    // fresh event and starts out as new.
    auto& bare = Build(Events({EventJson("ev_b", Ten.AddSeconds(-10), 1000)}));
    ASSERT_TRUE(Record("ev_b")->IsNew);
    Tracked();
    bare.ShowEventScreen("ev_b", nullptr, [&] { ++closed; });
    EXPECT_FALSE(Record("ev_b")->IsNew);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"event_pass_open"});
    // Still the one request from ev_a.
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_EQ(closed, 1) << "nothing opened, nothing closed";
}

// Start and complete screens go through the same OpenScreen link as the pass screen; the kind and
// the scene name tell them apart.
TEST_F(GameEventsContentTest, TheStartAndCompleteScreensOpenByTheirNames) {
    auto& events = Build(Events({EventA(StartScreen | CompleteScreen, "")}));
    events.ShowStartEventScreen("ev_a", {});
    events.ShowCompleteEventScreen("ev_a", {});
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].SceneName, "Start_ev_a");
    EXPECT_EQ(screens[0].Kind, GameEventScreenKind::Start);
    EXPECT_EQ(screens[1].SceneName, "Complete_ev_a");
    EXPECT_EQ(screens[1].EventId, "ev_a");

    // Without screens to open them, they count as closed at once.
    GameEventsLinks::Install({});
    int closed = 0;
    // With no link to open a screen, the callback runs within the call itself. A caller that
    // continues on closing would otherwise never go on.
    events.ShowStartEventScreen("ev_a", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

// The store has its own link, which receives the scene name beside the input. The name comes from
// the view settings and the packs from the storeSettings configured for the event.
TEST_F(GameEventsContentTest, TheEventStoreOpensThePacksScreenOverTheEventsPacks) {
    auto& events = Build(Events({EventA(0, "")}, R"(, "_eventsStoreSettings": [{"eventId": "ev_a", "storeSettings": {"_bundles": ["b1"]}}])"));
    Tracked();
    events.ShowEventStoreScreen("ev_a", "hud_button", ActionInitiator::User);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].scene, "Store_ev_a");
    EXPECT_EQ(stores[0].input.ItemsGroup, 1) << "decoration";
    ASSERT_NE(stores[0].input.PacksSettings, nullptr);
    EXPECT_EQ(stores[0].input.PacksSettings->_bundles, std::vector<std::string>{"b1"});
    // Source and initiator are passed through as the caller gave them.
    EXPECT_EQ(stores[0].input.ActionSource, "hud_button");
    EXPECT_EQ(stores[0].input.Initiator, ActionInitiator::User);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"event_shop_open"});
}

// The request is limited to the event house. Once the pass screen is marked as proposed, the same
// call adds nothing, so the count stays at one.
TEST_F(GameEventsContentTest, ThePassScreenIsProposedInTheHouseUntilItWasShown) {
    auto& events = Build(Events({EventA(PassScreen, "")}));
    events.ProposeEventPassScreenIfNeeded("ev_a");
    ASSERT_EQ(_actions->requests.size(), 1u);
    EXPECT_EQ(_actions->queued[0], "GameEventPassScreenAction ev_a");
    EXPECT_EQ(_actions->requests[0].Locations, IngameLocationType::EventHouse);
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    events.ProposeEventPassScreenIfNeeded("ev_a");
    EXPECT_EQ(_actions->requests.size(), 1u);
}

TEST(GameEventViewContentAsset, TheStoreReadsTheViewContentFromItsDocument) {
    // Registered first, because Create finds the reader by the asset type name.
    GameEventViewContent::RegisterAssetType();
    auto make = [](const std::string& json) {
        return Platform::Assets::AssetTypes::Create(GameEventViewContent::AssetTypeName, "ev_a_ui",
                                                    std::vector<std::uint8_t>(json.begin(), json.end()));
    };
    // The unknown key "later" is skipped without an error, and fields the document leaves out stay
    // empty, as hudEventLevelControl shows.
    const auto asset = std::dynamic_pointer_cast<GameEventViewContent>(make(R"({"hudEventButtonView": "events/ev_a/Button",
        "resourceView3D": "events/ev_a/Token", "offerDescriptors": [{"OfferId": "o1", "View": "events/ev_a/Offer1"}], "later": 1})"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->hudEventButtonView, "events/ev_a/Button");
    EXPECT_EQ(asset->resourceView3D, "events/ev_a/Token");
    EXPECT_TRUE(asset->hudEventLevelControl.empty());
    ASSERT_EQ(asset->offerDescriptors.size(), 1u);
    EXPECT_EQ(asset->offerDescriptors[0].View, "events/ev_a/Offer1");

    struct Case {
        const char* json;
        const char* where;
    };
    // The first element spells out Case so that the type of the list can be deduced; the others
    // convert to it. The expected text is the path to the bad value: empty for the document
    // itself, with an index inside arrays, as in offerDescriptors[0].OfferId.
    for (const Case c : {Case{R"([])", "''"}, {R"({"hudEventButtonView": 3})", "'hudEventButtonView'"},
                         {R"({"offerDescriptors": [{"OfferId": 1}]})", "'offerDescriptors[0].OfferId'"}, {"{", "not valid JSON"}}) {
        try {
            make(c.json);
            // Reached only if the bad document was accepted. The message must name both the place
            // and the asset, so that a broken document can be found among many.
            ADD_FAILURE() << c.json << " was read";
        } catch (const Platform::Assets::AssetFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("'ev_a_ui'"), std::string::npos) << error.what();
        }
    }
}

// Offers.

const std::string ThreeStores = R"(, "_eventsStoreSettings": [
    {"eventId": "a", "storeBundleOffers": ["o1", "o2"], "proposedBundleOffers": ["o3", "o1"], "storeSettings": {"_bundles": ["o2", "o4"],
     "_packs": [{"_productId": "timed", "_lockDuration": 60}, {"_productId": "free", "_lockDuration": 0}]},
     "proposedBundleOffersSupportedScenes": ["House_a", "Shared"]},
    {"eventId": "b", "storeBundleOffers": ["o5", "o1"], "proposedBundleOffers": ["o6"], "proposedBundleOffersSupportedScenes": ["Shared"]}])";

// Event a lists o1 and o2 in its store, o3 and o1 as proposed, and o2 and o4 as bundles. Read in
// that order with repeats dropped, this gives o1, o2, o3, o4.
TEST_F(GameEventsContentTest, OffersAreListedOnceAndAnOfferOfTwoEventsStaysWithTheFirst) {
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-10), 1000), EventJson("b", Ten.AddSeconds(-10), 1000)}, ThreeStores));
    EXPECT_EQ(events.GetEventBundlesOffers("a"), (std::vector<std::string>{"o1", "o2", "o3", "o4"}));
    EXPECT_TRUE(events.GetEventBundlesOffers("nobody").empty());
    // Of the two packs, the one with a lock duration of 60 is returned and the one with 0 is left
    // out.
    const auto free = events.GetEventFreeOffers("a");
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0]->_productId, "timed");

    Platform::ConsoleCapture log;
    // The first lookup builds the links between offers and events for all events, which is why the
    // log capture starts just before it. Both events list o1; a comes first and keeps it, and the
    // clash is logged.
    EXPECT_EQ(events.GetLinkedEvent("o6"), "b") << "before the offers were listed";
    EXPECT_EQ(log.Count("the offer 'o1' is linked to 'a' and 'b'"), 1u);
    EXPECT_EQ(events.GetLinkedEvent("o1"), "a");
    // The offers of a come first, then those of b. The second o1 is skipped, leaving o5 and o6.
    EXPECT_EQ(events.EventsOffers(), (std::vector<std::string>{"o1", "o2", "o3", "o4", "o5", "o6"}));
    // An offer without an event throws, whereas asking for the offers of an unknown event gives an
    // empty list.
    EXPECT_THROW(events.GetLinkedEvent("o9"), Platform::KeyNotFoundException);
    EXPECT_EQ(log.Count("is linked to"), 1u) << "built once";
}

// Both events name the scene Shared, but b starts only in 100 s. The scene index lists an event
// whether or not it runs; the running check comes when offers are proposed.
TEST_F(GameEventsContentTest, TheHouseProposesTheOffersOfItsRunningEvents) {
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-10), 1000), EventJson("b", Ten.AddSeconds(100), 1000)}, ThreeStores));
    EXPECT_EQ(events.EventIdsByScenes().at("Shared"), (std::set<std::string>{"a", "b"}));
    events.ProposeEventOffersIfNeeded("Shared");
    // Only proposedBundleOffers are queued, in their configured order, so o2 and o4 of the same
    // event are absent.
    EXPECT_EQ(_actions->queued, (std::vector<std::string>{"StoreBundleOfferAction o3", "StoreBundleOfferAction o1"})) << "b has not begun";
    EXPECT_EQ(_actions->requests[0].Priority, -16);
    EXPECT_EQ(_actions->requests[0].Locations, IngameLocationType::EventHouse);
    // A scene that no event names is accepted and queues nothing.
    events.ProposeEventOffersIfNeeded("Elsewhere");
    EXPECT_EQ(_actions->queued.size(), 2u);
}

}  // namespace
