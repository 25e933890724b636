// The inbox over the running house offers and events (synchronised at 10:00 UTC): its messages
// animating in one after another, what a tap on each kind does, following the events while it is
// open, a rebuild during a hide, and a popup limited to the house messages.
#include "store/inbox/InboxPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "framework/DeferredBehaviour.h"
#include "map/HouseOffersController.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/HouseOffersSettings.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "support/TempDataFolder.h"

namespace {

using namespace Game;
using Platform::DateTime;
using Type = InboxMessageType;

// SetUp shifts the clock onto this instant, so the event times in Events() and the offer time of
// house_3 line up with it.
const DateTime Ten(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

// The house ids must match the records SetUp puts into the save. Each house has one random offer
// with one possible owner.
constexpr const char* Sale = R"({"_houseOffers": [
    {"_houseId": "house_2", "_offersSettings": {"_randomOffers": [{"_waitingTime": 30, "_offerPossibleOwners": [2]}]}},
    {"_houseId": "house_3", "_offersSettings": {"_randomOffers": [{"_waitingTime": 30, "_offerPossibleOwners": [3]}]}}]})";

/// "a" runs until 10:01, "b" begins at 10:00:30, "c" until 11:00 shows no inbox message; all
/// support the inbox message but "c".
std::string Events() {
    // The raw string pieces carry the quotes around the id themselves. Minute and second count
    // from 10:00 UTC and the duration is in seconds: "b" with 0, 30 and 3600 runs from 10:00:30 to
    // 11:00:30.
    auto event = [](const std::string& id, int minute, int second, int duration, int elements) {
        return R"({"_id": ")" + id + R"(", "_startDateTime": {"dateTimeType": 0, "specificTime": {"year": 2026, "month": 1, "day": 10, "hour": 10, "minute": )" +
               std::to_string(minute) + R"(, "second": )" + std::to_string(second) + R"(}}, "_duration": )" + std::to_string(duration) +
               R"(, "_supportedElements": )" + std::to_string(elements) + "}";
    };
    return R"({"_events": [)" + event("a", 0, 0, 60, 64) + "," + event("b", 0, 30, 3600, 64) + "," + event("c", 0, 0, 3600, 0) + "]}";
}

