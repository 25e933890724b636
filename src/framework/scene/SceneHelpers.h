#pragma once
// Scene components of the utility library that arrange, follow or freeze objects, behaviours for
// animator states and receivers of animation events. Main thread.
//   TovikBehaviour                       caches its transform
//   Aligner, Area                        a centred row of copies; a random point of a box
//   ChildrenTransformFreezer             keeps its children still in the world while it moves
//   PositionFollower, SphereGizmo        a per-frame chase; an editor marker
//   AnimationEventInvoker, ...Particle…  receivers of the animator's clip events
//   AnimatorParameterResetter, AnimatorRandomizer   state behaviours
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Tovik {

/// Caches its own transform when created.
class TovikBehaviour : public Platform::Component {
public:
    Platform::Transform* transform() const { return _transform; }

protected:
    TovikBehaviour() = default;
    TovikBehaviour(const TovikBehaviour& other) : Component(other) {}
    void Awake() override { _transform = &GetTransform(); }

private:
    Platform::Transform* _transform = nullptr;
};

/// Places its items in a row along `_axis`, `_margin` apart and centred on the object; at start,
/// with no items, it makes `_multiplications` copies of `_itemPrefab` as its children.
class Aligner : public TovikBehaviour {
public:
    Aligner() = default;
    Aligner(const Aligner&) = default;

    /// Item i of n at `_axis` * `_margin` * (i - (n - 1) / 2); items that are gone are skipped
    /// but keep their place.
    void Align();

    Platform::ObjectRef<Platform::GameObject> _itemPrefab;
    int _multiplications = 0;
    float _margin = 1;
    Platform::Vector3 _axis{1, 0, 0};
    std::vector<Platform::ObjectRef<Platform::GameObject>> _items;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Aligner>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override;
};

/// A box about the object, cached when created (later moves of the object are not followed).
class Area : public TovikBehaviour {
public:
    Area() = default;
    Area(const Area&) = default;

    /// A uniform random point of the box in local (about `_center`) or world terms.
    Platform::Vector3 GetLocalPosition() const;
    Platform::Vector3 GetGlobalPosition() const;

    Platform::Vector3 _center;
    Platform::Vector3 _size;
    Platform::Vector3 _worldCenter, _localMin, _localMax, _globalMin, _globalMax;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Area>(*this); }
    void Awake() override;
};

/// Keeps its direct children where they are in the world while its own transform moves, turns or
/// scales; with `_keepColliders` its own colliders and navigation obstacles stay put as well. A
/// zero scale, now or remembered, stops it (the remembered values then stay as they were).
class ChildrenTransformFreezer : public TovikBehaviour {
public:
    ChildrenTransformFreezer() = default;
    ChildrenTransformFreezer(const ChildrenTransformFreezer& other)
        : TovikBehaviour(other), _affectDisabled(other._affectDisabled), _keepColliders(other._keepColliders),
          _rotateButKeepGeometry(other._rotateButKeepGeometry) {}

    bool _affectDisabled = false;
    bool _keepColliders = false;
    bool _rotateButKeepGeometry = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ChildrenTransformFreezer>(*this); }
    void Awake() override;
    void Update() override;

private:
    void Remember();

    Platform::Vector3 _localPosition;
    Platform::Vector3 _position;
    Platform::Quaternion _rotation;
    Platform::Vector3 _scale{1, 1, 1};
};

/// Every frame with a target: position += (target - position) * clamp(speed, 0, 1).
class PositionFollower : public TovikBehaviour {
public:
    PositionFollower() = default;
    PositionFollower(const PositionFollower&) = default;

    Platform::Transform* Target() const;
    void SetTarget(Platform::Transform* target);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    Platform::ObjectRef<Platform::GameObject> _target;
    float _speed = 0.2f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PositionFollower>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_target); }
    void Update() override;
};

/// A marker of the authoring tools: in a running game it removes itself when created.
class SphereGizmo : public Platform::Component {
public:
    SphereGizmo() = default;
    SphereGizmo(const SphereGizmo&) = default;

    float _size = 0.1f;
    Platform::Color _color{1, 0, 1, 1};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereGizmo>(*this); }
    void Awake() override;
};

/// Base of the receivers of clip events: listens to the animator on its object and calls Receive
/// for each event of its name.
class AnimationEventReceiver : public Platform::Component {
protected:
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver& other) : Component(other) {}
    void Awake() override;
    virtual const char* EventName() const = 0;
    virtual void Receive() = 0;

private:
    Platform::Subscription _clipEvents;
};

/// The clip event "InvokeEvent" raises AnimationEventInvoked.
class AnimationEventInvoker : public AnimationEventReceiver {
public:
    AnimationEventInvoker() = default;
    AnimationEventInvoker(const AnimationEventInvoker& other) : AnimationEventReceiver(other) {}

    void InvokeEvent() { AnimationEventInvoked.Raise(); }
    Platform::Event<> AnimationEventInvoked;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationEventInvoker>(*this); }
    const char* EventName() const override { return "InvokeEvent"; }
    void Receive() override { InvokeEvent(); }
};

/// The clip event "InvokeParticleSystem" plays `_particleSystem` when it is live.
class AnimationEventParticleSystemInvoker : public AnimationEventReceiver {
public:
    AnimationEventParticleSystemInvoker() = default;
    AnimationEventParticleSystemInvoker(const AnimationEventParticleSystemInvoker& other)
        : AnimationEventReceiver(other), _particleSystem(other._particleSystem) {}

    void InvokeParticleSystem();
    Platform::ObjectRef<Platform::ParticleSystem> _particleSystem;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationEventParticleSystemInvoker>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_particleSystem); }
    const char* EventName() const override { return "InvokeParticleSystem"; }
    void Receive() override { InvokeParticleSystem(); }
};

/// When its state is entered, sets its parameter back to false, 0 or 0.0.
class AnimatorParameterResetter : public Platform::StateMachineBehaviour {
public:
    enum class ParameterType : std::int32_t { Bool = 0, Int = 1, Float = 2 };

    /// ArgumentOutOfRangeException for a type outside the three.
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;

    ParameterType _type = ParameterType::Bool;
    std::string _parameter;

private:
    std::optional<int> _parameterHash;
};

/// When its state is entered, the first condition whose bool is unnamed or true sets its selector
/// to a uniform integer in [0, _totalVariants); the later ones are ignored.
class AnimatorRandomizer : public Platform::StateMachineBehaviour {
public:
    struct SwitchCondition {
        std::string _conditionParameter;
        std::string _selectorParameter;
        int _totalVariants = 0;
        std::optional<int> _conditionHash, _selectorHash;
    };

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;

    std::vector<SwitchCondition> _conditions;
};

}  // namespace Tovik
