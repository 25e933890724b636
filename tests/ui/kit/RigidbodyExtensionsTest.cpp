/*
 * Gives a weightless body a spin and a pending push, resets it through either of two helpers, and
 * steps physics to show that nothing is left of either motion while the body still answers a new
 * push.
 */
#include "ui/kit/RigidbodyExtensions.h"

#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::ForceMode;
using Platform::PhysicsSimulation;
using Platform::Rigidbody;
using Platform::Vector3;
using Wendax::UI::RigidbodyExtensions;

class RigidbodyExtensionsTest : public TestSupport::FrameLoopTest {
protected:
    Rigidbody& Pushed() {
        auto& body = Platform::GameObject::Create("body").AddComponent<Rigidbody>();
        // Gravity would add speed during the step and hide whether the reset left zero velocity.
        body.SetUseGravity(false);
        body.SetAngularVelocity({0, 3, 0});
        // The push stays pending until the next Simulate, so the reset has to drop it before that
        // step.
        body.AddForce({0, 0, 40}, ForceMode::VelocityChange);
        return body;
    }
};

TEST_F(RigidbodyExtensionsTest, ResettingDropsThePushesAndLeavesTheBodyAwake) {
    for (bool withMovement : {false, true}) {
        SCOPED_TRACE(withMovement ? "forces and movement" : "forces");
        auto& body = Pushed();
        withMovement ? RigidbodyExtensions::ResetAllForcesAndMovement(body) : RigidbodyExtensions::ResetAllForces(body);
        // Checked before stepping, since the reset itself must not leave the body asleep.
        EXPECT_FALSE(body.IsSleeping());
        PhysicsSimulation::Simulate(0.02f);
        EXPECT_EQ(body.Velocity(), Vector3::zero);  // the push never arrived
        EXPECT_EQ(body.AngularVelocity(), Vector3::zero);
        EXPECT_EQ(body.GetTransform().Position(), Vector3::zero);
        body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
        PhysicsSimulation::Simulate(0.02f);
        EXPECT_NEAR(body.Velocity().x, 1, 1e-6f);  // and it moves again when pushed
    }
}

}  // namespace
