/*
 * Hands a character's bones over between physics and its animator. Ragdoll switches the bodies
 * between kinematic and simulated, with the hips' kinematic flag as the only record of which
 * applies. RagdollAnimator turns the animator off while the ragdoll runs; on the way back either
 * DisableRagdoll snaps to the animated pose, or BlendToAnimator stores the fallen pose in a
 * RagdollBodyPart per tagged bone and a routine mixes it with the animation. During that blend the
 * animator stays disabled and is advanced by hand, so that each step can overwrite its pose before
 * the next.
 */
#include "ui/kit/Ragdoll.h"

#include <cmath>

#include "framework/EngineClassesExtensions.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Joint.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

namespace {

void SetLayerOfTree(Platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (auto* child : object.Children()) SetLayerOfTree(*child, layer);
}

/// The object and its active descendants, parents first.
void CollectActive(Platform::GameObject& object, std::vector<Platform::GameObject*>& found) {
    // An inactive object ends the descent, so nothing below it is collected either.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    found.push_back(&object);
    for (auto* child : object.Children()) CollectActive(*child, found);
}

}  // namespace

// RagdollBodyPart

void RagdollBodyPart::Cache() {
    const auto& transform = GetTransform();
    // World values, so the stored pose does not depend on how the parents move during the blend.
    _cachedRotation = transform.Rotation();
    _cachedPosition = transform.Position();
}

// Mixes from the cached pose at 0 to the bone's present pose at 1. The present pose has to be the
// animator's for this frame: run twice without an Advance between, it would mix its own result
// again.
void RagdollBodyPart::Blend(float t) {
    auto& transform = GetTransform();
    const float k = Platform::Mathf::Clamp01(t);
    transform.SetRotation(Platform::Quaternion::Slerp(_cachedRotation, transform.Rotation(), k));
    if (!_blendRotationOnly) transform.SetPosition(Platform::Vector3::Lerp(_cachedPosition, transform.Position(), k));
}

// Ragdoll

Ragdoll::Ragdoll(const Ragdoll& other)
    : Component(other), _hips(other._hips), _physicMaterial(other._physicMaterial), _disableOnAwake(other._disableOnAwake) {}

std::vector<Platform::Rigidbody*> Ragdoll::Rigidbodies() const {
    std::vector<Platform::Rigidbody*> bodies;
    // Bodies destroyed since Awake are left out, so callers need no null check.
    for (const auto& body : _rigidbodies)
        if (auto* alive = body.Get()) bodies.push_back(alive);
    return bodies;
}

void Ragdoll::Awake() {
    for (auto* body : GetGameObject().GetComponentsInChildren<Platform::Rigidbody>(false)) _rigidbodies.emplace_back(body);
    for (auto* collider : GetGameObject().GetComponentsInChildren<Platform::Collider>(false)) {
        _colliders.emplace_back(collider);
        collider->SetSharedMaterial(_physicMaterial);
    }
    // Comes after the gathering, because SetActive reaches only the bodies already in the list.
    if (_disableOnAwake) SetActive(false, 0.0f);
}

void Ragdoll::Start() {
    // Activate later gives this one layer to the whole tree, whatever layers the children had.
    _baseLayer = GetGameObject().Layer();
    for (auto* joint : GetGameObject().GetComponentsInChildren<Platform::Joint>(true)) joint->SetAutoConfigureConnectedAnchor(false);
}

Platform::Vector3 Ragdoll::Velocity() const {
    const auto* hips = Hips();
    return hips ? hips->Velocity() : Platform::Vector3::zero;
}

// Without hips the ragdoll counts as inactive, so EnableRagdoll goes ahead and DisableRagdoll does
// nothing.
bool Ragdoll::IsActive() const {
    const auto* hips = Hips();
    return hips && !hips->IsKinematic();
}

// The bodies switch at once; only the layer change of Activate waits for the delay.
void Ragdoll::SetActive(bool isActive, float collisionsDelay) {
    for (auto* body : Rigidbodies()) body->SetIsKinematic(!isActive);
    // A pending activation has to go first, or switching off within the delay would be followed by
    // Activate all the same.
    StopRoutine(_activation);
    _activation = {};
    if (!isActive) {
        Deactivate();
        return;
    }
    if (collisionsDelay <= 0.0f || !IsActiveAndEnabled()) {
        Activate();
        return;
    }
    _activation = Tovik::EngineClassesExtensions::Delayed(*this, [this] { Activate(); }, collisionsDelay);
}

void Ragdoll::Activate() { SetLayerOfTree(GetGameObject(), _baseLayer); }

