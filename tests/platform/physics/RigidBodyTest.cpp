/*
 * Drives bodies through fixed steps of 0.02 s and compares their velocity, position, rotation and
 * sleep state with values worked out from the step formula. Most tests call the simulation
 * directly; the first runs it through the frame loop. A step changes the velocity first and then
 * moves the body with the new velocity, and the expected numbers depend on that order. The later
 * tests add colliders and materials to check contacts, bounce, friction and rest.
 */
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

constexpr float Step = 0.02f;

class RigidBodyTest : public TestSupport::FrameLoopTest {
protected:
    // The body gets no collider, so it meets nothing unless a test adds one.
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
    // After step k the speed is 9.81 x 0.02 x k, and that same step already moves by it. The drop
    // is therefore 9.81 x 0.0004 x (1 + ... + 50) = 9.81 x 0.0004 x 1275 = 5.003, not the 4.905 of
    // continuous fall.
    EXPECT_NEAR(Position(body).y, 10 - 9.81f * Step * Step * (50 * 51 / 2), 1e-3f);
    EXPECT_FALSE(body.IsSleeping());

    // Another world's pull, then none at all: the body keeps the speed it has.
    PhysicsSimulation::SetGravity({2, 0, 0});
    Simulate(10);
    // Ten steps of 0.02 s at 2 per second squared add 0.4 along x.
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
    // Damping comes before the move: the first step cuts 10 to 9.8 and moves the body by 9.8 x
    // 0.02 = 0.196.
    for (int i = 0; i < 10; ++i) expectedX += (speed *= 1 - Step) * Step;
    // Each step multiplies the speed by 1 - drag x step: 1 - 1 x 0.02 = 0.98 here, and 1 - 5 x
    // 0.02 = 0.9 for the spin.
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(0.98f, 10.0f), 1e-3f);
    EXPECT_NEAR(Position(body).x, expectedX, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity().y, 2 * std::pow(0.9f, 10.0f), 1e-3f);
    // It turned about y by the angle the damped speeds add up to.
    float turned = 0, spin = 2;
    for (int i = 0; i < 10; ++i) turned += (spin *= 0.9f) * Step;
    // The sum is in radians and Quaternion::Angle gives degrees, hence the factor 180 / pi. About
    // 0.234 rad becomes 13.4 degrees.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, body.GetTransform().Rotation()), turned * 57.29578f, 0.05f);

    // The factor would be 1 - 100 x 0.02 = -1, which would turn the motion round; it is held at 0.
    body.SetDrag(100);  // more than a step can take: stopped at once, never reversed
    Simulate(1);
    EXPECT_EQ(body.Velocity().x, 0);
    body.SetDrag(-3);
    EXPECT_EQ(body.Drag(), 0);
    // The mass has to stay above zero because forces and impulses are divided by it.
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
        // Two equal pushes before one step must give twice the change: for the force 2 x (2 / 2 x
        // 0.02) = 0.04, for the impulse 2 x 1 = 2.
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
    // Comes after both the velocity and the push, so it has to clear a speed already set as well
    // as a push still waiting.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.Velocity(), Vector3::zero);
    Simulate(10);
    EXPECT_EQ(Position(body), Vector3(0, 5, 0));  // gravity does not pull a sleeping body

    body.WakeUp();
    Simulate(1);
    EXPECT_LT(Position(body).y, 5);  // falling, with nothing of the dropped push
    // One step of gravity gives -0.196. Had the push of 100 survived the sleep, the body would be
    // shooting upwards.
    EXPECT_NEAR(body.Velocity().y, -9.81f * Step, 1e-4f);
    EXPECT_EQ(body.Velocity().x, 0);

    body.Sleep();
    body.AddForce({1, 0, 0});  // a push wakes it
    EXPECT_FALSE(body.IsSleeping());
    // Puts the body back to sleep, so the next check tests the velocity setter alone.
    body.Sleep();
    body.SetAngularVelocity({0, 1, 0});  // so does a new velocity
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidBodyTest, ABodyAtRestFallsAsleepAfterItHasStayedStill) {
    auto& resting = Body(Vector3::zero, false);
    auto& drifting = Body(Vector3::zero, false);
    drifting.SetVelocity({0.2f, 0, 0});  // energy 0.02: above the threshold
    // 19 steps are 0.38 s, just short of the 0.4 s of stillness that sleep takes; the one step
    // that follows completes it.
    Simulate(19);
    EXPECT_FALSE(resting.IsSleeping());
    Simulate(1);  // 0.4 s still
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_FALSE(drifting.IsSleeping());
    // The energy, half of 0.2 squared = 0.02, is now below the threshold of 0.05. The body still
    // moves, but counts as still, and falling asleep sets its velocity to zero.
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
    // One step from rest drops the body by 9.81 x 0.0004 = 0.0039. The push of 50 would have
    // lifted it by about 1 instead.
    EXPECT_NEAR(Position(body).y, 4 - 9.81f * Step * Step, 1e-5f);
    EXPECT_NEAR(Position(body).x, 4, 1e-6f);
}

