/*
 * Builds the interface's animations from a few small tween makers that run on unscaled time. The
 * public alpha presets are thin overloads: AlphaOf turns a graphic, canvas group or control into
 * an AlphaTarget, and one private method per effect works on that. Presets that start from a
 * special pose read the resting value first, then write the pose during the call itself, before
 * any delay has passed. The resting value is therefore whatever the element has at the moment of
 * the call, and a preset called in the middle of another takes the half-way value as its goal.
 */
#include "ui/kit/TweenPresets.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;
using UITweens::Uniform;

// Closures reach the transform through its object's handle, so a tween outliving its object
// writes nowhere instead of into freed memory.
struct TransformHandle {
    Platform::ObjectRef<Platform::GameObject> object;
    explicit TransformHandle(Platform::Transform& transform) : object(&transform.GetGameObject()) {}
    // Looks the object up anew at each call, so a result must be tested and used at once, not
    // stored.
    Platform::Transform* Get() const {
        auto* o = object.Get();
        return o ? &o->GetTransform() : nullptr;
    }
};

// Takes no start value: the tween begins from what the getter returns, which lets steps of a
// sequence continue from where the one before ended. No id is set here; callers add one to the
// tween or to the sequence around it.
Tween LocalScaleTo(Platform::Transform& target, Vector3 end, float duration) {
    TransformHandle handle(target);
    return Tweens::To<Vector3>([handle] { return handle.Get() ? handle.Get()->LocalScale() : Vector3::one; },
                               [handle](Vector3 v) {
                                   if (auto* t = handle.Get()) t->SetLocalScale(v);
                               },
                               end, duration)
        .SetUpdate(true);
}

// Moves in the parent's space, unlike DOFlyTo, which works on the world position.
Tween LocalMoveTo(Platform::Transform& target, Vector3 end, float duration) {
    TransformHandle handle(target);
    return Tweens::To<Vector3>([handle] { return handle.Get() ? handle.Get()->LocalPosition() : Vector3::zero; },
                               [handle](Vector3 v) {
                                   if (auto* t = handle.Get()) t->SetLocalPosition(v);
                               },
                               end, duration)
        .SetUpdate(true);
}

// World rotation to Euler angles (0, 0, z), along the shorter arc.
Tween RotateZTo(Platform::Transform& target, float z, float duration) {
    // The goal has zero x and y angles, so any tilt about those axes is turned away along with the
    // change in z.
    TransformHandle handle(target);
    return Tweens::To<Quaternion>(
               [handle] { return handle.Get() ? handle.Get()->Rotation() : Quaternion::identity; },
               [handle](Quaternion q) {
                   if (auto* t = handle.Get()) t->SetRotation(q);
               },
               Quaternion::Euler(0, 0, z), duration)
        .SetUpdate(true);
}

// Starts from the current alpha. Presets that must fade in from nothing therefore call the
// target's set with 0 before they use this.
Tween AlphaTo(const TweenPresets::AlphaTarget& target, float end, float duration) {
    return Tweens::To<float>(target.get, target.set, end, duration).SetUpdate(true);
}

TweenPresets::AlphaTarget AlphaOf(Platform::Graphic& graphic) {
    Platform::ObjectRef<Platform::Graphic> ref(&graphic);
    return {[ref] { return ref.Get() ? ref.Get()->GetColor().a : 0.0f; },
            [ref](float a) {
                // Reads the colour again at each step and replaces its alpha alone, so a colour
                // changed while the fade runs is kept.
                if (auto* g = ref.Get()) g->SetColor(g->GetColor().WithAlpha(a));
            },
            &graphic.GetTransform(), &graphic};
}

TweenPresets::AlphaTarget AlphaOf(Platform::CanvasGroup& group) {
    Platform::ObjectRef<Platform::CanvasGroup> ref(&group);
    return {[ref] { return ref.Get() ? ref.Get()->Alpha() : 0.0f; },
            [ref](float a) {
                if (auto* g = ref.Get()) g->SetAlpha(a);
            },
            &group.GetTransform(), &group};
}

