// The office's badge on the map: Free while recycled tools wait to be claimed, else New, never
// blank; the recycling badge kinds as the office's pins and documents name them.
#include "recycling/OfficeNotificationBadge.h"

#include <gtest/gtest.h>

#include "RecyclingTestSupport.h"
#include "economy/EconomyLinks.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "recycling/RecyclingBadgeTypes.h"
#include "recycling/UIRecyclingNotificationBadge.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using namespace Game;
using Wendax::UI::NotificationType;

// Every test here starts with one recycling object installed and a save data provider registered.
// The recycling sits behind a pointer so that a test can also drop it midway.
class OfficeNotificationBadgeTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        auto settings = RecyclingTests::TutorialSettings();
        settings._recyclingObjectsSettings = {{"recycling_object_0"}};
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>(std::move(settings));
    }
    // Recycling goes first, while the links and the frame loop set up around it still stand. A
    // test may have dropped it already; resetting an empty pointer does nothing.
    void TearDown() override {
        recycling.reset();
        EconomyLinks::Reset();
        FrameLoopTest::TearDown();
    }

    std::unique_ptr<RecyclingTests::InstalledRecycling> recycling;
};

TEST_F(OfficeNotificationBadgeTest, FreeWhileToolsWaitElseNew) {
    auto& root = Platform::GameObject::Create("Badge");
    auto& badge = root.AddComponent<OfficeNotificationBadge>();
    Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
    // The badge is added before its views, so the deferred events are run once both are on the
    // object.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "nothing to claim: still New";
    ASSERT_NE(badge.ActiveView(), nullptr);

    // The state is written past the controller, so the write itself announces nothing; the
    // resource added afterwards gives the badge its occasion to choose again.
    auto& object = recycling->_data.RecyclingObjects.at("recycling_object_0");
    object.State = RecyclingObjectState::ReadyToClaim;
    object.Tools = {{Currency::Saw, 1}};
    recycling->Controller().AddRecyclingResource(Currency::Metal, 1, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::Free);

    // The saw stays in the tool list, so the state alone turns the badge back to New.
    object.State = RecyclingObjectState::Locked;
    recycling->Controller().AddRecyclingResource(Currency::Metal, 1, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);

    // `object` refers into the data that goes here and must not be used from this line on.
    recycling.reset();
    EXPECT_EQ(badge.GetActiveNotificationType(), NotificationType::New) << "without recycling too";
}

TEST_F(OfficeNotificationBadgeTest, BothKindsAreRegisteredByTheirNames) {
    RecyclingBadgeTypes::Register();
    auto& holder = Platform::GameObject::Create("Holder");
    for (const char* name : {"UIRecyclingNotificationBadge", "OfficeNotificationBadge"}) {
        SCOPED_TRACE(name);
        const auto kind = Platform::ComponentTypes::Find(name);
        // The assert ends the test before a null kind is dereferenced.
        ASSERT_NE(kind, nullptr);
        kind->AddTo(holder);
    }
    EXPECT_NE(holder.GetComponent<UIRecyclingNotificationBadge>(), nullptr);
    EXPECT_NE(holder.GetComponent<OfficeNotificationBadge>(), nullptr);
}

}  // namespace