void Ragdoll::SetVelocity(Platform::Vector3 velocity) {
    const auto bodies = Rigidbodies();
    // Compares the square, so speeds below 0.00001 stop every body exactly, without any scatter.
    if (velocity.SqrMagnitude() < 1e-10f) {
        for (auto* body : bodies) body->SetVelocity(Platform::Vector3::zero);
        return;
    }
    // A tenth of the speed: 10 gives a spread of 1. Each body draws its own random offset, so the
    // limbs do not all move alike.
    const float spread = velocity.Magnitude() * 0.1f;
    for (auto* body : bodies) body->SetVelocity(velocity + Tovik::Random::Vector3(0.0f, spread));
}

void Ragdoll::AddTorque(Platform::Vector3 torque, Platform::ForceMode mode) {
    if (auto* hips = Hips()) hips->AddTorque(torque, mode);
}

// RagdollAnimator

RagdollAnimator::RagdollAnimator(const RagdollAnimator& other)
    : Component(other), _animator(other._animator), _ragdoll(other._ragdoll), _defaultController(other._defaultController),
      _blendTime(other._blendTime), _bodyPartTag(other._bodyPartTag),
      _keepCharacterLookToRagdoll(other._keepCharacterLookToRagdoll) {}

void RagdollAnimator::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_animator);
    remap.Remap(_ragdoll);
}

bool RagdollAnimator::InitAnimator(std::shared_ptr<const Platform::AnimatorController> controller) {
    auto* animator = _animator.Get();
    // Noted before the pointer is moved from below, since the return value still needs it.
    const bool given = controller != nullptr;
    if (!animator) return given;
    animator->SetEnabled(given);
    // Without a controller the default one is put in, but the animator stays disabled.
    animator->SetRuntimeAnimatorController(given ? std::move(controller) : _defaultController);
    return given;
}

void RagdollAnimator::EnableRagdoll(Platform::Vector3 startedVelocity) {
    auto* ragdoll = _ragdoll.Get();
    if (!ragdoll || ragdoll->IsActive()) return;
    // An enabled animator would go on posing the bones that physics is about to move.
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    // A blend still running would enable the animator again at its end.
    StopRoutine(_blend);
    _blend = {};
    // Has to precede the velocity and torque, as a kinematic body does not respond to forces. The
    // bodies fall at once, while the layer follows half a second later.
    ragdoll->SetActive(true, 0.5f);
    ragdoll->SetVelocity(startedVelocity);
    ragdoll->AddTorque(Tovik::Random::Vector3(60.0f, 180.0f), Platform::ForceMode::Impulse);
}

// Returns without a blend: the animator is enabled just long enough to pose the bones once and is
// then left disabled.
void RagdollAnimator::DisableRagdoll() {
    auto* ragdoll = _ragdoll.Get();
    if (!ragdoll || !ragdoll->IsActive()) return;
    InnerDisable(true);
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->Advance(Platform::FrameLoop::Instance().DeltaTime());
        animator->SetEnabled(false);
    }
}

// DisableRagdoll also resets the rotation; BlendToAnimator keeps it, so that the blend starts from
// the way the body lies.
void RagdollAnimator::InnerDisable(bool resetRotation) {
    auto* ragdoll = _ragdoll.Get();
    if (!ragdoll) return;
    auto& transform = ragdoll->GetTransform();
    transform.SetLocalPosition(Platform::Vector3::zero);
    if (resetRotation) transform.SetLocalRotation(Platform::Quaternion::identity);
    ragdoll->SetActive(false, 0.0f);
    ragdoll->SetVelocity(Platform::Vector3::zero);
}

void RagdollAnimator::GatherBodyParts() {
    // Later blends only store the new pose in the parts made the first time, so no bone gets a
    // second component. Bones that become active or tagged afterwards are not added.
    if (!_bodyParts.empty()) {
        for (const auto& part : _bodyParts)
            if (auto* alive = part.Get()) alive->Cache();
        return;
    }
    auto* hips = _ragdoll.Get() ? _ragdoll->Hips() : nullptr;
    if (!hips) return;
    auto& root = hips->GetGameObject();
    std::vector<Platform::GameObject*> bones;
    // Parents come before children, and _bodyParts keeps that order for BlendStep.
    CollectActive(root, bones);
    for (auto* object : bones) {
        auto& bone = *object;
        if (!bone.CompareTag(_bodyPartTag)) continue;
        auto& part = bone.AddComponent<RagdollBodyPart>();
        // True for each bone except the hips.
        part.Init(&bone != &root);
        part.Cache();
        _bodyParts.emplace_back(&part);
    }
}