// The control is reached through a plain pointer, so its tweens must be killed before it is
// destroyed. The id is the address of the IWenUi part. In a class like ToggleBase, which has
// another base in front, that address can differ from the object's own, so kill by the IWenUi
// pointer.
TweenPresets::AlphaTarget AlphaOf(IWenUi& control) {
    IWenUi* pointer = &control;
    return {[pointer] { return pointer->alpha(); }, [pointer](float a) { pointer->set_alpha(a); }, &control.transform(),
            pointer};
}

}  // namespace

// Transform presets.

Sequence TweenPresets::DOBounceSimple(Transform& target, Vector3 maxScale, Vector3 initialScale, float duration,
                                      float delay) {
    // The first step starts from the scale the target has, not from initialScale, which is just
    // the value to end on. With duration 0.4 and delay 0.1 the peak comes at 0.3 seconds and the
    // end at 0.5.
    Sequence sequence = Tweens::CreateSequence();
    // The delay is a step of the sequence, and a negative one counts as none.
    sequence.AppendInterval(std::max(delay, 0.0f))
        .Append(LocalScaleTo(target, maxScale, duration / 2))
        .Append(LocalScaleTo(target, initialScale, duration / 2));
    sequence.SetUpdate(true).SetId(&target);
    return sequence;
}

Sequence TweenPresets::DOBounceSimple(Transform& target, float maxScale, float initialScale, float duration,
                                      float delay) {
    return DOBounceSimple(target, Uniform(maxScale), Uniform(initialScale), duration, delay);
}

Sequence TweenPresets::DOBounceSimple(Transform& target, Vector3 maxScale, float duration, float delay) {
    return DOBounceSimple(target, maxScale, Vector3::one, duration, delay);
}

Sequence TweenPresets::DOBounce(Transform& target, float minScale, float maxScale, float duration, float inPart,
                                float delay) {
    // The resting scale has to be read before the jump to minScale overwrites it, because both
    // steps aim at values derived from it. For a resting scale of 2, minScale 0.1 and maxScale
    // 1.1, the target jumps to 0.1, grows to 2.2 and settles at 2. So minScale is absolute, while
    // maxScale is a factor.
    const Vector3 scale = target.LocalScale();
    target.SetLocalScale(Uniform(minScale));
    // inPart is the share of the duration spent growing and belongs between 0 and 1; beyond that
    // one of the two steps would get a negative length. Duration 0.5 with inPart 0.4 grows for 0.2
    // seconds and settles for 0.3.
    const float grow = duration * inPart;
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendInterval(std::max(delay, 0.0f))
        .Append(LocalScaleTo(target, scale * maxScale, grow).SetEase(Ease::InQuad))
        .Append(LocalScaleTo(target, scale, duration - grow).SetEase(Ease::OutBack));
    sequence.SetUpdate(true).SetId(&target);
    return sequence;
}

// The endless presets step between fixed values: a restarting loop rewinds its first step to
// where that step began, which for a tween read from the transform would be its earlier value.
Sequence TweenPresets::DOShakeInfinite(Transform& target, float value, float speed) {
    TransformHandle handle(target);
    // The helper captures by reference because it is used just while the sequence is built. The
    // closure inside it lives on with the tween and so copies the handle.
    auto rotate = [&](float from, float to) {
        return Tweens::Virtual<Quaternion>(Quaternion::Euler(0, 0, from), Quaternion::Euler(0, 0, to), speed,
                                           [handle](Quaternion q) {
                                               if (auto* t = handle.Get()) t->SetRotation(q);
                                           });
    };
    Sequence sequence = Tweens::CreateSequence();
    // Each step begins where the one before ends, and the last ends at the first one's start, so
    // the loop has no visible seam. A value of 10 with speed 0.25 swings 0, 10, 0, -10, 0 in one
    // second. The angles are absolute: a target that rested at another rotation is set to these.
    sequence.Append(rotate(0, value).SetEase(Ease::OutSine))
        .Append(rotate(value, 0).SetEase(Ease::InSine))
        .Append(rotate(0, -value).SetEase(Ease::OutSine))
        .Append(rotate(-value, 0).SetEase(Ease::InSine));
    // Minus one repeats without end, so the sequence stops when it is killed, for instance by the
    // target's id.
    sequence.SetLoops(-1).SetUpdate(true).SetId(&target);
    return sequence;
}

