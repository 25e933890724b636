// The confetti burst and the shining rays behind a reward.
#include <gtest/gtest.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/ShiningRaysController.h"

namespace {

using Platform::GameObject;
using Platform::ParticleSystem;

class RewardEffectsTest : public TestSupport::FrameLoopTest {};

ParticleSystem& Stopped(GameObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.Loop = false;
    system.Stop(false, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

TEST_F(RewardEffectsTest, ConfettiPlaysItsRootAndTheSideStreamsWhereverTheySit) {
    for (bool sidesBelowRoot : {true, false}) {
        SCOPED_TRACE(sidesBelowRoot);
        auto& rootObject = GameObject::Create("Confetti");
        auto& root = Stopped(rootObject);
        auto& leftObject = GameObject::Create("Left");
        auto& rightObject = GameObject::Create("Right");
        if (sidesBelowRoot) {
            leftObject.SetParent(&rootObject);
            rightObject.SetParent(&rootObject);
        }
        auto& left = Stopped(leftObject);
        auto& right = Stopped(rightObject);
        auto& confetti = rootObject.AddComponent<Wendax::UI::Confetti>();
        confetti._rootParticle = &root;
        confetti._leftParticle = &left;
        confetti._rightParticle = &right;
        confetti.Show();
        EXPECT_TRUE(root.IsPlaying());
        EXPECT_TRUE(left.IsPlaying());
        EXPECT_TRUE(right.IsPlaying());
        EXPECT_EQ(confetti.Shown(), 1);
    }
}

TEST_F(RewardEffectsTest, TheRaysTurnOnUnscaledTimeOnlyWhileEnabledAndTakeTheirPlaceAmongTheirSiblings) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        auto& parent = GameObject::Create("Icon");
        auto& first = parent.CreateChild("Icon");
        auto& rays = parent.CreateChild("Rays");
        auto& last = parent.CreateChild("Silhouette");
        (void)first;
        (void)last;
        auto& holder = GameObject::Create("RaysController");
        holder.SetActive(false);
        auto& controller = holder.AddComponent<Wendax::UI::ShiningRaysController>();
        controller._raysImage = &rays;
        controller._raysOnTop = onTop;
        controller.SetRaysRotationSpeed(90);
        controller.SetEnabled(false);
        holder.SetActive(true);
        Loop().SetTimeScale(0);
        Advance(500);
        EXPECT_EQ(rays.GetTransform().LocalRotation(), Platform::Quaternion::identity) << "disabled, it stays";
        controller.SetEnabled(true);
        EXPECT_EQ(rays.GetSiblingIndex(), onTop ? 2u : 0u);
        Advance(500);
        const auto turned = rays.GetTransform().LocalRotation();
        EXPECT_NEAR(Platform::Quaternion::Angle(Platform::Quaternion::identity, turned), 45, 0.5) << "unscaled, as the game is paused";
        controller.SetEnabled(false);
        Advance(500);
        EXPECT_EQ(rays.GetTransform().LocalRotation(), turned);
        Loop().SetTimeScale(1);
    }
}

}  // namespace
