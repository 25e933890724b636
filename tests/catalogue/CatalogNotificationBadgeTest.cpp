// The catalogue button's badge over the save's inventory: New while one owned item is not seen.
#include "catalogue/CatalogNotificationBadge.h"

#include <gtest/gtest.h>

#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using Game::CatalogNotificationBadge;
using Game::GameSaveData;
using Wendax::UI::NotificationType;

class CatalogNotificationBadgeTest : public TestSupport::FrameLoopTest {
protected:
    // Runs before each test body, so the provider is in place before the test first reads
    // GameSaveData::Instance().
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    }
};

TEST_F(CatalogNotificationBadgeTest, NewWhileOneOwnedItemIsUnseen) {
    auto& inventory = GameSaveData::Instance()->Inventory;
    auto& root = Platform::GameObject::Create("Badge");
    auto& badge = root.AddComponent<CatalogNotificationBadge>();
    // The badge component is added first and its views after it, both before the deferred events
    // are run.
    Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
    // The test runs no frames itself, so the badge's deferred work is flushed by hand before its
    // first state is read.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);

    inventory.AddFurniture(11, false);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "owned, not marked new";
    // No frame or flush stands between an inventory change and its expectation from here on, so
    // the badge has to follow the change within the call.
    inventory.AddFurniture(12, true);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "one unseen item";
    // 13 comes in before 12 is marked as seen, so the unseen items go from 12 to 12 and 13, then
    // to 13 alone. The type may fall back to None only when the last of them is seen.
    inventory.AddFurniture(13, true);
    inventory.MarkAsSeenFurniture(12);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "one still unseen";
    inventory.MarkAsSeenFurniture(13);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);
}

}  // namespace
