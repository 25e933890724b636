// The notification badge base: the views of the type at its creation without animation, the
// pulse-and-swap between two views, the shrink to nothing for a type without a view, and an
// update during an animation that completes it first.
#include "ui/kit/NotificationBadge.h"

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using Wendax::UI::NotificationBadge;
using Wendax::UI::NotificationBadgeView;
using Wendax::UI::NotificationType;

/// Reports the type the test sets.
class SettableBadge final : public NotificationBadge {
public:
    NotificationType GetActiveNotificationType() const override { return type; }
    NotificationType type = NotificationType::None;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SettableBadge>(*this); }
};

class NotificationBadgeTest : public TestSupport::FrameLoopTest {
protected:
    /// A badge with a Free and a New view (the New one inactive, as a document may leave it) and
    /// the duration 1 s; created while `type` applies.
    SettableBadge& Make(NotificationType type) {
        auto& root = Platform::GameObject::Create("Badge");
        for (auto [name, viewType] : {std::pair{"Free", NotificationType::Free}, std::pair{"New", NotificationType::New}}) {
            auto& child = Platform::GameObject::Create(name);
            child.GetTransform().SetParent(&root.GetTransform());
            child.AddComponent<NotificationBadgeView>()._notificationType = viewType;
            (viewType == NotificationType::Free ? free : fresh) = &child;
        }
        fresh->SetActive(false);
        auto& badge = root.AddComponent<SettableBadge>();
        badge.type = type;
        badge._animationDuration = 1.0f;
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        return badge;
    }
    static float Scale(const Platform::GameObject* object) { return object->GetTransform().LocalScale().x; }

    Platform::GameObject* free = nullptr;
    Platform::GameObject* fresh = nullptr;
};

TEST_F(NotificationBadgeTest, ACreatedBadgeShowsItsTypesViewAtFullSizeWithoutAnimation) {
    auto& badge = Make(NotificationType::New);
    EXPECT_EQ(badge.Views().size(), 2u) << "the inactive view is gathered too";
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    ASSERT_NE(badge.ActiveView(), nullptr);
    EXPECT_EQ(&badge.ActiveView()->GetGameObject(), fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(fresh), 1.0f);
    EXPECT_FALSE(free->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(free), 0.0f);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&badge));
}

TEST_F(NotificationBadgeTest, FreeToNewPulsesTheOldViewSwapsAndGrowsTheNewOneOnUnscaledTime) {
    auto& badge = Make(NotificationType::Free);
    badge.type = NotificationType::New;
    badge.UpdateState();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    // The game's time stands still: the badge moves on real time only.
    KitTests::TickUnscaled(0.1);
    EXPECT_GT(Scale(free), 1.0f) << "pulsing";
    EXPECT_TRUE(free->ActiveSelf());
    EXPECT_FALSE(fresh->ActiveSelf());
    KitTests::TickUnscaled(0.1);
    EXPECT_NEAR(Scale(free), 1.2f, 1e-3) << "1.2 at a fifth of the duration";
    KitTests::TickUnscaled(0.02);
    EXPECT_FALSE(free->ActiveSelf()) << "swapped";
    EXPECT_FLOAT_EQ(Scale(free), 0.0f);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_LT(Scale(fresh), 0.05f) << "growing from 0";
    KitTests::TickUnscaled(0.4);
    EXPECT_GT(Scale(fresh), 0.2f);
    EXPECT_LT(Scale(fresh), 0.8f);
    KitTests::TickUnscaled(0.4);
    EXPECT_FLOAT_EQ(Scale(fresh), 1.0f) << "1 after the remaining 0.8 of the duration";
    EXPECT_EQ(&badge.ActiveView()->GetGameObject(), fresh);
}

TEST_F(NotificationBadgeTest, ATypeWithoutAViewShrinksTheShownOneToNothingAndAViewComesBackFromNothing) {
    auto& badge = Make(NotificationType::Free);
    badge.type = NotificationType::None;
    badge.UpdateState();
    EXPECT_EQ(badge.ActiveView(), nullptr);
    KitTests::TickUnscaled(0.5);
    EXPECT_TRUE(free->ActiveSelf()) << "still shrinking";
    KitTests::TickUnscaled(0.55);
    EXPECT_FALSE(free->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(free), 0.0f);
    EXPECT_FALSE(fresh->ActiveSelf()) << "nothing shown";

    badge.type = NotificationType::New;
    badge.UpdateState();
    EXPECT_TRUE(fresh->ActiveSelf());
    KitTests::TickUnscaled(1.05);
    EXPECT_FLOAT_EQ(Scale(fresh), 1.0f) << "grown over the duration";
    EXPECT_EQ(&badge.ActiveView()->GetGameObject(), fresh);
}

TEST_F(NotificationBadgeTest, ASecondUpdateWithinAnAnimationCompletesTheFirstAndStartsFromItsEnd) {
    auto& badge = Make(NotificationType::Free);
    badge.type = NotificationType::New;
    badge.UpdateState();
    KitTests::TickUnscaled(0.1);
    // Mid-pulse: the swap is completed at once, New shown at 1, then it shrinks.
    badge.type = NotificationType::None;
    badge.UpdateState();
    EXPECT_FALSE(free->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(free), 0.0f);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_NEAR(Scale(fresh), 1.0f, 1e-3) << "the first animation's end";
    KitTests::TickUnscaled(1.05);
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_FALSE(free->ActiveSelf()) << "never two views shown";

    // An unchanged type does nothing.
    badge.UpdateState();
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&badge));
}

}  // namespace