// Builds the popup on real controllers working on the fixture's save and settings, so a test
// changes a record, a setting or the clock and watches what the messages do. Selecting an event's
// message adds its id to `opened` instead of showing a screen.
class InboxPopupTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();  // the popup's document
        // The offset is the distance from the present time to Ten, so the clock reads 10:00
        // whenever the test runs. It is set before the controllers are built, so none of them
        // starts from the real date.
        _clock->offset = Platform::TimeSpan(Ten.Ticks() - DateTime::UtcNow().Ticks());
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        auto& offers = Save().HouseOffersData.HouseOffers;
        offers.push_back({.HouseId = "house_2", .State = HouseOfferState::ReadyToPutOn});
        // IsNew starts true so that a test can see the selection of this house's message clear it.
        offers.push_back({.HouseId = "house_3", .State = HouseOfferState::OfferIsReady, .IsNew = true, .OfferOwner = CharacterType::None,
                          .OfferTime = Ten.AddHours(1)});
        _saleSettings = *Platform::RecordSerializer::FromJson<HouseOffersSettings>(Sale);
        _offers = std::make_unique<HouseOffersController>(Save().HouseOffersData, _saleSettings);
        _eventsSettings = *Platform::RecordSerializer::FromJson<GameEventsSettings>(Events());
        _events = std::make_unique<GameEventsController>(Save().GameEventsData, _eventsSettings);
        _handler = std::make_unique<StoreOffersHandler>(_iap, Save(), _events.get());
        InboxPopup::SetEventScreenOpener([this](const std::string& eventId, Platform::Scene*) { opened.push_back(eventId); });
        auto& hud = Platform::GameObject::Create("HUD");
        _popup = InboxPopupContent::Build(hud);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // _popup without checking it.
        ASSERT_NE(_popup, nullptr);
    }
    void TearDown() override {
        // The handler was given a plain pointer to the events controller, so it goes first. The
        // base class's TearDown comes last, after everything built on its save.
        _handler.reset();
        _events.reset();
        _offers.reset();
        EconomyTest::TearDown();
    }
    // No types means no limit on the kinds of message. Initialize creates the messages that Show
    // then animates in; called while the popup hides, the pair brings it back.
    void Open(const InboxMessageTypes& types = std::nullopt) {
        _popup->Initialize(types);
        _popup->Show();
    }
    std::vector<InboxMessage*> Messages() const {
        std::vector<InboxMessage*> messages;
        for (auto* component : _popup->Messages()) messages.push_back(static_cast<InboxMessage*>(component));
        return messages;
    }
    // A message of neither type is left out silently, so the result can be shorter than
    // Messages(). The order is the popup's own, which the tests rely on when they index
    // Messages().
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (auto* message : Messages()) {
            if (auto* event = dynamic_cast<InboxGameEventMessage*>(message))
                kinds.push_back("event " + event->EventId());
            else if (auto* house = dynamic_cast<InboxHouseOfferMessage*>(message))
                kinds.push_back("house " + house->OfferData().HouseId);
        }
        return kinds;
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (auto* message : Messages()) active.push_back(message->IsActive());
        return active;
    }
    /// Frame by frame, as the game runs: each message's stagger starts the next one a frame later.
    void RunFor(double ms) { Loop().RunFor(ms); }
    // The height the layout is asked to give the message; it grows from 0 to the message's _height
    // as the message animates in.
    static float Height(const InboxMessage& message) { return message._layoutElement->PreferredHeight; }

    IAPSettings _iap;
    HouseOffersSettings _saleSettings;
    GameEventsSettings _eventsSettings;
    std::unique_ptr<HouseOffersController> _offers;
    std::unique_ptr<GameEventsController> _events;
    std::unique_ptr<StoreOffersHandler> _handler;
    InboxPopup* _popup = nullptr;
    std::vector<std::string> opened;
};

TEST_F(InboxPopupTest, MessagesAnimateInOneAfterAnother) {
    Open();
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"house house_2", "house house_3", "event a"})) << "c shows no message";
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    // Each Advance is a single frame of 101 ms and starts one more message: one is active at 101
    // ms, two at 202 and three at 303.
    for (const auto& expected : {std::vector<bool>{true, false, false}, {true, true, false}, {true, true, true}}) {
        Advance(101);
        EXPECT_EQ(Active(), expected);
    }
    RunFor(500);
    for (auto* message : Messages()) EXPECT_FLOAT_EQ(Height(*message), message->_height);
}

TEST_F(InboxPopupTest, AnEventsMessageHidesThePopupAndAHousesDoesNot) {
    Open();
    RunFor(1000);
    Messages()[1]->Select();
    EXPECT_TRUE(_popup->IsShown()) << "the offer screen opens over it";
    EXPECT_FALSE(_offers->GetHouseOfferData("house_3")->IsNew);
    EXPECT_TRUE(opened.empty());

    int closed = 0;
    auto subscription = _popup->Closed().Subscribe([&](InboxPopup&) { ++closed; });
    Messages()[2]->Select();
    EXPECT_FALSE(_popup->IsShown());
    EXPECT_EQ(closed, 1) << "raised as the hide starts";
    EXPECT_EQ(opened, std::vector<std::string>{"a"});
    EXPECT_EQ(_popup->CurrentMessagesCount(), 3u) << "the messages stay until the view is out";
    // The first frame carries the hide past its end; the second lets the destroyed messages go
    // before they are counted.
    Advance(201);
    RunFrames(1);
    EXPECT_EQ(_popup->CurrentMessagesCount(), 0u);
    EXPECT_EQ(_popup->ListenersCount(), 0u);
    EXPECT_FALSE(_popup->GetGameObject().ActiveSelf());
}

