/*
 * Assembles show and hide animations from small alpha and scale tweens. The plain canvas group
 * calls share one builder that differs only in target value and ease, while the bouncing show
 * waits in a sequence of its own and then launches a bounce and a fade as separate tweens. Texts
 * fade and scale in parallel, the scale part being the transform animation. Ids link the calls:
 * the shared builder kills whatever carries the group's id before it starts.
 */
#include "ui/kit/UIAnimationExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

UIAnimationExtensions::Sequence UIAnimationExtensions::CanvasGroupTo(Platform::CanvasGroup& group, float value,
                                                                     float delay, float time, bool animated,
                                                                     bool onlyApha, Ease ease) {
    // Comes before the new sequence is tagged with the same id, so a show replaces a running hide,
    // and the reverse, instead of both pulling at the alpha.
    Tweens::Kill(&group);
    Sequence sequence = Tweens::CreateSequence();
    sequence.SetUpdate(true).SetId(&group);
    sequence.AppendInterval(std::max(0.0f, delay));
    // One value serves as alpha and uniform scale: 1 is full size, 0 shrinks to nothing.
    const Platform::Vector3 scale = Platform::Vector3::one * value;
    if (animated) {
        sequence.Append(UITweens::AlphaTo(group, value, time).SetEase(ease));
        // Appended, so it starts when the fade has ended: with delay 0.5 and time 0.2 the fade
        // runs from 0.5 to 0.7 and the scale from 0.7 to 0.9.
        if (!onlyApha) sequence.Append(UITweens::LocalScaleTo(group.GetTransform(), scale, time).SetEase(ease));
    } else {
        // The callback may fire after the group is destroyed, so it looks the group up again and
        // leaves if it is gone.
        Platform::ObjectRef<Platform::CanvasGroup> handle(&group);
        sequence.AppendCallback([handle, value, scale, onlyApha] {
            auto* g = handle.Get();
            if (!g) return;
            g->SetAlpha(value);
            if (!onlyApha) g->GetTransform().SetLocalScale(scale);
        });
    }
    return sequence;
}

UIAnimationExtensions::Sequence UIAnimationExtensions::ShowCanvasGroup(Platform::CanvasGroup& group, float delay,
                                                                       float time, bool animated, bool onlyApha) {
    // Out-back runs a little past the target before settling, which gives the scale a small pop;
    // hiding uses the mirrored in-back.
    return CanvasGroupTo(group, 1, delay, time, animated, onlyApha, Ease::OutBack);
}

UIAnimationExtensions::Sequence UIAnimationExtensions::HideCanvasGroup(Platform::CanvasGroup& group, float delay,
                                                                       float time, bool animated, bool onlyApha) {
    return CanvasGroupTo(group, 0, delay, time, animated, onlyApha, Ease::InBack);
}

UIAnimationExtensions::Sequence UIAnimationExtensions::ShowCanvasGroup(Platform::CanvasGroup& group, float maxScale,
                                                                       float minScale, float delay, float time,
                                                                       bool animated) {
    Platform::ObjectRef<Platform::CanvasGroup> handle(&group);
    Sequence sequence = Tweens::CreateSequence();
    // With the group as id, a plain show or hide called during the wait kills this sequence, and
    // the bounce never starts.
    sequence.SetId(&group);
    sequence.AppendInterval(std::max(0.0f, delay));
    sequence.AppendCallback([handle, maxScale, minScale, delay, time, animated] {
        auto* g = handle.Get();
        if (!g) return;
        if (!animated) {
            g->GetTransform().SetLocalScale(Platform::Vector3::one);
            g->SetAlpha(1);
            return;
        }
        LightBounce(g->GetTransform(), 1, maxScale, minScale, delay, time);
        // Lasts as long as one rise and fall of the bounce, which take time each. It carries the
        // group's id, so a later plain show or hide stops it.
        UITweens::AlphaTo(*g, 1, 2 * time).SetEase(Ease::OutBack).SetUpdate(true).SetId(g);
    });
    return sequence;
}

UIAnimationExtensions::Sequence UIAnimationExtensions::LightBounce(Platform::Transform& transform, int times,
                                                                   float maxScale, float minScale, float delay,
                                                                   float time, std::function<void()> callBack) {
    using Platform::Vector3;
    Sequence bounce = Tweens::CreateSequence();
    bounce.Append(UITweens::LocalScaleTo(transform, Vector3::one * maxScale, time).SetEase(Ease::OutQuad));
    bounce.Append(UITweens::LocalScaleTo(transform, Vector3::one * minScale, time).SetEase(Ease::InQuad));
    // At least one round: a negative count would mean endless loops, and the closing steps after
    // the bounce would never be reached. With times 2, time 0.15 and no delay the bounces take
    // 0.6, the return 0.075, and the callback comes at 0.675.
    bounce.SetLoops(std::max(1, times));
    Sequence sequence = Tweens::CreateSequence();
    sequence.SetTarget(&transform).SetId(&transform);
    sequence.AppendInterval(std::max(0.0f, delay));
    sequence.Append(bounce);
    // The return to 1 and the callback run once, after the last bounce.
    sequence.Append(UITweens::LocalScaleTo(transform, Vector3::one, time / 2).SetEase(Ease::OutQuad));
    // An empty function is left out, since calling it would throw.
    if (callBack) sequence.AppendCallback(std::move(callBack));
    return sequence;
}

void UIAnimationExtensions::ShowText(Platform::Graphic& text, float time, bool animated) {
    if (!animated) {
        text.SetColor(text.GetColor().WithAlpha(1));
        text.GetTransform().SetLocalScale(Platform::Vector3::one);
        return;
    }
    // Fade and scale are independent tweens that start together, unlike those of a canvas group.
    // The fade is tagged with the text and the scale with its transform, so reaching both by id
    // takes both ids.
    UITweens::AlphaTo(text, 1, time).SetEase(Ease::OutBack).SetUpdate(true).SetId(&text);
    ShowTransform(text.GetTransform(), time);
}

void UIAnimationExtensions::HideText(Platform::Graphic& text, float time, bool animated) {
    if (!animated) {
        text.SetColor(text.GetColor().WithAlpha(0));
        text.GetTransform().SetLocalScale(Platform::Vector3::zero);
        return;
    }
    UITweens::AlphaTo(text, 0, time).SetEase(Ease::InBack).SetUpdate(true).SetId(&text);
    HideTransform(text.GetTransform(), time);
}

UIAnimationExtensions::Tween UIAnimationExtensions::ShowTransform(Platform::Transform& t, float time) {
    // Starts from the current scale, so a half-finished hide can be turned round without a jump.
    return UITweens::LocalScaleTo(t, Platform::Vector3::one, time).SetEase(Ease::OutBack).SetUpdate(true).SetId(&t);
}

UIAnimationExtensions::Tween UIAnimationExtensions::HideTransform(Platform::Transform& t, float time) {
    // In-back first moves away from the target: from scale 1 the transform swells slightly before
    // it shrinks to 0.
    return UITweens::LocalScaleTo(t, Platform::Vector3::zero, time).SetEase(Ease::InBack).SetUpdate(true).SetId(&t);
}

}  // namespace Wendax::UI
