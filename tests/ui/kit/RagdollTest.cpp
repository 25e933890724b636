// A character thrown into its ragdoll, snapped back and blended back into its animation.
#include "ui/kit/Ragdoll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/physics/Joint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Rigidbody;
using Platform::Vector3;
using Wendax::UI::Ragdoll;
using Wendax::UI::RagdollAnimator;
using Wendax::UI::RagdollBodyPart;

/// Stands in for the animation, which poses no bones headless: every frame before the blend's
/// step it puts the bones below it back in their animated pose, unturned, the head at `head`.
class AnimatedPose : public Platform::Component {
public:
    Vector3 head{0, 0.5f, 0};

protected:
    // Runs every frame while the component is active, so the blend starts each step from the same
    // animated pose and not from its own result of the frame before.
    void Update() override { Pose(GetGameObject(), true); }

private:
    // Walks the whole hierarchy below the component's object. The root flag spares that object
    // itself, whose rotation isn't part of the pose.
    void Pose(GameObject& bone, bool root) {
        if (!root) bone.GetTransform().SetLocalRotation(Quaternion::identity);
        if (bone.Name() == "Head") bone.GetTransform().SetLocalPosition(head);
        for (auto* child : bone.Children()) Pose(*child, false);
    }
};

class RagdollTest : public KitTests::KitTest {
protected:
    /// Character (animator, ragdoll animator) / Skeleton (ragdoll) / Hips / Spine / Head, and the
    /// feet under the hips; every bone a tagged body with a box, the spine jointed to the hips.
    void Build(bool withFeet = true) {
        auto& character = GameObject::Create("Character");
        // Kept inactive while the parts are wired, so that the components wake with the hips, the
        // material and the disable-on-awake setting already in place. Activating earlier would
        // wake them half set up.
        character.SetActive(false);
        animator = &character.AddComponent<Platform::Animator>();
        animator->AddState("Idle", 1.0f);
        ragdollAnimator = &character.AddComponent<RagdollAnimator>();
        auto& skeleton = character.CreateChild("Skeleton");
        ragdoll = &skeleton.AddComponent<Ragdoll>();
        hips = &Bone(skeleton, "Hips", {0, 1, 0});
        auto& spine = Bone(hips->GetGameObject(), "Spine", {0, 0.5f, 0});
        Bone(spine.GetGameObject(), "Head", {0, 0.5f, 0});
        if (withFeet) {
            // A local height of -1 cancels the hips' height of 1 and puts the feet on the ground.
            // Their x and z offsets mirror each other, so the point midway between them lies
            // straight below the hips; the heading test depends on that.
            Bone(hips->GetGameObject(), "LeftFoot", {-0.2f, -1, 0.1f});
            Bone(hips->GetGameObject(), "RightFoot", {0.2f, -1, -0.1f});
        }
        spine.GetGameObject().AddComponent<Platform::CharacterJoint>().SetConnectedBody(hips);
        material->name = "Flesh";
        ragdoll->SetHips(hips);
        ragdoll->SetPhysicMaterial(material);
        ragdoll->SetDisableOnAwake(true);
        ragdollAnimator->SetAnimator(animator);
        ragdollAnimator->SetRagdoll(ragdoll);
        character.SetActive(true);
        // One frame lets the woken components run before a test looks at them.
        RunFrames(1);
    }
    Rigidbody& Bone(GameObject& parent, const char* name, Vector3 position) {
        auto& bone = parent.CreateChild(name);
        bone.SetTag("BodyPart");
        bone.GetTransform().SetLocalPosition(position);
        bone.AddComponent<Platform::BoxCollider>();
        auto& body = bone.AddComponent<Rigidbody>();
        // Without gravity, nothing is added to the velocities that the tests compare.
        body.SetUseGravity(false);
        return body;
    }
    // One frame at sixty a second; the frame counts in the tests below are worked out from this
    // length.
    void Frame() { Advance(1000.0 / 60.0); }

