/*
 * Implements small scene components and animator state behaviours that run from the platform's
 * callbacks. The placing components prepare their data in Awake or Start, and those that react to
 * movement compare or blend positions in Update. The event receivers subscribe to their animator
 * once, in Awake, and filter its events by name. The state behaviours act on entering a state,
 * share a helper that caches parameter hashes, and then pass the call on to their base.
 */
#include "framework/scene/SceneHelpers.h"

#include <algorithm>

#include "framework/EngineClassesExtensions.h"
#include "framework/Random.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tovik {

using Platform::Quaternion;
using Platform::Vector3;

void Aligner::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_itemPrefab);
    for (auto& item : _items) remap.Remap(item);
}

void Aligner::Start() {
    const auto* prefab = _itemPrefab.Get();
    // Items that are already listed are left where they stand: Align runs here only after copies
    // were made.
    if (!_items.empty() || !prefab || _multiplications <= 0) return;
    for (int i = 0; i < _multiplications; ++i) _items.emplace_back(&Platform::Object::Instantiate(*prefab, &GetTransform()));
    Align();
}

void Aligner::Align() {
    const auto n = static_cast<float>(_items.size());
    // The count is a float so that the halving keeps its fraction. Four items with margin 1 land
    // at -1.5, -0.5, 0.5 and 1.5 along the axis, three with margin 2 at -2, 0 and 2.
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (auto* item = _items[i].Get()) item->GetTransform().SetLocalPosition(_axis * _margin * (static_cast<float>(i) - (n - 1) / 2));
}

void Area::Awake() {
    TovikBehaviour::Awake();
    const Vector3 half = _size / 2;
    // The centre is added without the object's rotation or scale, so the box stays aligned to the
    // world axes. With the object at x = 10, centre x = 1 and size x = 2, the local range is 0 to
    // 2 and the world range 10 to 12.
    _worldCenter = GetTransform().Position() + _center;
    _localMin = _center - half;
    _localMax = _center + half;
    _globalMin = _worldCenter - half;
    _globalMax = _worldCenter + half;
}

Vector3 Area::GetLocalPosition() const { return Random::Vector3(_localMin, _localMax); }

Vector3 Area::GetGlobalPosition() const { return Random::Vector3(_globalMin, _globalMax); }

void ChildrenTransformFreezer::Awake() {
    TovikBehaviour::Awake();
    Remember();
}

// Stores the pose that the next Update measures against. Both positions are needed: the world one
// for the children's shift, the local one for the collider centres.
void ChildrenTransformFreezer::Remember() {
    const auto& own = GetTransform();
    _localPosition = own.LocalPosition();
    _position = own.Position();
    _rotation = own.Rotation();
    _scale = own.LocalScale();
}

namespace {

bool HasZero(Vector3 v) { return v.x == 0 || v.y == 0 || v.z == 0; }

}  // namespace

void ChildrenTransformFreezer::Update() {
    auto& own = GetTransform();
    if (!own.HasChanged()) return;
    std::vector<Platform::GameObject*> children;
    for (auto* child : GetGameObject().Children())
        if (_affectDisabled || child->ActiveSelf()) children.push_back(child);
    // A zero scale, now or remembered, has no ratio to undo.
    const Vector3 scale = own.LocalScale();
    // The ratio below divides by the remembered scale, and the children's values are then divided
    // by the ratio, so a zero in either scale would end in a division by zero.
    if (children.empty() || HasZero(scale) || HasZero(_scale)) return;
    const Vector3 position = own.Position();
    const Quaternion rotation = own.Rotation();
    // Growing from scale 1 to 2 gives a ratio of 2: a child at local x = 3 with local scale 1 goes
    // to 1.5 and 0.5, which the doubled parent shows as 3 and 1 again.
    const Vector3 ratio{scale.x / _scale.x, scale.y / _scale.y, scale.z / _scale.z};
    const Vector3 shift = position - _position;
    for (auto* child : children) {
        auto& t = child->GetTransform();
        // The remembered rotation times the inverse of the current one is the turn that leads
        // back. It pivots on the object's new position, so it has to come before the shift to the
        // old position is taken off.
        if (!_rotateButKeepGeometry) EngineClassesExtensions::RotateAround(t, position, _rotation * Quaternion::Inverse(rotation));
        const Vector3 localScale = t.LocalScale(), localPosition = t.LocalPosition();
        t.SetLocalScale({localScale.x / ratio.x, localScale.y / ratio.y, localScale.z / ratio.z});
        t.SetLocalPosition({localPosition.x / ratio.x, localPosition.y / ratio.y, localPosition.z / ratio.z});
        t.SetPosition(t.Position() - shift);
    }
    if (_keepColliders) {
        // The movement is measured in the parent's space and turned into the object's own axes, in
        // which the centres are given. Without rotation, a move of 2 along x lowers each centre's
        // x by 2.
        const Vector3 offset = Quaternion::Inverse(own.LocalRotation()) * (own.LocalPosition() - _localPosition);
        for (auto* collider : GetComponents<Platform::CenteredCollider>()) collider->SetCenter(collider->Center() - offset);
        for (auto* obstacle : GetComponents<Platform::NavMeshObstacle>()) obstacle->SetCenter(obstacle->Center() - offset);
    }
    // Must follow the corrections above, which still need the old pose; the next change is then
    // measured from here.
    Remember();
    // Handled: the flag is cleared so that an unmoved object is not turned again by the rounding
    // of rotation * inverse(rotation) every frame.
    own.SetHasChanged(false);
}

