/*
 * Delays and plays what a newly shown state does: one variant grows its object by tween, the other
 * starts a clip, and both spawn effects through MapVfxFactory. A delayed run is a sequence tagged
 * with `this`; a new Play, OnDisable and OnDestroy kill it by that id, which matters because its
 * callback captures `this` as a raw pointer.
 */
#include "map/scene/MapObjectUnlockFeedback.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float StartHeight = -2.0f;

/// Every effect is spawned: a missing template is an error of the content (KeyNotFoundException).
void SpawnAll(const std::vector<MapVfxType>& types, Platform::GameObject* root) {
    if (!root) return;
    for (const auto type : types) MapVfxFactory::Spawn(type, *root);
}

}  // namespace

void MapObjectTweenUnlockFeedback::Play() {
    Tweens::Kill(this);
    auto& transform = GetGameObject().GetTransform();
    // Flattened and lowered before the sequence is built, so the object waits out `_delay` in its
    // starting pose instead of collapsing from full size when the growth begins.
    transform.SetLocalScale(Vector3(1, 0, 1));
    const Vector3 start = transform.Position();
    transform.SetPosition(Vector3(start.x, StartHeight, start.z));
    const Platform::ObjectRef<Platform::GameObject> self(&GetGameObject());
    auto scale = Tweens::To<Vector3>(
        [self] { return self ? self->GetTransform().LocalScale() : Vector3::one; },
        [self](Vector3 value) {
            if (self) self->GetTransform().SetLocalScale(value);
        },
        Vector3::one, GrowSeconds);
    scale.SetEase(Ease::OutBack);
    auto rise = Tweens::To<float>(
        [self] { return self ? self->GetTransform().Position().y : 0.0f; },
        [self](float y) {
            if (!self) return;
            // The position is read again at each step, so x and z changes made during the rise are
            // kept.
            const Vector3 at = self->GetTransform().Position();
            self->GetTransform().SetPosition(Vector3(at.x, y, at.z));
        },
        0.0f, GrowSeconds);
    rise.SetEase(Ease::OutBack);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(_delay);
    sequence.AppendCallback([this] { SpawnAll(_vfxTypes, _vfxRoot.Get()); });
    sequence.Append(scale);
    // Join starts the rise together with the scale: with `_delay` 0.5 the effects spawn at 0.5 s
    // and both tweens end at 0.8 s.
    sequence.Join(rise);
    sequence.SetUpdate(true);
    sequence.SetId(this);
}

void MapObjectTweenUnlockFeedback::OnDisable() { Tweens::Kill(this); }
void MapObjectTweenUnlockFeedback::OnDestroy() { Tweens::Kill(this); }

void MapObjectAnimationPlayerUnlockFeedback::Play() {
    Tweens::Kill(this);
    // Without a positive delay Step runs inside this call and no sequence is created.
    if (_delay <= 0) return Step();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(_delay);
    sequence.AppendCallback([this] { Step(); });
    sequence.SetUpdate(true);
    sequence.SetId(this);
}

void MapObjectAnimationPlayerUnlockFeedback::Step() {
    if (auto* player = _animationPlayer.Get(); player && !_bounceClip.name.empty()) player->Play(_bounceClip, 0.0f);
    if (_vfxType != MapVfxType::None) SpawnAll({_vfxType}, _vfxRoot.Get());
}

void MapObjectAnimationPlayerUnlockFeedback::OnDisable() { Tweens::Kill(this); }
void MapObjectAnimationPlayerUnlockFeedback::OnDestroy() { Tweens::Kill(this); }

}  // namespace Game