    std::shared_ptr<Platform::PhysicsMaterial> material = std::make_shared<Platform::PhysicsMaterial>();
    Platform::Animator* animator = nullptr;
    RagdollAnimator* ragdollAnimator = nullptr;
    Ragdoll* ragdoll = nullptr;
    Rigidbody* hips = nullptr;
};

TEST_F(RagdollTest, StartsKinematicWithItsMaterialAndFrozenJointAnchors) {
    Build();
    // Hips, spine, head and two feet.
    EXPECT_EQ(ragdoll->Rigidbodies().size(), 5u);
    EXPECT_FALSE(ragdoll->IsActive());
    for (auto* body : ragdoll->Rigidbodies()) {
        EXPECT_TRUE(body->IsKinematic()) << body->Name();
        EXPECT_EQ(body->GetComponent<Platform::Collider>()->SharedMaterial(), material) << body->Name();
    }
    // The spine carries the only joint. With automatic configuration off, its connected anchor is
    // no longer worked out again from whatever pose the bones are in.
    auto* joint = hips->GetGameObject().Find("Spine")->GetComponent<Platform::Joint>();
    EXPECT_FALSE(joint->AutoConfigureConnectedAnchor());
}

TEST_F(RagdollTest, ActivatingRestoresTheLayerAfterTheCollisionDelay) {
    Build();
    auto& skeleton = ragdoll->GetGameObject();
    const int otherLayer = Platform::LayerMask::NameToLayer("OnlyPhysics");
    // An unknown layer name gives a negative index, and the comparisons below would then mean
    // nothing.
    ASSERT_GE(otherLayer, 0);
    Platform::LayerMask::SetLayerRecursively(skeleton, "OnlyPhysics");
    ragdoll->SetActive(true, 0.5f);
    EXPECT_TRUE(ragdoll->IsActive());
    // Twenty frames are 0.33 s, inside the 0.5 s delay; twenty more make 0.67 s, past it.
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(hips->GetGameObject().Find("Spine/Head")->Layer(), otherLayer) << "still waiting after a third of a second";
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(hips->GetGameObject().Find("Spine/Head")->Layer(), 0);
    EXPECT_EQ(skeleton.Layer(), 0);

    Platform::LayerMask::SetLayerRecursively(skeleton, "OnlyPhysics");
    ragdoll->SetActive(true, 0.5f);
    // Switching off has to cancel the pending layer change as well. The 40 frames that follow
    // outlast the first call's delay, so a change left pending would show as layer 0.
    ragdoll->SetActive(false, 0.0f);
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_EQ(skeleton.Layer(), otherLayer) << "deactivated before the delay: the activation is dropped";
}

TEST_F(RagdollTest, VelocityIsExactlyZeroOrTheGivenOneWithASmallRandomPart) {
    Build();
    // The bodies start kinematic, so the ragdoll is activated before it is given a velocity.
    ragdoll->SetActive(true, 0.0f);
    // The generator's state serves as a probe: if it is unchanged, no random number was drawn.
    const auto randomBefore = Tovik::Random::GetState();
    // Not zero, but short enough to be taken as zero. The bodies must then stand exactly still,
    // without the random part.
    ragdoll->SetVelocity({1e-6f, 0, 0});
    for (auto* body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->Velocity() == Vector3::zero);
    EXPECT_EQ(Tovik::Random::GetState(), randomBefore) << "zero draws nothing";
    // The random part is added on every axis, also where the given velocity is zero, and it
    // doesn't go below zero: x and y end between 0 and 1, z between 10 and 11.
    ragdoll->SetVelocity({0, 0, 10});
    for (auto* body : ragdoll->Rigidbodies()) {
        const Vector3 v = body->Velocity();
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 1.0f);
        EXPECT_GE(v.y, 0.0f);
        EXPECT_LE(v.y, 1.0f);
        EXPECT_GE(v.z, 10.0f);
        EXPECT_LE(v.z, 11.0f);
    }
    // The ragdoll reports the velocity of its hips, which differs from the other bodies' by their
    // random parts.
    EXPECT_TRUE(ragdoll->Velocity() == hips->Velocity());
}

