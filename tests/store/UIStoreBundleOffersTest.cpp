// The HUD's column of bundle offers over a running store offers handler: buttons for the offers on
// the HUD at its start and as they come and go, their grow and shrink animations, the item total
// of a button's view, the countdown of an event offer, a level-specific column, and an offer
// without a view.
#include "store/UIStoreBundleOffersController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "framework/DeferredBehaviour.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "state/IAPSettings.h"
#include "store/StoreOffers.h"

namespace {

using namespace Game;

// The fixed moment the test clock is set to, so event times can be written as plain dates.
const Platform::DateTime HudNow(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

// Writes one offer as JSON. The id is put in quotes here, but the rewards go in as they are, so
// they must already be a JSON array. The default is a single reward of 10 bucks.
std::string HudOffer(const std::string& id, const std::string& rewards = R"([{"_rewardType": 1, "_id": "Bucks", "_value": 10}])") {
    return R"({"_offerId": ")" + id + R"(", "_rewards": )" + rewards + "}";
}

class UIStoreBundleOffersTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Shifts the clock by the difference between the wanted and the real time, so it reads
        // HudNow here and runs on from there.
        _clock->offset = Platform::TimeSpan(HudNow.Ticks() - Platform::DateTime::UtcNow().Ticks());
        // Decoration packs of 6 items.
        UseSettings(R"({"_inventorySettings": {"_packs": [{"PackType": 1, "Items_Total": 6}]}})");
        // The offer "nameless" is in the settings below but is left out here on purpose; it serves
        // the test of an offer without a view.
        for (const char* id : {"a", "b", "packs", "ev_offer"}) BundleOfferViewsLibrary::Instance().Add({id, "", "", "", "", "{0} items", ""});
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        _neighbours->completedMissions = 1;
    }
    void TearDown() override {
        // The handler holds a pointer to the events controller, so it is destroyed first.
        _handler.reset();
        _events.reset();
        EconomyTest::TearDown();
    }
    // Builds the handler over five offers, of which "packs" has two rewards. A test fills the
    // saved list of proposed offers before this call when it wants them restored at the start. The
    // events controller is made first, because the handler takes its pointer; without events JSON
    // that pointer is null.
    StoreOffersHandler& Handler(const std::string& events = "") {
        const std::string offers = R"({"_offersSettings": {"_bundles": [)" + HudOffer("a") + "," + HudOffer("b") + "," + HudOffer("nameless") + "," +
                                   HudOffer("ev_offer") + "," +
                                   HudOffer("packs", R"([{"_rewardType": 10, "_id": "Decor_Gray", "_value": 2}, {"_rewardType": 1, "_id": "Bucks", "_value": 100}])") +
                                   "]}}";
        _settings = *Platform::RecordSerializer::FromJson<IAPSettings>(offers);
        if (!events.empty()) {
            _eventsSettings = *Platform::RecordSerializer::FromJson<GameEventsSettings>(events);
            _events = std::make_unique<GameEventsController>(Save().GameEventsData, _eventsSettings);
        }
        _handler = std::make_unique<StoreOffersHandler>(_settings, Save(), _events.get());
        return *_handler;
    }
    // Builds a column in the given scene, or in the current one by default. The one frame lets the
    // column start and make its buttons before a test reads them.
    UIStoreBundleOffersController& Column(bool levelSpecific = false, Platform::Scene* scene = nullptr) {
        auto& hud = scene ? Platform::GameObject::Create("HUD", *scene) : Platform::GameObject::Create("HUD");
        auto& column = UIStoreBundleOffersTemplate::Build(hud, levelSpecific);
        RunFrames(1);
        return column;
    }
    // Lists the offer ids in the order of the buttons, so comparisons check the order as well as
    // the content.
    static std::vector<std::string> Offers(const UIStoreBundleOffersController& column) {
        std::vector<std::string> ids;
        for (auto* button : column.Buttons()) ids.push_back(button->OfferData().offerId);
        return ids;
    }
    // The two values the animations change: the height makes room in the column, the scale shows
    // the button itself.
    static float Height(const UIStoreBundleOfferButton& button) { return button._layoutElement->PreferredHeight; }
    static float Scale(const UIStoreBundleOfferButton& button) { return button._content->GetTransform().LocalScale().x; }

    IAPSettings _settings;
    GameEventsSettings _eventsSettings;
    std::unique_ptr<GameEventsController> _events;
    std::unique_ptr<StoreOffersHandler> _handler;
};