Sequence TweenPresets::DOBounceInfinite(Transform& target, float value, float speed) {
    TransformHandle handle(target);
    // The scales are absolute and uniform, and the target's own scale is not read. An element that
    // rests at a scale other than 1 is therefore pulled to the range around 1. A value of 0.1 runs
    // 1, 1.1, 1, 0.9, 1.
    auto scale = [&](float from, float to) {
        return Tweens::Virtual<Vector3>(Uniform(from), Uniform(to), speed, [handle](Vector3 v) {
            if (auto* t = handle.Get()) t->SetLocalScale(v);
        });
    };
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(scale(1, 1 + value).SetEase(Ease::OutSine))
        .Append(scale(1 + value, 1).SetEase(Ease::InSine))
        .Append(scale(1, 1 - value).SetEase(Ease::OutSine))
        .Append(scale(1 - value, 1).SetEase(Ease::InSine));
    sequence.SetLoops(-1).SetUpdate(true).SetId(&target);
    return sequence;
}

// Shared by the shake and the bounce. The loops are written out as 4 * loops separate steps, since
// amplitude and length change along the way. The sequence plays once and never rewinds, so its
// steps can read their start from the transform, which the endless presets must avoid.
Sequence TweenPresets::Loops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                             float startingLerp, bool rotate) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.SetUpdate(true).SetId(&target);
    // Returns an empty sequence that already has its id, and keeps the divisions by loops below
    // from dividing by zero.
    if (loops <= 0) return sequence;
    const float s = std::clamp(startingLerp, 0.0f, 1.0f);
    // k is the growth of the amplitude per loop, d the growth of the speed blend per step, and
    // both start at s. With 4 loops, startingLerp 0 and value 20, k is 0.25 and the amplitudes are
    // 0, 5, 10 and 15. The full value is approached but not reached.
    const float k = (1 - s) / static_cast<float>(loops);
    const float d = (1 - s) / static_cast<float>(4 * loops);
    int step = 0;
    // Each call advances the step counter, so it must be called exactly once per step. With 4
    // loops, startingLerp 0 and speeds 0.1 to 0.5, d is 1/16: the first step lasts 0.1 seconds and
    // the sixteenth 0.1 + 0.4 * 15/16 = 0.475.
    auto stepLength = [&] { return minSpeed + (maxSpeed - minSpeed) * std::clamp(s + d * static_cast<float>(step++), 0.0f, 1.0f); };
    for (int i = 0; i < loops; ++i) {
        const float amplitude = (s + k * static_cast<float>(i)) * value;
        const float targets[4] = {amplitude, 0, -amplitude, 0};
        for (int j = 0; j < 4; ++j) {
            const float length = stepLength();
            // The same numbers serve as degrees about z or as offsets from scale 1. An amplitude
            // of 0.2 gives the scales 1.2, 1, 0.8 and 1.
            Tween tween = rotate ? RotateZTo(target, targets[j], length) : LocalScaleTo(target, Uniform(1 + targets[j]), length);
            // Even steps move outwards and slow down at the peak; odd steps return and are fastest
            // at the centre, so the swing passes through the middle without a stop.
            sequence.Append(tween.SetEase(j % 2 == 0 ? Ease::OutSine : Ease::InSine));
        }
    }
    return sequence;
}

Sequence TweenPresets::DOShakeLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                                    float startingLerp) {
    return Loops(target, value, minSpeed, maxSpeed, loops, startingLerp, true);
}

Sequence TweenPresets::DOBounceLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                                     float startingLerp) {
    return Loops(target, value, minSpeed, maxSpeed, loops, startingLerp, false);
}