TEST_F(RagdollTest, AGivenControllerRunsTheAnimatorAndNoneLeavesItStoppedOnTheDefault) {
    Build();
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->states = {{"Walk", 1.0f, "", {}}};
    auto fallback = std::make_shared<Platform::AnimatorController>();
    fallback->states = {{"Stand", 1.0f, "", {}}};
    // Set before both calls, so the first one also shows that a given controller wins over the
    // default.
    ragdollAnimator->SetDefaultController(fallback);

    EXPECT_TRUE(ragdollAnimator->InitAnimator(controller));
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->RuntimeAnimatorController(), controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    // The result tells whether a given controller is running. With none, the default is still
    // installed, but the animator stays off.
    EXPECT_FALSE(ragdollAnimator->InitAnimator(nullptr));
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(animator->RuntimeAnimatorController(), fallback);
}

TEST_F(RagdollTest, EnablingThrowsItOnceAndDisablingSnapsBackUnturned) {
    Build();
    ragdollAnimator->EnableRagdoll({0, 0, 4});
    EXPECT_TRUE(ragdoll->IsActive());
    EXPECT_FALSE(animator->Enabled());
    const auto randomAfterThrow = Tovik::Random::GetState();
    // A second throw must not draw another spin, which the generator's state would give away.
    ragdollAnimator->EnableRagdoll({0, 0, 4});
    EXPECT_EQ(Tovik::Random::GetState(), randomAfterThrow) << "already a ragdoll: no second spin";
    // The spin reaches the angular velocity in a physics step, so one is run by hand before
    // reading it.
    Platform::PhysicsSimulation::Simulate(0.02f);
    const Vector3 spin = hips->AngularVelocity();
    for (float component : {spin.x, spin.y, spin.z}) {
        // The spin acts as an impulse of 60 to 180 on every axis. Divided by the inertia it gives
        // the angular velocity, without the step length entering; the small margin allows for
        // rounding.
        EXPECT_GE(component, 60.0f / hips->Inertia() - 1e-2f);
        EXPECT_LE(component, 180.0f / hips->Inertia() + 1e-2f);
    }

    auto& skeleton = ragdoll->GetTransform();
    // Moved and turned away from its rest, so that the snap has something to undo.
    skeleton.SetLocalPosition({3, 0, 1});
    skeleton.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    ragdollAnimator->DisableRagdoll();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_TRUE(skeleton.LocalPosition() == Vector3::zero);
    EXPECT_TRUE(skeleton.LocalRotation() == Quaternion::identity);
    EXPECT_FALSE(animator->Enabled()) << "stepped once by hand and stopped again";
    for (auto* body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->Velocity() == Vector3::zero);
    const auto randomAfterSnap = Tovik::Random::GetState();
    // Already back in its animation, so this call has to leave the generator alone.
    ragdollAnimator->DisableRagdoll();
    EXPECT_EQ(Tovik::Random::GetState(), randomAfterSnap);
}

