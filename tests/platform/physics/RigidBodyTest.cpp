#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

constexpr float Step = 0.02f;

class RigidBodyTest : public TestSupport::FrameLoopTest {
protected:
    Rigidbody& Body(Vector3 position = Vector3::zero, bool gravity = true) {
        auto& object = GameObject::Create("body");
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }
    static void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) PhysicsSimulation::Simulate(Step);
    }
    static Vector3 Position(const Rigidbody& body) { return body.GetTransform().Position(); }
};

TEST_F(RigidBodyTest, FallsUnderTheWorldsGravityOnTheFixedSteps) {
    auto& body = Body({0, 10, 0});
    // One fixed step per frame of 20 ms: a second of falling, step by step (semi-implicit).
    for (int i = 0; i < 50; ++i) Advance(20);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(Position(body).y, 10 - 9.81f * Step * Step * (50 * 51 / 2), 1e-3f);
    EXPECT_FALSE(body.IsSleeping());

    // Another world's pull, then none at all: the body keeps the speed it has.
    PhysicsSimulation::SetGravity({2, 0, 0});
    Simulate(10);
    EXPECT_NEAR(body.Velocity().x, 0.4f, 1e-4f);
    body.SetUseGravity(false);
    const Vector3 before = body.Velocity();
    Simulate(10);
    EXPECT_NEAR((body.Velocity() - before).Magnitude(), 0, 1e-5f);
}

TEST_F(RigidBodyTest, DragsDampTheVelocitiesEveryStep) {
    auto& body = Body(Vector3::zero, false);
    body.SetDrag(1);
    body.SetAngularDrag(5);
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 2, 0});
    Simulate(10);
    float expectedX = 0, speed = 10;
    for (int i = 0; i < 10; ++i) expectedX += (speed *= 1 - Step) * Step;
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(0.98f, 10.0f), 1e-3f);
    EXPECT_NEAR(Position(body).x, expectedX, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity().y, 2 * std::pow(0.9f, 10.0f), 1e-3f);
    // It turned about y by the angle the damped speeds add up to.
    float turned = 0, spin = 2;
    for (int i = 0; i < 10; ++i) turned += (spin *= 0.9f) * Step;
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, body.GetTransform().Rotation()), turned * 57.29578f, 0.05f);

    body.SetDrag(100);  // more than a step can take: stopped at once, never reversed
    Simulate(1);
    EXPECT_EQ(body.Velocity().x, 0);
    body.SetDrag(-3);
    EXPECT_EQ(body.Drag(), 0);
    body.SetMass(0);
    EXPECT_GT(body.Mass(), 0);
}

TEST_F(RigidBodyTest, PushesWaitForTheNextStepAndActByTheirMode) {
    struct Case {
        const char* name;
        ForceMode mode;
        float change;  // of the x velocity after one step, for (2, 0, 0) on a mass of 2
    } cases[] = {
        {"force", ForceMode::Force, 2.0f / 2 * Step},
        {"acceleration", ForceMode::Acceleration, 2 * Step},
        {"impulse", ForceMode::Impulse, 2.0f / 2},
        {"velocity change", ForceMode::VelocityChange, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& body = Body(Vector3::zero, false);
        body.SetMass(2);
        body.AddForce({2, 0, 0}, c.mode);
        body.AddForce({2, 0, 0}, c.mode);  // pushes add up
        EXPECT_EQ(body.Velocity().x, 0);
        Simulate(1);
        EXPECT_NEAR(body.Velocity().x, 2 * c.change, 1e-5f);
        Simulate(1);  // spent: the speed stays
        EXPECT_NEAR(body.Velocity().x, 2 * c.change, 1e-5f);
        Object::DestroyImmediate(&body.GetGameObject());
    }
}

TEST_F(RigidBodyTest, SleepStopsTheBodyAndDropsItsPushesUntilItIsWoken) {
    auto& body = Body({0, 5, 0});
    body.SetVelocity({3, 0, 0});
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.Velocity(), Vector3::zero);
    Simulate(10);
    EXPECT_EQ(Position(body), Vector3(0, 5, 0));  // gravity does not pull a sleeping body

    body.WakeUp();
    Simulate(1);
    EXPECT_LT(Position(body).y, 5);  // falling, with nothing of the dropped push
    EXPECT_NEAR(body.Velocity().y, -9.81f * Step, 1e-4f);
    EXPECT_EQ(body.Velocity().x, 0);

    body.Sleep();
    body.AddForce({1, 0, 0});  // a push wakes it
    EXPECT_FALSE(body.IsSleeping());
    body.Sleep();
    body.SetAngularVelocity({0, 1, 0});  // so does a new velocity
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidBodyTest, ABodyAtRestFallsAsleepAfterItHasStayedStill) {
    auto& resting = Body(Vector3::zero, false);
    auto& drifting = Body(Vector3::zero, false);
    drifting.SetVelocity({0.2f, 0, 0});  // energy 0.02: above the threshold
    Simulate(19);
    EXPECT_FALSE(resting.IsSleeping());
    Simulate(1);  // 0.4 s still
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_FALSE(drifting.IsSleeping());
    drifting.SetSleepThreshold(0.05f);
    Simulate(20);
    EXPECT_TRUE(drifting.IsSleeping());
    EXPECT_EQ(drifting.Velocity(), Vector3::zero);
}

TEST_F(RigidBodyTest, KinematicBodiesAreMovedOnlyByTheirTransform) {
    auto& body = Body({1, 1, 1});
    body.SetIsKinematic(true);
    body.AddForce({0, 50, 0}, ForceMode::VelocityChange);
    Simulate(5);
    EXPECT_EQ(Position(body), Vector3(1, 1, 1));
    body.GetTransform().SetPosition({4, 4, 4});
    Simulate(5);
    EXPECT_EQ(Position(body), Vector3(4, 4, 4));

    body.SetIsKinematic(false);  // from where it was put, and without the push given meanwhile
    Simulate(1);
    EXPECT_NEAR(Position(body).y, 4 - 9.81f * Step * Step, 1e-5f);
    EXPECT_NEAR(Position(body).x, 4, 1e-6f);
}

TEST_F(RigidBodyTest, OnlyBodiesOfActiveObjectsMoveAndCopiesMoveOnTheirOwn) {
    auto& body = Body({0, 0, 0}, false);
    body.SetVelocity({1, 0, 0});
    body.SetMass(3);
    auto& copy = Object::Instantiate(body.GetGameObject());
    auto* copied = copy.GetComponent<Rigidbody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Mass(), 3);

    body.GetGameObject().SetActive(false);
    Simulate(10);
    EXPECT_EQ(Position(body).x, 0);
    EXPECT_NEAR(copy.GetTransform().Position().x, 0.2f, 1e-5f);

    body.GetGameObject().SetActive(true);  // back with the speed it had
    Simulate(10);
    EXPECT_NEAR(Position(body).x, 0.2f, 1e-5f);
    Object::DestroyImmediate(&copy);
    Simulate(1);  // the world goes on without it
    EXPECT_NEAR(Position(body).x, 0.22f, 1e-5f);
}

}  // namespace