Vector3 TweenPresets::FlyToControlPoint(Vector3 start, Vector3 end, int arcDirection, float arcFlexion) {
    const float dir = static_cast<float>(arcDirection);
    // The vector from start to end turned by 90 degrees in the xy plane, to the left for direction
    // 1 and to the right for -1. From (0,0) to (4,0) with direction 1 and flexion 0.3 the control
    // point is (2, 0.3); with -1 it is (2, -0.3).
    Vector3 bend(dir * -(end.y - start.y), (end.x - start.x) * dir, 0);
    // When start and end nearly coincide in x and y there is no direction to normalise, so the
    // control point stays at the midpoint.
    bend = bend.Magnitude() > 1e-5f ? bend.Normalized() : Vector3::zero;
    return {start.x + (end.x - start.x) / 2 + arcFlexion * bend.x, start.y + (end.y - start.y) / 2 + arcFlexion * bend.y,
            start.z};
}

Tween TweenPresets::DOFlyTo(Transform& target, Vector3 end, float duration, int arcDirection, float arcFlexion) {
    // Zero stands for a random choice in both parameters, so a straight flight cannot be asked for
    // with a flexion of 0. Repeated flights with the defaults differ in side and height.
    if (arcDirection == 0) arcDirection = Tovik::Random::Value() > 0.5f ? -1 : 1;
    if (arcFlexion == 0) arcFlexion = Tovik::Random::Range(0.03f, 0.3f);
    // The arc is fixed from the position at the time of the call and does not follow a later
    // change of the end point.
    const Vector3 control = FlyToControlPoint(target.Position(), end, arcDirection, arcFlexion);
    TransformHandle handle(target);
    return Tweens::ToPath([handle] { return handle.Get() ? handle.Get()->Position() : Vector3::zero; },
                          [handle](Vector3 v) {
                              if (auto* t = handle.Get()) t->SetPosition(v);
                          },
                          {control, end}, duration)
        .SetUpdate(true)
        .SetId(&target);
}

TweenPair TweenPresets::DOShowFrom(Transform& target, Vector3 position, float duration, Ease ease, float delay) {
    // Position and scale are each read before they are overwritten, as these values are where the
    // two tweens end. The jump to the start pose is immediate, so with a delay the target waits
    // there at scale 0.1. The position is local, not world.
    const Vector3 origin = target.LocalPosition();
    target.SetLocalPosition(position);
    Tween move = LocalMoveTo(target, origin, duration).SetEase(ease).SetDelay(delay);
    const Vector3 scale = target.LocalScale();
    target.SetLocalScale(Uniform(0.1f));
    Tween grow = LocalScaleTo(target, scale, duration).SetEase(ease).SetDelay(delay);
    return {move, grow};
}

// Alpha presets.

TweenPair TweenPresets::Show(const AlphaTarget& target, Vector3 shift, float duration, Ease ease, float delay) {
    Transform& transform = *target.transform;
    // The shift is where the element comes from. Resting at x = 100 with a shift of 50, it jumps
    // to 150 and slides back to 100. Called again while passing 120, it would take 120 as its
    // resting place.
    const Vector3 origin = transform.LocalPosition();
    transform.SetLocalPosition(origin + shift);
    Tween move = LocalMoveTo(transform, origin, duration).SetEase(ease).SetDelay(delay).SetId(target.id);
    // Cleared at once, so the element is invisible during the delay too. The fade then ends at
    // full alpha, whatever the alpha was before.
    target.set(0);
    Tween fade = AlphaTo(target, 1, duration).SetEase(ease).SetDelay(delay).SetId(target.id);
    return {move, fade};
}

TweenPair TweenPresets::Hide(const AlphaTarget& target, Vector3 shift, float duration, Ease ease, float delay) {
    Transform& transform = *target.transform;
    const Vector3 origin = transform.LocalPosition();
    TransformHandle handle(transform);
    Tween move = LocalMoveTo(transform, origin + shift, duration).SetEase(ease).SetDelay(delay).SetId(target.id);
    // Puts the element back at its resting place once the slide is over, so that a later Show
    // reads the right origin. A killed tween skips this callback and leaves the element where it
    // was, so whoever kills it has to restore the position.
    move.OnComplete([handle, origin] {
        if (auto* t = handle.Get()) t->SetLocalPosition(origin);
    });
    Tween fade = AlphaTo(target, 0, duration).SetEase(ease).SetDelay(delay).SetId(target.id);
    return {move, fade};
}

