// The animator's humanoid bones found by name below it.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::HumanBodyBones;

class AnimatorBonesTest : public TestSupport::FrameLoopTest {};

TEST_F(AnimatorBonesTest, FindsBonesByTheirOwnOrASetNameAmongActiveDescendants) {
    auto& character = Platform::GameObject::Create("Character");
    auto& animator = character.AddComponent<Platform::Animator>();
    auto& hips = character.CreateChild("Hips");
    // Head sits three levels below the animator's object, so a lookup that searched only direct
    // children would miss it.
    auto& head = hips.CreateChild("Spine").CreateChild("Head");
    auto& foot = hips.CreateChild("L_Foot");
    auto& hidden = hips.CreateChild("RightFoot");
    // Its name matches the bone, so only its inactive state can explain the null expected below.
    hidden.SetActive(false);

    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), &head.GetTransform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Hips), &hips.GetTransform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftFoot), nullptr) << "named otherwise";
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::RightFoot), nullptr) << "inactive bones are not found";

    // The object is called L_Foot, so the bone's own name missed it above. Setting a name must
    // take effect although an earlier lookup already came back empty.
    animator.SetBoneName(HumanBodyBones::LeftFoot, "L_Foot");
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftFoot), &foot.GetTransform());
    auto& copy = Platform::Object::Instantiate(character);
    // The result is compared with the foot below the copy, so a copied animator that still pointed
    // into the original hierarchy would fail here.
    EXPECT_EQ(copy.GetComponent<Platform::Animator>()->GetBoneTransform(HumanBodyBones::LeftFoot), &copy.Find("Hips/L_Foot")->GetTransform())
        << "a copy keeps the names and finds its own bones";
}

}  // namespace
