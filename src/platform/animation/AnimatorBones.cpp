// The humanoid bone lookup of the animator, by object name.
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

std::string_view DefaultBoneName(HumanBodyBones bone) {
    switch (bone) {
        case HumanBodyBones::Hips: return "Hips";
        case HumanBodyBones::LeftUpperLeg: return "LeftUpperLeg";
        case HumanBodyBones::RightUpperLeg: return "RightUpperLeg";
        case HumanBodyBones::LeftLowerLeg: return "LeftLowerLeg";
        case HumanBodyBones::RightLowerLeg: return "RightLowerLeg";
        case HumanBodyBones::LeftFoot: return "LeftFoot";
        case HumanBodyBones::RightFoot: return "RightFoot";
        case HumanBodyBones::Spine: return "Spine";
        case HumanBodyBones::Chest: return "Chest";
        case HumanBodyBones::Neck: return "Neck";
        case HumanBodyBones::Head: return "Head";
    }
    // Reached for a value that is not an enumerator; GetBoneTransform reads the empty name as no
    // bone.
    return {};
}

GameObject* FindNamed(GameObject& object, std::string_view name) {
    // An inactive object, or one waiting to be destroyed, hides its whole subtree, even where a
    // child has the name.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return nullptr;
    if (object.Name() == name) return &object;
    for (GameObject* child : object.Children())
        if (GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto set = _boneNames.find(bone);
    // A name set for the bone wins even when it is empty, which makes the lookup return null
    // instead of using the default. The view points into _boneNames or at a literal, so the map
    // must not change during the search.
    const std::string_view name = set != _boneNames.end() ? std::string_view(set->second) : DefaultBoneName(bone);
    if (name.empty()) return nullptr;
    GameObject* found = FindNamed(GetGameObject(), name);
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace Platform
