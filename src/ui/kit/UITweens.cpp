/*
 * Builds tweens for scale, alpha, colour and anchored position that can outlast their target. Each
 * public function gives PropertyTo a getter and a setter, which it wraps in a handle lookup made
 * at every read and write. No ease or update mode is set here; callers chain those onto the
 * returned tween.
 */
#include "ui/kit/UITweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI::UITweens {

namespace {

using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

// A property of a component read and written through its handle; `fallback` while it is gone.
template <class T, class C, class Get, class Set>
Tween PropertyTo(C& component, T end, float duration, T fallback, Get get, Set set) {
    // The lambdas capture this handle and not the reference, which would dangle once the component
    // is destroyed; from then on writes are dropped.
    Platform::ObjectRef<C> handle(&component);
    return Tweens::To<T>([handle, get, fallback] { return handle.Get() ? get(*handle.Get()) : fallback; },
                         [handle, set](T value) {
                             if (auto* c = handle.Get()) set(*c, value);
                         },
                         end, duration);
}

}  // namespace

Tween LocalScaleTo(Platform::Transform& target, Platform::Vector3 end, float duration) {
    // A transform lives as long as its object, so the object's handle guards it.
    return PropertyTo<Platform::Vector3>(
        target.GetGameObject(), end, duration, Platform::Vector3::one,
        [](const Platform::GameObject& o) { return o.GetTransform().LocalScale(); },
        [](Platform::GameObject& o, Platform::Vector3 v) { o.GetTransform().SetLocalScale(v); });
}

Tween AlphaTo(Platform::CanvasGroup& group, float end, float duration) {
    return PropertyTo<float>(
        group, end, duration, 0.0f, [](const Platform::CanvasGroup& g) { return g.Alpha(); },
        [](Platform::CanvasGroup& g, float v) { g.SetAlpha(v); });
}

// Each step rereads the current colour and replaces only its alpha, so a red, green or blue
// changed elsewhere during the fade is kept.
Tween AlphaTo(Platform::Graphic& graphic, float end, float duration) {
    return PropertyTo<float>(
        graphic, end, duration, 0.0f, [](const Platform::Graphic& g) { return g.GetColor().a; },
        [](Platform::Graphic& g, float v) { g.SetColor(g.GetColor().WithAlpha(v)); });
}

// All four channels are written at each step, so an AlphaTo running on the same graphic would
// compete with it for the alpha.
Tween ColorTo(Platform::Graphic& graphic, Platform::Color end, float duration) {
    return PropertyTo<Platform::Color>(
        graphic, end, duration, Platform::Color::clear, [](const Platform::Graphic& g) { return g.GetColor(); },
        [](Platform::Graphic& g, Platform::Color v) { g.SetColor(v); });
}

Tween ColorTo(Platform::Shadow& shadow, Platform::Color end, float duration) {
    return PropertyTo<Platform::Color>(
        shadow, end, duration, Platform::Color::clear, [](const Platform::Shadow& s) { return s.EffectColor(); },
        [](Platform::Shadow& s, Platform::Color v) { s.SetEffectColor(v); });
}

// Both axes are written at each step, so an x or y set elsewhere while this runs is overwritten.
Tween AnchoredPositionTo(Platform::RectTransform& rect, Platform::Vector2 end, float duration) {
    return PropertyTo<Platform::Vector2>(
        rect, end, duration, Platform::Vector2{}, [](const Platform::RectTransform& r) { return r.AnchoredPosition(); },
        [](Platform::RectTransform& r, Platform::Vector2 v) { r.SetAnchoredPosition(v); });
}

}  // namespace Wendax::UI::UITweens