// Finds the part by comparing transforms; a bone the animator lacks, or one without a part, gives
// null.
RagdollBodyPart* RagdollAnimator::PartOn(Platform::HumanBodyBones bone) const {
    const auto* animator = _animator.Get();
    const auto* transform = animator ? animator->GetBoneTransform(bone) : nullptr;
    if (!transform) return nullptr;
    for (const auto& part : _bodyParts)
        if (auto* alive = part.Get(); alive && &alive->GetTransform() == transform) return alive;
    return nullptr;
}

// The flat direction from between the feet to the head, in the stored pose. Feet at (0, 0, 0) and
// (2, 0, 0) with the head at (1, 0, 3) give (0, 0, 3). It is not normalised.
std::optional<Platform::Vector3> RagdollAnimator::RagdollHeading() const {
    const auto* left = PartOn(Platform::HumanBodyBones::LeftFoot);
    const auto* right = PartOn(Platform::HumanBodyBones::RightFoot);
    const auto* head = PartOn(Platform::HumanBodyBones::Head);
    if (!left || !right || !head) return std::nullopt;
    Platform::Vector3 heading = head->CachedPosition() - (left->CachedPosition() + right->CachedPosition()) * 0.5f;
    heading.y = 0.0f;
    return heading;
}

void RagdollAnimator::TurnCharacter(Platform::Vector3 ragdollHeading) {
    auto* animator = _animator.Get();
    if (!animator) return;
    const auto* left = animator->GetBoneTransform(Platform::HumanBodyBones::LeftFoot);
    const auto* right = animator->GetBoneTransform(Platform::HumanBodyBones::RightFoot);
    const auto* head = animator->GetBoneTransform(Platform::HumanBodyBones::Head);
    if (!left || !right || !head) return;
    Platform::Vector3 current = head->Position() - (left->Position() + right->Position()) * 0.5f;
    current.y = 0.0f;
    const float length = current.Magnitude();
    // Feet and head exactly above each other leave no direction, and dividing by that length would
    // give invalid numbers.
    current = length < 1e-5f ? Platform::Vector3::zero : current / length;
    auto& transform = animator->GetTransform();
    // Measured again in each step on the character as already turned, so after the first step only
    // the change made by the animation is left to correct.
    transform.SetRotation(transform.Rotation() * Platform::Quaternion::FromToRotation(current, ragdollHeading));
}

void RagdollAnimator::BlendToAnimator() {
    InnerDisable(false);
    // Stored before the first BlendStep, whose Advance overwrites the fallen pose.
    GatherBodyParts();
    _ragdollHeading = RagdollHeading();
    // A missing heading only leaves out the turning; the blend itself goes on.
    if (_keepCharacterLookToRagdoll && !_ragdollHeading)
        Platform::Console::LogWarning("RagdollAnimator on '" + Name() +
                                      "': no body parts on the animator's feet and head bones, so the character is not turned.");
    StopRoutine(_blend);
    _progress = 0.0f;
    // The ragdoll is already switched off by now; only the gradual return is dropped.
    if (!IsActiveAndEnabled()) {
        Platform::Console::LogWarning("RagdollAnimator on '" + Name() + "' is not active: the blend back to the animation does not run.");
        _blend = {};
        return;
    }
    _blend = StartRoutine([this] { return BlendStep(); });
}

bool RagdollAnimator::BlendStep() {
    auto* animator = _animator.Get();
    // Tested before the time is added, so the pose reaches the full animation before the animator
    // takes over. With a blend time of 0.5 and frames of 0.2, t is 0.4, 0.8 and 1.2 (clamped to
    // 1), and the fourth step enables the animator. The negated form also ends the routine for a
    // NaN blend time.
    if (!(_progress < _blendTime)) {
        if (animator) animator->SetEnabled(true);
        _blend = {};
        return false;
    }
    const float delta = Platform::FrameLoop::Instance().DeltaTime();
    _progress += delta;
    // The order matters: the animation poses the bones, the character is turned with them, and
    // only then are the stored world poses mixed in. Turning last would swing the blended bones
    // away from where they lay.
    if (animator) animator->Advance(delta);
    if (_keepCharacterLookToRagdoll && _ragdollHeading) TurnCharacter(*_ragdollHeading);
    const float t = _blendTime > 0.0f ? _progress / _blendTime : 1.0f;
    // Runs from parents to children, since moving a parent afterwards would carry along a child
    // already placed.
    for (const auto& part : _bodyParts)
        if (auto* alive = part.Get()) alive->Blend(t);
    return true;
}

}  // namespace Wendax::UI