TEST_F(RigidBodyTest, OnlyBodiesOfActiveObjectsMoveAndCopiesMoveOnTheirOwn) {
    auto& body = Body({0, 0, 0}, false);
    body.SetVelocity({1, 0, 0});
    body.SetMass(3);
    // Copied after velocity and mass are set: the copy takes over both, as its own drift of 1 x
    // 0.2 s = 0.2 shows further down.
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
    // 0.2 and one more step of 1 x 0.02 make 0.22; the time spent inactive adds nothing.
    EXPECT_NEAR(Position(body).x, 0.22f, 1e-5f);
}


// --- collisions ---

/// A static box collider of `size` centred at `at`, with a surface of the given bounce.
BoxCollider& Slab(Vector3 at, Vector3 size, float bounciness = 0.0f, float friction = 0.6f) {
    auto& object = GameObject::Create("slab");
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    // One value fills both friction fields, so a test need not care which of them applies.
    box.SetSharedMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{"surface", friction, friction, bounciness}));
    return box;
}

TEST_F(RigidBodyTest, ABodyWithAColliderFallsOntoACounterAndComesToRestOnIt) {
    Slab({0, 0.5f, 0}, {2, 1, 2});  // the counter's top at 1
    auto& cup = Body({0, 2, 0});
    cup.GetGameObject().AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    // Four seconds: the fall of 0.9 takes under half a second, which leaves ample time to settle
    // and then lie still long enough to sleep.
    Simulate(200);
    // The counter's top at 1 plus half the cup's height, 0.1.
    EXPECT_NEAR(Position(cup).y, 1.1f, 0.02f);
    EXPECT_NEAR(cup.Velocity().y, 0.0f, 1e-3f);
    EXPECT_TRUE(cup.IsSleeping());
}

TEST_F(RigidBodyTest, BodiesMeetSolidCollidersOnlyAndBounceAndSlideByTheirMaterials) {
    struct Case {
        const char* name;
        float bounciness, friction;
        bool trigger;
        Vector3 velocity;
        // After the first contact step.
        float upSpeedAtLeast;
        bool stopsSliding;
        bool fallsThrough;
    };
    const Case cases[] = {
        {"no bounce: the speed into the floor is taken away", 0.0f, 0.6f, false, {0, -5, 0}, 0.0f, false, false},
        {"full bounce: it comes back up", 1.0f, 0.6f, false, {0, -5, 0}, 4.0f, false, false},
        {"friction stops a slow slide", 0.0f, 1.0f, false, {0.5f, -5, 0}, 0.0f, true, false},
        {"a trigger is passed through", 0.0f, 0.6f, true, {0, -5, 0}, 0.0f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& floor = Slab({0, -0.5f, 0}, {10, 1, 10}, c.bounciness, c.friction);
        floor.SetIsTrigger(c.trigger);
        // The floor's top is at 0 and the ball's underside at 0.01. At speed 5 one step covers
        // 0.1, so contact falls in the very first step; without gravity, only the given velocity
        // matters.
        auto& ball = Body({0, 0.11f, 0}, false);
        auto& own = ball.GetGameObject().AddComponent<BoxCollider>();
        own.SetSize({0.2f, 0.2f, 0.2f});
        // Ball and floor get equal values, so taking the average, the smaller or the larger of the
        // two gives the same result.
        own.SetSharedMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{"ball", c.friction, c.friction, c.bounciness}));
        ball.SetVelocity(c.velocity);
        Simulate(1);
        if (c.fallsThrough) {
            // Unhindered, the ball ends at 0.11 - 0.1 = 0.01; on a solid floor its centre cannot
            // be lower than its half height of 0.1.
            EXPECT_LT(Position(ball).y, 0.1f);
        } else {
            EXPECT_GE(Position(ball).y, 0.1f - 1e-4f);
            EXPECT_GE(ball.Velocity().y, c.upSpeedAtLeast);
        }
        if (c.stopsSliding) {
            EXPECT_NEAR(ball.Velocity().x, 0.0f, 1e-4f);
        }
        // The next case builds its floor in the same place; a solid floor left behind would stop
        // the ball that should pass through the trigger.
        GameObject::DestroyImmediate(&floor.GetGameObject());
        GameObject::DestroyImmediate(&ball.GetGameObject());
    }
}

TEST_F(RigidBodyTest, ABodyRestsOnAnotherBody) {
    Slab({0, -0.5f, 0}, {4, 1, 4});
    auto& lower = Body({0, 0.1f, 0});
    lower.GetGameObject().AddComponent<BoxCollider>().SetSize({0.5f, 0.2f, 0.5f});
    // Kinematic, so the lower body cannot be pushed down or aside and its top stays at 0.1 + 0.1 =
    // 0.2. The upper one then rests with its centre at 0.2 + 0.1 = 0.3.
    lower.SetIsKinematic(true);
    auto& upper = Body({0, 1, 0});
    upper.GetGameObject().AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    Simulate(150);
    EXPECT_NEAR(Position(upper).y, 0.3f, 0.02f);
}

}  // namespace