TweenTriple TweenPresets::ShowFrom(const AlphaTarget& target, Vector3 position, float duration, Ease ease,
                                   float delay) {
    auto [move, grow] = DOShowFrom(*target.transform, position, duration, ease, delay);
    // DOShowFrom leaves its tweens without an id; tagging them here lets one kill by the element's
    // id stop all three.
    move.SetId(target.id);
    grow.SetId(target.id);
    target.set(0);
    Tween fade = AlphaTo(target, 1, duration).SetEase(ease).SetDelay(delay).SetId(target.id);
    // The fade comes between move and scale here, so unpack by this order and not by that of
    // DOShowFrom on a transform.
    return {move, fade, grow};
}

std::pair<Tween, Sequence> TweenPresets::ShowBounce(const AlphaTarget& target, float duration, float maxScale,
                                                    float delay) {
    target.set(0);
    Tween fade = AlphaTo(target, 1, duration).SetEase(Ease::OutQuad).SetDelay(delay).SetId(target.id);
    // The bounce waits through its own leading interval and the fade through SetDelay, so both
    // start together. DOBounce tags its sequence with the transform, which the next line replaces
    // by the element's id.
    Sequence bounce = DOBounce(*target.transform, 0.1f, maxScale, duration, 0.5f, delay);
    bounce.SetId(target.id);
    return {fade, bounce};
}

// The element ends at alpha 0 and scale 0.1, and no callback restores the scale. ShowDrop sets its
// own start and end scale, whereas DOBounce takes the scale it finds as the one to settle at.
TweenPair TweenPresets::HideBounce(const AlphaTarget& target, float duration, float delay) {
    Tween fade = AlphaTo(target, 0, duration).SetEase(Ease::InExpo).SetDelay(delay).SetId(target.id);
    Tween shrink =
        LocalScaleTo(*target.transform, Uniform(0.1f), duration).SetEase(Ease::InBack).SetDelay(delay).SetId(target.id);
    return {fade, shrink};
}

TweenPair TweenPresets::ShowDrop(const AlphaTarget& target, float duration, float scaleFrom, float delay) {
    target.transform->SetLocalScale(Uniform(scaleFrom));
    // Ends at scale 1, not at the scale found before the call, so this suits elements that rest at
    // 1.
    Tween drop =
        LocalScaleTo(*target.transform, Vector3::one, duration).SetEase(Ease::OutBounce).SetDelay(delay).SetId(target.id);
    target.set(0);
    Tween fade = AlphaTo(target, 1, duration).SetEase(Ease::OutCubic).SetDelay(delay).SetId(target.id);
    return {drop, fade};
}

TweenPair TweenPresets::Shade(const AlphaTarget& target, float duration, float scaleTo, float delay) {
    Transform& transform = *target.transform;
    const Vector3 scale = transform.LocalScale();
    TransformHandle handle(transform);
    Tween grow = LocalScaleTo(transform, Uniform(scaleTo), duration).SetEase(Ease::OutQuart).SetDelay(delay).SetId(target.id);
    // As in Hide, the resting scale returns when the growth completes and not when the tween is
    // killed.
    grow.OnComplete([handle, scale] {
        if (auto* t = handle.Get()) t->SetLocalScale(scale);
    });
    Tween fade = AlphaTo(target, 0, duration).SetEase(Ease::OutCubic).SetDelay(delay).SetId(target.id);
    return {grow, fade};
}