TEST_F(InboxPopupTest, WhileOpenItFollowsTheEvents) {
    Open();
    RunFor(1000);
    // "b" begins at 10:00:30 and animates in at the end.
    _clock->offset = _clock->offset + Platform::TimeSpan::FromSeconds(30);
    // Sync makes the controller compare the events with the moved clock, now at 10:00:30, and the
    // open popup picks up the new one without being initialized again.
    _events->Sync(true);
    ASSERT_EQ(Kinds().back(), "event b");
    EXPECT_EQ(Height(*Messages().back()), 0.0f);
    RunFor(401);
    EXPECT_FLOAT_EQ(Height(*Messages().back()), Messages().back()->_height);

    // "a" ends at 10:01 and animates out.
    _clock->offset = _clock->offset + Platform::TimeSpan::FromSeconds(30);
    _events->Sync(true);
    // Event a stays in the list while its message animates out; after 401 ms and one more frame
    // for the destruction it is gone.
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"house house_2", "house house_3", "event a", "event b"}));
    RunFor(401);
    RunFrames(1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"house house_2", "house house_3", "event b"}));

    // A record that a sync brings is appended at full size.
    auto& records = Save().GameEventsData.ActiveEvents;
    records.push_back({});
    records.back().Id = "late";
    records.back().ActiveState = GameEvent::State::InProgress;
    // The copy of b's settings keeps its support for the inbox message; the id alone is changed,
    // to match the new record. The controller has to see this addition although it was built
    // earlier.
    _eventsSettings._events.push_back(_eventsSettings._events[1]);
    _eventsSettings._events.back()._id = "late";
    // Going through false makes the following true a change, whatever the syncs above left the
    // flag at.
    _events->SetIsEventsSynced(false);
    _events->SetIsEventsSynced(true);
    ASSERT_EQ(Kinds().back(), "event late");
    EXPECT_EQ(Height(*Messages().back()), Messages().back()->_height);
}

TEST_F(InboxPopupTest, InitializeDuringAHideLeavesOnlyTheNewMessagesListenedToOnce) {
    Open();
    RunFor(1000);
    const auto listeners = _popup->ListenersCount();
    // Two listeners for the house offers and two for the events, as the last two tests show
    // separately.
    EXPECT_EQ(listeners, 4u);
    auto old = Messages();
    _popup->Hide();
    // The hide is still under way here; the earlier test finds it finished after 201 ms.
    Advance(100);
    Open();
    RunFrames(1);
    EXPECT_EQ(_popup->CurrentMessagesCount(), 3u);
    EXPECT_EQ(_popup->ListenersCount(), listeners);
    RunFor(500);
    RunFrames(1);
    EXPECT_EQ(_popup->CurrentMessagesCount(), 3u) << "the old hide's end does not destroy the new messages";
    EXPECT_TRUE(_popup->IsShown());
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));

    // A shown popup rebuilt (as the office reads it) replaces its messages the same way.
    _popup->Initialize(std::nullopt);
    RunFrames(1);
    EXPECT_EQ(_popup->CurrentMessagesCount(), 3u);
    EXPECT_EQ(_popup->ListenersCount(), listeners);
}

TEST_F(InboxPopupTest, AHouseOnlyPopupShowsNoEventsAndDoesNotListenToThem) {
    Open(std::set<InboxMessageType>{Type::HouseOfferReadyToPutUp, Type::HouseOfferIsReady});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"house house_2", "house house_3"}));
    EXPECT_EQ(_popup->ListenersCount(), 2u) << "the house offers' two";
    _clock->offset = _clock->offset + Platform::TimeSpan::FromSeconds(30);
    _events->Sync(true);
    EXPECT_EQ(Kinds().size(), 2u) << "b begins unseen";
}

TEST_F(InboxPopupTest, WithoutAnyHouseReadyItDoesNotFollowTheHouseOffers) {
    // The records go after the controllers were built but before Initialize, which is when the
    // popup decides what to follow.
    Save().HouseOffersData.HouseOffers.clear();
    Open();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"event a"});
    EXPECT_EQ(_popup->ListenersCount(), 2u) << "the events' two";
}

}  // namespace
