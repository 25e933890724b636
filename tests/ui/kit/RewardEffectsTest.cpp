// The confetti burst and the shining rays with their breathing spots behind a reward.
#include <gtest/gtest.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/RaysImage.h"
#include "ui/kit/ShiningRaysController.h"

namespace {

using Platform::GameObject;
using Platform::ParticleSystem;

class RewardEffectsTest : public TestSupport::FrameLoopTest {};

ParticleSystem& Stopped(GameObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.Loop = false;
    // Stopped and emptied, so the emitted counts begin at zero and a playing system can be put
    // down to Show.
    system.Stop(false, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

TEST_F(RewardEffectsTest, ConfettiPlaysItsRootEmitsFromEachSideAndSweepsTheSidesOverTheRootsDuration) {
    auto& rootObject = GameObject::Create("Confetti");
    auto& root = Stopped(rootObject);
    // Also the length of the sweep: the sides take these two seconds to reach their end angles.
    root.Duration = 2;
    auto& left = Stopped(GameObject::Create("Left"));
    auto& right = Stopped(GameObject::Create("Right"));
    auto& confetti = rootObject.AddComponent<Wendax::UI::Confetti>();
    confetti._rootParticle = &root;
    confetti._leftParticle = &left;
    confetti._rightParticle = &right;
    confetti._leftEndAngle = 30;
    confetti._rightEndAngle = -30;
    confetti._endVelocity = 1;
    // Starts the root, emits once from each side and begins the sweep, so the particle systems and
    // end values must be assigned before it.
    confetti.Show();
    EXPECT_TRUE(root.IsPlaying());
    EXPECT_EQ(left.EmittedCount(), 1);
    EXPECT_EQ(right.EmittedCount(), 1);
    EXPECT_EQ(confetti.Shown(), 1);
    Loop().SetTimeScale(0);
    // Longer than the whole sweep, so any use of unscaled time would have moved the angle.
    Advance(3000);
    EXPECT_EQ(left.ShapeRotation.z, 0) << "on scaled game time";
    Loop().SetTimeScale(1);
    // 210 frames of 10 ms are 2.1 s, a little past the duration, so the sweep has landed on its
    // end values.
    for (int i = 0; i < 210; ++i) Advance(10);
    EXPECT_FLOAT_EQ(left.ShapeRotation.z, 30);
    EXPECT_FLOAT_EQ(right.ShapeRotation.z, -30);
    EXPECT_FLOAT_EQ(left.StartSpeed, 1);
}

TEST_F(RewardEffectsTest, TheRaysTurnOnUnscaledTimeOnlyWhileEnabledAndTakeTheirPlaceAmongTheirSiblings) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        auto& parent = GameObject::Create("Icon");
        auto& first = parent.CreateChild("Icon");
        // Created between two siblings, at index 1, so either setting has to move it: to 2 on top,
        // to 0 below.
        auto& rays = parent.CreateChild("Rays");
        auto& last = parent.CreateChild("Silhouette");
        (void)first;
        (void)last;
        auto& holder = GameObject::Create("RaysController");
        // Inactive until the fields are set, so the controller doesn't come up enabled without its
        // rays.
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
        // Half a second at 90 degrees a second turns the rays by 45 degrees. The tolerance of half
        // a degree covers about 6 ms of turning.
        Advance(500);
        const auto turned = rays.GetTransform().LocalRotation();
        EXPECT_NEAR(Platform::Quaternion::Angle(Platform::Quaternion::identity, turned), 45, 0.5) << "unscaled, as the game is paused";
        // Disabling stops the rays where they are and doesn't turn them back, hence the exact
        // comparison with the rotation taken before.
        controller.SetEnabled(false);
        Advance(500);
        EXPECT_EQ(rays.GetTransform().LocalRotation(), turned);
        Loop().SetTimeScale(1);
    }
}

TEST_F(RewardEffectsTest, TheSpotsBreatheBetweenTheirScalesAndTheRaysColourIsTheRaysImages) {
    auto& holder = GameObject::Create("Rays");
    auto& rays = holder.CreateChild("RaysImage");
    rays.AddComponent<Platform::RectTransform>();
    rays.AddComponent<Wendax::UI::RaysImage>();
    auto& back = holder.CreateChild("Back").AddComponent<Platform::Image>();
    auto& front = holder.CreateChild("Front").AddComponent<Platform::Image>();
    auto& controller = holder.AddComponent<Wendax::UI::ShiningRaysController>();
    controller._raysImage = &rays;
    controller._backgroundSpot = &back;
    controller._foregroundSpot = &front;
    // The controller is given the object and finds the image component on it. Asserted because the
    // result is dereferenced next.
    ASSERT_NE(controller.RaysImage(), nullptr);
    controller.SetRaysColor({1, 0, 0, 1});
    EXPECT_EQ(controller.RaysImage()->GetColor(), Platform::Color(1, 0, 0, 1));
    Loop().SetTimeScale(0);
    // Needed beside the range checks, which a scale stuck at 1 would pass as well.
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        Advance(10);
        const float scale = back.GetTransform().LocalScale().x;
        // The scale swings by 5 percent around 1; the margin covers float rounding at the turning
        // points.
        EXPECT_GE(scale, 0.95f - 1e-5f);
        EXPECT_LE(scale, 1.05f + 1e-5f);
        // Both spots share one scale, so they breathe in step and not merely within the same
        // range.
        EXPECT_EQ(front.GetTransform().LocalScale().x, scale);
        moved = moved || scale != 1.0f;
    }
    EXPECT_TRUE(moved) << "breathing on unscaled time";
    Loop().SetTimeScale(1);
}

}  // namespace