TEST_F(RagdollTest, AHalfSecondBlendAtSixtyFramesASecondTakesThirtyFrames) {
    Build();
    ragdollAnimator->EnableRagdoll({0, 0, 1});
    // The ragdoll lies where it fell: the hips moved, the spine bent.
    hips->GetTransform().SetPosition({0, 0.2f, 2});
    auto& spine = hips->GetGameObject().Find("Spine")->GetTransform();
    // Bent far from the animated pose, so the blend has a real rotation to work through.
    spine.SetLocalRotation(Quaternion::Euler(80, 0, 0));
    // Takes the pose as it lies now: the cached hips position checked below is the world position
    // set just before this call.
    ragdollAnimator->BlendToAnimator();
    ASSERT_EQ(ragdollAnimator->BodyParts().size(), 5u);
    const auto* hipsPart = hips->GetComponent<RagdollBodyPart>();
    ASSERT_NE(hipsPart, nullptr);
    // The hips blend position and rotation, as they carry the body's place in the world. The spine
    // blends its rotation alone.
    EXPECT_FALSE(hipsPart->BlendRotationOnly());
    EXPECT_TRUE(spine.GetGameObject().GetComponent<RagdollBodyPart>()->BlendRotationOnly());
    EXPECT_TRUE(hipsPart->CachedPosition() == Vector3(0, 0.2f, 2));

    int frames = 0;
    // The bound ends the loop if the animator is never switched on, so the test fails instead of
    // hanging.
    while (!animator->Enabled() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 31) << "30 blending frames, the animator enabled in the frame after";
    EXPECT_FALSE(ragdollAnimator->IsBlending());

    // Later blends reuse the parts and cache the pose again.
    hips->GetTransform().SetPosition({1, 0, 0});
    ragdollAnimator->BlendToAnimator();
    EXPECT_EQ(ragdollAnimator->BodyParts().size(), 5u);
    // A second blend must find the part already on the bone; adding another would leave two on the
    // hips.
    EXPECT_EQ(hips->GetGameObject().GetComponents<RagdollBodyPart>().size(), 1u);
    EXPECT_TRUE(hipsPart->CachedPosition() == Vector3(1, 0, 0));
}

TEST_F(RagdollTest, BlendingTurnsTheCharacterToTheRagdollsHeadingOrSaysItCannot) {
    Build();
    auto& head = hips->GetGameObject().Find("Spine/Head")->GetTransform();
    // The ragdoll fell with its head towards +x of its feet.
    head.SetLocalPosition({1, 0.5f, 0});
    ragdollAnimator->BlendToAnimator();
    // The animated pose looks along +z: the character must turn a quarter.
    auto& pose = ragdoll->GetGameObject().AddComponent<AnimatedPose>();
    // Put in after the blend has cached the fallen pose, so the two headings differ: the ragdoll's
    // head points to +x from the feet, the animated one to +z. Turning +z onto +x takes 90 degrees
    // about the vertical axis.
    pose.head = {0, 0.5f, 0.3f};
    // Thirty frames of blending and one more in which the animator is enabled.
    for (int frame = 0; frame < 31; ++frame) Frame();
    ASSERT_TRUE(animator->Enabled());
    EXPECT_LT(Quaternion::Angle(animator->GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
    Vector3 heading = head.Position();
    // The heading is horizontal, so the height is dropped. The head's position can stand for its
    // direction because the feet are centred on the vertical axis through the origin.
    heading.y = 0;
    EXPECT_TRUE(heading.Normalized() == Vector3(1, 0, 0)) << heading.x << ", " << heading.z;

    std::vector<std::string> warnings;
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    });
    // Destroyed at once and not at the end of the frame, so the blend started below already misses
    // the foot.
    Platform::Object::DestroyImmediate(hips->GetGameObject().Find("LeftFoot"));
    const Quaternion before = animator->GetTransform().Rotation();
    // The animated head now points the opposite way, which would call for a half turn, so an
    // unchanged rotation shows that the turning was really skipped.
    pose.head = {0, 0.5f, -0.3f};
    ragdollAnimator->BlendToAnimator();
    // The warning comes from the call itself, before a frame has run. Asserted, since its text is
    // read next.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not turned"), std::string::npos) << warnings[0];
    for (int frame = 0; frame < 31; ++frame) Frame();
    EXPECT_LT(Quaternion::Angle(animator->GetTransform().Rotation(), before), 0.01f) << "no feet: no turning";
    EXPECT_TRUE(animator->Enabled()) << "the blend still ends";
}

}  // namespace
