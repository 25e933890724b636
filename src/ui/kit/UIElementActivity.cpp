/*
 * Switches an element on or off, at once or through a sequence of fade and scale. SetActive in the
 * base class owns the state, the order of steps and the scaling, while the derived classes supply
 * the fade of their content through FadeTo and a pair of alpha accessors. The component is the id
 * of the outer sequence, which is how a new call or the component's end stops a running animation.
 */
#include "ui/kit/UIElementActivity.h"

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

namespace {

using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

// Object access goes through the reference: once the object is gone the getter answers one and the
// setter does nothing.
Tween ScaleObject(Platform::GameObject& object, Platform::Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    return Tweens::To<Platform::Vector3>(
               [ref] { return ref.Get() ? ref.Get()->GetTransform().LocalScale() : Platform::Vector3::one; },
               [ref](Platform::Vector3 v) {
                   if (auto* o = ref.Get()) o->GetTransform().SetLocalScale(v);
               },
               end, duration)
        .SetUpdate(true);
}

// Serves both content kinds through `get` and `set`. Without content it reads 0 and writes
// nothing, yet still returns a tween for the sequence to hold.
template <class T, class Get, class Set>
Tween FadeTo(T* content, float end, float duration, Get get, Set set) {
    Platform::ObjectRef<T> ref(content);
    return Tweens::To<float>([ref, get] { return ref.Get() ? get(*ref.Get()) : 0.0f; },
                             [ref, set](float a) {
                                 if (auto* c = ref.Get()) set(*c, a);
                             },
                             end, duration)
        .SetUpdate(true);
}

float GroupAlpha(const Platform::CanvasGroup& g) { return g.Alpha(); }
void SetGroupAlpha(Platform::CanvasGroup& g, float a) { g.SetAlpha(a); }
float GraphicAlpha(const Platform::Graphic& g) { return g.GetColor().a; }
void SetGraphicAlpha(Platform::Graphic& g, float a) { g.SetColor(g.GetColor().WithAlpha(a)); }

}  // namespace

void UIElementActivityBaseComponent::SetActive(bool active, bool animated, bool force) {
    // The state starts as inactive, so a first SetActive(false) does nothing, even on an object
    // that is active, unless `force` is set.
    if (active == _isActive && !force) return;
    // Changed before the animation has played, so a show requested during a hide counts as a
    // change and reverses it.
    _isActive = active;
    // A hide left running would deactivate the object after a new show had begun.
    Tweens::Kill(this);
    auto& object = GetGameObject();
    if (!animated) {
        object.SetActive(active);
        // Scale and alpha are set outright as well, since a killed animation can leave them
        // halfway.
        GetTransform().SetLocalScale(active ? Platform::Vector3::one : Platform::Vector3::zero);
        SetContentActive(active);
        return;
    }
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(_delay > 0 ? _delay : 0.0f);
    if (active) {
        // The object stays inactive during the pause. With a delay of 0.5 and a duration of 0.3 it
        // is activated at 0.5 and fully shown at 0.8.
        sequence.AppendCallback([ref] {
            if (auto* o = ref.Get()) o->SetActive(true);
        });
        sequence.Append(ShowContent(_duration));
        sequence.Join(ScaleObject(object, Platform::Vector3::one, _duration).SetEase(Platform::Tweening::Ease::OutBack));
    } else {
        sequence.Append(HideContent(_duration));
        sequence.Join(ScaleObject(object, Platform::Vector3::zero, _duration).SetEase(Platform::Tweening::Ease::InBack));
        sequence.AppendCallback([ref] {
            if (auto* o = ref.Get()) o->SetActive(false);
        });
    }
    sequence.SetUpdate(true).SetId(this);
}

void UIElementActivityBaseComponent::OnDestroy() { Tweens::Kill(this); }

void UICanvasGroupActivityComponent::SetContentActive(bool active) {
    // Showing goes to full alpha, not to a recorded one: content authored at 0.5 comes back at 1.
    // ShowContent does the same, and so does the graphic version.
    if (auto* group = Content()) group->SetAlpha(active ? 1.0f : 0.0f);
}
Tween UICanvasGroupActivityComponent::ShowContent(float duration) {
    return FadeTo(Content(), 1, duration, GroupAlpha, SetGroupAlpha);
}
Tween UICanvasGroupActivityComponent::HideContent(float duration) {
    return FadeTo(Content(), 0, duration, GroupAlpha, SetGroupAlpha);
}

void UIGraphicActivityComponent::SetContentActive(bool active) {
    if (auto* graphic = Content()) SetGraphicAlpha(*graphic, active ? 1.0f : 0.0f);
}
Tween UIGraphicActivityComponent::ShowContent(float duration) {
    return FadeTo(Content(), 1, duration, GraphicAlpha, SetGraphicAlpha);
}
Tween UIGraphicActivityComponent::HideContent(float duration) {
    return FadeTo(Content(), 0, duration, GraphicAlpha, SetGraphicAlpha);
}

}  // namespace Wendax::UI
