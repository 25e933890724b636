#pragma once
// A character that falls as a ragdoll and blends back into its animation: the ragdoll's bodies,
// the coordinator of animator and ragdoll, and the blended bones.
//
// Sections: RagdollBodyPart, Ragdoll, RagdollAnimator.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// One bone of a blend: remembers its pose and blends from it towards the animated one.
class RagdollBodyPart : public Platform::Component {
public:
    RagdollBodyPart() = default;
    RagdollBodyPart(const RagdollBodyPart& other) : Component(other), _blendRotationOnly(other._blendRotationOnly) {}

    void Init(bool blendRotationOnly) { _blendRotationOnly = blendRotationOnly; }
    /// Remembers the bone's world rotation and position.
    void Cache();
    /// Rotation from the remembered one towards the bone's current one by t (clamped to [0, 1]);
    /// the position likewise unless it blends the rotation only.
    void Blend(float t);

    Platform::Vector3 CachedPosition() const { return _cachedPosition; }
    Platform::Quaternion CachedRotation() const { return _cachedRotation; }
    bool BlendRotationOnly() const { return _blendRotationOnly; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RagdollBodyPart>(*this); }

private:
    Platform::Vector3 _cachedPosition;
    Platform::Quaternion _cachedRotation = Platform::Quaternion::identity;
    bool _blendRotationOnly = false;
};

/// The physics bodies of a character's skeleton, kinematic while animated and simulated as a
/// ragdoll. On the skeleton's root. Main thread.
class Ragdoll : public Platform::Component {
public:
    Ragdoll() = default;
    Ragdoll(const Ragdoll& other);

    Platform::Rigidbody* Hips() const { return _hips.Get(); }
    void SetHips(Platform::Rigidbody* hips) { _hips = hips; }
    const std::shared_ptr<Platform::PhysicsMaterial>& PhysicMaterial() const { return _physicMaterial; }
    void SetPhysicMaterial(std::shared_ptr<Platform::PhysicsMaterial> material) { _physicMaterial = std::move(material); }
    bool DisableOnAwake() const { return _disableOnAwake; }
    void SetDisableOnAwake(bool value) { _disableOnAwake = value; }
    /// The bodies gathered when it was created.
    std::vector<Platform::Rigidbody*> Rigidbodies() const;

    /// The hips' velocity (zero without hips).
    Platform::Vector3 Velocity() const;
    /// The hips are simulated (false without hips).
    bool IsActive() const;

    /// Every body simulated (true) or kinematic (false); then Deactivate at once, or Activate
    /// after `collisionsDelay` seconds of game time (at once when 0 or less, or when it cannot
    /// wait: not active and enabled). Deactivating drops an activation still waiting.
    void SetActive(bool isActive, float collisionsDelay);
    /// Zero (squared length below 1e-10): every body exactly zero; otherwise every body v plus
    /// its own random vector of components in [0, |v| x 0.1].
    void SetVelocity(Platform::Vector3 velocity);
    /// On the hips.
    void AddTorque(Platform::Vector3 torque, Platform::ForceMode mode);

    /// Puts the object and its descendants back on the layer it started on.
    virtual void Activate();
    virtual void Deactivate() {}

protected:
    /// Gathers the bodies and colliders below it (active objects), gives the colliders the
    /// physics material and starts kinematic when asked.
    void Awake() override;
    /// Remembers the layer and freezes every joint's connected anchor.
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Ragdoll>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_hips); }

private:
    Platform::ObjectRef<Platform::Rigidbody> _hips;
    std::shared_ptr<Platform::PhysicsMaterial> _physicMaterial;
    bool _disableOnAwake = false;
    std::vector<Platform::ObjectRef<Platform::Rigidbody>> _rigidbodies;
    std::vector<Platform::ObjectRef<Platform::Collider>> _colliders;
    int _baseLayer = 0;
    Platform::RoutineHandle _activation;
};

