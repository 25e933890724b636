// Torques in their four modes, and joints holding a body to its connected anchor, configured
// automatically or frozen.
#include "platform/physics/Joint.h"

#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

constexpr float Step = 0.02f;

class JointTest : public TestSupport::FrameLoopTest {
protected:
    // Gravity and angular drag are switched off, so a velocity seen in a test comes from its own
    // torque, joint or setter alone.
    Rigidbody& Body(const char* name, Vector3 position, float mass = 1.0f) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        body.SetMass(mass);
        return body;
    }
};

TEST_F(JointTest, TorqueModesTurnTheBodyThroughItsInertiaOrDirectly) {
    struct Case {
        const char* name;
        ForceMode mode;
        float expected;  // angular speed about y after one step, for a torque of 0.4 on a 2 kg body
    };
    // Inertia 0.1 x 2 = 0.2: an impulse of 0.4 gives 2 rad/s; a torque of 0.4 over 0.02 s gives 0.04.
    const Case cases[] = {{"force", ForceMode::Force, 0.04f},
                          {"acceleration", ForceMode::Acceleration, 0.008f},
                          {"impulse", ForceMode::Impulse, 2.0f},
                          {"velocity change", ForceMode::VelocityChange, 0.4f}};
    // Only force and impulse are divided by the inertia; only force and acceleration are
    // multiplied by the step. So acceleration gives 0.4 x 0.02 = 0.008, and velocity change gives
    // 0.4 as it stands.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& body = Body(c.name, Vector3::zero, 2.0f);
        body.AddTorque({0, 0.4f, 0}, c.mode);
        EXPECT_TRUE(body.AngularVelocity() == Vector3::zero) << "shows only after the step";
        PhysicsSimulation::Simulate(Step);
        EXPECT_NEAR(body.AngularVelocity().y, c.expected, 1e-4f);
        EXPECT_NEAR(body.AngularVelocity().x, 0.0f, 1e-6f);
        EXPECT_GT(body.GetTransform().Rotation().y, 0.0f) << "turned about y";
        // Removed at once, so that later steps do not simulate the bodies of earlier cases.
        Object::DestroyImmediate(&body.GetGameObject());
    }
    auto& still = Body("kinematic", Vector3::zero);
    still.SetIsKinematic(true);
    still.AddTorque({0, 5, 0}, ForceMode::Impulse);
    // Made dynamic again before the step: a torque merely stored while the body was kinematic
    // would show up now.
    still.SetIsKinematic(false);
    PhysicsSimulation::Simulate(Step);
    EXPECT_TRUE(still.AngularVelocity() == Vector3::zero) << "a kinematic body takes no torque";
}

TEST_F(JointTest, HoldsTheBodyWhereItWasConnectedAndFollowsTheConnectedBody) {
    auto& anchorBody = Body("anchor", {0, 0, 0});
    anchorBody.SetIsKinematic(true);
    auto& swinging = Body("swinging", {0, -2, 0});
    auto& joint = swinging.GetGameObject().AddComponent<CharacterJoint>();
    // The body stands at (0, -2, 0), so this anchor is the world point (0, -1, 0). With the
    // connected body at the origin, that is also the connected anchor expected below.
    joint.SetAnchor({0, 1, 0});
    joint.SetConnectedBody(&anchorBody);
    EXPECT_TRUE(joint.AutoConfigureConnectedAnchor());
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(0, -1, 0)) << "the anchor's place in the connected body's space";

    // Unheld, the body would drift 3 x 0.02 = 0.06 along x in one step. The joint corrects the
    // position and leaves the velocity alone.
    swinging.SetVelocity({3, 0, 0});
    PhysicsSimulation::Simulate(Step);
    EXPECT_TRUE(swinging.GetTransform().Position() == Vector3(0, -2, 0)) << "pulled back onto its point";
    EXPECT_NEAR(swinging.Velocity().x, 3.0f, 1e-4f) << "its velocity kept";

    // The connected anchor now lies at (5, -1, 0) in the world; taking off the body's own anchor
    // offset (0, 1, 0) leaves the body at (5, -2, 0).
    anchorBody.GetTransform().SetPosition({5, 0, 0});
    PhysicsSimulation::Simulate(Step);
    EXPECT_TRUE(swinging.GetTransform().Position() == Vector3(5, -2, 0)) << "follows the connected body";
}

TEST_F(JointTest, SwitchingTheAutomaticAnchorOffKeepsThePointAndOnTakesItAgain) {
    auto& body = Body("body", {1, 1, 1});
    auto& joint = body.GetGameObject().AddComponent<CharacterJoint>();
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(1, 1, 1)) << "no connected body: a world point";
    joint.SetConnectedAnchor({9, 9, 9});
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(1, 1, 1)) << "ignored while automatic";

    joint.SetAutoConfigureConnectedAnchor(false);
    // Both the body and the anchor are touched after the freeze. An automatic anchor would be
    // taken again here as (4, 1, 1).
    body.GetTransform().SetPosition({4, 1, 1});
    joint.SetAnchor({0, 0, 0});
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(1, 1, 1)) << "frozen: the anchor's move does not carry it";
    PhysicsSimulation::Simulate(Step);
    EXPECT_TRUE(body.GetTransform().Position() == Vector3(1, 1, 1)) << "the body is pulled back to the frozen point";
    joint.SetConnectedAnchor({2, 2, 2});
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(2, 2, 2));

    body.GetTransform().SetPosition({7, 0, 0});
    // Switching back on takes the point from the body's present place and drops the (2, 2, 2) set
    // by hand; no simulation step is needed.
    joint.SetAutoConfigureConnectedAnchor(true);
    EXPECT_TRUE(joint.ConnectedAnchor() == Vector3(7, 0, 0));
}

}  // namespace