TEST_F(UIStoreBundleOffersTest, AColumnShowsTheHudListAtOnceAndGrowsAndShrinksLaterOffers) {
    Save().StoreOffersData.ProposedBundleOffers = {"a"};
    _neighbours->completedMissions = 0;  // no unlock condition: bundles initialise at once
    auto& handler = Handler();
    auto& column = Column();
    ASSERT_EQ(Offers(column), std::vector<std::string>{"a"});
    EXPECT_EQ(Height(*column.Buttons()[0]), 160.0f) << "a restored offer is shown at full size";
    EXPECT_EQ(Scale(*column.Buttons()[0]), 1.0f);

    handler.SaveProposedBundleOffer("b");
    // The button is in the column as soon as the offer is saved; only its size is still to grow,
    // from a height of zero.
    ASSERT_EQ(Offers(column), (std::vector<std::string>{"a", "b"}));
    auto* added = column.Buttons()[1];
    EXPECT_EQ(Height(*added), 0.0f);
    // Growing has two parts of 0.2 s, one after the other. At 201 ms the height is done at 160 and
    // the scale has barely begun; 200 ms later the scale is full. The extra millisecond puts the
    // check just past the boundary.
    Advance(201);
    EXPECT_EQ(Height(*added), 160.0f) << "the height first";
    EXPECT_LT(Scale(*added), 0.5f);
    Advance(200);
    EXPECT_FLOAT_EQ(Scale(*added), 1.0f) << "then the scale, full at 0.4 s";

    handler.RemoveProposedBundleOffer("a");
    // A removed offer's button stays first in the list while it shrinks, so it can still be
    // watched here. Shrinking takes 0.2 s in all: at 100 ms some height is left, and after 201 ms
    // and one more frame the button is gone.
    auto* removed = column.Buttons()[0];
    Advance(100);
    EXPECT_GT(Height(*removed), 0.0f);
    Advance(101);
    RunFrames(1);
    EXPECT_EQ(Offers(column), std::vector<std::string>{"b"}) << "gone at 0.2 s, height and scale together";
    // Removing an offer that is already gone changes nothing, and the remaining button stays.
    handler.RemoveProposedBundleOffer("a");
    EXPECT_EQ(Offers(column).size(), 1u);
}

// The total counts what is inside the packs, not the packs: 2 times 6 items plus 100 bucks gives
// 112. The plain offer has its 10 bucks.
TEST_F(UIStoreBundleOffersTest, AButtonsViewCountsThePacksItems) {
    Save().StoreOffersData.ProposedBundleOffers = {"packs", "a"};
    _neighbours->completedMissions = 0;
    Handler();
    auto& column = Column();
    ASSERT_EQ(column.Buttons().size(), 2u);
    ASSERT_NE(column.Buttons()[0]->View(), nullptr);
    EXPECT_EQ(column.Buttons()[0]->View()->ItemsTotal(), 112) << "2 packs of 6 items and 100 bucks";
    EXPECT_EQ(column.Buttons()[1]->View()->ItemsTotal(), 10);
}

TEST_F(UIStoreBundleOffersTest, OnlyAnOfferWithTheTimerFlagAndAnEndShowsACountdown) {
    _neighbours->completedMissions = 0;
    Handler();
    auto& column = Column();
    struct Case {
        const char* name;
        bool timer;
        std::optional<Platform::DateTime> end;
        bool shown;
    };
    // The cases take away one condition at a time, which shows that neither the flag nor the end
    // date is enough alone. The end lies 600 seconds ahead, so it has not passed.
    const Case cases[] = {{"flag and end", true, HudNow.AddSeconds(600), true},
                          {"flag without an end", true, std::nullopt, false},
                          {"end without the flag", false, HudNow.AddSeconds(600), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOfferData data{.offerId = "a", .endDateTime = c.end, .rewards = {}, .isTimerEnabled = c.timer};
        // The button is made directly from the data, past the handler, so the flag and the end can
        // be set freely. The buttons of earlier cases stay in the column, hence the check on the
        // returned one.
        auto* button = column.CreateOfferButton(data);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsTimerShown(), c.shown);
    }
}

TEST_F(UIStoreBundleOffersTest, AnOfferWithoutAViewGetsNoButton) {
    _neighbours->completedMissions = 0;
    auto& handler = Handler();
    auto& column = Column();
    // The capture starts before the offer is saved, because the message is logged during that
    // call.
    Platform::ConsoleCapture log;
    handler.SaveProposedBundleOffer("nameless");
    EXPECT_TRUE(column.Buttons().empty());
    EXPECT_EQ(log.Count("'nameless' has no view"), 1u);
    handler.SaveProposedBundleOffer("a");
    EXPECT_EQ(Offers(column), std::vector<std::string>{"a"}) << "the column goes on";
}

TEST_F(UIStoreBundleOffersTest, ALevelSpecificColumnShowsOnlyItsEventsOffers) {
    Save().StoreOffersData.ProposedBundleOffers = {"a", "ev_offer"};
    _neighbours->completedMissions = 0;
    // The event starts at 09:00 and lasts 7200 seconds, until 11:00, so it is running at the
    // clock's 10:00. Its store settings tie ev_offer to it, and its level settings tie it to the
    // scene ev_house.
    auto& handler = Handler(R"({"_events": [{"_id": "ev", "_startDateTime": {"dateTimeType": 0, "specificTime":
        {"year": 2026, "month": 1, "day": 10, "hour": 9, "minute": 0, "second": 0}}, "_duration": 7200}],
        "_eventsStoreSettings": [{"eventId": "ev", "proposedBundleOffers": ["ev_offer"]}],
        "_eventsLevelsSettings": [{"eventId": "ev", "levelScene": "ev_house"}]})");
    ASSERT_EQ(handler.GetProposedBundleOffers().size(), 2u);
    // The scene's name must equal the event's levelScene, since that is how a level-specific
    // column finds its event. The second column, outside that scene, shows all proposed offers.
    auto& house = Platform::SceneManager::CreateScene("ev_house");
    auto& level = Column(true, &house);
    auto& map = Column();
    EXPECT_EQ(Offers(level), std::vector<std::string>{"ev_offer"});
    EXPECT_EQ(Offers(map), (std::vector<std::string>{"a", "ev_offer"}));
    // "b" belongs to no event, so only the map's column gains a button and reaches three.
    handler.SaveProposedBundleOffer("b");
    EXPECT_EQ(Offers(level), std::vector<std::string>{"ev_offer"}) << "later offers outside the event are left out too";
    EXPECT_EQ(Offers(map).size(), 3u);
}

}  // namespace