// Defines the overloads that the macro of the same name in the header declares, so the two lists
// must stay in step. A further element type needs an AlphaOf overload and a line in both places.
#define WENDAX_ALPHA_PRESETS(Target)                                                                              \
    TweenPair TweenPresets::DOShow(Target& target, Vector3 shift, float duration, Ease ease, float delay) {       \
        return Show(AlphaOf(target), shift, duration, ease, delay);                                               \
    }                                                                                                             \
    TweenPair TweenPresets::DOHide(Target& target, Vector3 shift, float duration, Ease ease, float delay) {       \
        return Hide(AlphaOf(target), shift, duration, ease, delay);                                               \
    }                                                                                                             \
    TweenTriple TweenPresets::DOShowFrom(Target& target, Vector3 position, float duration, Ease ease,             \
                                         float delay) {                                                           \
        return ShowFrom(AlphaOf(target), position, duration, ease, delay);                                        \
    }                                                                                                             \
    std::pair<Tween, Sequence> TweenPresets::DOShowBounce(Target& target, float duration, float maxScale,         \
                                                          float delay) {                                          \
        return ShowBounce(AlphaOf(target), duration, maxScale, delay);                                            \
    }                                                                                                             \
    TweenPair TweenPresets::DOHideBounce(Target& target, float duration, float, float delay) {                    \
        return HideBounce(AlphaOf(target), duration, delay);                                                      \
    }                                                                                                             \
    TweenPair TweenPresets::DOShowDrop(Target& target, float duration, float scaleFrom, float delay) {            \
        return ShowDrop(AlphaOf(target), duration, scaleFrom, delay);                                             \
    }                                                                                                             \
    TweenPair TweenPresets::DOShade(Target& target, float duration, float scaleTo, float delay) {                 \
        return Shade(AlphaOf(target), duration, scaleTo, delay);                                                  \
    }
WENDAX_ALPHA_PRESETS(Platform::Graphic)
WENDAX_ALPHA_PRESETS(Platform::CanvasGroup)
WENDAX_ALPHA_PRESETS(IWenUi)
#undef WENDAX_ALPHA_PRESETS

// Fades and helpers.

Tween TweenPresets::DOFade(Platform::Shadow& shadow, float endValue, float duration) {
    Platform::ObjectRef<Platform::Shadow> ref(&shadow);
    return Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->EffectColor().a : 0.0f; },
                             [ref](float a) {
                                 // Writes the effect colour back with a new alpha, so changes to
                                 // its other channels during the fade survive.
                                 if (auto* s = ref.Get()) s->SetEffectColor(s->EffectColor().WithAlpha(a));
                             },
                             endValue, duration)
        .SetUpdate(true)
        .SetId(&shadow);
}

Tween TweenPresets::DOFade(IWenUi& control, float endValue, float duration) {
    return AlphaTo(AlphaOf(control), endValue, duration).SetId(&control);
}

Tween TweenPresets::DOFade(Platform::Graphic& graphic, float endValue, float duration) {
    return AlphaTo(AlphaOf(graphic), endValue, duration).SetId(&graphic);
}

Tween TweenPresets::DOFade(Platform::CanvasGroup& group, float endValue, float duration) {
    return AlphaTo(AlphaOf(group), endValue, duration).SetId(&group);
}

Sequence TweenPresets::DOFadeInfinite(Platform::Graphic& graphic, float speed) {
    const AlphaTarget target = AlphaOf(graphic);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(AlphaTo(target, 1, speed).SetEase(Ease::OutSine)).Append(AlphaTo(target, 0, speed).SetEase(Ease::InSine));
    sequence.SetLoops(-1).SetUpdate(true).SetId(&graphic);
    return sequence;
}

// Replaces the ids of both tweens. It is useful for the pair from DOShowFrom on a transform, which
// has none, so that one kill reaches both.
void TweenPresets::SetId(TweenPair& pair, const Platform::Tweening::TweenId& id) {
    pair.first.SetId(id);
    pair.second.SetId(id);
}

Platform::Tweening::Tween RectTransformTweenExtensions::DOMoveAnchoredPosition(Platform::RectTransform& rect,
                                                                               Platform::Vector2 position,
                                                                               float duration) {
    // Held as a handle like the others: a destroyed rectangle reads as the default vector and is
    // no longer written.
    Platform::ObjectRef<Platform::RectTransform> ref(&rect);
    return Tweens::To<Platform::Vector2>([ref] { return ref.Get() ? ref.Get()->AnchoredPosition() : Platform::Vector2(); },
                                         [ref](Platform::Vector2 v) {
                                             if (auto* r = ref.Get()) r->SetAnchoredPosition(v);
                                         },
                                         position, duration)
        .SetUpdate(true)
        .SetId(&rect);
}

}  // namespace Wendax::UI