/// Coordinates a character's animator with its ragdoll: throws it into the ragdoll with a start
/// velocity and a random spin, snaps it back, or blends back over `_blendTime` seconds from the
/// ragdoll's pose, turning the character to the ragdoll's heading (which needs the animator's
/// left-foot, right-foot and head bones among the blended parts; without them it does not turn,
/// and says so once per blend). Main thread.
class RagdollAnimator : public Platform::Component {
public:
    RagdollAnimator() = default;
    RagdollAnimator(const RagdollAnimator& other);

    Platform::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(Platform::Animator* animator) { _animator = animator; }
    Ragdoll* GetRagdoll() const { return _ragdoll.Get(); }
    void SetRagdoll(Ragdoll* ragdoll) { _ragdoll = ragdoll; }
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float time) { _blendTime = time; }
    const std::string& BodyPartTag() const { return _bodyPartTag; }
    void SetBodyPartTag(std::string tag) { _bodyPartTag = std::move(tag); }
    bool KeepCharacterLookToRagdoll() const { return _keepCharacterLookToRagdoll; }
    void SetKeepCharacterLookToRagdoll(bool value) { _keepCharacterLookToRagdoll = value; }
    const std::vector<Platform::ObjectRef<RagdollBodyPart>>& BodyParts() const { return _bodyParts; }
    /// Whether a blend back is running.
    bool IsBlending() const { return static_cast<bool>(_blend); }
    const std::shared_ptr<const Platform::AnimatorController>& DefaultController() const { return _defaultController; }
    void SetDefaultController(std::shared_ptr<const Platform::AnimatorController> controller) { _defaultController = std::move(controller); }

    /// With a controller the animator is enabled and plays it; without one it is disabled and
    /// takes the default controller. Whether a controller was given.
    bool InitAnimator(std::shared_ptr<const Platform::AnimatorController> controller);

    /// Nothing when the ragdoll is active already. Otherwise the animator stops, the bodies are
    /// simulated (their layer back after 0.5 s), take the velocity and the hips a random impulse
    /// torque of components in [60, 180].
    void EnableRagdoll(Platform::Vector3 startedVelocity);
    /// Nothing unless the ragdoll is active. Otherwise the ragdoll goes back under the character
    /// unturned and kinematic, and the animator runs one frame's step and stops again: the
    /// character stands in its animated pose.
    void DisableRagdoll();
    /// Kinematic where it lies, then over `_blendTime` seconds (one step each frame, the animator
    /// advanced by hand) every bone tagged `_bodyPartTag` under the hips blends from the ragdoll's
    /// pose to the animated one; the animator is enabled in the first frame that finds the blend
    /// done.
    void BlendToAnimator();

protected:
    void OnDisable() override { _blend = {}; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RagdollAnimator>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void InnerDisable(bool resetRotation);
    void GatherBodyParts();
    RagdollBodyPart* PartOn(Platform::HumanBodyBones bone) const;
    /// The ragdoll's heading from the cached feet and head; none without those parts.
    std::optional<Platform::Vector3> RagdollHeading() const;
    void TurnCharacter(Platform::Vector3 ragdollHeading);
    bool BlendStep();

    Platform::ObjectRef<Platform::Animator> _animator;
    Platform::ObjectRef<Ragdoll> _ragdoll;
    std::shared_ptr<const Platform::AnimatorController> _defaultController;
    float _blendTime = 0.5f;
    std::string _bodyPartTag = "BodyPart";
    bool _keepCharacterLookToRagdoll = true;
    std::vector<Platform::ObjectRef<RagdollBodyPart>> _bodyParts;

    Platform::RoutineHandle _blend;
    // 32-bit like the frame time it adds up: a 0.5 s blend at 60 fps ends on its 30th step.
    float _progress = 0.0f;
    std::optional<Platform::Vector3> _ragdollHeading;
};

}  // namespace Wendax::UI
