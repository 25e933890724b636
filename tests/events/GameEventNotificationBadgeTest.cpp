// The event button's badge: nothing until its button names the event, then New while the event
// wants the player's attention, re-evaluated for its own event only.
#include "events/GameEventNotificationBadge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "framework/DeferredBehaviour.h"
#include "platform/scene/GameObject.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using namespace Game;
using namespace EventsTests;
using Wendax::UI::NotificationType;

/// One free reward left to claim and one level of progress in each of the events.
std::string OneFreeReward(const std::vector<std::string>& ids) {
    std::string rewards, progress;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        rewards += std::string(i ? ", " : "") + R"({"eventId": ")" + ids[i] +
                   R"(", "freeRewards": [{"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 1}}]}]})";
        progress += std::string(i ? ", " : "") + R"({"eventId": ")" + ids[i] + R"(", "predefinedLevels": [{"progress": 5}]})";
    }
    return R"(, "_eventsRewardsSettings": [)" + rewards + R"(], "_eventsProgressSettings": [)" + progress + "]";
}

class GameEventNotificationBadgeTest : public EventsTest {};

TEST_F(GameEventNotificationBadgeTest, NoneUntilInitializedThenNewWhileItsOwnEventWantsAttention) {
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-10), 100), EventJson("b", Ten.AddSeconds(-10), 100)}, OneFreeReward({"a", "b"})));
    ASSERT_NE(Record("a"), nullptr);
    ASSERT_TRUE(events.IsEventNotificationActive("a")) << "its free reward waits";
    auto& root = Platform::GameObject::Create("Badge");
    auto& badge = root.AddComponent<GameEventNotificationBadge>();
    Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "no event named yet";
    events.RaiseEventProgressChanged(*Record("a"));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "it listens to nothing before";

    badge.Initialize("a");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);

    // a's reward is taken without a word; b's news does not re-evaluate a's badge, a's own does.
    auto& a = *Record("a");
    if (!a.RewardsData) a.SetRewardsData(GameEventRewardsData{});
    a.RewardsData->FreeRewardClaimed(0, GameEventRewardType::Default);
    ASSERT_FALSE(events.IsEventNotificationActive("a"));
    events.RaiseEventProgressChanged(*Record("b"));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "b is not its event";
    events.RaiseEventProgressChanged(*Record("a"));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);

    // The controller goes first, as at the game layer's tear-down.
    _controller.reset();
    EXPECT_EQ(badge.GetActiveNotificationType(), NotificationType::None);
    Platform::Object::DestroyImmediate(&root);
}

}  // namespace