Platform::Transform* PositionFollower::Target() const {
    auto* target = _target.Get();
    return target ? &target->GetTransform() : nullptr;
}

// Keeps a reference to the game object and not to the transform, which Target looks up again on
// each use; null clears the target.
void PositionFollower::SetTarget(Platform::Transform* target) { _target = target ? &target->GetGameObject() : nullptr; }

void PositionFollower::Update() {
    auto* target = Target();
    if (!target) return;
    auto& own = GetTransform();
    const Vector3 position = own.Position();
    // The step is a share of the distance left, so a still target 10 away at speed 0.2 is 8 away
    // after one frame and 6.4 after two. The clamp prevents overshooting above 1 and moving away
    // below 0.
    own.SetPosition(position + (target->Position() - position) * std::clamp(_speed, 0.0f, 1.0f));
}

void SphereGizmo::Awake() { Platform::Object::Destroy(this); }

void AnimationEventReceiver::Awake() {
    auto* animator = GetComponent<Platform::Animator>();
    if (!animator) return;
    // The handler holds a reference that can be tested, not the bare pointer, so an event arriving
    // after the receiver is gone does nothing.
    Platform::ObjectRef<AnimationEventReceiver> self(this);
    _clipEvents = animator->ClipEventRaised().Subscribe([self](const std::string& name) {
        if (auto* receiver = self.Get(); receiver && name == receiver->EventName()) receiver->Receive();
    });
}

void AnimationEventParticleSystemInvoker::InvokeParticleSystem() {
    if (auto* particles = _particleSystem.Get()) particles->Play();
}

namespace {

// Hashes the name on first use only. A name changed after that has no effect while the cached hash
// remains.
int HashOf(std::optional<int>& cache, const std::string& name) {
    if (!cache) cache = Platform::Animator::StringToHash(name);
    return *cache;
}

}  // namespace

void AnimatorParameterResetter::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) {
    const int hash = HashOf(_parameterHash, _parameter);
    switch (_type) {
        case ParameterType::Bool: animator.SetBool(hash, false); break;
        case ParameterType::Int: animator.SetInteger(hash, 0); break;
        case ParameterType::Float: animator.SetFloat(hash, 0.0f); break;
        // Thrown before the base is called, so an invalid type also skips the base's handling of
        // the state.
        default: throw Platform::ArgumentOutOfRangeException("_type");
    }
    StateMachineBehaviour::OnStateEnter(animator, state, layer);
}

void AnimatorRandomizer::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) {
    for (auto& condition : _conditions) {
        // An unnamed condition matches without asking the animator, which makes any entry after it
        // unreachable.
        if (!condition._conditionParameter.empty() && !animator.GetBool(HashOf(condition._conditionHash, condition._conditionParameter)))
            continue;
        // With three variants the selector becomes 0, 1 or 2.
        animator.SetInteger(HashOf(condition._selectorHash, condition._selectorParameter), Random::Range(0, condition._totalVariants));
        break;
    }
    StateMachineBehaviour::OnStateEnter(animator, state, layer);
}

}  // namespace Tovik
