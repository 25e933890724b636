// The inbox button's badge over the running house offers and events: New while one offer or one
// running event is new, following the offers' and the events' new marks.
#include "store/inbox/InboxNotificationBadge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "framework/DeferredBehaviour.h"
#include "map/HouseOffersController.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/HouseOffersSettings.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using namespace Game;
using Platform::DateTime;
using Wendax::UI::NotificationType;

// The fixed time of the test clock; the event below began one minute earlier and still has 59
// minutes to run.
const DateTime BadgeTen(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

/// "e" runs from 09:59 for an hour.
constexpr const char* RunningEvent = R"({"_events": [{"_id": "e", "_startDateTime": {"dateTimeType": 0, "specificTime":
    {"year": 2026, "month": 1, "day": 10, "hour": 9, "minute": 59, "second": 0}}, "_duration": 3600}]})";

// Keeps one house offer and one running event ready, each with its own new mark, so a test can
// switch either mark and see its effect on the badge alone.
class InboxNotificationBadgeTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        _clock->offset = Platform::TimeSpan(BadgeTen.Ticks() - DateTime::UtcNow().Ticks());
        // The offer is saved before its controller is built over the same data. It starts as not
        // new, so the first count of the badge comes from the event alone.
        Save().HouseOffersData.HouseOffers.push_back({.HouseId = "house_2", .State = HouseOfferState::OfferIsReady, .IsNew = false,
                                                      .OfferOwner = CharacterType::None, .OfferTime = BadgeTen.AddHours(1)});
        _offers = std::make_unique<HouseOffersController>(Save().HouseOffersData, _saleSettings);
        _eventsSettings = *Platform::RecordSerializer::FromJson<GameEventsSettings>(RunningEvent);
        _events = std::make_unique<GameEventsController>(Save().GameEventsData, _eventsSettings);
    }
    // A test may already have released the controllers; resetting an empty pointer again does
    // nothing.
    void TearDown() override {
        _events.reset();
        _offers.reset();
        EconomyTest::TearDown();
    }

    HouseOffersSettings _saleSettings;
    GameEventsSettings _eventsSettings;
    std::unique_ptr<HouseOffersController> _offers;
    std::unique_ptr<GameEventsController> _events;
};

TEST_F(InboxNotificationBadgeTest, NewWhileAnOfferOrARunningEventIsNew) {
    auto& root = Platform::GameObject::Create("Badge");
    auto& badge = root.AddComponent<InboxNotificationBadge>();
    Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
    // Deferred events are run by hand, so that the badge has done its delayed setup before it is
    // first read.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    // The event belongs to the controller, so this pointer is used only while _events is alive.
    auto* event = _events->FindEvent("e");
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->IsNew) << "a running event the player has not opened";
    EXPECT_EQ(badge.NewCount(), 1);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "one new event";

    // The mark is changed through the controller and not on the event itself, because the badge
    // has to be told of the change. No frame is run before the check, so the badge must follow
    // within the call.
    _events->SetEventIsNew(*event, false);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "nothing new";

    // The event is no longer new by now, so the badge can only react to the offer.
    _offers->SetOfferIsNew("house_2", true);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "one new offer";
    _offers->SetOfferIsNew("house_2", false);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);

    // The controllers go before the badge, as when the game layer is torn down.
    _events.reset();
    _offers.reset();
    // There is nothing to check afterwards: the test passes if the badge can be destroyed while
    // both controllers it followed are already gone.
    Platform::Object::DestroyImmediate(&root);
}

}  // namespace
